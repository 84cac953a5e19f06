#pragma once

#include "engine/animation/ease.h"
#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/core/pools.h"
#include "game/economy/sell_station.h"

/// Sells every world item that lands in its volume, as one item, through its station; the object goes.
class AutoSellItemTrigger : public Component {
public:
    Ref<SellStation> sellStation;

    /// After each sale: the amount paid and where the object was.
    Event<int, Vector3> OnObjectSoldEvent;

    static void Describe(Type<AutoSellItemTrigger>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A floating text that rises out of an auto-sell area.
class TextSlot : public Component {
public:
    Ref<Text> text;

    static void Describe(Type<TextSlot>& type);
    void SetText(const std::string& content);
};

/// Hands out its floating texts in turn, also one that is still rising.
class TextSlotsPool : public QueuePool<TextSlot> {};

/// Lets a "+" text with the income of each auto-sale rise from where the object was sold.
class AutoSellIncomeVisualizer : public Component {
public:
    Ref<AutoSellItemTrigger> autoSellItemTrigger;
    Ref<TextSlotsPool> textSlotsPool;
    float textAnimationTime = 0;  ///< Seconds of the rise.
    float textFlyHeight = 0;
    Ease textFlyEase;

    static void Describe(Type<AutoSellIncomeVisualizer>& type);
    void OnIncome(int amount, Vector3 position);

private:
    void OnCreate() override;
};
