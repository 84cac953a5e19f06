/*
 * Holds one selected rod and one selected bobber, and carries each choice to the shop slots, the
 * rod inventory and the bobber model. A slot click, or a purchase if that is switched on, goes
 * through a TrySelect method, which asks the shop and then calls ForceSelect; Load calls
 * ForceSelect directly with the default. Both managers store the new selection before they
 * announce it. Readers reach a manager through Instance, which OnCreate sets, and treat a null one
 * as nothing selected.
 */
#include "game/fishing/equipment.h"

#include <fmt/format.h>

#include "game/core/static_functions.h"
#include "game/core/template_copy.h"
#include "game/inventory/item_3d_view.h"

namespace {
/// Selection is open for items that the shop does not list, and for those it has sold.
bool MayBeSelected(const ItemsShop& shop, const ItemConfig& itemConfig) {
    return !shop.IsSellingItem(&itemConfig) || shop.IsItemPurchased(&itemConfig);
}

// These overload pairs let EquipSlot be written once: the type of the manager pointer picks the
// rod or the bobber version. Without a manager nothing is equipped and a selection does nothing.
bool IsEquipped(const ActiveFishingRodManager* manager, const ItemConfig* item) {
    return manager && manager->IsRodEquipped(item);
}
bool IsEquipped(const ActiveBobberManager* manager, const ItemConfig* item) {
    return manager && manager->IsBobberEquipped(item);
}
void Select(ActiveFishingRodManager* manager, const std::shared_ptr<ItemConfig>& item) {
    if (manager) manager->TrySelectRod(item);
}
void Select(ActiveBobberManager* manager, const std::shared_ptr<ItemConfig>& item) {
    if (manager) manager->TrySelectBobber(item);
}

// Tells the kinds apart by their runtime type; null and items that are neither rod nor bobber give
// 0.
int LuckPercentsOf(const ItemConfig* item) {
    if (const auto* rod = dynamic_cast<const FishingRodConfig*>(item)) return rod->Parameters.LuckPercents;
    if (const auto* bobber = dynamic_cast<const BobberConfig*>(item)) return bobber->Parameters.LuckPercents;
    return 0;
}
}  // namespace

Static<Ref<ActiveFishingRodManager>> ActiveFishingRodManager::_instance;
Static<Ref<ActiveBobberManager>> ActiveBobberManager::_instance;

void ActiveFishingRodManager::Describe(Type<ActiveFishingRodManager>& type) {
    type.Required("rodsShop", &ActiveFishingRodManager::rodsShop)
        .Required("rodInventory", &ActiveFishingRodManager::rodInventory)
        .Field("rodSlotIndex", &ActiveFishingRodManager::rodSlotIndex, {.min = 0})
        .Required("defaultRod", &ActiveFishingRodManager::defaultRod)
        .Field("selectRodOnPurchase", &ActiveFishingRodManager::selectRodOnPurchase)
        .Operation("Load", &ActiveFishingRodManager::Load);
}

ActiveFishingRodManager* ActiveFishingRodManager::Instance() { return _instance->Get(); }

void ActiveFishingRodManager::OnCreate() {
    *_instance = this;
    rodsShop->OnItemPurchased.Subscribe(*this, [this](const std::shared_ptr<ItemConfig>& item) {
        // The type test ignores purchases of other kinds of item. TrySelectRod still asks the
        // shop, so the shop must already count the item as purchased when it raises this event.
        if (selectRodOnPurchase && std::dynamic_pointer_cast<FishingRodConfig>(item)) TrySelectRod(item);
    });
}

void ActiveFishingRodManager::TrySelectRod(const std::shared_ptr<ItemConfig>& itemConfig) {
    // Choosing the selected rod again ends here, so it neither updates the shop nor touches the
    // inventory.
    if (!itemConfig || itemConfig == _selectedRod) return;
    auto rod = std::dynamic_pointer_cast<FishingRodConfig>(itemConfig);
    if (rod && MayBeSelected(*rodsShop, *rod)) ForceSelectRod(rod);
}

// Selects without asking the shop. Null clears the selection but leaves the inventory as it is.
void ActiveFishingRodManager::ForceSelectRod(const std::shared_ptr<FishingRodConfig>& rod) {
    _selectedRod = rod;
    // Comes after the assignment, so whatever redraws on the shop's update reads the new rod. The
    // inventory has not been changed yet at this point.
    rodsShop->OnUpdated();
    if (!rod || rodInventory->ContainsItem(rod)) return;
    // Reached just when the inventory lacks the new rod; a rod it already holds stays where it is.
    // The old content goes before the new rod is added.
    rodInventory->RemoveFromSlot(rodSlotIndex, 999);
    rodInventory->AddOne(std::static_pointer_cast<ItemConfig>(rod));
}

// Compares definitions by address, not by ID. The null test keeps an empty slot from matching an
// empty selection.
bool ActiveFishingRodManager::IsRodEquipped(const ItemConfig* itemConfig) const {
    return itemConfig && itemConfig == _selectedRod.get();
}

void ActiveBobberManager::Describe(Type<ActiveBobberManager>& type) {
    type.Required("rodsShop", &ActiveBobberManager::rodsShop)
        .Required("defaultBobber", &ActiveBobberManager::defaultBobber)
        .Field("selectRodOnPurchase", &ActiveBobberManager::selectRodOnPurchase)
        .Operation("Load", &ActiveBobberManager::Load);
}

