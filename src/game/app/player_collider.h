#pragma once

#include "engine/scene/component.h"

/// Marks the player's collider, the one player-only areas look for.
class PlayerCollider : public Component {};
