#pragma once

class PlayThrough;

/// From the end of the pier, walks down it and over the sand to the counter at the tackle shop's front
/// and uses it as soon as it stands there, looking where the walk left it: by the stick and the
/// Interact button in a play by touch.
/// Whether the shelves opened.
bool OpenTheTackleShop(PlayThrough& game);
