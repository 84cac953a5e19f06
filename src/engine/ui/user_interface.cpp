/*
 * Turns pointer samples into hover, press, drag and click calls on components, and refills the
 * draw list from the root canvases. BeginFrame lays out the grids first, so that hits are tested
 * against placed elements, then compares each sample with the PointerState kept under its id.
 * EndFrame lays out again, because handlers and other code may have changed the tree since, and
 * draws. Raycast and drawing share the walk in Visit, which is why the graphic drawn last is the
 * one that gets hit.
 */
#include "engine/ui/user_interface.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/immediate_button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui_input.h"

namespace {
/// What the interface remembers of one pointer between frames.
struct PointerState {
    // Holds the last frame's position until HandlePointers overwrites it; the difference is the
    // delta.
    Vector2 position{0};
    Vector2 pressPosition{0};
    MouseButton button = MouseButton::Left;
    bool pressed = false;
    bool claimed = false;  // the press belongs to a button made in code
    bool dragging = false;
    Ref<SceneObject> pressObject;
    Ref<SceneObject> hoverObject;
    // The three receivers are chosen at the press and kept until the release, so a drag stays with
    // its receiver even when the pointer leaves it.
    Ref<Component> pressReceiver;
    Ref<Component> clickReceiver;
    Ref<Component> dragReceiver;
    std::vector<Ref<SceneObject>> hovered;  // the object under it and its parents, innermost first
};

struct State {
    std::map<int, PointerState> pointers;
    // Kept from frame to frame so that a frame like the last one allocates nothing.
    std::vector<Canvas*> canvases;
    std::vector<GridLayoutGroup*> grids;
    std::vector<Ref<SceneObject>> hoverChain;
    std::vector<int> pointersSeen;
};
Static<State> state;

// Null when the receiver is gone, inactive or no target. Callers ask again before each event,
// because the handler before it may have removed or disabled the receiver.
PointerTarget* AsTarget(const Ref<Component>& receiver) {
    Component* component = receiver.Get();
    if (!component || !component->IsActiveAndEnabled()) return nullptr;
    return ComponentCast<PointerTarget>(component);
}

/// The first component, from the object up through its parents, that takes this kind of event.
Component* Bubble(SceneObject* object, PointerEventType type) {
    // Starts at the object itself, so a press on a label that takes no events reaches the button
    // above it. A null object gives null.
    for (Transform* node = object ? &object->GetTransform() : nullptr; node; node = node->Parent())
        for (const auto& component : node->Object().Components()) {
            auto* target = ComponentCast<PointerTarget>(component.get());
            if (target && component->IsActiveAndEnabled() && target->TakesPointerEvent(type))
                return component.get();
        }
    return nullptr;
}

/// A click goes to every component of the clicked object that takes one, as a slot's button and its
/// widget both do; a handler may switch off the ones after it.
void SendClick(SceneObject& object, const PointerEventData& data) {
    // Takers are gathered before the first is called, so that a handler which adds or removes
    // components cannot upset the walk. Disabled ones are gathered too; what counts is whether
    // they are enabled when their turn comes.
    std::vector<Ref<Component>> takers;
    for (const auto& component : object.Components()) {
        auto* target = ComponentCast<PointerTarget>(component.get());
        if (target && target->TakesPointerEvent(PointerEventType::PointerClick))
            takers.emplace_back(component.get());
    }
    for (const Ref<Component>& taker : takers)
        if (PointerTarget* target = AsTarget(taker)) target->OnPointerClick(data);
}

void Visit(Transform& node, Canvas& canvas, const std::function<void(Canvas&, Graphic&)>& visit) {
    // An inactive object hides its whole subtree, whereas a disabled graphic hides only itself.
    // Parents are visited before children and siblings in order, so later ones lie on top.
    if (!node.Object().ActiveSelf()) return;
    for (const auto& component : node.Object().Components())
        if (auto* graphic = ComponentCast<Graphic>(component.get()); graphic && graphic->IsActiveAndEnabled())
            visit(canvas, *graphic);
    // A visit may add children; indices keep it from walking a changed list.
    for (int i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i), canvas, visit);
}

