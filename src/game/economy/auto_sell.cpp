/*
 * Sells a world item when its collider enters the trigger, then shows the income as a rising text.
 * A completed sale destroys the object and raises an event with the amount and position; the
 * visualizer, subscribed at creation, answers by placing a pooled text there, animating it upward
 * and hiding it at the end.
 */
#include "game/economy/auto_sell.h"

#include "engine/animation/tween.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/economy/currency_wallet.h"
#include "game/inventory/world_items.h"

using Inventory::WorldItemObject;

void AutoSellItemTrigger::Describe(Type<AutoSellItemTrigger>& type) {
    type.Required("sellStation", &AutoSellItemTrigger::sellStation);
}

void AutoSellItemTrigger::OnTriggerEnter(Collider& other) {
    SceneObject& entering = other.Object();
    auto* worldItem = entering.GetComponent<WorldItemObject>();
    // The collider may sit on a child of the item's object, so the ancestors are searched when its
    // own object has no item.
    if (!worldItem) worldItem = entering.GetComponentInParent<WorldItemObject>();
    // Each collider of an object reports its own entry; the first one's sale already took the object.
    if (!worldItem || worldItem->IsBeingDestroyed() || worldItem->Object().IsBeingDestroyed()) return;
    ItemsVolume single(worldItem->GetStoredInstance(), 1);
    int cost = 0;
    // A missing station or a refused sale leaves the object in the world and raises no event.
    if (!sellStation || !sellStation->TrySellItems(single, cost, false)) return;
    // The position is copied before the object is destroyed, so handlers need nothing from the
    // sold object.
    const Vector3 position = worldItem->GetTransform().Position();
    Destroy(worldItem->Object());
    OnObjectSoldEvent.Raise(cost, position);
}

void TextSlot::Describe(Type<TextSlot>& type) {
    type.Required("text", &TextSlot::text).Operation("SetText", &TextSlot::SetText);
}

void TextSlot::SetText(const std::string& content) {
    if (text) text->SetText(content);
}

void AutoSellIncomeVisualizer::Describe(Type<AutoSellIncomeVisualizer>& type) {
    type.Required("autoSellItemTrigger", &AutoSellIncomeVisualizer::autoSellItemTrigger)
        .Required("textSlotsPool", &AutoSellIncomeVisualizer::textSlotsPool)
        .Field("textAnimationTime", &AutoSellIncomeVisualizer::textAnimationTime, {.min = 0})
        .Field("textFlyHeight", &AutoSellIncomeVisualizer::textFlyHeight)
        .Field("textFlyEase", &AutoSellIncomeVisualizer::textFlyEase);
}

void AutoSellIncomeVisualizer::OnCreate() {
    autoSellItemTrigger->OnObjectSoldEvent.Subscribe(
        *this, [this](int amount, Vector3 position) { OnIncome(amount, position); });
}

void AutoSellIncomeVisualizer::OnIncome(int amount, Vector3 position) {
    TextSlot* slot = textSlotsPool ? textSlotsPool->GetNextObject() : nullptr;
    const MoneyWallet* wallet = MoneyWallet::Instance();
    // Without a free slot or a wallet to format the amount, no text appears; the sale itself has
    // already gone through.
    if (!slot || !wallet) return;
    Transform& transform = slot->GetTransform();
    transform.SetPosition(position);
    slot->SetText("+" + CurrencyWalletExtensions::ToCurrencyString(amount, *wallet, true));
    // A reused slot may still be rising from an earlier sale; its old tween must end here, or it
    // would compete for the height and hide the new text early.
    Tweens::Kill(transform);
    SceneObject& object = slot->Object();
    object.SetActive(true);
    // The target height is absolute: a sale at y = 2 with textFlyHeight 3 rises to y = 5.
    Tweens::MoveY(transform, position.y + textFlyHeight, textAnimationTime)
        .SetEase(textFlyEase)
        .OnComplete([&object] { object.SetActive(false); });
}
