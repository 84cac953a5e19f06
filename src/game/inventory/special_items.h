#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/lifetime.h"
#include "game/core/config_assets.h"
#include "game/inventory/inventory_model.h"
#include "game/inventory/item_config.h"
#include "game/inventory/item_instance.h"

class SceneObject;

/// Something in the world that can be packed away as an item: the item it becomes, and what goes when
/// it is packed.
class IPackableItem {
public:
    virtual std::shared_ptr<ItemInstance> GetPackItemInstance() = 0;
    virtual SceneObject* GetDestroyOnPackTarget() = 0;

protected:
    ~IPackableItem() = default;
};

/// An item that holds items: each instance has slots of its own, one item each.
class ItemsContainerItemConfig : public ItemConfig {
public:
    int ItemsCapacity = 0;  ///< Slots of each instance.

    static void Describe(Type<ItemsContainerItemConfig>& type);
    std::shared_ptr<ItemInstance> CreateInstance() const override;
};

/// A container item: its slots, one item each. Any change inside counts as a change of the item.
class ItemsContainerItemInstance : public ItemInstance {
public:
    ItemsContainerItemInstance(std::shared_ptr<const ItemConfig> config, int itemsCapacity);

    InventoryModel& GetModel() { return _model; }
    /// The number of slots that hold something.
    int ItemsInside() const;

    std::optional<std::string> GetInstanceSpecificSaveData() const override;
    bool LoadInstanceSpecificSaveData(const std::string& text) override;

    /// Containers inside containers are saved and read this many levels deep, no deeper. Each level
    /// escapes the one inside it again, so a save grows eightfold with every level.
    static constexpr int MaxNestingDepth = 4;

private:
    InventoryModel _model;
    Lifetime _subscriptions;
    static Static<int> _writingDepth;
    static Static<int> _readingDepth;
};

/// A note with its text.
class NoteItemConfig : public ItemConfig {
public:
    std::string NoteContent;

    static void Describe(Type<NoteItemConfig>& type);
    std::shared_ptr<ItemInstance> CreateInstance() const override;
};

/// A note; its text is not saved and comes back from its definition.
class NoteItemInstance : public ItemInstance {
public:
    NoteItemInstance(std::shared_ptr<const ItemConfig> config, std::string content);
    std::string NoteContent;
};

/// A revolver with its bullets.
class RevolverItemConfig : public ItemConfig {
public:
    int BulletsOnStart = 0;
    int MaxBulletsLoaded = 0;

    static void Describe(Type<RevolverItemConfig>& type);
    std::shared_ptr<ItemInstance> CreateInstance() const override;
};

/// A revolver; its bullets are not saved and come back from its definition.
class RevolverItemInstance : public ItemInstance {
public:
    explicit RevolverItemInstance(std::shared_ptr<const ItemConfig> config);
    int BulletsLeft = 0;
    int MaxBulletsLoaded = 0;
};

/// An empty trash bag, which names the definition of the filled one.
class TrashBagConfig : public ItemConfig {
public:
    std::shared_ptr<ItemConfig> FullTrashBagConfig;

    static void Describe(Type<TrashBagConfig>& type);
    std::shared_ptr<ItemInstance> CreateInstance() const override;
};

/// An empty trash bag.
class TrashBagInstance : public ItemInstance {
public:
    TrashBagInstance(std::shared_ptr<const ItemConfig> config,
                     std::shared_ptr<ItemConfig> fullTrashBagConfig);
    const std::shared_ptr<ItemConfig>& GetFullBagItemConfig() const { return _fullTrashBagConfig; }

private:
    std::shared_ptr<ItemConfig> _fullTrashBagConfig;
};

/// A container of water.
class WaterContainerConfig : public ItemConfig {
public:
    int MaxWaterCapacity = 0;
    int InitialWater = 0;  ///< Kept within 0 and MaxWaterCapacity.
    std::shared_ptr<IntContainer> DynamicMaxCapacity;

    static void Describe(Type<WaterContainerConfig>& type);
    std::shared_ptr<ItemInstance> CreateInstance() const override;
};

/// A water container: how much water it holds, shown as "left/maximum" and saved.
class WaterContainerInstance : public ItemInstance {
public:
    WaterContainerInstance(std::shared_ptr<const ItemConfig> config, int initialWater, int maxWaterCapacity);

    int WaterLeft() const { return _waterLeft; }
    /// Kept within 0 and the maximum; announced as an update.
    void SetWaterLeft(int waterLeft);
    /// Only ever raises the maximum above the one it was made with.
    void SetMaxWaterCapacity(int newMaxWaterCapacity);
    /// False, and nothing changes, when it is empty; otherwise takes what there is, up to `amount`.
    bool TryTakeWater(int amount);

    std::string GetVisibleData() const override;
    std::optional<std::string> GetInstanceSpecificSaveData() const override;
    /// Text that is no whole number leaves the water as it is.
    bool LoadInstanceSpecificSaveData(const std::string& text) override;

private:
    int _originalMaxWaterCapacity;
    int _maxWaterCapacity;
    int _waterLeft = 0;
};