PointerEventData MakeData(const PointerState& pointer, int id, Vector2 delta) {
    PointerEventData data;
    data.pointerId = id;
    data.button = pointer.button;
    data.position = pointer.position;
    data.pressPosition = pointer.pressPosition;
    data.delta = delta;
    data.pressObject = pointer.pressObject;
    data.hoverObject = pointer.hoverObject;
    return data;
}

SceneObject* HitObject(Vector2 position) {
    Graphic* hit = UserInterface::Raycast(position);
    return hit ? &hit->Object() : nullptr;
}

void Press(PointerState& pointer, int id, SceneObject* hit) {
    pointer.pressed = true;
    pointer.dragging = false;
    pointer.pressPosition = pointer.position;
    // A claimed press stays with the button made in code until it is lifted: Move ignores it, and
    // Release reports it through NoteRelease even if the pointer has moved away.
    pointer.claimed = ImmediateUi::Claims(pointer.position);
    if (pointer.claimed) return;
    pointer.pressObject = hit;
    // Each kind of event bubbles on its own, so a button may take the click while a parent takes
    // the drag. All three are found before OnPointerDown runs, so what that handler changes does
    // not redirect the rest of the press.
    pointer.pressReceiver = Bubble(hit, PointerEventType::PointerDown);
    pointer.clickReceiver = Bubble(hit, PointerEventType::PointerClick);
    pointer.dragReceiver = Bubble(hit, PointerEventType::Drag);
    if (PointerTarget* target = AsTarget(pointer.pressReceiver))
        target->OnPointerDown(MakeData(pointer, id, {}));
}

void Move(PointerState& pointer, int id, Vector2 delta) {
    if (pointer.claimed) return;
    PointerTarget* target = AsTarget(pointer.dragReceiver);
    if (!target) return;
    const PointerEventData data = MakeData(pointer, id, delta);
    // There is no minimum distance: the first movement after the press sends OnBeginDrag and
    // OnDrag in the same frame, with the same data.
    if (!pointer.dragging) {
        pointer.dragging = true;
        target->OnBeginDrag(data);
    }
    // Looked up again, since OnBeginDrag may have disabled or removed the receiver.
    if ((target = AsTarget(pointer.dragReceiver))) target->OnDrag(data);
}

void Release(PointerState& pointer, int id, SceneObject* hit) {
    pointer.pressed = false;
    if (pointer.claimed) {
        pointer.claimed = false;
        ImmediateUi::NoteRelease(pointer.pressPosition, pointer.position);
        return;
    }
    // Made before the fields are cleared below, so that the handlers still see the pressed object.
    const PointerEventData data = MakeData(pointer, id, {});
    if (PointerTarget* target = AsTarget(pointer.pressReceiver)) target->OnPointerUp(data);
    if (PointerTarget* target = AsTarget(pointer.dragReceiver); target && pointer.dragging)
        target->OnEndDrag(data);
    // A click needs the press and the release to bubble to the same component: pressing a button's
    // label and lifting over its icon clicks, lifting outside does not. Testing click first keeps
    // a missing receiver from matching a release over nothing. A drag does not rule the click out.
    PointerTarget* click = AsTarget(pointer.clickReceiver);
    if (click && Bubble(hit, PointerEventType::PointerClick) == pointer.clickReceiver.Get())
        SendClick(pointer.clickReceiver->Object(), data);
    pointer.pressReceiver = pointer.clickReceiver = pointer.dragReceiver = nullptr;
    pointer.pressObject = nullptr;
    pointer.dragging = false;
}

// Reaches this object's components only, without bubbling, because Hover already lists the
// parents. Any type but PointerEnter is sent as an exit, so callers pass just those two.
void SendToObject(SceneObject* object, PointerEventType type, const PointerEventData& data) {
    if (!object) return;
    for (const auto& component : object->Components()) {
        auto* target = ComponentCast<PointerTarget>(component.get());
        if (!target || !component->IsActiveAndEnabled() || !target->TakesPointerEvent(type)) continue;
        if (type == PointerEventType::PointerEnter)
            target->OnPointerEnter(data);
        else
            target->OnPointerExit(data);
    }
}

