#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

/// Starts the analytics network once, at the first start of any scene that carries one.
class AnalyticsInitializer : public Component {
private:
    void OnFirstFrame() override;

    static Static<bool> _initialized;
};

/// The game's entry points for reports. They are accepted and go nowhere.
class AnalyticsManager : public Component {
public:
    using Parameters = std::map<std::string, std::variant<int, float, std::string>>;

    static AnalyticsManager* Instance();

    void ReportEvent(const std::string& eventName);
    void ReportEvent(const std::string& eventName, const std::string& paramName, int paramValue);
    void ReportMissionCompleteEvent(int chapterValue, int rangValue, int missionValue);

private:
    void OnCreate() override;
    void ReportEvent(const std::string& eventName, const Parameters& parameters);

    static Static<Ref<AnalyticsManager>> _instance;
};
