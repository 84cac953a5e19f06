#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/event_list.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/type.h"
#include "game/core/toggleable.h"
#include "game/interaction/interaction_item_type.h"

class ItemConfig;
class ItemInstance;

/// How the player performs an interaction.
enum class InteractionType {
    SingleClick = 0,
    MultipleFastClicks = 1,
    HoldToInteract = 2,
    HoldBeforeInteract = 3
};

template <>
struct EnumNames<InteractionType> {
    static constexpr std::pair<const char*, InteractionType> values[] = {
        {"SingleClick", InteractionType::SingleClick},
        {"MultipleFastClicks", InteractionType::MultipleFastClicks},
        {"HoldToInteract", InteractionType::HoldToInteract},
        {"HoldBeforeInteract", InteractionType::HoldBeforeInteract}};
};

/// What every interaction passes on.
struct InteractionData {
    std::shared_ptr<ItemInstance> InteractionItem;  ///< The item in hand at the moment, if any.
    Vector3 MouseDelta{0};                          ///< The scaled pointer movement, only while holding.
};

/// How the pointer's movement is scaled while the interaction is held.
struct HoldToInteractSettings {
    float mouseDeltaMultiplier = 0;

    static void Describe(Type<HoldToInteractSettings>& type);
};

/// How long the input must be held before the interaction happens.
struct HoldBeforeInteractSettings {
    float holdTime = 0;  ///< Seconds.

    static void Describe(Type<HoldBeforeInteractSettings>& type);
};

/// How fast clicks fill the value that makes the interaction happen, and how it drains between them.
struct MultipleFastClicksSettings {
    float valueRequired = 0;
    float valueGainPerClick = 0;
    float valueIdleDecreaseSpeed = 0;  ///< Value units per second.

    static void Describe(Type<MultipleFastClicksSettings>& type);
};

/// Something the player points at and interacts with; on unless a client asks it off.
class Interactive : public AToggleableEnabled {
public:
    /// One accepted kind of tool and whether one is needed, as one wired argument.
    struct RequiredType {
        std::shared_ptr<InteractionItemType> itemType;
        bool setRequiresItemToInteract = false;

        static void Describe(Type<RequiredType>& type);
    };
    /// The accepted kinds of tool and whether one is needed, as one wired argument.
    struct RequiredTypes {
        std::vector<std::shared_ptr<InteractionItemType>> itemTypes;
        bool setRequiresItemToInteract = false;

        static void Describe(Type<RequiredTypes>& type);
    };

    Event<InteractionData> OnInteraction;
    Event<Interactive&> OnInteractionWith;
    Event<> OnInteractionNoData;
    Event<> OnIsHoveredUpdatedEvent;
    EventList<> onInteraction;  ///< Wired calls; they run before the events above.
    ::InteractionType interactionType = ::InteractionType::SingleClick;
    ::HoldToInteractSettings holdToInteractSettings;
    ::HoldBeforeInteractSettings holdBeforeInteractSettings;
    ::MultipleFastClicksSettings multipleFastClicksSettings;
    bool shouldAlwaysPointedToInteract = false;
    bool disableAfterInteraction = false;
    bool requiresItemToInteract = false;
    std::vector<std::shared_ptr<InteractionItemType>> requiredItemTypes;

    static void Describe(Type<Interactive>& type);

    ::InteractionType GetInteractionType() const { return interactionType; }
    const ::HoldToInteractSettings& GetHoldToInteractSettings() const { return holdToInteractSettings; }
    const ::HoldBeforeInteractSettings& GetHoldBeforeInteractSettings() const {
        return holdBeforeInteractSettings;
    }
    const ::MultipleFastClicksSettings& GetMultipleFastClicksSettings() const {
        return multipleFastClicksSettings;
    }
    bool GetShouldAlwaysPointedToInteract() const { return shouldAlwaysPointedToInteract; }
    bool GetRequiresItemToInteract() const { return requiresItemToInteract; }
    bool GetIsHoveredOver() const { return _isHoveredOver; }
    bool InteractionsEnabled() const { return IsEnabled(); }

    /// Interacts only while the switch is on.
    void TryToInteract(const InteractionData& data);
    void SetIsHovered(bool value);
    bool RequiresThisType(const InteractionItemType* itemType) const;

    void SetRequiresItemToInteract(bool value);
    /// Only this kind is accepted from now on; none accepts no kind at all.
    void SetRequiredType(std::shared_ptr<InteractionItemType> itemType, bool setRequiresItemToInteract);
    void SetRequiredType(RequiredType change) {
        SetRequiredType(std::move(change.itemType), change.setRequiresItemToInteract);
    }
    void SetRequiredTypes(std::vector<std::shared_ptr<InteractionItemType>> itemTypes,
                          bool setRequiresItemToInteract);
    void SetRequiredTypes(RequiredTypes change) {
        SetRequiredTypes(std::move(change.itemTypes), change.setRequiresItemToInteract);
    }
    void SetInteractionType(int value);

protected:
    virtual void ExecuteInteraction(const InteractionData& data);
    /// A subclass's own reaction, before anyone hears of the interaction.
    virtual void InteractBehaviour(const InteractionData& /*data*/) {}
    virtual void OnIsHoveredUpdated();

private:
    bool _isHoveredOver = false;
};

/// Marks an object as a thing to interact with the hand.
class InteractionItem : public Component {
public:
    static void Describe(Type<InteractionItem>&) {}
};

/// Wired calls for the interactions of an interactive thing, optionally only with one tool, only once,
/// or removing itself afterwards.
class OnInteractionEvent : public Component {
public:
    Ref<Interactive> interactive;
    EventList<> onInteraction;
    bool singleUse = false;
    bool destroyComponentOnInteraction = false;
    bool requiresSpecificTool = false;
    std::shared_ptr<ItemConfig> specificTool;

    static void Describe(Type<OnInteractionEvent>& type);
    void CountInteraction(const InteractionData& data);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsTheRightTool(const InteractionData& data) const;

    bool _interacted = false;  // never reset: a single use lasts the component's life
};
