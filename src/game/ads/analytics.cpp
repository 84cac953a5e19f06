/*
 * Starts the analytics provider once per process and takes the game's event reports. The public
 * report methods pack their arguments into one Parameters map and pass it to the private overload,
 * which drops it.
 */
#include "game/ads/analytics.h"

#include "engine/services/ads.h"
#include "game/core/single_instance.h"

Static<bool> AnalyticsInitializer::_initialized;
Static<Ref<AnalyticsManager>> AnalyticsManager::_instance;

void AnalyticsInitializer::OnFirstFrame() {
    if (*_initialized) return;
    *_initialized = true;
    Analytics::Provider().Initialize();
}

AnalyticsManager* AnalyticsManager::Instance() { return _instance->Get(); }

void AnalyticsManager::OnCreate() { BecomePersistentInstance(_instance, *this, DuplicateRemoves::Object); }

// The explicit Parameters{} selects the private two-argument overload.
void AnalyticsManager::ReportEvent(const std::string& eventName) { ReportEvent(eventName, Parameters{}); }

void AnalyticsManager::ReportEvent(const std::string& eventName, const std::string& paramName,
                                   int paramValue) {
    ReportEvent(eventName, Parameters{{paramName, paramValue}});
}

// The map sorts by key, not by argument order: chapter 2, rang 1, mission 5 gives mission_chapter
// 2, mission_number 5, rang_mission 1.
void AnalyticsManager::ReportMissionCompleteEvent(int chapterValue, int rangValue, int missionValue) {
    ReportEvent("mission_complete", Parameters{{"mission_chapter", chapterValue},
                                               {"rang_mission", rangValue},
                                               {"mission_number", missionValue}});
}

// Reports stay in the game: no network receives them.
void AnalyticsManager::ReportEvent(const std::string& /*eventName*/, const Parameters& /*parameters*/) {}
