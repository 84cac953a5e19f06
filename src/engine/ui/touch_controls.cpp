/*
 * Answers by name whether a button is pressed and how far an axis is moved, joining what fingers
 * do on screen with the keys and mouse bound to the same names. Sticks, look areas and buttons
 * write into one shared state through TouchControls, and the queries read it and also ask the
 * enabled TouchBindings on the spot. BeginFrame must run before the frame's pointer events, since
 * it wipes the one-frame marks and movement they leave.
 */
#include "engine/ui/touch_controls.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"

namespace {
using Phase = UiInputSource::Phase;

// A button is held while its finger set is not empty. The marks down and up last until the next
// BeginFrame, which also turns upNextFrame into up.
struct ButtonState {
    std::set<int> fingers;
    bool down = false;
    bool up = false;
    bool upNextFrame = false;
};

// The transparent comparison lets queries search by string_view without building a string. Buttons
// and held axes keep their entries once made; only the deltas are emptied every frame.
struct State {
    std::map<std::string, ButtonState, std::less<>> buttons;
    std::map<std::string, float, std::less<>> heldAxes;
    std::map<std::string, float, std::less<>> deltas;
    std::vector<Ref<TouchBindings>> bindings;
};
Static<State> state;

// Passes over components that no longer exist. The visitor must not enable or disable bindings, as
// that changes the list being walked.
template <typename Visit>
void ForEachBinding(Visit visit) {
    for (const Ref<TouchBindings>& binding : state->bindings)
        if (TouchBindings* bindings = binding.Get()) visit(*bindings);
}

bool AnyKey(const std::vector<BoundKey>& keys, Phase phase) {
    UiInputSource& input = UiInput::Source();
    return std::any_of(keys.begin(), keys.end(),
                       [&](const BoundKey& key) { return input.Key(key.name, phase); });
}

bool BoundButton(std::string_view name, Phase phase) {
    UiInputSource& input = UiInput::Source();
    // Several bindings may share a name, and one match among them is enough.
    bool answer = false;
    ForEachBinding([&](TouchBindings& bindings) {
        for (const auto& button : bindings.buttons) {
            if (button.name != name) continue;
            answer = answer || AnyKey(button.keys, phase);
            if (input.CursorLocked())
                for (MouseButton mouse : button.mouseButtons) answer = answer || input.Mouse(mouse, phase);
        }
    });
    return answer;
}

// An unknown name reads as 0 and, unlike with operator[], leaves no entry behind.
float Lookup(const std::map<std::string, float, std::less<>>& values, std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? 0.f : found->second;
}

const ButtonState* FindButton(std::string_view name) {
    const auto found = state->buttons.find(name);
    return found == state->buttons.end() ? nullptr : &found->second;
}

// Screen pixels per canvas unit, used to turn finger movement into canvas units; 1 without a
// canvas.
float CanvasScale(const Component& component) {
    const auto* rect = component.Object().GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1.f;
}
}  // namespace

bool TouchControls::GetButtonDown(std::string_view name) {
    // A finger that lands and lifts within one frame sets both down and up, though GetButton then
    // finds no finger, so short taps have to be read here.
    const ButtonState* button = FindButton(name);
    return (button && button->down) || BoundButton(name, Phase::Down);
}

bool TouchControls::GetButton(std::string_view name) {
    const ButtonState* button = FindButton(name);
    return (button && !button->fingers.empty()) || BoundButton(name, Phase::Held);
}

bool TouchControls::GetButtonUp(std::string_view name) {
    const ButtonState* button = FindButton(name);
    return (button && button->up) || BoundButton(name, Phase::Up);
}

float TouchControls::GetAxis(std::string_view name) {
    float steered = Lookup(state->heldAxes, name);
    float moved = Lookup(state->deltas, name);
    UiInputSource& input = UiInput::Source();
    ForEachBinding([&](TouchBindings& bindings) {
        for (const auto& axis : bindings.axes) {
            if (axis.name != name) continue;
            // Opposite keys held together cancel out.
            steered += (AnyKey(axis.positive, Phase::Held) ? 1.f : 0.f) -
                       (AnyKey(axis.negative, Phase::Held) ? 1.f : 0.f);
            if (!axis.inputAxis.empty()) moved += input.Axis(axis.inputAxis) * axis.scale;
        }
    });
    // Only the steered part is limited, so a stick at 0.8 plus a held key gives 1, not 1.8.
    // Movement is added afterwards, as a fast drag may well exceed 1.
    return std::clamp(steered, -1.f, 1.f) + moved;
}

