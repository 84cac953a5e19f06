#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/inventory/items_volume.h"

namespace Inventory {

/// The first-person model of an item in hand, placed under the hand as it asks.
class Item3DView : public Component {
public:
    Vector3 LocalPosition{0};
    /// Euler angles in degrees.
    Vector3 LocalRotation{0};
    Vector3 LocalScale{1};

    /// After each update, with the stack in hand.
    Event<std::shared_ptr<ItemsVolume>> OnViewUpdatedEvent;

    static void Describe(Type<Item3DView>& type);

    void UpdateView(const std::shared_ptr<ItemsVolume>& items);

protected:
    virtual void OnViewUpdated(const std::shared_ptr<ItemsVolume>& /*items*/) {}
};

/// A crate in hand: one shown item per item the stack counts.
class CrateItem3dView : public Item3DView {
public:
    std::vector<Ref<SceneObject>> singleItemView;

    static void Describe(Type<CrateItem3dView>& type);

protected:
    void OnViewUpdated(const std::shared_ptr<ItemsVolume>& items) override;
};

/// A container item in hand, labelled with how full it is.
class ItemsContainerItem3dView : public Item3DView {
public:
    Ref<Text> fillText;

    static void Describe(Type<ItemsContainerItem3dView>& type);

protected:
    void OnViewUpdated(const std::shared_ptr<ItemsVolume>& items) override;
};

}  // namespace Inventory