ActiveBobberManager* ActiveBobberManager::Instance() { return _instance->Get(); }

Event<>& ActiveBobberManager::OnUpdatedEvent() {
    // Created on first use and tied to no manager, so a view may subscribe before a bobber manager
    // exists.
    static Static<Event<>> event;
    return *event;
}

float ActiveBobberManager::GetCurrentBobberLuck() {
    const ActiveBobberManager* manager = Instance();
    if (!manager || manager->IsBeingDestroyed() || !manager->_selectedBobber) return 0;
    // The cast comes before the division: 25 percent gives 0.25, where whole-number division would
    // give 0.
    return static_cast<float>(manager->_selectedBobber->Parameters.LuckPercents) / 100;
}

void ActiveBobberManager::OnCreate() {
    *_instance = this;
    rodsShop->OnItemPurchased.Subscribe(*this, [this](const std::shared_ptr<ItemConfig>& item) {
        if (selectRodOnPurchase && std::dynamic_pointer_cast<BobberConfig>(item)) TrySelectBobber(item);
    });
}

void ActiveBobberManager::TrySelectBobber(const std::shared_ptr<ItemConfig>& itemConfig) {
    if (!itemConfig || itemConfig == _selectedBobber) return;
    auto bobber = std::dynamic_pointer_cast<BobberConfig>(itemConfig);
    if (bobber && MayBeSelected(*rodsShop, *bobber)) ForceSelectBobber(bobber);
}

// Unlike TrySelectBobber, this announces the selection even if the bobber is the same one or null;
// BobberView filters out repeats itself.
void ActiveBobberManager::ForceSelectBobber(const std::shared_ptr<BobberConfig>& bobber) {
    _selectedBobber = bobber;
    rodsShop->OnUpdated();
    OnUpdatedEvent().Raise();
}

bool ActiveBobberManager::IsBobberEquipped(const ItemConfig* itemConfig) const {
    return itemConfig && itemConfig == _selectedBobber.get();
}

template <typename Manager>
void EquipSlot<Manager>::OnFirstFrame() {
    // A click selects and then redraws this slot; the slot's own update event redraws it for
    // changes made elsewhere. The direct call shows the state that holds before either event
    // comes.
    itemSlot->OnButtonClickedEvent.Subscribe(*this, [this] { TryEquipSlotRod(); });
    itemSlot->OnUpdateUiEvent.Subscribe(*this, [this] { UpdateUi(); });
    UpdateUi();
}

template <typename Manager>
void EquipSlot<Manager>::TryEquipSlotRod() {
    // Select does not report a refusal, so the markers are read afresh from the manager
    // afterwards. If the shop refuses the item, they stay as they were.
    Select(Manager::Instance(), itemSlot->ItemConfig());
    UpdateUi();
}

template <typename Manager>
void EquipSlot<Manager>::UpdateUi() {
    // An empty slot counts as not equipped, and its luck text keeps whatever it last showed.
    const ItemConfig* item = itemSlot ? itemSlot->ItemConfig().get() : nullptr;
    const bool equipped = IsEquipped(Manager::Instance(), item);
    StaticFunctions::SetActive(showIfEquipped, equipped);
    StaticFunctions::SetActive(showIfNotEquipped, !equipped);
    if (luckText && item)
        luckText->SetText(fmt::format("{} - {}%", StaticFunctions::Localized("Luck"), LuckPercentsOf(item)));
}

// The member bodies of the template stand in this source file, so both versions must be
// instantiated here for other files to link. A further manager type needs its own line, and its
// own IsEquipped and Select overloads.
template class EquipSlot<ActiveFishingRodManager>;
template class EquipSlot<ActiveBobberManager>;

void BobberView::Describe(Type<BobberView>& type) {
    type.Required("bobberParent", &BobberView::bobberParent)
        .Operation("UpdateCurrentBobber", &BobberView::UpdateCurrentBobber);
}

void BobberView::OnEnable() {
    ActiveBobberManager::OnUpdatedEvent().Subscribe(*this, [this] { UpdateCurrentBobber(); });
    // Catches up with selections made while the view was disabled, when it was not subscribed.
    UpdateCurrentBobber();
}

void BobberView::OnDisable() { ActiveBobberManager::OnUpdatedEvent().Unsubscribe(*this); }

void BobberView::UpdateCurrentBobber() {
    const ActiveBobberManager* manager = ActiveBobberManager::Instance();
    std::shared_ptr<BobberConfig> bobber = manager ? manager->SelectedBobber() : nullptr;
    // The event also comes for an unchanged bobber; leaving here keeps the present model instead
    // of building it anew.
    if (bobber == _currentBobber) return;
    // The old model goes before the new bobber is considered, so a null selection leaves the
    // parent without one. The reference is cleared so that a failed copy does not leave it on the
    // destroyed object.
    if (_bobberViewObject) Destroy(*_bobberViewObject);
    _bobberViewObject = nullptr;
    _currentBobber = std::move(bobber);
    if (!_currentBobber || !bobberParent) return;
    Transform& parent = *bobberParent;
    if (auto* view =
            CopyTemplate(_currentBobber->HandViewPrefab,
                         {.parent = &parent, .position = parent.Position(), .rotation = parent.Rotation()}))
        _bobberViewObject = &view->Object();
}
