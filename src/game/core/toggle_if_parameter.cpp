/*
 * Switches two lists of objects to opposite active states from one condition, either on a plain
 * update or on one that can be held back in the editor.
 */
#include "game/core/toggle_if_parameter.h"

#include "engine/scene/application.h"
#include "game/core/static_functions.h"

void ToggleIfParameter::Describe(Type<ToggleIfParameter>& type) {
    type.Field("toggleOn", &ToggleIfParameter::toggleOn)
        .Field("toggleOff", &ToggleIfParameter::toggleOff)
        .Field("reverseToggles", &ToggleIfParameter::reverseToggles)
        .Field("disableInEditor", &ToggleIfParameter::disableInEditor)
        .Operation("UpdateState", &ToggleIfParameter::UpdateState)
        .Operation("UpdateToggledObjects", &ToggleIfParameter::UpdateToggledObjects);
}

void ToggleIfParameter::UpdateState() {
    if (disableInEditor && Application::InEditor()) return;
    UpdateToggledObjects();
}

void ToggleIfParameter::UpdateToggledObjects() {
    // The inequality flips the condition when reverseToggles is set: a true condition then gives
    // false, so toggleOn goes inactive and toggleOff active.
    const bool shown = ParameterIsTrue() != reverseToggles;
    StaticFunctions::SetActive(toggleOn, shown);
    StaticFunctions::SetActive(toggleOff, !shown);
}
