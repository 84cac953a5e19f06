#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/app/player_collider.h"
#include "game/core/area_triggers.h"

/// Lists the player's collider marker while the player is inside its trigger volume.
class PlayerInAreaContainer : public BaseInAreaContainer<PlayerCollider> {};

/// Tells whether the player is inside any of several areas; may take the player from the registry.
class PlayerCompositeTrigger : public CompositeTrigger<PlayerCollider> {
public:
    bool setFromPlayerInstance = false;  ///< Tracks the published player's collider before the first frame.

    static void Describe(Type<PlayerCompositeTrigger>& type);

protected:
    void OnFirstFrame() override;
};

/// Shows its objects exactly while the player is inside one area.
class ShowIfPlayerInArea : public Component {
public:
    Ref<PlayerInAreaContainer> playerInAreaContainer;
    std::vector<Ref<SceneObject>> showTargets;

    static void Describe(Type<ShowIfPlayerInArea>& type);

private:
    void OnCreate() override;
    void Apply();
};