void TouchControls::Press(std::string_view name, int pointerId) {
    ButtonState& button = state->buttons[std::string(name)];
    // Only the first finger counts as a press; a second one joining it merely keeps the button
    // held.
    if (button.fingers.empty()) button.down = true;
    button.fingers.insert(pointerId);
}

void TouchControls::Release(std::string_view name, int pointerId) {
    ButtonState& button = state->buttons[std::string(name)];
    // The erase count keeps an unknown finger from reporting a release. With fingers 1 and 2 down,
    // lifting 1 changes nothing for readers and lifting 2 sets up.
    if (button.fingers.erase(pointerId) > 0 && button.fingers.empty()) button.up = true;
}

void TouchControls::ReleaseAtNextFrame(std::string_view name, int pointerId) {
    ButtonState& button = state->buttons[std::string(name)];
    if (button.fingers.erase(pointerId) > 0 && button.fingers.empty()) button.upNextFrame = true;
}

void TouchControls::SetAxis(std::string_view name, float value) {
    // Replaces the value, so of two sticks on one axis the last to write wins.
    state->heldAxes[std::string(name)] = value;
}

void TouchControls::AddAxisDelta(std::string_view name, float delta) {
    // Adds up, so several drag events or fingers within a frame all count.
    state->deltas[std::string(name)] += delta;
}

void TouchControls::BeginFrame() {
    for (auto& [name, button] : state->buttons) {
        button.down = false;
        // Hands the postponed release over and clears it in one step, so it is reported for
        // exactly one frame. The fingers are left alone: a held button stays held.
        button.up = std::exchange(button.upNextFrame, false);
    }
    state->deltas.clear();
    std::erase_if(state->bindings, [](const Ref<TouchBindings>& binding) { return !binding; });
}

void FieldReader<BoundKey>::Read(const Node& node, FieldContext&, BoundKey& out) {
    out.name = FieldParse::Text(node);
    // A misspelt key fails while the content loads instead of never responding in play. The input
    // source must therefore know its keys by then.
    if (!UiInput::Source().IsKey(out.name)) throw ContentError(node, "no key is called '" + out.name + "'");
}

void TouchBindings::ButtonBinding::Describe(Type<ButtonBinding>& type) {
    type.Field("name", &ButtonBinding::name)
        .Field("keys", &ButtonBinding::keys)
        .Field("mouseButtons", &ButtonBinding::mouseButtons);
}

void TouchBindings::AxisBinding::Describe(Type<AxisBinding>& type) {
    type.Field("name", &AxisBinding::name)
        .Field("positive", &AxisBinding::positive)
        .Field("negative", &AxisBinding::negative)
        .Field("inputAxis", &AxisBinding::inputAxis)
        .Field("scale", &AxisBinding::scale);
}

void TouchBindings::Describe(Type<TouchBindings>& type) {
    type.Field("buttons", &TouchBindings::buttons).Field("axes", &TouchBindings::axes);
}

void TouchBindings::OnEnable() { state->bindings.emplace_back(this); }

// Keys held at this moment stop counting at once, since bindings are asked anew at each query.
void TouchBindings::OnDisable() {
    std::erase_if(state->bindings, [this](const Ref<TouchBindings>& binding) { return binding == this; });
}

void TouchStick::Describe(Type<TouchStick>& type) {
    type.Field("horizontalAxis", &TouchStick::horizontalAxis)
        .Field("verticalAxis", &TouchStick::verticalAxis)
        .Field("radius", &TouchStick::radius, {.min = 1})
        .Field("deadZone", &TouchStick::deadZone, {.min = 0, .max = 1})
        .Field("floating", &TouchStick::floating)
        .Field("background", &TouchStick::background)
        .Field("knob", &TouchStick::knob);
}

bool TouchStick::TakesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::PointerUp ||
           type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           type == PointerEventType::EndDrag;
}

float TouchStick::Scale() const { return CanvasScale(*this); }

