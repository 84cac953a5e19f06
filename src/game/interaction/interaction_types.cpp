/*
 * Registers the input and interaction types one by one, pairing each class with the string by
 * which content refers to it. Each string equals its class name, but nothing ties the two
 * together: renaming a class leaves its string as it was, and changing a string cuts off content
 * that still uses the old one.
 */
#include "game/interaction/interaction_types.h"

#include "engine/scene/type.h"
#include "game/interaction/cursor_switches.h"
#include "game/interaction/input_modes.h"
#include "game/interaction/interaction_handlers.h"
#include "game/interaction/interaction_input.h"
#include "game/interaction/interaction_tool_hints.h"
#include "game/interaction/interactions_handle_mediator.h"
#include "game/interaction/interactive.h"
#include "game/interaction/mobile_input_mediator.h"
#include "game/interaction/player_crosshair.h"

// Abstract classes such as PossibilityProvider and SelectedItemSource have no entry, since they
// can't be created on their own; a concrete subclass that content is to name needs a line of its
// own.
void RegisterInteractionTypes(TypeRegistry& registry) {
    registry.Component<GameInputManager>("GameInputManager");
    registry.Component<InputModesGlobalBehaviour>("InputModesGlobalBehaviour");
    registry.Component<ToggleIf_PcInput>("ToggleIf_PcInput");
    registry.Component<CursorLocked>("CursorLocked");
    registry.Component<CursorVisible>("CursorVisible");
    registry.Component<CursorChanger>("CursorChanger");
    registry.Component<CursorFreeWhileShown>("CursorFreeWhileShown");
    registry.Component<MobileInputMediator>("MobileInputMediator");
    registry.Component<OnTouchControlButton>("OnTouchControlButton");
    // The one asset among components: it is shared by pointer between items, hints and interactive
    // things instead of sitting on a scene object.
    registry.Asset<InteractionItemType>("InteractionItemType");
    registry.Component<Interactive>("Interactive");
    registry.Component<InteractionItem>("InteractionItem");
    registry.Component<OnInteractionEvent>("OnInteractionEvent");
    registry.Component<PlayerCrosshair>("PlayerCrosshair");
    registry.Component<InteractionPossibilityProvider>("InteractionPossibilityProvider");
    registry.Component<InteractionPossibilityVisualizer>("InteractionPossibilityVisualizer");
    registry.Component<InteractionToolHints>("InteractionToolHints");
    registry.Component<InteractionInput>("InteractionInput");
    registry.Component<InteractionInputButton>("InteractionInputButton");
    registry.Component<MouseData>("MouseData");
    registry.Component<InteractionsHandleMediator>("InteractionsHandleMediator");
    registry.Component<SingleClickInteractionHandler>("SingleClickInteractionHandler");
    registry.Component<MultipleClicksInteractionHandler>("MultipleClicksInteractionHandler");
    registry.Component<HoldToInteractionHandler>("HoldToInteractionHandler");
    registry.Component<HoldBeforeInteractionHandler>("HoldBeforeInteractionHandler");
    // The spelling is part of the name that content must match, so it follows the class letter for
    // letter.
    registry.Component<BaseInteranctionHandlerWithProgressVisualizer>(
        "BaseInteranctionHandlerWithProgressVisualizer");
}