/// Tells the objects the pointer left, then those it came over.
void Hover(PointerState& pointer, int id, SceneObject* hit) {
    // Built in storage kept from frame to frame: while the pointer rests, nothing is allocated.
    std::vector<Ref<SceneObject>>& chain = state->hoverChain;
    chain.clear();
    for (Transform* node = hit ? &hit->GetTransform() : nullptr; node; node = node->Parent())
        chain.emplace_back(&node->Object());
    pointer.hoverObject = hit;
    // Compares the whole chain, so moving an object to another parent counts as a change even
    // under a resting pointer.
    if (chain == pointer.hovered) return;  // nothing entered or left
    const auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    // The new chain is stored before any handler runs, and the loops below walk local lists.
    const auto left = std::exchange(pointer.hovered, chain);
    const auto entered = pointer.hovered;
    const PointerEventData data = MakeData(pointer, id, {});
    // Moving from button A to its sibling B in panel P compares A, P with B, P: A gets the exit, B
    // the enter, and P hears nothing. Exits run from the innermost object outwards, enters from
    // the outermost inwards.
    for (const auto& object : left)
        if (object && !contains(entered, object))
            SendToObject(object.Get(), PointerEventType::PointerExit, data);
    for (auto it = entered.rbegin(); it != entered.rend(); ++it)
        if (*it && !contains(left, *it)) SendToObject(it->Get(), PointerEventType::PointerEnter, data);
}

void HandlePointers() {
    auto& pointers = state->pointers;
    std::vector<int>& seen = state->pointersSeen;
    seen.clear();
    for (const PointerSample& sample : UiInput::Source().Pointers()) {
        seen.push_back(sample.id);
        auto [entry, isNew] = pointers.try_emplace(sample.id);
        PointerState& pointer = entry->second;
        // A new pointer has no earlier position; without this its first delta would be measured
        // from (0, 0).
        const Vector2 delta = isNew ? Vector2(0) : sample.position - pointer.position;
        pointer.position = sample.position;
        pointer.button = sample.button;
        // A button made in code covers the elements beneath it, so they get neither hover nor
        // press there.
        SceneObject* hit = ImmediateUi::Claims(sample.position) ? nullptr : HitObject(sample.position);
        // Fingers hover only while down, coming over an element before pressing it and leaving it after
        // lifting; the free mouse hovers all the time.
        const bool hovers = sample.pressed || sample.id == UiInput::MousePointerId(MouseButton::Left);
        if (hovers) Hover(pointer, sample.id, hit);
        // One branch runs per sample: movement in the frame of the press or of the release changes
        // the position but sends no drag.
        if (sample.pressed && !pointer.pressed)
            Press(pointer, sample.id, hit);
        else if (sample.pressed && (delta.x != 0 || delta.y != 0))
            Move(pointer, sample.id, delta);
        else if (!sample.pressed && pointer.pressed)
            Release(pointer, sample.id, hit);
        if (!hovers) Hover(pointer, sample.id, nullptr);
    }
    // With the engine's input, right and middle buttons are listed only while held, so their
    // release always comes through here, as does that of a mouse whose cursor gets locked. Erasing
    // the entry makes a returning id start afresh.
    for (auto it = pointers.begin(); it != pointers.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        // A pointer that is gone was lifted where it was last seen.
        if (it->second.pressed) Release(it->second, it->first, HitObject(it->second.position));
        Hover(it->second, it->first, nullptr);
        it = pointers.erase(it);
    }
}

