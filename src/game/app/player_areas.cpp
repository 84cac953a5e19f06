/*
 * Ties trigger areas to the player: one component can take its target from the published player,
 * the other switches objects by whether an area contains anything.
 */
#include "game/app/player_areas.h"

#include "game/core/static_functions.h"

void PlayerCompositeTrigger::Describe(Type<PlayerCompositeTrigger>& type) {
    type.Inherit<CompositeTrigger<PlayerCollider>>();
    type.Field("setFromPlayerInstance", &PlayerCompositeTrigger::setFromPlayerInstance);
}

void PlayerCompositeTrigger::OnFirstFrame() {
    // The target has to be in place before the base class handles the first frame.
    if (setFromPlayerInstance) SetTarget(PublishedPlayerCollider());
    CompositeTrigger::OnFirstFrame();
}

void ShowIfPlayerInArea::Describe(Type<ShowIfPlayerInArea>& type) {
    type.Required("playerInAreaContainer", &ShowIfPlayerInArea::playerInAreaContainer)
        .Field("showTargets", &ShowIfPlayerInArea::showTargets);
}

void ShowIfPlayerInArea::OnCreate() {
    if (playerInAreaContainer) playerInAreaContainer->OnUpdated.Subscribe(*this, [this] { Apply(); });
    // Sets the objects before the first update arrives; without a container they are hidden.
    Apply();
}

void ShowIfPlayerInArea::Apply() {
    StaticFunctions::SetActive(showTargets,
                               playerInAreaContainer && playerInAreaContainer->GetContainsAnything());
}
