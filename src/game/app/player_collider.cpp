/*
 * Keeps one shared slot that callers both read and assign.
 */
#include "game/app/player_collider.h"

#include "engine/base/process_state.h"

Ref<PlayerCollider>& PublishedPlayerCollider() {
    static Static<Ref<PlayerCollider>> published;
    return *published;
}