/// Sorts by a key, keeping the order of equals, without the buffer that std::stable_sort allocates; the
/// lists are a handful of canvases or grids.
template <typename T, typename Key>
void SortInPlaceStably(std::vector<T*>& items, Key key) {
    // An insertion sort; the strict comparison never swaps equals. Keys 2, 1a, 1b become 1a, 2, 1b
    // and then 1a, 1b, 2.
    for (std::size_t i = 1; i < items.size(); ++i)
        for (std::size_t j = i; j > 0 && key(items[j]) < key(items[j - 1]); --j)
            std::swap(items[j], items[j - 1]);
}

void CollectRootCanvases(std::vector<Canvas*>& roots) {
    World::Current().FindObjectsOfType(roots);
    // Keeps only enabled canvases that lie in no other canvas. Visit reaches a nested canvas's
    // graphics from its root, so keeping the nested one as well would draw them twice. Without a
    // RectTransform to name the canvas, the parents are searched.
    std::erase_if(roots, [](Canvas* canvas) {
        if (!canvas->IsActiveAndEnabled()) return true;
        const auto* rect = canvas->Object().GetComponent<RectTransform>();
        if (rect) return rect->GetCanvas() != canvas;
        for (Transform* node = canvas->GetTransform().Parent(); node; node = node->Parent())
            if (node->Object().GetComponent<Canvas>()) return true;
        return false;
    });
    // Ascending, so a canvas with a higher sortingOrder is drawn later and wins in Raycast.
    SortInPlaceStably(roots, [](const Canvas* canvas) { return canvas->sortingOrder; });
}

// A grid at the root has depth 0, and a grid inside one of its children has depth 2.
int Depth(const Transform& node) {
    int depth = 0;
    for (const Transform* parent = node.Parent(); parent; parent = parent->Parent()) ++depth;
    return depth;
}
}  // namespace

void UserInterface::BeginFrame() {
    TouchControls::BeginFrame();
    ImmediateUi::BeginFrame();
    UpdateLayout();
    HandlePointers();
}

void UserInterface::EndFrame() {
    UpdateLayout();
    // The renderer draws this list.
    UiDrawList& list = UiDrawList::Current();
    list.Clear();
    UiMesh mesh(list);
    CollectRootCanvases(state->canvases);
    for (Canvas* canvas : state->canvases) {
        mesh.Begin(*canvas);
        Visit(canvas->GetTransform(), *canvas, [&](Canvas&, Graphic& graphic) {
            if (const RectTransform* rect = graphic.GetRectTransform()) mesh.Turn(rect->Turns());
            graphic.Draw(mesh);
        });
    }
    // Comes last, so whatever it adds to the mesh follows every canvas, in keeping with the
    // precedence its buttons have over elements in HandlePointers.
    ImmediateUi::EndFrame(mesh);
}

const UiDrawList& UserInterface::DrawList() { return UiDrawList::Current(); }

void UserInterface::UpdateLayout() {
    std::vector<GridLayoutGroup*>& grids = state->grids;
    World::Current().FindObjectsOfType(grids);
    // An outer grid must place its children before a grid inside them places its own.
    SortInPlaceStably(grids, [](const GridLayoutGroup* grid) { return Depth(grid->GetTransform()); });
    for (GridLayoutGroup* grid : grids)
        if (grid->IsActiveAndEnabled()) grid->ApplyLayout();
}

// The visitor must not call Raycast or ForEachGraphic: both refill the canvas list being walked
// here.
void UserInterface::ForEachGraphic(const std::function<void(Canvas&, Graphic&)>& visit) {
    CollectRootCanvases(state->canvases);
    for (Canvas* canvas : state->canvases) Visit(canvas->GetTransform(), *canvas, visit);
}

// Each hit replaces the one before, so the last in drawing order remains. Graphics with
// raycastTarget off let the pointer through to those below, and canvases outside screen space are
// never hit.
Graphic* UserInterface::Raycast(Vector2 screenPoint) {
    Graphic* top = nullptr;
    ForEachGraphic([&](Canvas& canvas, Graphic& graphic) {
        if (canvas.space == Canvas::Space::Screen && graphic.raycastTarget && graphic.HitTest(screenPoint))
            top = &graphic;
    });
    return top;
}
