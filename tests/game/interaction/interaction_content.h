#pragma once

#include <memory>
#include <string>

#include "engine/content/resources.h"
#include "game/interaction/interaction_item_type.h"
#include "game/interaction/player_crosshair.h"
#include "game/inventory/item_config.h"
#include "game/inventory/item_instance.h"
#include "support/probe.h"
#include "support/test_game.h"

// Tool kinds and items that count as them, and a hand that holds whatever a test gives it.
namespace InteractionContent {
inline TestGame::Files Files() {
    return {
        {"tools/key.yaml", "InteractionItemType: {typeName: Key}\n"},
        {"tools/net.yaml", "InteractionItemType: {typeName: Net}\n"},
        {"ItemConfigs/key.yaml",
         "ItemConfig: {ID: 3f0c5a2e-8d41-4b6f-9a37-1c2d3e4f5a6b, InteractionItemTypes: "
         "[tools/key.yaml]}\n"},
        {"ItemConfigs/net.yaml",
         "ItemConfig: {ID: 7a8b9c0d-1e2f-4a3b-8c4d-5e6f7a8b9c0d, InteractionItemTypes: "
         "[tools/net.yaml]}\n"},
        {"ItemConfigs/multitool.yaml",
         "ItemConfig: {ID: 0e1d2c3b-4a59-4687-b7a6-958473625140, "
         "InteractionItemTypes: [tools/net.yaml, tools/key.yaml]}\n"},
        {"ItemConfigs/stone.yaml", "ItemConfig: {ID: 6c5b4a39-2817-4f6e-8d5c-4b3a29180f7e}\n"},
    };
}

inline std::shared_ptr<ItemConfig> Definition(const std::string& name) {
    return std::dynamic_pointer_cast<ItemConfig>(Resources::Load("ItemConfigs/" + name + ".yaml"));
}

inline std::shared_ptr<InteractionItemType> Tool(const std::string& name) {
    return std::dynamic_pointer_cast<InteractionItemType>(Resources::Load("tools/" + name + ".yaml"));
}

inline std::shared_ptr<ItemInstance> Item(const std::string& name) {
    return Definition(name)->CreateInstance();
}

/// Stands for the inventory's selected stack.
class TestHand : public SelectedItemSource {
public:
    std::shared_ptr<ItemInstance> item;

    static void Describe(Type<TestHand>&) {}
    std::shared_ptr<ItemInstance> GetSelectedItemInstance() const override { return item; }
};

/// The start of an object named Eye that sees along its forward direction up to 3 m on layer 0, with a
/// hand and the interaction switch; a scene adds the Eye's further components and its other objects.
inline std::string Eye(const std::string& rest) {
    return R"(
- name: Eye
  components:
    PlayerCrosshair: {rayCastSettings: {originTransform: Eye, distance: 3, layerMask: [0]}}
    TestHand: {}
    AToggleableEnabled: {}
    InteractionPossibilityProvider: {selectedVolumeController: Eye, playerCrosshair: Eye, interactionSwitch: Eye}
)" + rest;
}

inline void Register(TypeRegistry& registry) {
    Probe::Register(registry);
    registry.Component<TestHand>("TestHand");
}
}  // namespace InteractionContent
