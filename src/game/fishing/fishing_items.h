#pragma once

#include <memory>
#include <string>

#include "engine/base/maths.h"
#include "engine/scene/type.h"
#include "game/inventory/item_config.h"
#include "game/inventory/item_instance.h"

/// The luck that a rod or a bobber brings to every catch.
struct FishingRodParameters {
    int LuckPercents = 0;  ///< Whole percent; a catch adds LuckPercents / 100 to its luck.

    static void Describe(Type<FishingRodParameters>& type);
};

/// A fishing rod: its luck, and rods that cast when used.
class FishingRodConfig : public ItemConfig {
public:
    FishingRodParameters Parameters;

    static void Describe(Type<FishingRodConfig>& type);
    std::shared_ptr<ItemInstance> CreateInstance() const override;
};

/// A rod in the player's hands. Using it asks for a cast; it carries whether a cast runs and where its
/// float lands, and says so through its update event, which is how the hand view sees the cast.
class FishingRodInstance : public ItemInstance, public IUseable {
public:
    explicit FishingRodInstance(std::shared_ptr<const FishingRodConfig> config);

    /// The definition's own record: every rod of one definition reads the same one.
    const FishingRodParameters& Parameters;
    /// Held on a fish that fights hard; the hand view shows it.
    bool FishOnNuke = false;

    Vector3 FishingPoint() const { return _fishingPoint; }
    bool IsFishing() const { return _isFishing; }

    void StartFishing(Vector3 point);
    /// Tells of the update also when no cast ran.
    void StopFishing();
    void Use() override;

private:
    Vector3 _fishingPoint{0};
    bool _isFishing = false;
};

/// A bobber: the luck it adds to every catch while it is the selected one.
class BobberConfig : public ItemConfig {
public:
    FishingRodParameters Parameters;

    static void Describe(Type<BobberConfig>& type);
    std::shared_ptr<ItemInstance> CreateInstance() const override;
};

/// A bobber as an item; its luck is read from the selected definition, not from here.
class BobberInstance : public ItemInstance {
public:
    explicit BobberInstance(std::shared_ptr<const BobberConfig> config);

    const FishingRodParameters& Parameters;
};

/// A kind of fish: the sizes it comes in and how its price follows its size.
class FishItemConfig : public ItemConfig {
public:
    Vector2 SizeInMetersRange{0};         ///< Smallest and largest size, in metres.
    int SizeCausingPriceFluctuation = 0;  ///< Money above or below the base price at either end.

    static void Describe(Type<FishItemConfig>& type);
    std::shared_ptr<ItemInstance> CreateInstance() const override;
    /// The base price in the middle of the range, moving by up to the fluctuation toward either end;
    /// sizes outside the range carry on the same line.
    int GetPriceForFishSize(float size) const;
};

/// One caught fish, whose size is drawn when it is made and is not saved. The fish of one stack share
/// one instance, so they share its size and price.
class FishItemInstance : public ItemInstance {
public:
    explicit FishItemInstance(std::shared_ptr<const FishItemConfig> config);

    const float SizeInMeters;

    /// The size with two decimals and a decimal point, then "m": "1.25m".
    std::string GetVisibleData() const override;
    int GetCost() const override;
};
