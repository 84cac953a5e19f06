/*
 * Shows an inventory's slots on widgets and carries clicks the other way. Bind ties the view to
 * one presenter, has a widget provided for each slot and subscribes to the model; from then on a
 * dirty slot redraws its own widget, and a new slot count sets up the whole row again. Clicks pass
 * from SlotView through the view to the presenter. The presenter is a raw pointer, so code that
 * runs after binding asks PresenterLives before using it.
 */
#include "game/inventory/inventory_view.h"

#include "engine/scene/scene_object.h"

namespace Inventory {

void SlotView::Describe(Type<SlotView>& type) {
    type.Field("_itemBlock", &SlotView::_itemBlock)
        .Field("_itemImage", &SlotView::_itemImage)
        .Field("_itemCountText", &SlotView::_itemCountText)
        .Field("_itemDataText", &SlotView::_itemDataText)
        .Field("_selectedMark", &SlotView::_selectedMark);
}

// Runs again at each rebuild, so a widget that is kept gets its current position, which is the
// index its clicks report.
void SlotView::Initialize(IInventoryView* inventoryView, int index) {
    _inventoryView = inventoryView;
    Index = index;
}

void SlotView::UpdateUI(std::shared_ptr<Texture> itemIcon, int itemCount, bool isSelected,
                        const std::string& visibleData) {
    if (_itemBlock) _itemBlock->SetActive(true);
    if (_itemImage) _itemImage->SetSprite(std::move(itemIcon));
    // A single item shows no number: a count of 1 gives an empty text, a count of 3 gives "3".
    if (_itemCountText) _itemCountText->SetText(itemCount == 1 ? std::string() : std::to_string(itemCount));
    if (_itemDataText) _itemDataText->SetText(visibleData);
    if (_selectedMark) _selectedMark->SetActive(isSelected);
}

void SlotView::Clear() {
    if (_itemBlock) _itemBlock->SetActive(false);
    if (_selectedMark) _selectedMark->SetActive(false);
}

// Left means the whole stack and right means None; other buttons do nothing, nor does a click
// before Initialize has set the view.
void SlotView::OnPointerClick(const PointerEventData& data) {
    if (!_inventoryView) return;
    if (data.button == MouseButton::Left)
        _inventoryView->OnSlotInput(SlotInput(Index, ActionModificator::All));
    else if (data.button == MouseButton::Right)
        _inventoryView->OnSlotInput(SlotInput(Index, ActionModificator::None));
}

void InventoryView::Describe(Type<InventoryView>& type) {
    type.Required("slotsProvider", &InventoryView::slotsProvider)
        .Field("hideEmptySlots", &InventoryView::hideEmptySlots)
        .Operation("Init", &InventoryView::Init);
}

void InventoryView::OnDestroy() { Unsubscribe(); }

void InventoryView::Bind(IInventoryPresenter* presenter) {
    // Has to come first, while the fields still describe the old presenter whose model holds the
    // subscriptions.
    Unsubscribe();
    _inventoryPresenter = presenter;
    // A presenter that is a component can go away while the view stays, so its lifeline is kept.
    // One that is not a component is taken to live as long as it is bound.
    auto* component = dynamic_cast<Component*>(presenter);
    _presenterIsComponent = component != nullptr;
    _presenterLifeline = component ? component->Lifeline() : std::weak_ptr<const bool>();
    if (!presenter) return;
    // Needs the presenter and lifeline fields set above, since it returns early unless
    // PresenterLives.
    ReInitializeSlots();
    InventoryModel& model = presenter->GetModel();
    model.SlotBecomeDirtyEvent.Subscribe(*this, [this](InventorySlotData& slot) { UpdateSlot(slot); });
    model.OnSlotsCountChangedEvent.Subscribe(*this, [this] { ReInitializeSlots(); });
    UpdateSlots(model.Slots());
}

bool InventoryView::PresenterLives() const {
    return _inventoryPresenter && (!_presenterIsComponent || Lives(_presenterLifeline));
}

// If the presenter is gone, its model can no longer be asked for, so there is nothing to detach
// from.
void InventoryView::Unsubscribe() {
    if (!PresenterLives()) return;
    InventoryModel& model = _inventoryPresenter->GetModel();
    model.SlotBecomeDirtyEvent.Unsubscribe(*this);
    model.OnSlotsCountChangedEvent.Unsubscribe(*this);
}

const std::vector<Ref<SlotView>>& InventoryView::GetSlots() const {
    // Static because the function returns a reference, which must stay valid when there is no
    // provider.
    static const std::vector<Ref<SlotView>> none;
    return slotsProvider ? slotsProvider->GetSlots() : none;
}

void InventoryView::ReInitializeSlots() {
    if (!PresenterLives() || !slotsProvider) return;
    InventoryModel& model = _inventoryPresenter->GetModel();
    const auto& widgets = slotsProvider->RequestSlots(static_cast<int>(model.Slots().size()));
    for (std::size_t i = 0; i < widgets.size(); ++i)
        if (widgets[i]) widgets[i]->Initialize(this, static_cast<int>(i));
    // Raised before the slots are drawn, so listeners find the new widgets with their indexes set
    // but not yet their contents.
    OnReInitializedEvent.Raise();
    UpdateSlots(model.Slots());
}

void InventoryView::UpdateSlots(const std::vector<std::unique_ptr<InventorySlotData>>& slots) {
    for (const auto& slot : slots) UpdateSlot(*slot);
}

void InventoryView::UpdateSlot(const InventorySlotData& dirtySlot) {
    const auto& widgets = GetSlots();
    // A slot without a widget is skipped, so the model may hold more slots than the view shows.
    if (dirtySlot.Index() < 0 || dirtySlot.Index() >= static_cast<int>(widgets.size())) return;
    SlotView* widget = widgets[dirtySlot.Index()].Get();
    if (!widget) return;
    const auto& stack = dirtySlot.ItemsVolume();
    SceneObject& object = widget->Object();
    if (stack->Count > 0 && stack->ItemInstance()) {
        // hideEmptySlots switches the widget's whole object, whereas Clear hides just the item
        // block and the mark.
        if (hideEmptySlots && !object.ActiveSelf()) object.SetActive(true);
        const auto& instance = stack->ItemInstance();
        widget->UpdateUI(instance->Config->InventoryIcon, stack->Count, dirtySlot.IsSelected(),
                         instance->GetVisibleData());
    } else {
        widget->Clear();
        if (hideEmptySlots && object.ActiveSelf()) object.SetActive(false);
    }
}

void InventoryView::OnSlotInput(SlotInput slotInput) {
    if (PresenterLives()) _inventoryPresenter->OnSlotInput(slotInput);
}

}  // namespace Inventory
