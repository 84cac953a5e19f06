/*
 * Carries a stack under the pointer and draws its icon and count. InventoryHandBuffer holds the
 * stack and drives HandBufferView: Put merges into Content and refreshes the view, while GetAll
 * hides the view and hands the content over. While active, the view moves itself to the pointer
 * each frame.
 */
#include "game/inventory/hand_buffer.h"

#include <string>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void HandBufferView::Describe(Type<HandBufferView>& type) {
    type.Field("_viewHolder", &HandBufferView::_viewHolder)
        .Field("_itemImage", &HandBufferView::_itemImage)
        .Field("_countText", &HandBufferView::_countText);
}

void HandBufferView::UpdateUI(std::shared_ptr<Texture> itemIcon, int count) {
    _isActive = true;
    if (_viewHolder) _viewHolder->SetActive(true);
    if (_itemImage) _itemImage->SetSprite(std::move(itemIcon));
    if (_countText) _countText->SetText(std::to_string(count));
}

void HandBufferView::Clear() {
    _isActive = false;
    if (_viewHolder) _viewHolder->SetActive(false);
}

// Moves the element so that its pivot sits under the pointer.
void HandBufferView::OnFrame() {
    auto* rect = Object().GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!_isActive || !canvas || canvas->ScaleFactor() <= 0) return;
    // Mouse pixels become canvas units: at a scale factor of 2, a pointer at (260, 80) becomes
    // (130, 40). If the pivot is at (100, 50), the element then moves by (30, -10).
    const Vector2 pointer = Input::MousePosition() / canvas->ScaleFactor();
    rect->position += pointer - rect->GetRect().At(rect->pivot);
}

namespace Inventory {

void InventoryHandBuffer::Describe(Type<InventoryHandBuffer>& type) {
    type.Field("_view", &InventoryHandBuffer::_view);
}

void InventoryHandBuffer::Put(const ItemsVolumeSource& source,
                              const std::shared_ptr<ItemsVolume>& itemsVolume) {
    _source = source;
    Put(itemsVolume);
}

void InventoryHandBuffer::Put(const std::shared_ptr<ItemsVolume>& itemsVolume) {
    if (auto leftover = Content->Put(itemsVolume))
        Log::Error("Buffer has leftovers. ID: {}. Count: {}",
                   leftover->ItemInstance() ? leftover->ItemInstance()->Config->ID : std::string(),
                   leftover->Count);
    const auto& instance = Content->ItemInstance();
    // Shows what the buffer holds after the merge, not the amount just put in.
    if (_view) _view->UpdateUI(instance ? instance->Config->InventoryIcon : nullptr, Content->Count);
}

// The remembered source stays, so a later Put without a source keeps it; Clear forgets it as well.
std::shared_ptr<ItemsVolume> InventoryHandBuffer::GetAll() {
    if (_view) _view->Clear();
    return Content->GetAll();
}

std::shared_ptr<ItemsVolume> InventoryHandBuffer::Clear() {
    _source.reset();
    return GetAll();
}

}  // namespace Inventory
