#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "game/inventory/item_config.h"

/// One item of the game, made by its definition. Every stack, split stack and world object made from it
/// shares it, so its own state is common to all of them.
class ItemInstance {
public:
    /// Only definitions make instances, in their `CreateInstance`.
    explicit ItemInstance(std::shared_ptr<const ItemConfig> config);
    virtual ~ItemInstance() = default;
    ItemInstance(const ItemInstance&) = delete;
    ItemInstance& operator=(const ItemInstance&) = delete;

    const std::shared_ptr<const ItemConfig> Config;
    /// The instance's own state changed; every stack that holds it listens.
    Event<> OnUpdatedEvent;
    Event<ItemInstance&> OnInteractedWithItemEvent;

    virtual std::string ToString() const;
    /// A short text shown beside the item.
    virtual std::string GetVisibleData() const { return {}; }
    /// The price of one item.
    virtual int GetCost() const;
    /// The state of its own that the item record carries; none for kinds that keep no state.
    virtual std::optional<std::string> GetInstanceSpecificSaveData() const { return std::nullopt; }
    /// Takes the state back from saved text; false when some of it could not be read.
    virtual bool LoadInstanceSpecificSaveData(const std::string& /*text*/) { return true; }
    virtual void OnMainUse() {}

    void OnUpdated();
    void OnInteractedWithItem();

    /// The item record of this instance.
    std::string GetSaveData() const;
    /// A new instance read from an item record, or null when the record cannot be read or names no
    /// known definition. `intact`, when given, turns false if anything of the record was lost.
    static std::shared_ptr<ItemInstance> InstanceFromSaveData(const std::string& text,
                                                              bool* intact = nullptr);
};

/// An item that the use input acts on while it is in hand.
class IUseable {
public:
    virtual void Use() = 0;

protected:
    ~IUseable() = default;
};
