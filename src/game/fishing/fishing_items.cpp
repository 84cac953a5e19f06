/*
 * Turns item definitions into item instances and gives those instances their behaviour.
 * CreateInstance passes the definition itself to the instance, which reads luck or price from it
 * rather than from a copy. A rod in use asks the fishing manager for a cast; its own state changes
 * through StartFishing and StopFishing, which store first and then announce. A fish draws its size
 * once, and its text and price both follow from that size.
 */
#include "game/fishing/fishing_items.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "game/core/static_functions.h"
#include "game/fishing/fishing_manager.h"

void FishingRodParameters::Describe(Type<FishingRodParameters>& type) {
    type.Field("LuckPercents", &FishingRodParameters::LuckPercents);
}

void FishingRodConfig::Describe(Type<FishingRodConfig>& type) {
    type.Inherit<ItemConfig>().Field("Parameters", &FishingRodConfig::Parameters);
}

// shared_from_this needs a definition that is already owned by a shared_ptr; on one built on the
// stack it throws.
std::shared_ptr<ItemInstance> FishingRodConfig::CreateInstance() const {
    return std::make_shared<FishingRodInstance>(
        std::static_pointer_cast<const FishingRodConfig>(shared_from_this()));
}

// Parameters is bound to the definition's field, not copied. The base receives config without a
// move, so the pointer can still be read here.
FishingRodInstance::FishingRodInstance(std::shared_ptr<const FishingRodConfig> config)
    : ItemInstance(config), Parameters(config->Parameters) {}

void FishingRodInstance::StartFishing(Vector3 point) {
    // Stored before the update is announced, so listeners read the new point. StopFishing leaves
    // it in place, so it is meaningful just while a cast runs.
    _fishingPoint = point;
    _isFishing = true;
    OnUpdated();
}

void FishingRodInstance::StopFishing() {
    _isFishing = false;
    OnUpdated();
}

// Does not mark the rod as fishing itself; without a fishing manager using it has no effect.
void FishingRodInstance::Use() {
    if (auto* manager = FishingManager::Instance()) manager->StartFishing();
}

void BobberConfig::Describe(Type<BobberConfig>& type) {
    type.Inherit<ItemConfig>().Field("Parameters", &BobberConfig::Parameters);
}

std::shared_ptr<ItemInstance> BobberConfig::CreateInstance() const {
    return std::make_shared<BobberInstance>(std::static_pointer_cast<const BobberConfig>(shared_from_this()));
}

BobberInstance::BobberInstance(std::shared_ptr<const BobberConfig> config)
    : ItemInstance(config), Parameters(config->Parameters) {}

void FishItemConfig::Describe(Type<FishItemConfig>& type) {
    type.Inherit<ItemConfig>()
        .Field("SizeInMetersRange", &FishItemConfig::SizeInMetersRange)
        .Field("SizeCausingPriceFluctuation", &FishItemConfig::SizeCausingPriceFluctuation);
}

std::shared_ptr<ItemInstance> FishItemConfig::CreateInstance() const {
    return std::make_shared<FishItemInstance>(
        std::static_pointer_cast<const FishItemConfig>(shared_from_this()));
}

// With a base price of 100, a fluctuation of 20 and sizes from 1 to 3, size 1.5 gives t = 0.5 and
// a price of 90, while size 2.25 gives t = 1.25 and 105.
int FishItemConfig::GetPriceForFishSize(float size) const {
    const float min = SizeInMetersRange.x;
    const float max = SizeInMetersRange.y;
    const auto fluctuation = static_cast<float>(SizeCausingPriceFluctuation);
    // 0 at the smallest size, 1 in the middle, 2 at the largest; NaN when both ends are one size.
    const float t = (size - min) / ((max - min) * 0.5f);
    // Both halves truncate toward the base price.
    const long long change = t < 1 ? -static_cast<long long>(Maths::ToInt((1 - t) * fluctuation))
                                   : static_cast<long long>(Maths::ToInt((t - 1) * fluctuation));
    // The change is held in a long long, so the sum is formed in the wider type and limited to the
    // range of int before it is narrowed.
    return static_cast<int>(std::clamp<long long>(
        PriceConfig.BasePrice + change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

FishItemInstance::FishItemInstance(std::shared_ptr<const FishItemConfig> config)
    : ItemInstance(config), SizeInMeters(StaticFunctions::GetRandomValue(config->SizeInMetersRange)) {}

// Rounds for display alone: a size of 1.256 shows as "1.26m", while GetCost uses the unrounded
// value.
std::string FishItemInstance::GetVisibleData() const { return fmt::format("{:.2f}m", SizeInMeters); }

int FishItemInstance::GetCost() const {
    // The unchecked cast holds because the constructor accepts no other kind of definition.
    return static_cast<const FishItemConfig&>(*Config).GetPriceForFishSize(SizeInMeters);
}
