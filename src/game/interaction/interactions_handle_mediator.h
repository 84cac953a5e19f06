#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class IInteractionHandler;
class InteractionInput;
class InteractionPossibilityProvider;
class Interactive;
class ItemInstance;

/// Hands the interact input to the handler of the interactive thing under the crosshair at the press,
/// and keeps handling it until the input stops or the thing may no longer be used.
class InteractionsHandleMediator : public Component {
public:
    Ref<InteractionInput> input;
    Ref<InteractionPossibilityProvider> interactionPossibilityProvider;

    static void Describe(Type<InteractionsHandleMediator>& type);

    void StartHandling();
    void StopHandling();
    Interactive* CurrentTarget() const { return _currentTarget.Get(); }
    bool InteractionGoing() const { return _interactionGoing; }
    /// Null for a kind of interaction that no handler takes, or whose handler is missing.
    static IInteractionHandler* GetHandlerForTarget(const Interactive& target);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void ValidateCurrentTarget();
    /// Read afresh at every step: the player may change what they hold in the middle of a hold.
    std::shared_ptr<ItemInstance> ItemInHand() const;

    Ref<Interactive> _currentTarget;
    bool _interactionGoing = false;
};