void TouchStick::OnPointerDown(const PointerEventData& data) {
    // The first finger owns the stick until it lifts; further fingers and other mouse buttons are
    // ignored.
    if (_finger != NoFinger || data.button != MouseButton::Left) return;
    _finger = data.pointerId;
    RectTransform* ring = background.Get();
    // Saved before the ring is moved below, so that Let can put it back.
    if (ring) _restingPosition = ring->position;
    if (floating) {
        _centre = data.position;
        // The distance is in pixels but position is in canvas units: at scale 2, a touch 60 pixels
        // right of the ring's centre moves it by 30.
        if (ring) ring->position += (data.position - ring->ScreenRect().Center()) / Scale();
    } else {
        const auto* own = Object().GetComponent<RectTransform>();
        // A fixed stick measures from its ring, or from its own rectangle without one, or from the
        // touch itself as a last resort.
        _centre = ring ? ring->ScreenRect().Center() : own ? own->ScreenRect().Center() : data.position;
    }
    // A fixed stick deflects at once when touched off centre; a floating one starts at zero, its
    // centre being the touch.
    Steer(data.position);
}

void TouchStick::OnDrag(const PointerEventData& data) {
    if (data.pointerId == _finger) Steer(data.position);
}

void TouchStick::OnPointerUp(const PointerEventData& data) {
    if (data.pointerId == _finger) Let();
}

void TouchStick::OnDisable() {
    // A stick hidden under its finger must let go here, or its held axes would keep their last
    // values.
    if (_finger != NoFinger) Let();
}

void TouchStick::Steer(Vector2 screenPoint) {
    // Pixels to canvas units to a share of the radius: 80 pixels at scale 2 and radius 80 give
    // 0.5.
    Vector2 deflection = (screenPoint - _centre) / Scale() / radius;
    // Limits the length, not each axis, so a full diagonal gives about 0.71 on both.
    if (glm::length(deflection) > 1) deflection = glm::normalize(deflection);
    if (RectTransform* handle = knob.Get()) handle->position = deflection * radius;
    // The dead zone blanks the value but not the knob, which has already moved. Beyond it the
    // value is not rescaled: with a zone of 0.1 it goes straight from 0 to 0.1.
    _value = glm::length(deflection) < deadZone ? Vector2(0) : deflection;
    TouchControls::SetAxis(horizontalAxis, _value.x);
    TouchControls::SetAxis(verticalAxis, _value.y);
}

// Undoes what OnPointerDown and Steer changed. Called only while a finger owns the stick, so that
// the saved resting position is current.
void TouchStick::Let() {
    _finger = NoFinger;
    _value = Vector2(0);
    TouchControls::SetAxis(horizontalAxis, 0);
    TouchControls::SetAxis(verticalAxis, 0);
    if (RectTransform* handle = knob.Get()) handle->position = Vector2(0);
    if (RectTransform* ring = background.Get()) ring->position = _restingPosition;
}

void TouchLookArea::Describe(Type<TouchLookArea>& type) {
    type.Field("horizontalAxis", &TouchLookArea::horizontalAxis)
        .Field("verticalAxis", &TouchLookArea::verticalAxis)
        .Field("sensitivity", &TouchLookArea::sensitivity);
}

bool TouchLookArea::TakesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::BeginDrag ||
           type == PointerEventType::Drag || type == PointerEventType::EndDrag;
}

void TouchLookArea::OnDrag(const PointerEventData& data) {
    // A drag of 40 pixels at scale 2 and sensitivity 0.1 adds 2 to the axis. No finger is singled
    // out, so all dragging fingers add up.
    const Vector2 moved = data.delta / CanvasScale(*this) * sensitivity;
    TouchControls::AddAxisDelta(horizontalAxis, moved.x);
    TouchControls::AddAxisDelta(verticalAxis, moved.y);
}

void TouchButton::Describe(Type<TouchButton>& type) {
    type.Inherit<Control>().Required("buttonName", &TouchButton::buttonName);
}

void TouchButton::OnPointerDown(const PointerEventData& data) {
    Control::OnPointerDown(data);
    // The insertion result stops a repeated down event from pressing twice. The button must keep
    // its name while held, since the release looks it up again.
    if (interactable && data.button == MouseButton::Left && _fingers.insert(data.pointerId).second)
        TouchControls::Press(buttonName, data.pointerId);
}

void TouchButton::OnPointerUp(const PointerEventData& data) {
    Control::OnPointerUp(data);
    // Does not ask for interactable: a button switched off while held still lets go. Fingers that
    // never pressed it are ignored.
    if (_fingers.erase(data.pointerId) > 0) TouchControls::Release(buttonName, data.pointerId);
}

void TouchButton::OnDisable() {
    // Of several fingers only the last one removed marks the release, so readers see a single one.
    for (int finger : _fingers) TouchControls::ReleaseAtNextFrame(buttonName, finger);
    // Emptied so that a pointer-up arriving later does not release a second time.
    _fingers.clear();
    Control::OnDisable();
}
