/*
 * Turns pointer events into tints, button clicks and slider values. Control keeps the ids of the
 * pointers pressing and hovering over it and picks its graphic's tint from them; Button and Slider
 * add the events they need through TakesMore. A slider maps the pointer's place on its track to a
 * value, and changes made through its setters pass through Set, which limits the value, moves the
 * fill and handle, and then tells the listeners if asked to.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("targetGraphic", &Control::targetGraphic)
        .Field("normalColor", &Control::normalColor)
        .Field("highlightedColor", &Control::highlightedColor)
        .Field("pressedColor", &Control::pressedColor)
        .Field("disabledColor", &Control::disabledColor)
        .Operation("SetInteractable", &Control::SetInteractable);
}

void Control::OnCreate() {
    if (!targetGraphic) targetGraphic = Object().GetComponent<Graphic>();
    ApplyTint();
}

// Forgets all pointers, so a press or hover from before the control was disabled does not linger
// when it is enabled again.
void Control::OnDisable() {
    _pressing.clear();
    _hovering.clear();
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint(normalColor);
}

void Control::SetInteractable(bool value) {
    interactable = value;
    ApplyTint();
}

// The first match wins: off, then pressed, then hovered. It also runs every late frame, so a
// direct write to interactable or to a colour shows without a call to SetInteractable.
void Control::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (!interactable)
        graphic->SetTint(disabledColor);
    else if (IsPressed())
        graphic->SetTint(pressedColor);
    else if (IsHovered())
        graphic->SetTint(highlightedColor);
    else
        graphic->SetTint(normalColor);
}

bool Control::TakesPointerEvent(PointerEventType type) const {
    switch (type) {
        case PointerEventType::PointerDown:
        case PointerEventType::PointerUp:
        case PointerEventType::PointerEnter:
        case PointerEventType::PointerExit: return true;
        default: return TakesMore(type);
    }
}

void Control::OnPointerDown(const PointerEventData& data) {
    if (interactable && data.button == MouseButton::Left) _pressing.insert(data.pointerId);
    ApplyTint();
}

// Erases whether or not the control is interactable, so one switched off during a press still lets
// go. Another pointer's id stays in the set and keeps the control pressed.
void Control::OnPointerUp(const PointerEventData& data) {
    _pressing.erase(data.pointerId);
    ApplyTint();
}

void Control::OnPointerEnter(const PointerEventData& data) {
    _hovering.insert(data.pointerId);
    ApplyTint();
}

void Control::OnPointerExit(const PointerEventData& data) {
    _hovering.erase(data.pointerId);
    ApplyTint();
}

void Button::Describe(Type<Button>& type) {
    type.Inherit<Control>().Field("onClick", &Button::onClick).Operation("Press", &Button::Press);
}

// Checks the state itself because it can also be called directly, without a click.
void Button::Press() {
    if (!interactable || !IsActiveAndEnabled()) return;
    OnClickEvent.Raise();
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData& data) {
    if (data.button == MouseButton::Left) Press();
}

void Slider::Describe(Type<Slider>& type) {
    type.Inherit<Control>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue)
        .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

void Slider::OnCreate() {
    Control::OnCreate();
    // Limits the starting value without telling the listeners.
    value = Constrain(value);
    ShowValue();
}

bool Slider::TakesMore(PointerEventType type) const {
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           type == PointerEventType::EndDrag;
}

// Accepts limits in either order. NaN becomes the low limit, as std::clamp would let it through
// and Set would then see a change every time. With limits 0 and 10 and whole numbers, 3.6 gives 4
// and 12 gives 10.
float Slider::Constrain(float newValue) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    newValue = std::clamp(std::isnan(newValue) ? low : newValue, low, high);
    return wholeNumbers ? std::round(newValue) : newValue;
}

void Slider::SetValue(float newValue) { Set(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Slider::Set(float newValue, bool notify) {
    newValue = Constrain(newValue);
    // Compares after limiting, so dragging on past the end raises nothing, and a listener that
    // sets the same value again does not start a loop.
    if (newValue == value) return;
    value = newValue;
    ShowValue();
    if (!notify) return;
    OnValueChangedEvent.Raise(value);
    onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    // Equal limits would make the fraction a division by zero.
    if (maxValue == minValue) return 0;
    return Maths::Clamp01(Maths::InverseLerp(minValue, maxValue, value));
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Maths::Lerp(minValue, maxValue, Maths::Clamp01(normalized)));
}

void Slider::ShowValue() {
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // For a value of 0.3 between 0 and 1, LeftToRight fills from 0 to 0.3 with the handle at 0.3;
    // RightToLeft fills from 0.7 to 1 with the handle at 0.7. Anchors on the other axis are left
    // alone.
    const float at = reversed ? 1 - NormalizedValue() : NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin[axis] = reversed ? at : 0;
        fill->anchorMax[axis] = reversed ? 1 : at;
    }
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin[axis] = handle->anchorMax[axis] = at;
}

// Uses the parent of the handle or fill, not the part itself, because the parts move with the
// value and would shift the scale under the pointer. The handle comes first, then the fill, then
// the slider's own rectangle.
Rect Slider::Track() const {
    for (const Ref<RectTransform>& part : {handleRect, fillRect})
        if (RectTransform* rect = part.Get())
            if (RectTransform* parent = rect->ParentRectTransform()) return parent->ScreenRect();
    const auto* own = Object().GetComponent<RectTransform>();
    return own ? own->ScreenRect() : Rect{};
}

void Slider::FollowPointer(Vector2 screenPoint) {
    const Rect track = Track();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float length = horizontal ? track.Width() : track.Height();
    if (length <= 0) return;
    float along =
        horizontal ? (screenPoint.x - track.min.x) / length : (screenPoint.y - track.min.y) / length;
    // On a track from x 100 to 300, a pointer at 250 gives 0.75, or 0.25 for RightToLeft. A
    // pointer past either end is clamped in SetNormalizedValue.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) along = 1 - along;
    SetNormalizedValue(along);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Control::OnPointerDown(data);
    // The value jumps to the pressed point at once, without waiting for a drag.
    if (interactable && data.button == MouseButton::Left) FollowPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (interactable && data.button == MouseButton::Left) FollowPointer(data.position);
}
