/*
 * Implements the item kinds that carry more than a plain item: containers, notes, revolvers, trash
 * bags and water. Each definition makes its instances from itself through shared_from_this, so a
 * definition has to be owned by a shared_ptr before CreateInstance is called. Container and water
 * instances also write their state as save text and read it back. Containers can hold containers,
 * so their saving and loading recurse, and the two static counters carry the current depth from
 * one instance to the next.
 */
#include "game/inventory/special_items.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/base/log.h"

// Writing and reading are counted apart, so neither uses up the levels of the other.
Static<int> ItemsContainerItemInstance::_writingDepth;
Static<int> ItemsContainerItemInstance::_readingDepth;

namespace {
// One more level of containers inside containers while it lives.
class NestingLevel {
public:
    // The pre-increment yields the counter itself, so the member refers to the caller's counter
    // and the destructor lowers that same one on every way out, an exception included.
    explicit NestingLevel(int& depth) : _depth(++depth) {}
    ~NestingLevel() { --_depth; }
    // A copy would lower the counter a second time for a single raise.
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& _depth;
};
}  // namespace

void ItemsContainerItemConfig::Describe(Type<ItemsContainerItemConfig>& type) {
    type.Inherit<ItemConfig>().Field("ItemsCapacity", &ItemsContainerItemConfig::ItemsCapacity, {.min = 0});
}

std::shared_ptr<ItemInstance> ItemsContainerItemConfig::CreateInstance() const {
    return std::make_shared<ItemsContainerItemInstance>(shared_from_this(), ItemsCapacity);
}

ItemsContainerItemInstance::ItemsContainerItemInstance(std::shared_ptr<const ItemConfig> config,
                                                       int itemsCapacity)
    : ItemInstance(std::move(config)), _model(itemsCapacity, true, 1) {
    // A changed slot is passed on as an update of the container item itself, so listeners need not
    // know about its slots.
    _model.SlotBecomeDirtyEvent.Subscribe(_subscriptions, [this](InventorySlotData&) { OnUpdated(); });
}

int ItemsContainerItemInstance::ItemsInside() const {
    const auto& slots = _model.Slots();
    // Counts occupied slots, not items: five slots of which two have a count above 0 give 2.
    return static_cast<int>(std::count_if(slots.begin(), slots.end(),
                                          [](const auto& slot) { return slot->ItemsVolume()->Count > 0; }));
}

std::optional<std::string> ItemsContainerItemInstance::GetInstanceSpecificSaveData() const {
    // Also what keeps a container that holds itself from writing forever.
    if (*_writingDepth >= MaxNestingDepth) {
        // An empty container loses nothing by being cut off here, so only a filled one is logged.
        if (ItemsInside() > 0)
            Log::Error("{}: containers nest more than {} deep; the innermost are saved empty", ToString(),
                       MaxNestingDepth);
        return std::nullopt;
    }
    // Has to live until the model has written its slots, as containers in them come back to this
    // method. The outermost finds depth 0, the fourth finds 3, and a fifth finds 4 and is refused.
    const NestingLevel level(*_writingDepth);
    return _model.GetSaveData();
}

bool ItemsContainerItemInstance::LoadInstanceSpecificSaveData(const std::string& text) {
    // Refuses before the counter or the model is touched, so the slots stay as they were made.
    if (*_readingDepth >= MaxNestingDepth) {
        Log::Error("{}: containers nest more than {} deep in the save; the innermost stay empty", ToString(),
                   MaxNestingDepth);
        return false;
    }
    const NestingLevel level(*_readingDepth);
    return _model.LoadFromSaveData(text);
}

void NoteItemConfig::Describe(Type<NoteItemConfig>& type) {
    type.Inherit<ItemConfig>().Field("NoteContent", &NoteItemConfig::NoteContent);
}

std::shared_ptr<ItemInstance> NoteItemConfig::CreateInstance() const {
    return std::make_shared<NoteItemInstance>(shared_from_this(), NoteContent);
}

NoteItemInstance::NoteItemInstance(std::shared_ptr<const ItemConfig> config, std::string content)
    : ItemInstance(std::move(config)), NoteContent(std::move(content)) {}

void RevolverItemConfig::Describe(Type<RevolverItemConfig>& type) {
    type.Inherit<ItemConfig>()
        .Field("BulletsOnStart", &RevolverItemConfig::BulletsOnStart)
        .Field("MaxBulletsLoaded", &RevolverItemConfig::MaxBulletsLoaded);
}

std::shared_ptr<ItemInstance> RevolverItemConfig::CreateInstance() const {
    return std::make_shared<RevolverItemInstance>(shared_from_this());
}

