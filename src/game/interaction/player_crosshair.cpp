/*
 * Works out each frame what the view ray meets, and from that whether the player can interact with
 * it. PlayerCrosshair stores the hit, InteractionPossibilityProvider combines it with the switch
 * and the item in hand, and the visualizer shows the result. The provider keeps its answer until
 * its own frame step clears it, so many callers share one calculation. Asking also has an effect:
 * CanInteract updates which thing counts as hovered.
 */
#include "game/interaction/player_crosshair.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "game/interaction/interactive.h"
#include "game/inventory/item_instance.h"

Static<Ref<PlayerCrosshair>> PlayerCrosshair::_instance;

void PlayerCrosshair::Describe(Type<PlayerCrosshair>& type) {
    type.Field("rayCastSettings", &PlayerCrosshair::rayCastSettings);
}

PlayerCrosshair* PlayerCrosshair::Instance() { return _instance->Get(); }

void PlayerCrosshair::OnCreate() { *_instance = this; }

void PlayerCrosshair::OnFrame() { UpdatePointedAt(); }

void PlayerCrosshair::UpdatePointedAt() {
    const Ray ray = rayCastSettings.GetRay();
    // The ray has no length limit, so things out of reach are still known as pointed at. With a
    // reach of 3, a hit 5 away sets _pointedAtObject but leaves _reachablePointedAtObject null.
    const auto hit =
        Physics::Raycast(ray.origin, ray.direction, Physics::Infinity, rayCastSettings.layerMask);
    // Without a hit the position is the origin, which is also a valid point; test the object to
    // tell the two apart.
    _pointedAtPosition = hit ? hit->point : Vector3{0};
    _pointedAtObject = hit ? &hit->collider->Object() : nullptr;
    const bool reachable = hit && glm::distance(ray.origin, hit->point) <= rayCastSettings.distance;
    _reachablePointedAtObject = reachable ? _pointedAtObject.Get() : nullptr;
}

bool PlayerCrosshair::TryGetPointedAtObject(SceneObject*& object) const {
    object = GetPointedAtObject();
    return object != nullptr;
}

bool PlayerCrosshair::TryGetReachablePointedAtObject(SceneObject*& object) const {
    object = GetReachablePointedAtObject();
    return object != nullptr;
}

void InteractionPossibilityProvider::Describe(Type<InteractionPossibilityProvider>& type) {
    type.Field("selectedVolumeController", &InteractionPossibilityProvider::selectedVolumeController)
        .Field("playerCrosshair", &InteractionPossibilityProvider::playerCrosshair)
        .Field("interactionSwitch", &InteractionPossibilityProvider::interactionSwitch);
}

std::shared_ptr<ItemInstance> InteractionPossibilityProvider::GetInteractionItem() const {
    return selectedVolumeController ? selectedVolumeController->GetSelectedItemInstance() : nullptr;
}

// One shared kind is enough: an item that counts as two kinds fits a thing that accepts either of
// them.
bool InteractionPossibilityProvider::HoldsRequiredItem(const Interactive& interactive) const {
    const auto item = GetInteractionItem();
    if (!item) return false;
    return std::any_of(item->InteractionItemTypes.begin(), item->InteractionItemTypes.end(),
                       [&](const auto& itemType) { return interactive.RequiresThisType(itemType.get()); });
}

void InteractionPossibilityProvider::UpdateData() {
    if (_dataUpdated) return;
    _interactive = nullptr;
    _canInteract = false;
    // Set before the early returns, so a "no" is kept like any other answer. A change of item
    // later in the same frame shows only after OnFrame clears this flag.
    _dataUpdated = true;
    if (!interactionSwitch || !interactionSwitch->IsEnabled() || !playerCrosshair) return;
    Interactive* found = nullptr;
    if (!playerCrosshair->TryGetReachablePointedAtObjectOfType(found)) return;
    _interactive = found;
    // An enabled thing that requires no item can be used with empty hands; one that requires an
    // item needs a matching kind in hand.
    _canInteract = found->IsEnabled() && (!found->requiresItemToInteract || HoldsRequiredItem(*found));
}

// Without a crosshair or a switch it answers no and leaves the hovered thing as it was.
bool InteractionPossibilityProvider::CanInteract(Interactive*& interactive) {
    interactive = nullptr;
    if (!playerCrosshair || !interactionSwitch) return false;
    UpdateData();
    // Moves the hover first, so the previous thing hears that it lost it before the current one
    // gets its state. That state means usable, not merely pointed at: a thing that lacks its tool
    // is told false.
    HoveredInteractive(_interactive.Get());
    if (Interactive* hovered = HoveredInteractive()) hovered->SetIsHovered(_canInteract);
    interactive = _interactive.Get();
    return _canInteract;
}

bool InteractionPossibilityProvider::CanInteract() {
    Interactive* ignored = nullptr;
    return CanInteract(ignored);
}

// Only the thing left behind is notified here; CanInteract tells the new one its state.
void InteractionPossibilityProvider::HoveredInteractive(Interactive* interactive) {
    if (interactive == _hoveredInteractive.Get()) return;
    if (Interactive* previous = _hoveredInteractive.Get()) previous->SetIsHovered(false);
    _hoveredInteractive = interactive;
}

bool PossibilityProvider::CanDoAction() {
    // Checked on each call and not kept with the answer, so switching off takes effect at once,
    // even within a frame.
    if (!IsEnabled()) return false;
    UpdateData();
    return _canDoAction;
}

void PossibilityProvider::UpdateData() {
    if (_dataUpdated) return;
    _canDoAction = UpdateCanDoActionStatus();
    _dataUpdated = true;
}

void InteractionPossibilityVisualizer::Describe(Type<InteractionPossibilityVisualizer>& type) {
    type.Field("interactionPossibilityProvider",
               &InteractionPossibilityVisualizer::interactionPossibilityProvider)
        .Field("interactionIndicator", &InteractionPossibilityVisualizer::interactionIndicator);
}

// Brings the indicator into line with the stored state, whatever the scene saved; OnFrame then
// acts only on changes and would miss a difference at the start.
void InteractionPossibilityVisualizer::OnFirstFrame() {
    if (interactionIndicator) interactionIndicator->SetActive(_indicatorIsActive);
}

void InteractionPossibilityVisualizer::OnFrame() {
    if (!interactionPossibilityProvider || !interactionIndicator) return;
    const bool canInteract = interactionPossibilityProvider->CanInteract();
    if (canInteract == _indicatorIsActive) return;
    _indicatorIsActive = canInteract;
    interactionIndicator->SetActive(canInteract);
}
