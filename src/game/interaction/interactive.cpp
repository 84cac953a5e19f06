/*
 * Holds what an interactive thing accepts and carries an interaction out. TryToInteract checks the
 * switch, then ExecuteInteraction runs the thing's own behaviour, the wired calls, the code
 * events, the item's reaction and finally the optional switching off. OnInteractionEvent listens
 * to the last of those code events and adds its own filters for tool and single use. Whether the
 * right tool is in hand is not checked here on the way to an interaction: this code only answers
 * which kinds are accepted, and the caller decides.
 */
#include "game/interaction/interactive.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/inventory/item_config.h"
#include "game/inventory/item_instance.h"

void HoldToInteractSettings::Describe(Type<HoldToInteractSettings>& type) {
    type.Field("mouseDeltaMultiplier", &HoldToInteractSettings::mouseDeltaMultiplier);
}

void HoldBeforeInteractSettings::Describe(Type<HoldBeforeInteractSettings>& type) {
    type.Field("holdTime", &HoldBeforeInteractSettings::holdTime, {.min = 0});
}

void MultipleFastClicksSettings::Describe(Type<MultipleFastClicksSettings>& type) {
    type.Field("valueRequired", &MultipleFastClicksSettings::valueRequired)
        .Field("valueGainPerClick", &MultipleFastClicksSettings::valueGainPerClick)
        .Field("valueIdleDecreaseSpeed", &MultipleFastClicksSettings::valueIdleDecreaseSpeed);
}

void Interactive::RequiredType::Describe(Type<RequiredType>& type) {
    type.Field("itemType", &RequiredType::itemType)
        .Field("setRequiresItemToInteract", &RequiredType::setRequiresItemToInteract);
}

void Interactive::RequiredTypes::Describe(Type<RequiredTypes>& type) {
    type.Field("itemTypes", &RequiredTypes::itemTypes)
        .Field("setRequiresItemToInteract", &RequiredTypes::setRequiresItemToInteract);
}

// SetRequiredType and SetRequiredTypes are overloaded, so the casts pick the forms that take a
// single struct; without them the member pointers would be ambiguous.
void Interactive::Describe(Type<Interactive>& type) {
    type.Inherit<AToggleableEnabled>()
        .Field("onInteraction", &Interactive::onInteraction)
        .Field("interactionType", &Interactive::interactionType)
        .Field("holdToInteractSettings", &Interactive::holdToInteractSettings)
        .Field("holdBeforeInteractSettings", &Interactive::holdBeforeInteractSettings)
        .Field("multipleFastClicksSettings", &Interactive::multipleFastClicksSettings)
        .Field("shouldAlwaysPointedToInteract", &Interactive::shouldAlwaysPointedToInteract)
        .Field("disableAfterInteraction", &Interactive::disableAfterInteraction)
        .Field("requiresItemToInteract", &Interactive::requiresItemToInteract)
        .Field("requiredItemTypes", &Interactive::requiredItemTypes)
        .Operation("SetRequiresItemToInteract", &Interactive::SetRequiresItemToInteract)
        .Operation("SetRequiredType",
                   static_cast<void (Interactive::*)(RequiredType)>(&Interactive::SetRequiredType))
        .Operation("SetRequiredTypes",
                   static_cast<void (Interactive::*)(RequiredTypes)>(&Interactive::SetRequiredTypes))
        .Operation("SetInteractionType", &Interactive::SetInteractionType);
}

void Interactive::TryToInteract(const InteractionData& data) {
    if (IsEnabled()) ExecuteInteraction(data);
}

// The order matters to listeners: wired calls have already run when the first event is raised, and
// OnInteraction, the one event that carries the data, comes last of the three. The switch is
// tested once, before this call, so a listener that turns the thing off doesn't keep the remaining
// ones from hearing of it.
void Interactive::ExecuteInteraction(const InteractionData& data) {
    InteractBehaviour(data);
    onInteraction.Invoke();
    OnInteractionNoData.Raise();
    OnInteractionWith.Raise(*this);
    OnInteraction.Raise(data);
    if (data.InteractionItem) data.InteractionItem->OnInteractedWithItem();
    // Comes last, so this interaction reaches its listeners and the item before the thing goes
    // off.
    if (disableAfterInteraction) Disable(*this);
}

