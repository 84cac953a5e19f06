#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/core/slots_provider.h"

class FishItemConfig;
class Image;
class ItemConfig;
class ItemInstance;
class Text;

/// Which kinds of fish the player has caught at least once, kept across runs.
class FishCollectionManager : public Component {
public:
    std::vector<std::shared_ptr<FishItemConfig>> allFish;  ///< In the order the collection shows them.
    std::string saveKey;

    static void Describe(Type<FishCollectionManager>& type);
    static FishCollectionManager* Instance() { return _instance->Get(); }
    /// The collection was loaded, or a fish was added to it.
    static Event<>& OnCollectionUpdatedEvent() { return *_onCollectionUpdatedEvent; }

    const std::vector<std::shared_ptr<FishItemConfig>>& AllFish() const { return allFish; }
    /// In the order of first catch.
    const std::vector<std::string>& CollectedFishIDs() const { return _collectedFishIDs; }
    bool IsFishUnlocked(const ItemConfig& config) const;

private:
    void OnCreate() override { *_instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { Load(); }
    void OnFishCaught(const std::shared_ptr<ItemInstance>& item);
    void Load();
    void Save() const;

    std::vector<std::string> _collectedFishIDs;

    static Static<Ref<FishCollectionManager>> _instance;
    static Static<Event<>> _onCollectionUpdatedEvent;
};

/// One fish of the collection: its picture, name and rarity, locked until it is caught.
class FishCollectionUiSlot : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> nameText;
    std::vector<Ref<Image>> rarityColorImages;
    std::vector<Ref<SceneObject>> showIfLocked;
    std::vector<Ref<SceneObject>> showIfUnLocked;

    static void Describe(Type<FishCollectionUiSlot>& type);

    void Initialize(std::shared_ptr<ItemConfig> itemConfig, FishCollectionManager* fishCollectionManager);
    void UpdateUi();

private:
    Ref<FishCollectionManager> _fishCollectionManager;
    std::shared_ptr<ItemConfig> _itemConfig;
};

/// Makes the collection's slots.
class FishCollectionUiSlotsProvider : public SlotsProvider<FishCollectionUiSlot> {};

/// The collection panel: a slot for every kind of fish, redrawn whenever the collection changes.
class FishCollectionUi : public Component {
public:
    Ref<FishCollectionManager> fishCollectionManager;
    Ref<FishCollectionUiSlotsProvider> slotsProvider;

    static void Describe(Type<FishCollectionUi>& type);

    void ReInitializeUi();

private:
    void OnEnable() override;
    void OnDisable() override;
};
