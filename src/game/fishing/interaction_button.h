#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class FishingManager;
class InteractionPossibilityProvider;
class InteractionsHandleMediator;
class SceneObject;

/// Shows the on-screen interact button only while there is something to do with it: a cast that may
/// start, something to interact with, or an interaction its press started that is still going on.
class InteractionButtonVisibilityController : public Component {
public:
    Ref<FishingManager> fishingManager;
    Ref<InteractionPossibilityProvider> interactionPossibilityProvider;
    Ref<InteractionsHandleMediator> interactionsHandleMediator;
    Ref<SceneObject> interactionButton;

    static void Describe(Type<InteractionButtonVisibilityController>& type);

private:
    void OnFrame() override;
    bool Visible();
};
