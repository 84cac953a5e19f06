/*
 * Fills the catch card whenever the fishing manager reports a caught item, and provides a reaction
 * that shows an object for a limited time. The card listens only while enabled, and each part left
 * unset in the scene is skipped.
 */
#include "game/fishing/received_fishing_item_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/fishing/fishing_manager.h"
#include "game/inventory/item_instance.h"

void ReceivedFishingItemUi::Describe(Type<ReceivedFishingItemUi>& type) {
    type.Field("receiveAnimation", &ReceivedFishingItemUi::receiveAnimation)
        .Field("iconImage", &ReceivedFishingItemUi::iconImage)
        .Field("rarityColorImage", &ReceivedFishingItemUi::rarityColorImage)
        .Field("nameText", &ReceivedFishingItemUi::nameText);
}

void ReceivedFishingItemUi::OnEnable() {
    FishingManager::OnFishCaughtEvent().Subscribe(
        *this, [this](const std::shared_ptr<ItemInstance>& item) { ShowCatch(item); });
}

void ReceivedFishingItemUi::OnDisable() { FishingManager::OnFishCaughtEvent().Unsubscribe(*this); }

void ReceivedFishingItemUi::ShowCatch(const std::shared_ptr<ItemInstance>& item) {
    if (!item) return;
    const ItemConfig& config = *item->Config;
    if (iconImage) iconImage->SetSprite(config.InventoryIcon);
    if (rarityColorImage && config.ItemRarity) rarityColorImage->SetColor(config.ItemRarity->RarityColor);
    if (nameText) nameText->SetText(config.PublicName + " [" + item->GetVisibleData() + "]");
    ReplayFeedback(receiveAnimation.Get());
}

void ShowForAWhile::Describe(Type<ShowForAWhile>& type) {
    type.Inherit<Feedback>().Field("duration", &ShowForAWhile::duration, {.min = 0});
}

void ShowForAWhile::Play(FeedbackPlayer& player) {
    SceneObject* object = TargetOf(player);
    if (!object) return;
    // Ends an earlier run first, as its pending hide would otherwise cut the new showing short.
    _tween.Kill();
    // The target may be gone before the tween ends, so the callbacks hold a reference and test it.
    const Ref<SceneObject> shown = object;
    auto show = [shown](bool active) {
        if (shown) shown->SetActive(active);
    };
    _tween = Tweens::Value(player, 0.f, 1.f, duration, [](float) {})
                 .SetDelay(delay)
                 .SetRealTime(player.realTime)
                 .OnStart([show] { show(true); })
                 .OnComplete([show] { show(false); });
    // Without a delay the target is shown within this call, not left to the tween's start.
    if (delay <= 0) show(true);
}
