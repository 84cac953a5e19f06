#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "game/interaction/interactive.h"
#include "game/inventory/inventory_items_dropper.h"
#include "game/inventory/item_instance.h"
#include "game/inventory/special_items.h"

namespace Inventory {

struct WorldItemSaveData;

/// An item lying in the world. It stands for one instance, which an interaction puts into the player's
/// inventory. Placed by hand in a scene it makes its own instance and is never saved; made in play it
/// carries an instance that already exists, and it is saved.
class WorldItemObject : public Component, public IPackableItem {
public:
    Ref<Interactive> interactive;  ///< Its interactions pick the item up.
    Ref<Rigidbody> physicsBody;    ///< What a throw pushes.
    int itemsAmount = 1;           ///< Items the object stands for when picked up.
    bool initializeOnAwake = false;
    std::shared_ptr<ItemConfig> configOnAwake;
    bool dontPickUpOnInteract = false;
    Ref<SceneObject> customDestroyRoot;  ///< What packing takes away in place of the object itself.

    /// Each time an instance is stored.
    Event<> OnInitializeEvent;

    static void Describe(Type<WorldItemObject>& type);

    void Initialize(std::shared_ptr<ItemInstance> storedInstance);
    const std::shared_ptr<ItemInstance>& GetStoredInstance() const { return _storedInstance; }
    Rigidbody* GetPhysicsBody() const { return physicsBody.Get(); }
    /// Only objects made in play are saved; the scene brings back the others itself.
    bool ShouldBeSaved() const { return !initializeOnAwake; }
    /// The world item record of this object.
    std::string GetSaveData() const;

    std::shared_ptr<ItemInstance> GetPackItemInstance() override { return _storedInstance; }
    SceneObject* GetDestroyOnPackTarget() override;

    /// The pick-up: the items go into the player's inventory, what has no room drops at the player's
    /// feet, and the object goes.
    void OnInteraction(const InteractionData& data);
    /// In the editor: takes the first interaction and body found on the object or below it, in place of
    /// whatever was set.
    void Reset();

private:
    void OnCreate() override;

    std::shared_ptr<ItemInstance> _storedInstance;
};

/// Points at a world item, so that something else on the object can be packed as that item.
class WorldItemPackableReference : public Component, public IPackableItem {
public:
    Ref<WorldItemObject> worldItemObject;

    static void Describe(Type<WorldItemPackableReference>& type);

    std::shared_ptr<ItemInstance> GetPackItemInstance() override;
    SceneObject* GetDestroyOnPackTarget() override;
};

/// Makes world objects for items that exist already.
class WorldItemsFactory {
public:
    /// The template for items that name none, when the caller gives none either.
    static constexpr const char* DefaultWorldItemObject = "templates/DefaultWorldItemObject.yaml";

    /// A copy of the item's own world template, else of `defaultPrefab`, else of the default one, at the
    /// place given, carrying this very instance. None, with a warning, when there is no template.
    static WorldItemObject* CreateFor(const std::shared_ptr<ItemInstance>& itemInstance,
                                      const Vector3& position, const Quaternion& rotation,
                                      const Template<WorldItemObject>& defaultPrefab);
    /// The same with the rotation in Euler degrees.
    static WorldItemObject* CreateFor(const std::shared_ptr<ItemInstance>& itemInstance,
                                      const Vector3& position, const Vector3& rotation,
                                      const Template<WorldItemObject>& defaultPrefab);
    /// A saved world item with an instance of its own; none when its item cannot be read.
    static WorldItemObject* CreateFromSaveData(const WorldItemSaveData& saveData, bool* intact = nullptr);

    /// What the inventories' droppers use: the object, pushed when thrown. False when none was made.
    static bool MakeDrop(const WorldItemDrop& drop);
};

/// Writes the saved world items whenever one comes or goes, and when the game quits or goes to the
/// background; brings them back before its first frame.
class WorldItemsSaveLoad : public Component {
public:
    std::string saveKey;

    static void Describe(Type<WorldItemsSaveLoad>& type);

    void Save();
    void Load();

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnQuit() override { Save(); }
    void OnSuspend() override { Save(); }
    /// The world items that a save writes, in order of creation.
    const std::vector<WorldItemObject*>& SavedItems();

    std::vector<WorldItemObject*> _found;
    std::vector<std::uint64_t> _savedIds;  ///< The objects of the last save.
};

}  // namespace Inventory
