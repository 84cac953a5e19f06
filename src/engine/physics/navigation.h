#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// One kind of navigation agent: its name and the number that agents of the kind carry.
struct NavigationAgentType {
    std::string name;
    int agentTypeID = 0;

    static void Describe(Type<NavigationAgentType>& type);
};

/// The agent types of the game, listed in content (`navigation.yaml` at the top of the assets).
/// Nothing finds paths yet: agents are only switched on and off.
class NavigationSettings : public Asset {
public:
    static constexpr const char* File = "navigation.yaml";

    std::vector<NavigationAgentType> agentTypes;

    static void Describe(Type<NavigationSettings>& type);

    static int GetSettingsCount();
    /// The agent type at an index from 0; null outside the list.
    static const NavigationAgentType* GetSettingsByIndex(int index);

private:
    /// The game's settings, or null when its content lists no agent types.
    static std::shared_ptr<NavigationSettings> Current();
};

/// Makes its object an agent of one navigation type; a switch and nothing more so far.
class NavigationAgent : public Component {
public:
    int agentTypeID = 0;

    static void Describe(Type<NavigationAgent>& type);
};
