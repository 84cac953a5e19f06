#include "game/fishing/interaction_button.h"

#include "engine/scene/scene_object.h"
#include "game/fishing/fishing_manager.h"
#include "game/interaction/interactions_handle_mediator.h"
#include "game/interaction/player_crosshair.h"

void InteractionButtonVisibilityController::Describe(Type<InteractionButtonVisibilityController>& type) {
    using C = InteractionButtonVisibilityController;
    type.Field("fishingManager", &C::fishingManager)
        .Field("interactionPossibilityProvider", &C::interactionPossibilityProvider)
        .Field("interactionsHandleMediator", &C::interactionsHandleMediator)
        .Field("interactionButton", &C::interactionButton);
}

void InteractionButtonVisibilityController::OnFrame() {
    if (!interactionButton) return;
    const bool visible = Visible();
    if (visible != interactionButton->ActiveSelf()) interactionButton->SetActive(visible);
}

bool InteractionButtonVisibilityController::Visible() {
    // While a cast may start, the interaction check is not asked.
    if (fishingManager && fishingManager->CanStartFishing()) return true;
    // A hold may carry the crosshair off its target (a lever that turns the view with it); hiding the
    // button then would take the finger's press away in the middle of it.
    if (interactionsHandleMediator && interactionsHandleMediator->InteractionGoing()) return true;
    return interactionPossibilityProvider && interactionPossibilityProvider->CanInteract();
}
