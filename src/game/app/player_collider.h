#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

/// Marks the player's collider, the one player-only areas look for.
class PlayerCollider : public Component {};

/// The marker of the player's collider as the player registry publishes it when its scene starts;
/// absent until then. The registry sets it; player-only areas read it.
Ref<PlayerCollider>& PublishedPlayerCollider();
