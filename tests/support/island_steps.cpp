/*
 * Drives the player through tasks on the island that several steps make up: walking by marks,
 * using things, opening the boathouse and filling the buoy basket. The small steps build on one
 * another: PickUp walks and then calls Interact, which relies on Aim. They act through
 * PlayThrough's keys and view, and read the result from the scene. A false return means that the
 * caller can't go on, and checks that don't block the way are reported as test failures inside the
 * step.
 */
#include "support/island_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/world/bag_trigger.h"
#include "game/world/doors.h"
#include "game/world/waypoints.h"
#include "support/bag_contents.h"
#include "support/picture_folder.h"
#include "support/play_through.h"

namespace IslandSteps {
// Runs from the pier's root to the front of the boathouse door. UnlockTheBoathouse cuts pieces out
// of it by position, so adding or removing a mark changes those walks as well.
const std::vector<Vector3> BeachPath = {{0, 1.2f, -45}, {12, 1.2f, -38}, {28, 1.2f, -22},
                                        {40, 1.2f, -6}, {46, 1.2f, 4},   {46.5f, 1.2f, 8.6f}};
const std::vector<Vector3> ToTheFishmongersCounter = {
    {0, 1.2f, -54.54f}, {-4.9f, 1.2f, -51.07f}, {-6.86f, 1.2f, -49.69f}};

bool WalkBy(PlayThrough& game, const std::vector<Vector3>& marks, const PictureFolder& pictures) {
    for (const Vector3& at : marks) {
        // One mark at a time, so that a failure can name the mark that wasn't reached and show
        // where the player stopped.
        if (game.WalkAlong({at}, 1.2f, 40)) continue;
        const Vector3 stuck = game.View().GetTransform().Position();
        ADD_FAILURE() << "stuck at " << stuck.x << ", " << stuck.z << " on the way to " << at.x << ", "
                      << at.z;
        game.Screenshot(pictures / "stuck.png");
        return false;
    }
    return true;
}

bool Shown(const PlayThrough& game, std::string_view name) { return game.Find(name).ActiveInHierarchy(); }

// Turning towards a thing isn't enough: the crosshair must also show that it can be used from
// here. Two frames pass before that is read. It reports nothing itself, so callers can use it as a
// plain question.
bool Aim(PlayThrough& game, std::string_view name) {
    if (!game.AimAt(name)) return false;
    game.Frames(2);
    return Shown(game, "Crosshair/Possible");
}

bool Face(PlayThrough& game, std::string_view name) { return game.WalkTo(name, 1.6f, 20) && Aim(game, name); }

// True means that the thing was in reach and the key was tapped, not that anything came of it.
// Callers check the effect themselves.
bool Interact(PlayThrough& game, std::string_view name) {
    if (!Aim(game, name)) {
        ADD_FAILURE() << name << " is not within reach";
        return false;
    }
    game.Tap(Key::E);
    game.Frames(2);
    return true;
}

bool PickUp(PlayThrough& game, std::string_view name) {
    if (!game.WalkTo(name, 1.6f, 40)) {
        ADD_FAILURE() << "could not walk up to " << name;
        return false;
    }
    game.Seconds(0.3f);
    return Interact(game, name);
}

// Selects the stack by tapping its slot's number key, as a player would, and doesn't check what is
// then in hand.
bool Hold(PlayThrough& game, const std::string& stack) {
    const std::vector<std::string> bag = BagContents();
    const auto slot = std::find_if(bag.begin(), bag.end(),
                                   [&](const std::string& held) { return held.starts_with(stack + " x"); });
    if (slot == bag.end()) {
        ADD_FAILURE() << "no " << stack << " in the bag";
        return false;
    }
    // 2 to 9 and then 0 are the bag's slots, 1 the rod's.
    const int index = static_cast<int>(slot - bag.begin());
    // The first slot gives Digit2 and the eighth, index 7, gives Digit9. This counts on those keys
    // following one another in the enum, and the ninth slot is the exception.
    game.Tap(index == 8 ? Key::Digit0 : static_cast<Key>(static_cast<int>(Key::Digit2) + index));
    return true;
}

// Brings the angles to the range around zero, so that a turn of 350 reads as -10 and small turns
// either way can be compared directly.
Vector3 LocalAngles(const PlayThrough& game, std::string_view name) {
    const Vector3 angles = game.Find(name).GetTransform().LocalEulerAngles();
    return {Maths::DeltaAngle(0, angles.x), Maths::DeltaAngle(0, angles.y), Maths::DeltaAngle(0, angles.z)};
}

namespace {
bool DoorOpen(const PlayThrough& game) {
    return game.Find("Boathouse/Door").GetComponent<DefaultDoor>()->IsOpen();
}

std::string Hint(const PlayThrough& game) {
    return game.Find("Markers/Tool hint").GetComponent<Text>()->GetText();
}
}  // namespace

// Starts and ends in front of the door. The first try is made without the key on purpose, as it is
// what brings up the hint and sets the marker.
bool UnlockTheBoathouse(PlayThrough& game, const PictureFolder& pictures) {
    if (!Interact(game, "Boathouse/Door/Lock")) return false;
    EXPECT_FALSE(DoorOpen(game));
    EXPECT_EQ(Hint(game), "Locked. The key was lost on the beach by the tackle shop.");
    EXPECT_TRUE(Shown(game, "Markers/Tool hint"));
    EXPECT_TRUE(Shown(game, "Markers/Tool marker/Pin"));
    const Transform* keyPlace = game.Find("Markers/Tool marker").GetComponent<Waypoint>()->GetTarget();
    // Compares addresses, so the marker must aim at this very object and not just at the same
    // spot.
    EXPECT_EQ(keyPlace, &game.Find("Landmarks/Where the key lies").GetTransform());
    game.Screenshot(pictures / "boathouse_locked.png");

    // Turning to where the marker points puts it under the crosshair; the walk back along the beach
    // follows it to the key in the sand.
    if (!game.AimAt("Landmarks/Where the key lies")) return false;
    const auto pin = game.ScreenPointOf("Markers/Tool marker/Pin");
    // The pin may have no screen point, so that is tested first. Within 40 pixels of the middle
    // counts as ahead.
    EXPECT_TRUE(pin && std::abs(pin->x - game.ScreenSize().x / 2) < 40) << "the marker shows the way";
    game.Screenshot(pictures / "boathouse_marker_to_the_key.png");
    // Of the six marks this takes the fifth, fourth and third, in that order. The last is where
    // the player already stands, and the first two lie beyond the key.
    if (!WalkBy(game, {BeachPath.rbegin() + 1, BeachPath.rend() - 2}, pictures) ||
        !PickUp(game, "Boathouse key"))
        return false;
    const std::vector<std::string> bag = BagContents();
    EXPECT_NE(std::find(bag.begin(), bag.end(), "Boathouse key x1"), bag.end()) << "the key in the bag";
    game.Screenshot(pictures / "boathouse_key_found.png");

    // Returns by the third mark to the last. The key has to be in hand before the lock is used,
    // being in the bag isn't relied on.
    if (!WalkBy(game, {BeachPath.begin() + 2, BeachPath.end()}, pictures) || !Hold(game, "Boathouse key") ||
        !Interact(game, "Boathouse/Door/Lock"))
        return false;
    // The door has a second to count as open. It is asked again after the longer wait, so one that
    // shut by itself would make the step fail.
    EXPECT_TRUE(game.Until([&] { return DoorOpen(game); }, 1)) << "the key opens the door";
    EXPECT_EQ(Hint(game), "");
    game.Seconds(1.5f);
    return DoorOpen(game);
}

// A carried buoy hangs under the holder in the scene, so its parent tells whether it is in hand.
bool Carrying(const PlayThrough& game, const std::string& buoy) {
    return game.Find(buoy).GetTransform().Parent() == &game.Find("Carry/Holder").GetTransform();
}

int BuoysInTheBasket(const PlayThrough& game) {
    return game.Find("Buoy basket/Floor").GetComponent<TrainBag>()->GetDetectedBodiesCount();
}

// The tap is followed by a wait of up to 2 seconds, since the buoy may not be in hand at once.
bool TakeBuoy(PlayThrough& game, const std::string& buoy) {
    if (!game.WalkTo(buoy, 1.8f) || !game.AimAt(buoy)) return false;
    game.Tap(Key::E);
    return game.Until([&] { return Carrying(game, buoy); }, 2);
}

// Needs empty hands and an empty basket, because after each throw the number counted must equal
// the number of that buoy.
bool FillTheBuoyBasket(PlayThrough& game, const PictureFolder& pictures) {
    // Taking a buoy still says that picking up belongs to the hands' own wiring.
    game.ExpectLine("Logic not finished! {Pick Up}");
    EXPECT_FALSE(Shown(game, "Carry buttons/Touch/Buttons")) << "nothing carried, no buttons for it";
    // How loud each throw was, from the throw until the buoy has settled.
    std::vector<float> loudness;
    for (int buoy = 1; buoy <= 3; ++buoy) {
        const std::string name = "Buoy " + std::to_string(buoy);
        if (!TakeBuoy(game, name)) {
            ADD_FAILURE() << "could not take " << name;
            return false;
        }
        EXPECT_TRUE(Shown(game, "Carry buttons/Touch/Buttons/Let go button"))
            << "the buttons show while carrying";
        if (buoy == 1) game.Screenshot(pictures / "carrying_a_buoy.png");
        if (!game.WalkTo("Buoy basket", 1.8f) || !game.AimAt("Buoy basket/Mouth")) {
            ADD_FAILURE() << "could not aim " << name << " at the basket";
            return false;
        }
        // Called for its effect: it ends the measuring so far, and the next call covers this throw
        // alone.
        game.Loudness();
        game.Tap(Key::G);
        EXPECT_FALSE(Carrying(game, name));
        EXPECT_TRUE(game.Until([&] { return BuoysInTheBasket(game) == buoy; }, 3))
            << name << " lands in the basket";
        bool stayed = true;
        for (int frame = 0; frame < 120; ++frame) {
            game.Frames(1);
            // Looks at every one of the 120 frames, so a count that drops and recovers while the
            // buoys knock together is still noticed.
            stayed = stayed && BuoysInTheBasket(game) == buoy;
        }
        EXPECT_TRUE(stayed) << name << " and those before it stay counted while it settles";
        loudness.push_back(game.Loudness());
    }
    // The bell is heard over the beach's own sound: the last throw is louder than the one before.
    EXPECT_TRUE(game.Find("Bell/Bell").GetComponent<AudioSource>()->IsPlaying()) << "the bell rings";
    // Indexes count from 0, so this sets the third throw against the second. If the second
    // measured 0.04, the third has to be above 0.06.
    EXPECT_GT(loudness[2], 1.5f * loudness[1])
        << "and is heard: " << loudness[2] << " against " << loudness[1];
    game.Screenshot(pictures / "three_in_the_basket.png");
    game.Seconds(4);
    EXPECT_EQ(BuoysInTheBasket(game), 3) << "all still counted";
    // Asks about the whole running test, so a failure from before this step also makes it return
    // false.
    return !::testing::Test::HasFailure();
}
}  // namespace IslandSteps
