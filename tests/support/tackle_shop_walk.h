#pragma once

class PlayThrough;

/// From the end of the pier, walks down it and round the tackle shop to its counter and leans on it,
/// by the stick and the Interact button in a play by touch.
/// Whether the shelves opened.
bool OpenTheTackleShop(PlayThrough& game);
