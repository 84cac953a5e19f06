#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

class PlayThrough;
class PictureFolder;

/// Steps of a walk round the island that several play-throughs take, played as a player plays them.
/// Each checks what the player would see on the way and says whether the walk can go on from there.
namespace IslandSteps {
/// From the pier's root along the beach to the front of the boathouse.
extern const std::vector<Vector3> BeachPath;
/// Off the pier's end and over the sand to the fishmonger's counter, which looks at the pier's root: by
/// a mark on that line short of its selling place, which a player by keys reaches without turning
/// inside it, to one within it.
extern const std::vector<Vector3> ToTheFishmongersCounter;

/// Walks by invisible marks in turn; when stuck, says where, leaves a picture and gives false.
bool WalkBy(PlayThrough& game, const std::vector<Vector3>& marks, const PictureFolder& pictures);
bool Shown(const PlayThrough& game, std::string_view name);
/// Turns the crosshair onto the thing from where the player stands; whether it can be worked from there.
bool Aim(PlayThrough& game, std::string_view name);
/// Walks up to the thing and aims at it.
bool Face(PlayThrough& game, std::string_view name);
/// Aims at the thing from where the player stands and presses E; whether it was within reach.
bool Interact(PlayThrough& game, std::string_view name);
/// Walks up to a thing lying about and takes it with E.
bool PickUp(PlayThrough& game, std::string_view name);
/// Takes the stack of this name from the bag into the hand with its number key.
bool Hold(PlayThrough& game, const std::string& stack);
/// Local Euler angles from -180 to 180 degrees.
Vector3 LocalAngles(const PlayThrough& game, std::string_view name);

/// From the beach path's end: the locked door names its key, the marker points the way to it along
/// the beach, and the key from the bag opens the door.
bool UnlockTheBoathouse(PlayThrough& game, const PictureFolder& pictures);

bool Carrying(const PlayThrough& game, const std::string& buoy);
int BuoysInTheBasket(const PlayThrough& game);
/// Walks up to the buoy and takes it in both hands; whether it is carried then.
bool TakeBuoy(PlayThrough& game, const std::string& buoy);
/// From behind the fishmonger's stall: the three buoys carried to the basket and thrown in one by one,
/// each staying counted, and the bell ringing out once all are in.
bool FillTheBuoyBasket(PlayThrough& game, const PictureFolder& pictures);
}  // namespace IslandSteps
