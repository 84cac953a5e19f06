/*
 * Carries items through the world: the factory copies a template and hands it an existing
 * instance, and an interaction later moves that instance into the player's inventory and destroys
 * the object. The save component compares the objects worth saving with the ids of its last save
 * late in the frame, and writes the list when they differ. Loading goes back through the same
 * factory, so restored items are set up like dropped ones. It has to come before the first
 * comparison, which would otherwise see an empty world.
 */
#include "game/inventory/world_items.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "game/app/player_data.h"
#include "game/core/template_copy.h"
#include "game/inventory/inventory_presenter.h"
#include "game/inventory/save_data.h"

namespace Inventory {

void WorldItemObject::Describe(Type<WorldItemObject>& type) {
    type.Field("interactive", &WorldItemObject::interactive)
        .Field("physicsBody", &WorldItemObject::physicsBody)
        .Field("itemsAmount", &WorldItemObject::itemsAmount, {.min = 0})
        .Field("initializeOnAwake", &WorldItemObject::initializeOnAwake)
        .Field("configOnAwake", &WorldItemObject::configOnAwake)
        .Field("dontPickUpOnInteract", &WorldItemObject::dontPickUpOnInteract)
        .Field("customDestroyRoot", &WorldItemObject::customDestroyRoot)
        .Operation("Reset", &WorldItemObject::Reset);
}

// A copy made by the factory is created inside the copy step, before it is given its instance.
void WorldItemObject::OnCreate() {
    // Without a config the object keeps no instance, so a later interaction leaves it lying and no
    // save includes it.
    if (initializeOnAwake) {
        if (configOnAwake)
            Initialize(configOnAwake->CreateInstance());
        else
            Log::Warning("{} makes its own item but names no configOnAwake", Component::Describe());
    }
    if (interactive)
        interactive->OnInteraction.Subscribe(*this,
                                             [this](const InteractionData& data) { OnInteraction(data); });
}

void WorldItemObject::Initialize(std::shared_ptr<ItemInstance> storedInstance) {
    // Stored before the event is raised, so that listeners already find the new instance. A second
    // call replaces the first instance and raises the event again.
    _storedInstance = std::move(storedInstance);
    OnInitializeEvent.Raise();
}

std::string WorldItemObject::GetSaveData() const {
    const Transform& transform = GetTransform();
    // The rotation is written as Euler angles; CreateFromSaveData hands them to the overload that
    // turns them back into a quaternion.
    return WorldItemSaveData{.InstanceData = _storedInstance ? _storedInstance->GetSaveData() : std::string(),
                             .Position = transform.Position(),
                             .Rotation = Maths::ToEuler(transform.Rotation())}
        .Write();
}

SceneObject* WorldItemObject::GetDestroyOnPackTarget() {
    return customDestroyRoot ? customDestroyRoot.Get() : &Object();
}

void WorldItemObject::OnInteraction(const InteractionData& /*data*/) {
    // Picked up already this frame: the object is only waiting for the frame's end to go.
    if (dontPickUpOnInteract || IsBeingDestroyed() || Object().IsBeingDestroyed()) return;
    // Both conditions are checked before anything is added, so a failed pick-up leaves the object
    // whole and it can be tried again.
    InventoryPresenter* inventory = PlayerData::InventoryPresenter();
    if (!inventory || !_storedInstance) {
        Log::Warning("{}: {}, so it stays where it is", Component::Describe(),
                     inventory ? "it holds no item" : "there is no player inventory to take it");
        return;
    }
    // The same instance is passed each time: an amount of 3 makes three calls with one shared
    // instance. The object is destroyed only after the items have been handed over.
    for (int i = 0; i < itemsAmount; ++i) inventory->AddOne(_storedInstance);
    Destroy(Object());
}

void WorldItemObject::Reset() {
    // Does nothing in a running game, so references set in the scene are not replaced there.
    if (!Application::InEditor()) return;
    interactive = Object().GetComponentInChildren<Interactive>(true);
    physicsBody = Object().GetComponentInChildren<Rigidbody>(true);
}

void WorldItemPackableReference::Describe(Type<WorldItemPackableReference>& type) {
    type.Required("worldItemObject", &WorldItemPackableReference::worldItemObject);
}

std::shared_ptr<ItemInstance> WorldItemPackableReference::GetPackItemInstance() {
    // An unset reference gives no item, and no target below, so callers must expect null from
    // both.
    return worldItemObject ? worldItemObject->GetPackItemInstance() : nullptr;
}

SceneObject* WorldItemPackableReference::GetDestroyOnPackTarget() {
    return worldItemObject ? worldItemObject->GetDestroyOnPackTarget() : nullptr;
}

namespace {
Template<WorldItemObject> DefaultTemplate() {
    // A missing default is no error here; the empty result lets CreateFor warn with the item's
    // name. One that exists but fails to load is logged, and ends as an empty template too.
    if (!Resources::Exists(WorldItemsFactory::DefaultWorldItemObject)) return {};
    try {
        return {Resources::LoadTemplate(WorldItemsFactory::DefaultWorldItemObject)};
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}
}  // namespace

WorldItemObject* WorldItemsFactory::CreateFor(const std::shared_ptr<ItemInstance>& itemInstance,
                                              const Vector3& position, const Quaternion& rotation,
                                              const Template<WorldItemObject>& defaultPrefab) {
    if (!itemInstance) return nullptr;
    // The first template that is set wins, and the default is looked up only when the other two
    // are empty.
    Template<WorldItemObject> chosen = itemInstance->Config->WorldItemPrefab;
    if (!chosen) chosen = defaultPrefab;
    if (!chosen) chosen = DefaultTemplate();
    if (!chosen) {
        Log::Warning("No world item prefab defined for {}!", itemInstance->ToString());
        return nullptr;
    }
    WorldItemObject* made = CopyTemplate(chosen, {.position = position, .rotation = rotation});
    // Comes after the copy has run its OnCreate, so this instance takes the place of one the copy
    // may have made for itself.
    if (made) made->Initialize(itemInstance);
    return made;
}

WorldItemObject* WorldItemsFactory::CreateFor(const std::shared_ptr<ItemInstance>& itemInstance,
                                              const Vector3& position, const Vector3& rotation,
                                              const Template<WorldItemObject>& defaultPrefab) {
    return CreateFor(itemInstance, position, Maths::Euler(rotation), defaultPrefab);
}

WorldItemObject* WorldItemsFactory::CreateFromSaveData(const WorldItemSaveData& saveData, bool* intact) {
    // The flag is handed on so that damage noticed while reading the item can reach Load.
    auto instance = ItemInstance::InstanceFromSaveData(saveData.InstanceData, intact);
    if (!instance) return nullptr;
    return CreateFor(instance, saveData.Position, saveData.Rotation, {});
}

bool WorldItemsFactory::MakeDrop(const WorldItemDrop& drop) {
    WorldItemObject* made =
        CreateFor(drop.itemInstance, drop.position, drop.rotation, drop.defaultItemPrefab);
    if (!made) return false;
    // The push is optional: an object without a body, or a drop without an impulse, still counts
    // as made.
    if (Rigidbody* body = made->GetPhysicsBody(); body && drop.throwImpulse)
        body->AddForce(*drop.throwImpulse, ForceKind::Impulse);
    return true;
}

void WorldItemsSaveLoad::Describe(Type<WorldItemsSaveLoad>& type) {
    type.Required("saveKey", &WorldItemsSaveLoad::saveKey);
}

// Objects picked up in this very frame are still in the scene until its end, but already in a bag.
const std::vector<WorldItemObject*>& WorldItemsSaveLoad::SavedItems() {
    World::Current().FindObjectsOfType(_found);
    std::erase_if(_found, [](const WorldItemObject* item) {
        return !item->ShouldBeSaved() || !item->GetStoredInstance() || item->Object().IsBeingDestroyed();
    });
    // A fixed order by id lets OnLateFrame compare the list with the saved ids one by one; the
    // same objects in another order would look like a change.
    std::sort(_found.begin(), _found.end(), [](const WorldItemObject* a, const WorldItemObject* b) {
        return a->Object().Id() < b->Object().Id();
    });
    return _found;
}

void WorldItemsSaveLoad::Save() {
    std::vector<std::string> records;
    // The ids are gathered in the same pass as the records, so they name exactly the objects
    // written.
    _savedIds.clear();
    for (const WorldItemObject* item : SavedItems()) {
        records.push_back(item->GetSaveData());
        _savedIds.push_back(item->Object().Id());
    }
    Preferences::SetString(saveKey, WriteStringList(records));
}

void WorldItemsSaveLoad::OnFirstFrame() {
    // Loading comes first so that the restored objects are noted as saved; otherwise the next late
    // frame would take them for new ones and write the list again.
    Load();
    for (const WorldItemObject* item : SavedItems()) _savedIds.push_back(item->Object().Id());
}

// An item that leaves or enters a bag is written in the same frame as the bag, so that a game that is
// killed neither loses nor doubles it. Where it lies is brought up to date at the next save.
void WorldItemsSaveLoad::OnLateFrame() {
    const auto& items = SavedItems();
    // With ids 4, 7 and 9 saved, picking up 7 leaves 4 and 9, which differs and triggers a save.
    // The list refers to _found, which Save fills anew, so it must not be used after that call.
    if (!std::ranges::equal(items, _savedIds, {},
                            [](const WorldItemObject* item) { return item->Object().Id(); }))
        Save();
}

void WorldItemsSaveLoad::Load() {
    if (!Preferences::HasKey(saveKey)) return;
    const std::string text = Preferences::GetString(saveKey);
    const WorldItemsListReading reading = WorldItemsListReading::Read(text);
    bool intact = reading.wellFormed;
    // One bad entry does not stop the rest: if the second of three cannot be read, the first and
    // third are still made and the text counts as damaged. An item for which no object could be
    // made counts as damage too.
    for (const auto& entry : reading.entries) {
        const auto record = entry ? WorldItemSaveData::Read(*entry) : std::nullopt;
        if (!record || !WorldItemsFactory::CreateFromSaveData(*record, &intact)) intact = false;
    }
    if (intact) return;
    // The next save writes the key again; the damaged original must survive that.
    Preferences::SetString(saveKey + ".unreadable", text);
    Log::Error(
        "{}: the saved world items '{}' are damaged; what could be read is back in the world, and the whole "
        "text is kept under '{}.unreadable'",
        Component::Describe(), saveKey, saveKey);
}

}  // namespace Inventory
