/*
 * Keeps a stack's count and its shared item instance in step and reports changes to the owning
 * slot and to subscribers. Taking items out builds a second stack around the same instance before
 * this one changes, because emptying lets go of the instance. Put tops up through Add, which
 * splits off what exceeds the stack size, while Swap and loading take a count as it stands. Add,
 * Subtract, Clear and loading notify nobody themselves.
 */
#include "game/inventory/items_volume.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "game/inventory/save_data.h"

namespace {
// fmt would print a bool in lower case.
const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

// Counts read from saves can be near the limit of an int; sums saturate instead of wrapping.
int Saturated(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

ItemsVolume::ItemsVolume(std::shared_ptr<::ItemInstance> instance, int count) : ItemsVolume() {
    SetItemInstance(std::move(instance));
    Count = count;
}

ItemsVolume::ItemsVolume(IDirtyListener* listener) : _listener(listener) {}

ItemsVolume::ItemsVolume(IDirtyListener* listener, bool stackSizeLimited, int limitedStackSize)
    : _listener(listener), _stackSizeLimited(stackSizeLimited), _limitedStackSize(limitedStackSize) {}

ItemsVolume::ItemsVolume(IDirtyListener* listener, std::shared_ptr<::ItemInstance> instance, int count)
    : ItemsVolume(std::move(instance), count) {
    _listener = listener;
}

ItemsVolume::~ItemsVolume() {
    // Leaving at once keeps a long-lived instance's list of listeners short.
    if (_itemInstance) _itemInstance->OnUpdatedEvent.Unsubscribe(*this);
}

void ItemsVolume::SetItemInstance(std::shared_ptr<::ItemInstance> instance) {
    // The same instance again leaves the existing subscription as it is.
    if (instance == _itemInstance) return;
    if (_itemInstance) _itemInstance->OnUpdatedEvent.Unsubscribe(*this);
    _itemInstance = std::move(instance);
    if (_itemInstance) _itemInstance->OnUpdatedEvent.Subscribe(*this, [this] { OnBecameDirty(); });
}

// With a definition size of 64 and a slot cap of 16 the answer is 16; a cap of 0 still gives 1.
int ItemsVolume::StackSize() const {
    if (!_itemInstance) return 0;
    // Content keeps stack sizes at 1 or more; a smaller one would never let a stack take anything.
    const int size = _stackSizeLimited ? std::min(_itemInstance->Config->StackSize, _limitedStackSize)
                                       : _itemInstance->Config->StackSize;
    return std::max(size, 1);
}

bool ItemsVolume::CompareID(std::string_view otherId) const {
    return _itemInstance && _itemInstance->Config->ID == otherId;
}

std::shared_ptr<ItemsVolume> ItemsVolume::Add(int count) {
    if (!_itemInstance) {
        Log::Error("Trying to add {} to empty volume.", count);
        return nullptr;
    }
    if (count <= 0) {
        Log::Error("Trying to add invalid count {}.", count);
        return nullptr;
    }
    // Widened before adding, as the sum of two ints may not fit an int. With 60 held, a stack size
    // of 64 and 10 added, the total is 70: 64 stay and 6 come back.
    const long long total = static_cast<long long>(Count) + count;
    const int stackSize = StackSize();
    if (total <= stackSize) {
        Count = static_cast<int>(total);
        return nullptr;
    }
    Count = stackSize;
    return Carrier(Saturated(total - stackSize));
}

// Items match by definition ID, not by instance. On a match this stack keeps its own instance and
// takes over only the count.
std::shared_ptr<ItemsVolume> ItemsVolume::Put(const std::shared_ptr<ItemsVolume>& itemsVolume) {
    if (!ItemsVolumeExtensions::IsValidAndNotEmpty(itemsVolume)) return itemsVolume;
    if (itemsVolume.get() == this) return nullptr;  // its items are where they were put already
    if (IsEmpty()) {
        SetItemInstance(itemsVolume->ItemInstance());
        // A count below 0 also reads as empty, so it is reset before Add builds on it.
        Count = 0;
    } else if (!CompareID(itemsVolume->ItemInstance()->Config->ID)) {
        auto swapped = Swap(*itemsVolume);
        OnBecameDirty();
        return swapped;
    }
    auto surplus = Add(itemsVolume->Count);
    OnBecameDirty();
    return surplus;
}

std::shared_ptr<ItemsVolume> ItemsVolume::Swap(const ItemsVolume& itemsVolume) {
    // Captured first, as the next lines replace both instance and count. An empty stack also gives
    // back a stack here, not null.
    auto former = Carrier(Count);
    SetItemInstance(itemsVolume.ItemInstance());
    Count = itemsVolume.Count;
    OnBecameDirty();
    return former;
}

std::shared_ptr<ItemsVolume> ItemsVolume::GetAll() {
    if (IsEmpty()) return nullptr;
    auto all = Carrier(Count);
    // The carrier must exist before this, since emptying drops the instance that the carrier
    // shares.
    Empty();
    OnBecameDirty();
    return all;
}

std::shared_ptr<ItemsVolume> ItemsVolume::GetHalf() {
    if (IsEmpty()) return nullptr;
    // Half of 1 rounds down to 0, so a single item is given away whole.
    if (Count == 1) return GetOne();
    auto half = Carrier(Count / 2);
    Count -= Count / 2;
    OnBecameDirty();
    return half;
}

std::shared_ptr<ItemsVolume> ItemsVolume::GetOne() {
    if (IsEmpty()) return nullptr;
    auto one = Carrier(1);
    if (--Count <= 0) Empty();
    OnBecameDirty();
    return one;
}

// Reads only the other stack's count, not which item it holds. Holding 3 and asked for 5, it
// empties itself and returns a stack of 2; asked for exactly 3, it empties itself and returns
// null.
std::shared_ptr<ItemsVolume> ItemsVolume::Remove(const ItemsVolume& itemsToRemove) {
    // A negative request would add items.
    const int wanted = std::max(itemsToRemove.Count, 0);
    std::shared_ptr<ItemsVolume> rest;
    if (wanted > Count) {
        rest = Carrier(Saturated(static_cast<long long>(wanted) - std::max(Count, 0)));
        Empty();
    } else if (Count > 0) {
        Count -= wanted;
        if (Count <= 0) Empty();
    }
    OnBecameDirty();
    return rest;
}

// Reports neither the change nor a shortfall: holding 3, a request for 5 just empties the stack.
void ItemsVolume::Subtract(int count) {
    if (IsEmpty()) return;
    Count = Saturated(static_cast<long long>(Count) - count);
    if (Count <= 0) Empty();
}

void ItemsVolume::Clear() { Empty(); }

std::string ItemsVolume::GetSaveData() const {
    if (IsEmpty() || !_itemInstance) return {};
    return ItemsVolumeSaveData{.Count = Count, .InstanceData = _itemInstance->GetSaveData()}.Write();
}

bool ItemsVolume::LoadFromData(const std::string& data) {
    if (IsBlankText(data)) return true;
    const auto record = ItemsVolumeSaveData::Read(data);
    // A stack of none or fewer is no stack that the game writes.
    if (!record || record->Count <= 0) return false;
    bool intact = true;
    auto instance = ItemInstance::InstanceFromSaveData(record->InstanceData, &intact);
    // Nothing has changed up to here, so a failed read leaves the stack as it was.
    if (!instance) return false;
    SetItemInstance(std::move(instance));
    // Taken as written, even above the stack size; a later Add brings an overfull stack back to
    // its limit and returns the excess.
    Count = record->Count;
    // False here means that the items were loaded but part of the instance's own state was not.
    return intact;
}

std::string ItemsVolume::ToString() const {
    return fmt::format("Item {} ({}) | IsEmpty: {} | IsFull: {}",
                       _itemInstance ? _itemInstance->ToString() : "none", Count, TrueOrFalse(IsEmpty()),
                       TrueOrFalse(IsFull()));
}

void ItemsVolume::OnBecameDirty() {
    if (_listener) _listener->OnBecomeDirty();
    OnBecameDirtyEvent.Raise();
}

void ItemsVolume::Empty() {
    SetItemInstance(nullptr);
    Count = 0;
}

// The new stack shares the instance but has no listener, so changing its count tells no slot.
std::shared_ptr<ItemsVolume> ItemsVolume::Carrier(int count) const {
    return std::make_shared<ItemsVolume>(_itemInstance, count);
}

bool ItemsVolumeExtensions::IsValid(const ItemsVolume* stack) {
    return stack && stack->ItemInstance() && stack->ItemInstance()->Config;
}

bool ItemsVolumeExtensions::IsValidAndNotEmpty(const ItemsVolume* stack) {
    return IsValid(stack) && stack->Count > 0;
}

// The exact opposite of IsValidAndNotEmpty; a change to one must be matched in the other.
bool ItemsVolumeExtensions::IsInValidOrEmpty(const ItemsVolume* stack) {
    return !IsValid(stack) || stack->Count <= 0;
}
