/*
 * Runs an inventory over a model that Model() makes on first use. Creation fills the model from
 * the preferences or the initial items, and only then relays its events and binds the view, so
 * filling it causes neither saves nor redraws. Additions meet in PutItems, which passes what the
 * model hands back to the dropper; single drops meet in DropOneOf, which takes an item out only
 * after its world object was made. From then on a dirty slot is saved first and announced second.
 */
#include "game/inventory/inventory_presenter.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/services/preferences.h"
#include "game/inventory/inventory_view.h"

namespace Inventory {

void InventoryPresenter::Describe(Type<InventoryPresenter>& type) {
    type.Field("_view", &InventoryPresenter::_view)
        .Field("itemsDropper", &InventoryPresenter::itemsDropper)
        .Field("dynamicSizeContainer", &InventoryPresenter::dynamicSizeContainer)
        .Field("_inventorySize", &InventoryPresenter::_inventorySize, {.min = 0})
        .Field("_changeSizeToFitAll", &InventoryPresenter::_changeSizeToFitAll)
        .Field("_testItems", &InventoryPresenter::_testItems)
        .Field("saveKey", &InventoryPresenter::saveKey)
        .Field("dontSaveLoad", &InventoryPresenter::dontSaveLoad)
        .Operation("AddItem", &InventoryPresenter::AddItem)
        .Operation("AddItems", &InventoryPresenter::AddItems)
        .Operation("RemoveOneFromSlot", &InventoryPresenter::RemoveOneFromSlot);
}

// Loading and the initial items come before the relays, so that they raise no inventory event.
void InventoryPresenter::OnCreate() {
    // Turning dontSaveLoad on makes TryLoad and Save return early, so nothing is stored under an
    // empty key.
    if (!dontSaveLoad && saveKey.empty()) {
        Log::Warning("{} has no saveKey, so it is neither loaded nor saved", Component::Describe());
        dontSaveLoad = true;
    }
    Model();
    // TryLoad also returns true for a damaged save, so the initial items are not added on top of
    // what could still be read. Initial items go through PutItems, so those that find no room
    // reach the dropper.
    if (!TryLoad()) PutInitialItems();
    if (dynamicSizeContainer)
        dynamicSizeContainer->OnValueChangedNoData.Subscribe(*this, [this] { UpdateDynamicSize(); });
    SubscribeToModel();
    // Binding draws the slots at once from GetModel(), so it waits until the model is filled.
    if (_view) _view->Bind(this);
    // Set before the event, so that a listener asking GetIsInitialized already gets true.
    _initialized = true;
    OnInitializedEvent.Raise();
}

void InventoryPresenter::OnDestroy() {
    // The container is an asset and outlives the scene.
    if (dynamicSizeContainer) dynamicSizeContainer->OnValueChangedNoData.Unsubscribe(*this);
}

// An inventory on an inactive object is created at its first activation, but may be used before.
InventoryModel& InventoryPresenter::Model() {
    // The slot count is taken from _inventorySize on the first call; later calls return the same
    // model and do not look at the field again.
    if (!_model) _model = std::make_unique<InventoryModel>(_inventorySize);
    return *_model;
}

// Valid indexes run from 0 to the slot count less one: with 6 slots, 5 passes, while 6 and -1 are
// logged and refused. Callers check this before they ask for the slot's data.
bool InventoryPresenter::HasSlot(int slotIndex) {
    if (slotIndex >= 0 && slotIndex < static_cast<int>(Model().Slots().size())) return true;
    Log::Error("{}: there is no slot {}", Component::Describe(), slotIndex);
    return false;
}

void InventoryPresenter::PutInitialItems() {
    for (const ItemAmount& entry : _testItems) AddItem(entry);
}

// Each change is stored at once, so that the frame's commit holds it together with whatever paid for it
// or was paid for it: a game killed after a sale neither keeps the catch nor loses the Money.
void InventoryPresenter::SubscribeToModel() {
    // Listeners run after the write, so they find the change already stored. Save writes the whole
    // model, not just this slot.
    Model().SlotBecomeDirtyEvent.Subscribe(*this, [this](InventorySlotData& slot) {
        Save();
        OnSlotUpdatedEvent.Raise(slot);
    });
    Model().SelectionClearedEvent.Subscribe(*this, [this] { OnSelectionClearedEvent.Raise(); });
    Model().NewSlotSelectedEvent.Subscribe(*this, [this](std::shared_ptr<ItemInstance> instance) {
        OnNewSlotSelectedEvent.Raise(std::move(instance));
    });
}

// Wraps this very instance in a stack of one, whereas the overload for a definition has a new
// instance created.
void InventoryPresenter::AddOne(std::shared_ptr<ItemInstance> itemInstance) {
    PutItems(std::make_shared<ItemsVolume>(std::move(itemInstance), 1));
}

void InventoryPresenter::AddOne(const std::shared_ptr<ItemConfig>& itemConfig) {
    AddItem(ItemAmount(itemConfig, 1));
}

// An entry without a definition is logged and skipped, so AddItems and PutInitialItems carry on
// with the entries after it.
void InventoryPresenter::AddItem(const ItemAmount& itemAmount) {
    if (!itemAmount.itemConfig) {
        Log::Warning("{}: an item to add names no definition", Component::Describe());
        return;
    }
    PutItems(std::make_shared<ItemsVolume>(itemAmount.itemConfig->CreateInstance(), itemAmount.amount));
}

void InventoryPresenter::AddItems(const std::vector<ItemAmount>& itemsAmounts) {
    for (const ItemAmount& entry : itemsAmounts) AddItem(entry);
}

// A null result means that everything fitted. If 5 items are put and 3 fit, the surplus is a stack
// of 2.
void InventoryPresenter::PutItems(const std::shared_ptr<ItemsVolume>& items) {
    if (auto surplus = Model().PutItems(items)) DropSurplus(surplus);
}

void InventoryPresenter::DropSurplus(const std::shared_ptr<ItemsVolume>& surplus) {
    // Without a dropper nothing is made, so the whole surplus is reported. With a surplus of 4 of
    // which 3 were made, the warning names 1.
    const int made = itemsDropper ? itemsDropper->Drop(*surplus, false) : 0;
    if (made < surplus->Count)
        Log::Warning("{}: no room for {} of {}, and they could not be dropped", Component::Describe(),
                     surplus->Count - made, surplus->ItemInstance()->ToString());
}

void InventoryPresenter::RemoveOne(const std::shared_ptr<ItemInstance>& itemInstance) {
    Model().RemoveItems(std::make_shared<ItemsVolume>(itemInstance, 1));
}

void InventoryPresenter::RemoveOneFromSlot(int slotIndex) { RemoveFromSlot(slotIndex, 1); }

void InventoryPresenter::RemoveFromSlot(int slotIndex, int count) {
    if (!HasSlot(slotIndex)) return;
    Model().RemoveItems(
        std::make_shared<ItemsVolume>(GetSlotData(slotIndex).ItemsVolume()->ItemInstance(), count));
}

// A wrong index is logged by HasSlot, while an empty slot is passed over in silence.
void InventoryPresenter::DropOneFromSlot(int slotIndex, bool withThrow) {
    if (!HasSlot(slotIndex)) return;
    const auto& stack = GetSlotData(slotIndex).ItemsVolume();
    if (stack->Count > 0) DropOneOf(stack->ItemInstance(), withThrow);
}

void InventoryPresenter::DropOne(const std::shared_ptr<ItemInstance>& itemInstance) {
    DropOneOf(itemInstance, false);
}

void InventoryPresenter::DropOne(const std::shared_ptr<ItemsVolume>& itemsVolume, bool withThrow) {
    if (itemsVolume) DropOneOf(itemsVolume->ItemInstance(), withThrow);
}

// The world object is made first and the item leaves the inventory only once it stands in the world,
// so an item that cannot be made there stays where it was.
void InventoryPresenter::DropOneOf(const std::shared_ptr<ItemInstance>& itemInstance, bool withThrow) {
    if (!itemInstance) return;
    const auto& slots = Model().Slots();
    // The match is by ID, not by instance, so another instance of the same item counts as held.
    // Without this check a drop would put an object into the world for an item the inventory does
    // not have.
    const bool held = std::any_of(slots.begin(), slots.end(), [&](const auto& slot) {
        return slot->ItemsVolume()->CompareID(itemInstance->Config->ID) && slot->ItemsVolume()->Count > 0;
    });
    if (!held) return;
    if (!itemsDropper) {
        Log::Warning("{} has no itemsDropper, so {} stays in it", Component::Describe(),
                     itemInstance->ToString());
        return;
    }
    // Drop's result decides the removal, so a failed drop leaves the count as it was.
    if (itemsDropper->Drop(itemInstance, withThrow)) RemoveOne(itemInstance);
}

// Returns false for a null instance and when the model finds no slot for it; the second case is
// logged.
bool InventoryPresenter::SelectSlot(const std::shared_ptr<ItemInstance>& itemInstance) {
    if (!itemInstance) return false;
    if (!Model().SelectSlot(itemInstance)) {
        Log::Info("Slot not found for item {}.", itemInstance->Config->ID);
        return false;
    }
    OnNewSlotSelectedEvent.Raise(itemInstance);
    return true;
}

// Being const, this reads _model directly instead of calling Model(), which would create one.
// Until a model exists the answer is false, even if a saved inventory is waiting to be loaded.
bool InventoryPresenter::ContainsItem(const std::shared_ptr<ItemConfig>& itemConfig) const {
    if (!_model) return false;
    const auto& slots = _model->Slots();
    return std::any_of(slots.begin(), slots.end(), [&](const auto& slot) {
        const auto& stack = slot->ItemsVolume();
        // The emptiness test comes first because the comparison after it reads through the stack's
        // instance.
        return ItemsVolumeExtensions::IsValidAndNotEmpty(stack) &&
               stack->ItemInstance()->Config == itemConfig;
    });
}

// Changes nothing in the inventory itself; what a click does is up to the event's listeners.
void InventoryPresenter::OnSlotInput(SlotInput slotInput) { OnSlotInputEvent.Raise(slotInput); }

bool InventoryPresenter::TryLoad() {
    if (dontSaveLoad || !Preferences::HasKey(saveKey)) return false;
    const std::string text = Preferences::GetString(saveKey);
    if (!Model().LoadFromSaveData(text)) {
        // The next change writes the key again; the damaged original must survive that.
        Preferences::SetString(saveKey + ".unreadable", text);
        Log::Error(
            "{}: the saved inventory '{}' is damaged; what could be read is loaded, and the whole text "
            "is kept under '{}.unreadable'",
            Component::Describe(), saveKey, saveKey);
    }
    return true;
}

void InventoryPresenter::Save() {
    if (dontSaveLoad) return;
    Preferences::SetString(saveKey, Model().GetSaveData());
}

// Shrinking from 6 slots to 4 copies the stacks of slots 4 and 5, cuts the model to 4 slots and
// puts the copies back through PutItems, which drops what finds no room. Growing from 4 to 6
// starts the loop past the last slot, so nothing is copied.
void InventoryPresenter::UpdateDynamicSize() {
    if (!dynamicSizeContainer) return;
    const int count = dynamicSizeContainer->GetValue();
    const auto& slots = Model().Slots();
    std::vector<std::shared_ptr<ItemsVolume>> displaced;
    // A negative count collects nothing; max keeps it from turning into a huge unsigned index.
    for (std::size_t i = std::max(count, 0); count >= 0 && i < slots.size(); ++i) {
        const auto& stack = slots[i]->ItemsVolume();
        if (ItemsVolumeExtensions::IsValidAndNotEmpty(stack))
            displaced.push_back(std::make_shared<ItemsVolume>(stack->ItemInstance(), stack->Count));
    }
    Model().SetSlotsCount(count);
    // Put back after the resize, as otherwise the items could land again in slots that are about
    // to go.
    for (const auto& stack : displaced) PutItems(stack);
}

}  // namespace Inventory
