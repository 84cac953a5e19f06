/*
 * Two components follow the controller's update event while enabled and redraw from the stack then
 * in hand. The event also comes when the held stack itself changes, so that too shows the name
 * afresh. Both refresh on being enabled, since the hand may have changed while they were not
 * listening.
 */
#include "game/inventory/selected_volume_view.h"

#include "engine/animation/tween.h"

namespace Inventory {

namespace {
constexpr float NameFadeInTime = 0.1f;

// Null both without a controller and with an empty hand. The raw pointer owns nothing, so callers
// use it only within the call that fetched it.
const ItemsVolume* Held(const Ref<SelectedVolumeController>& controller) {
    return controller ? controller->GetCurrentVolume().get() : nullptr;
}
}  // namespace

void SelectedVolumeView::Describe(Type<SelectedVolumeView>& type) {
    type.Field("selectedVolumeController", &SelectedVolumeView::selectedVolumeController)
        .Field("objectNameText", &SelectedVolumeView::objectNameText)
        .Field("objectNamePanel", &SelectedVolumeView::objectNamePanel)
        .Field("objectNameOnScreenTime", &SelectedVolumeView::objectNameOnScreenTime, {.min = 0})
        .Field("nameTextFadeOutTime", &SelectedVolumeView::nameTextFadeOutTime, {.min = 0});
}

void SelectedVolumeView::OnEnable() {
    if (selectedVolumeController)
        selectedVolumeController->OnActiveVolumeUpdatedEvent.Subscribe(*this,
                                                                       [this] { UpdateObjectNameText(); });
    UpdateObjectNameText();
}

void SelectedVolumeView::OnDisable() {
    if (selectedVolumeController) selectedVolumeController->OnActiveVolumeUpdatedEvent.Unsubscribe(*this);
}

void SelectedVolumeView::UpdateObjectNameText() {
    const ItemsVolume* held = Held(selectedVolumeController);
    const bool holding = ItemsVolumeExtensions::IsValidAndNotEmpty(held);
    // Set before the text check, so the panel works without a text.
    if (objectNamePanel) objectNamePanel->SetActive(holding);
    Text* text = objectNameText.Get();
    if (!text) return;
    text->SetText(holding ? held->ItemInstance()->Config->PublicName : std::string());
    // Earlier fades are killed first, or an old fade-out could still dim the new name. The delay
    // includes the fade-in: with 2 on screen and 0.5 to fade, the text starts to fade at 2 and is
    // gone at 2.5.
    Tweens::Kill(*text);
    Tweens::Fade(*text, 1, NameFadeInTime);
    Tweens::Fade(*text, 0, nameTextFadeOutTime).SetDelay(objectNameOnScreenTime);
}

void ThrowItemPossibleIndicator::Describe(Type<ThrowItemPossibleIndicator>& type) {
    type.Field("indicator", &ThrowItemPossibleIndicator::indicator)
        .Field("selectedVolumeController", &ThrowItemPossibleIndicator::selectedVolumeController);
}

void ThrowItemPossibleIndicator::OnEnable() {
    if (selectedVolumeController)
        selectedVolumeController->OnActiveVolumeUpdatedEvent.Subscribe(*this, [this] { UpdateIndicator(); });
    UpdateIndicator();
}

void ThrowItemPossibleIndicator::OnDisable() {
    if (selectedVolumeController) selectedVolumeController->OnActiveVolumeUpdatedEvent.Unsubscribe(*this);
}

void ThrowItemPossibleIndicator::UpdateIndicator() {
    if (!indicator) return;
    const ItemsVolume* held = Held(selectedVolumeController);
    InventoryPresenter* inventory =
        selectedVolumeController ? selectedVolumeController->GetOperationsInventory() : nullptr;
    bool possible = ItemsVolumeExtensions::IsValidAndNotEmpty(held) && inventory;
    if (possible) {
        // Config is read only once the stack is known to be valid. The inventory asked is the one
        // throws take from, so a stack held from elsewhere counts only if that inventory contains
        // its item too.
        const auto& config = held->ItemInstance()->Config;
        possible = !config->ForbidBeingDropped &&
                   inventory->ContainsItem(std::const_pointer_cast<ItemConfig>(config));
    }
    indicator->SetActive(possible);
}

}  // namespace Inventory
