#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/items_volume.h"

/// The picture of the stack in the hand buffer, following the pointer while it shows.
class HandBufferView : public Component {
public:
    Ref<SceneObject> _viewHolder;
    Ref<Image> _itemImage;
    Ref<Text> _countText;

    static void Describe(Type<HandBufferView>& type);

    void UpdateUI(std::shared_ptr<Texture> itemIcon, int count);
    void Clear();

private:
    void OnFrame() override;

    bool _isActive = false;
};

namespace Inventory {

/// A stack carried under the pointer between slots, and where it was taken from.
class InventoryHandBuffer : public Component {
public:
    Ref<HandBufferView> _view;
    /// What the buffer carries; an empty stack while it carries nothing.
    std::shared_ptr<ItemsVolume> Content = std::make_shared<ItemsVolume>();

    static void Describe(Type<InventoryHandBuffer>& type);

    bool IsEmpty() const { return Content->Count <= 0; }
    void Put(const ItemsVolumeSource& source, const std::shared_ptr<ItemsVolume>& itemsVolume);
    /// Onto what it carries, from the source it remembers.
    void Put(const std::shared_ptr<ItemsVolume>& itemsVolume);
    std::shared_ptr<ItemsVolume> GetAll();
    /// Forgets the source and hands back everything.
    std::shared_ptr<ItemsVolume> Clear();
    void ReturnToSource() {}

private:
    std::optional<ItemsVolumeSource> _source;
};

}  // namespace Inventory
