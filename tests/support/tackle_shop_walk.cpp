/*
 * Walks a fixed route to the counter, presses the control that suits the play, and gives the panel
 * a second before checking it; a failed walk returns false without pressing.
 */
#include "support/tackle_shop_walk.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "support/play_through.h"

bool OpenTheTackleShop(PlayThrough& game) {
    if (!game.WalkAlong({{0, 1.2f, -50}, {3, 1.2f, -48.04f}, {6.1f, 1.2f, -48.04f}})) return false;
    if (game.ByTouch())
        game.TapOn("Walking controls/Interact slot/Interact button");
    else
        game.Tap(Key::E);
    game.Seconds(1);
    return game.Find("HUD/Tackle shop panel").ActiveInHierarchy();
}