// Raises the event on each call, even when the value stays the same, so listeners must cope with
// repeats.
void Interactive::SetIsHovered(bool value) {
    _isHoveredOver = value;
    OnIsHoveredUpdated();
}

void Interactive::OnIsHoveredUpdated() { OnIsHoveredUpdatedEvent.Raise(); }

// Empty entries in the list are skipped, so a null argument matches nothing. An empty list accepts
// no kind.
bool Interactive::RequiresThisType(const InteractionItemType* itemType) const {
    return std::any_of(requiredItemTypes.begin(), requiredItemTypes.end(),
                       [itemType](const auto& required) { return required && required.get() == itemType; });
}

void Interactive::SetRequiresItemToInteract(bool value) { requiresItemToInteract = value; }

// Replaces the whole list. A null kind with setRequiresItemToInteract true leaves a thing that
// asks for an item while no kind fits, so it can't be used until this changes.
void Interactive::SetRequiredType(std::shared_ptr<InteractionItemType> itemType,
                                  bool setRequiresItemToInteract) {
    requiresItemToInteract = setRequiresItemToInteract;
    requiredItemTypes.clear();
    if (itemType) requiredItemTypes.push_back(std::move(itemType));
}

// The list is taken over as given, empty entries included; RequiresThisType passes over those.
void Interactive::SetRequiredTypes(std::vector<std::shared_ptr<InteractionItemType>> itemTypes,
                                   bool setRequiresItemToInteract) {
    requiredItemTypes = std::move(itemTypes);
    requiresItemToInteract = setRequiresItemToInteract;
}

// Takes a number so that wired calls can set it: 2 gives HoldToInteract. The range isn't checked,
// and a number outside 0 to 3 is stored and finds no handler.
void Interactive::SetInteractionType(int value) { interactionType = static_cast<::InteractionType>(value); }

void OnInteractionEvent::Describe(Type<OnInteractionEvent>& type) {
    type.Field("interactive", &OnInteractionEvent::interactive)
        .Field("onInteraction", &OnInteractionEvent::onInteraction)
        .Field("singleUse", &OnInteractionEvent::singleUse)
        .Field("destroyComponentOnInteraction", &OnInteractionEvent::destroyComponentOnInteraction)
        .Field("requiresSpecificTool", &OnInteractionEvent::requiresSpecificTool)
        .Field("specificTool", &OnInteractionEvent::specificTool);
}

void OnInteractionEvent::OnEnable() {
    if (interactive)
        interactive->OnInteraction.Subscribe(*this,
                                             [this](const InteractionData& data) { CountInteraction(data); });
}

// Pairs with OnEnable, so interactions that happen while this component is off are not counted.
void OnInteractionEvent::OnDisable() {
    if (interactive) interactive->OnInteraction.Unsubscribe(*this);
}

// Compares the item's config itself, not its tool kinds, so another item of the same kind doesn't
// pass. An empty hand fails in every case.
bool OnInteractionEvent::IsTheRightTool(const InteractionData& data) const {
    return data.InteractionItem && data.InteractionItem->Config.get() == specificTool.get();
}

void OnInteractionEvent::CountInteraction(const InteractionData& data) {
    // Tested before the single use is spent, so a try with the wrong tool leaves it available.
    if (requiresSpecificTool && !IsTheRightTool(data)) return;
    if (singleUse) {
        if (_interacted) return;
        // Set before the wired calls run, so an interaction that they trigger in turn stops at the
        // check above. The flag is also what holds after the component is switched off and on
        // again, because OnEnable subscribes anew.
        _interacted = true;
        if (interactive) interactive->OnInteraction.Unsubscribe(*this);
    }
    onInteraction.Invoke();
    // The wired calls have run by now, so the component is still there while they do.
    if (destroyComponentOnInteraction) Destroy(*this);
}
