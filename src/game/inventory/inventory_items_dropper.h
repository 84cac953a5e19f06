#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/maths.h"
#include "engine/base/process_state.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/inventory/items_volume.h"

namespace Inventory {

class WorldItemObject;

/// One item on its way into the world: what, where, and the push of a throw.
struct WorldItemDrop {
    std::shared_ptr<ItemInstance> itemInstance;
    Vector3 position{0};
    Quaternion rotation = glm::identity<Quaternion>();
    /// The world template for an item whose definition names none.
    Template<WorldItemObject> defaultItemPrefab;
    /// Set for a throw: an instant change of momentum for the new object's body, if it has one.
    std::optional<Vector3> throwImpulse;
};

/// Puts items from an inventory into the world at its drop point, and can throw them.
class InventoryItemsDropper : public Component {
public:
    Ref<Transform> dropPosition;  ///< Where dropped items appear; the dropper's own place when unset.
    Template<WorldItemObject> defaultItemPrefab;
    Ref<Transform>
        itemThrowDirection;  ///< Its forward is the direction of a throw; the dropper's own when unset.
    float itemThrowForce = 0;

    static void Describe(Type<InventoryItemsDropper>& type);

    /// Makes one world object for the instance; false when none could be made.
    bool Drop(const std::shared_ptr<ItemInstance>& itemInstance, bool throwItem);
    /// One world object per item of the stack, all sharing its instance; returns how many were made.
    int Drop(const ItemsVolume& itemsVolume, bool throwItem);

    /// Makes the world object of a drop and pushes it when thrown; false when it could make none.
    using WorldItemMaker = std::function<bool(const WorldItemDrop&)>;
    /// The world items install their maker here. Until one is installed nothing can be dropped, and
    /// every drop that the inventory can take back stays in the inventory.
    static void SetWorldItemMaker(WorldItemMaker maker);

private:
    static Static<WorldItemMaker> _worldItemMaker;
};

}  // namespace Inventory
