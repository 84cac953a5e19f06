/*
 * Turns the start and stop of the interact input into start, continue and stop calls on the
 * handler that fits the target's interaction type. The target is chosen once, at the press, and
 * kept until the input stops, the component is switched off or a frame check drops it. The handler
 * isn't stored but looked up again from the target at each step, so a change of interaction type
 * takes effect in the middle of a hold.
 */
#include "game/interaction/interactions_handle_mediator.h"

#include "game/interaction/interaction_handlers.h"
#include "game/interaction/interaction_input.h"
#include "game/interaction/interactive.h"
#include "game/interaction/player_crosshair.h"

void InteractionsHandleMediator::Describe(Type<InteractionsHandleMediator>& type) {
    type.Required("input", &InteractionsHandleMediator::input)
        .Required("interactionPossibilityProvider",
                  &InteractionsHandleMediator::interactionPossibilityProvider);
}

void InteractionsHandleMediator::OnEnable() {
    if (!input) return;
    input->OnInputStartedEvent.Subscribe(*this, [this] { StartHandling(); });
    input->OnInputStoppedEvent.Subscribe(*this, [this] { StopHandling(); });
}

void InteractionsHandleMediator::OnDisable() {
    // A hold that nobody would ever end otherwise: the release goes unheard while switched off.
    StopHandling();
    if (!input) return;
    input->OnInputStartedEvent.Unsubscribe(*this);
    input->OnInputStoppedEvent.Unsubscribe(*this);
}

IInteractionHandler* InteractionsHandleMediator::GetHandlerForTarget(const Interactive& target) {
    switch (target.GetInteractionType()) {
        case InteractionType::SingleClick: return SingleClickInteractionHandler::Instance();
        case InteractionType::MultipleFastClicks: return MultipleClicksInteractionHandler::Instance();
        case InteractionType::HoldToInteract: return HoldToInteractionHandler::Instance();
        case InteractionType::HoldBeforeInteract: return HoldBeforeInteractionHandler::Instance();
    }
    // Reached when the stored type is none of the four named values, which SetInteractionType can
    // bring about by casting a plain number.
    return nullptr;
}

std::shared_ptr<ItemInstance> InteractionsHandleMediator::ItemInHand() const {
    return interactionPossibilityProvider ? interactionPossibilityProvider->GetInteractionItem() : nullptr;
}

void InteractionsHandleMediator::StartHandling() {
    if (!interactionPossibilityProvider) return;
    Interactive* found = nullptr;
    const bool possible = interactionPossibilityProvider->CanInteract(found);
    // CanInteract also gives out a thing that can't be used now, so the result decides whether it
    // becomes the target.
    _currentTarget = possible ? found : nullptr;
    Interactive* target = _currentTarget.Get();
    if (!target) return;
    _interactionGoing = true;
    if (IInteractionHandler* handler = GetHandlerForTarget(*target))
        handler->StartHandling(*target, ItemInHand());
}

// Harmless to call twice: the first call clears the target, and the second finds none and returns
// before reaching a handler.
void InteractionsHandleMediator::StopHandling() {
    _interactionGoing = false;
    Interactive* target = _currentTarget.Get();
    if (!target) return;
    if (IInteractionHandler* handler = GetHandlerForTarget(*target))
        handler->StopHandling(*target, ItemInHand());
    _currentTarget = nullptr;
}

void InteractionsHandleMediator::ValidateCurrentTarget() {
    Interactive* target = _currentTarget.Get();
    if (!target) {
        StopHandling();
        return;
    }
    // Things that don't demand steady pointing stay the target while the player looks away.
    if (!target->GetShouldAlwaysPointedToInteract() || !interactionPossibilityProvider) return;
    Interactive* found = nullptr;
    // Ends the hold when the crosshair has moved to another thing, or when this one can't be used
    // any more.
    if (!interactionPossibilityProvider->CanInteract(found) || found != target) StopHandling();
}

void InteractionsHandleMediator::OnFrame() {
    // Runs before the target is read, since it may clear it; a target dropped in this frame gets
    // no further step.
    ValidateCurrentTarget();
    Interactive* target = _currentTarget.Get();
    if (!_interactionGoing || !target) return;
    if (IInteractionHandler* handler = GetHandlerForTarget(*target))
        handler->ContinueHandling(*target, ItemInHand());
}
