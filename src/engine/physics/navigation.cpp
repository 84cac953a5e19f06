/*
 * Looks up navigation agent types in the settings asset, which each lookup fetches through
 * Current. When there are no settings, the count is 0 and lookups by index give null, so callers
 * need no separate check for the file.
 */
#include "engine/physics/navigation.h"

#include "engine/content/resources.h"

void NavigationAgentType::Describe(Type<NavigationAgentType>& type) {
    type.Required("name", &NavigationAgentType::name).Field("agentTypeID", &NavigationAgentType::agentTypeID);
}

void NavigationSettings::Describe(Type<NavigationSettings>& type) {
    type.Field("agentTypes", &NavigationSettings::agentTypes);
}

std::shared_ptr<NavigationSettings> NavigationSettings::Current() {
    if (!Resources::Exists(File)) return nullptr;
    // The cast gives null if the file holds another kind of asset, which the lookups treat like a
    // missing file.
    return std::dynamic_pointer_cast<NavigationSettings>(Resources::Load(File));
}

int NavigationSettings::GetSettingsCount() {
    const auto settings = Current();
    return settings ? static_cast<int>(settings->agentTypes.size()) : 0;
}

const NavigationAgentType* NavigationSettings::GetSettingsByIndex(int index) {
    const auto settings = Current();
    if (!settings || index < 0 || index >= static_cast<int>(settings->agentTypes.size())) return nullptr;
    return &settings->agentTypes[index];
}

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    type.Field("agentTypeID", &NavigationAgent::agentTypeID);
}