RevolverItemInstance::RevolverItemInstance(std::shared_ptr<const ItemConfig> config)
    : ItemInstance(std::move(config)) {
    // The definition arrives as the base type; one of another kind leaves both counts at 0.
    if (const auto* revolver = dynamic_cast<const RevolverItemConfig*>(Config.get())) {
        BulletsLeft = revolver->BulletsOnStart;
        MaxBulletsLoaded = revolver->MaxBulletsLoaded;
    }
}

void TrashBagConfig::Describe(Type<TrashBagConfig>& type) {
    type.Inherit<ItemConfig>().Field("FullTrashBagConfig", &TrashBagConfig::FullTrashBagConfig);
}

std::shared_ptr<ItemInstance> TrashBagConfig::CreateInstance() const {
    return std::make_shared<TrashBagInstance>(shared_from_this(), FullTrashBagConfig);
}

TrashBagInstance::TrashBagInstance(std::shared_ptr<const ItemConfig> config,
                                   std::shared_ptr<ItemConfig> fullTrashBagConfig)
    : ItemInstance(std::move(config)), _fullTrashBagConfig(std::move(fullTrashBagConfig)) {}

void WaterContainerConfig::Describe(Type<WaterContainerConfig>& type) {
    type.Inherit<ItemConfig>()
        .Field("MaxWaterCapacity", &WaterContainerConfig::MaxWaterCapacity, {.min = 0})
        .Field("InitialWater", &WaterContainerConfig::InitialWater)
        .Field("DynamicMaxCapacity", &WaterContainerConfig::DynamicMaxCapacity);
}

std::shared_ptr<ItemInstance> WaterContainerConfig::CreateInstance() const {
    return std::make_shared<WaterContainerInstance>(shared_from_this(), InitialWater, MaxWaterCapacity);
}

// A negative capacity counts as 0 for the starting water, because std::clamp needs a lower bound
// that is not above the upper one. With a capacity of 10, an initial 15 becomes 10 and an initial
// -3 becomes 0.
WaterContainerInstance::WaterContainerInstance(std::shared_ptr<const ItemConfig> config, int initialWater,
                                               int maxWaterCapacity)
    : ItemInstance(std::move(config)),
      _originalMaxWaterCapacity(maxWaterCapacity),
      _maxWaterCapacity(maxWaterCapacity),
      _waterLeft(std::clamp(initialWater, 0, std::max(maxWaterCapacity, 0))) {}

void WaterContainerInstance::SetWaterLeft(int waterLeft) {
    _waterLeft = std::clamp(waterLeft, 0, std::max(_maxWaterCapacity, 0));
    OnUpdated();
}

void WaterContainerInstance::SetMaxWaterCapacity(int newMaxWaterCapacity) {
    // Measured against the original maximum, not the current one: made with 10 and raised to 20,
    // it may go to 15, while 8 is ignored without an update.
    if (newMaxWaterCapacity < _originalMaxWaterCapacity) return;
    _maxWaterCapacity = newMaxWaterCapacity;
    OnUpdated();
}

bool WaterContainerInstance::TryTakeWater(int amount) {
    if (_waterLeft <= 0) return false;
    // The subtraction is done in long long so that an extreme amount cannot overflow int. Taking 5
    // from 3 gives -2, which is clamped to 0, and the result is still true.
    SetWaterLeft(static_cast<int>(std::clamp<long long>(static_cast<long long>(_waterLeft) - amount, 0,
                                                        std::max(_maxWaterCapacity, 0))));
    return true;
}

std::string WaterContainerInstance::GetVisibleData() const {
    return fmt::format("{}/{}", _waterLeft, _maxWaterCapacity);
}

std::optional<std::string> WaterContainerInstance::GetInstanceSpecificSaveData() const {
    return std::to_string(_waterLeft);
}

bool WaterContainerInstance::LoadInstanceSpecificSaveData(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n\r");
    const auto last = text.find_last_not_of(" \t\n\r");
    // Empty or blank text ends here, before the positions found above are used.
    if (first == std::string::npos) return false;
    long long water = 0;
    const char* end = text.data() + last + 1;
    const auto [stop, error] = std::from_chars(text.data() + first, end, water);
    // The number must fill the trimmed text: " 12 " gives 12, while "12.5" stops at the point and
    // is refused.
    if (error != std::errc() || stop != end) return false;
    // Clamped before the cast to int, so 5000000000 becomes the maximum instead of a wrapped
    // number.
    SetWaterLeft(static_cast<int>(std::clamp<long long>(water, 0, std::max(_maxWaterCapacity, 0))));
    return true;
}
