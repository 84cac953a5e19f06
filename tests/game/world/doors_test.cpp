/*
 * Checks how doors choose their direction, turn over time, pass their state to a connected door
 * and set off sounds and events. The fixture builds the scene, runs one frame so the doors have
 * started, and only then fixes their opening angle and subscribes to the two connected ones. Their
 * events go to its own journal, while the calls wired to the shed door go to the static Probe
 * journal. At 0.05 seconds a frame a door turns 10 degrees a step, and the frame counts in the
 * tests rest on that.
 */
#include "game/world/doors.h"

#include <gtest/gtest.h>

#include "../audio/sound_content.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/content/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/audio/sound_pools.h"
#include "support/probe.h"

namespace {
// Two doors that open each other, a camera in front of their hinges (which face +z), and a door that
// plays sounds. The doors turn at 200 degrees a second.
const char* const Scene = R"(
- {name: Camera, position: [0, 1, 5], components: {Camera: {}}}
- name: Gate
  components:
    Interactive: {}
    DefaultDoor: {interactive: Gate, rotationTarget: Gate/Hinge, connectedDoor: Wicket, forbidChangingStateWhileRotating: true}
  children:
    - {name: Hinge}
- name: Wicket
  components:
    DefaultDoor: {rotationTarget: Wicket/Hinge, connectedDoor: Gate}
  children:
    - {name: Hinge}
- name: Shed door
  components:
    DefaultDoor: {rotationTarget: Shed door/Hinge}
    DefaultDoorSound: {door: Shed door, openSoundEmitter: sounds/creak.yaml, closeSoundEmitter: sounds/knock.yaml}
    InteractiveDoorEvents:
      door: Shed door
      onSetOpened: [{target: Shed door, call: Probe.Poke}]
      onSetClosed: [{target: Shed door, call: Probe.Add, argument: 0}]
    Probe: {label: shed}
  children:
    - {name: Hinge}
)";

// Adds the two emitters the shed door names. They play different clips, so Playing() can tell a
// creak from a knock by the clip alone.
TestGame::Files Files() {
    auto files = SoundContent::Files();
    files["sounds/creak.yaml"] = "SoundPresetDefault: {clip: sounds/a.wav}\n";
    files["sounds/knock.yaml"] = "SoundPresetDefault: {clip: sounds/b.wav}\n";
    return files;
}

class DoorTest : public ::testing::Test {
protected:
    TestGame game{Files(), Probe::Register};
    std::vector<std::string> journal;

    void SetUp() override {
        game.Build(SoundContent::Player);
        game.Build(Scene);
        game.Frames(1, 0.05f);
        // With both ends of the range equal, the drawn opening angle is 90 whatever the random
        // generator gives.
        for (const char* name : {"Gate", "Wicket", "Shed door"}) Door(name).openDegreesBounds = {90, 90};
        for (const char* name : {"Gate", "Wicket"}) {
            DefaultDoor& door = Door(name);
            // The handlers outlive this loop, so they capture their own copy of the name.
            const std::string label = name;
            door.OnSetOpened.Subscribe(door, [this, label](bool open) {
                journal.push_back(label + (open ? " opened" : " closed"));
            });
            door.OnStateToggled.Subscribe(door, [this, label] { journal.push_back(label + " turns"); });
            door.OnRotationFinished.Subscribe(door, [this, label] { journal.push_back(label + " stops"); });
        }
        // Drops whatever the scene logged while it was built and started.
        Probe::Journal().clear();
    }

    static DefaultDoor& Door(const std::string& name) {
        return *World::Current().Find(name)->GetComponent<DefaultDoor>();
    }
    // Euler angles read back from 0 to 360: a door turned by -90 shows 270, and a closed one may
    // show a hair under 360, which is why closed doors are compared through DeltaAngle.
    static float Yaw(const std::string& name) {
        return World::Current().Find(name + "/Hinge")->GetTransform().LocalEulerAngles().y;
    }
    void Frames(int count) { game.Frames(count, 0.05f); }

    // The clips that the ring of sources is playing.
    static std::vector<std::string> Playing() {
        // Gives one entry for each playing source, so the same sound started twice would be listed
        // twice and fail the comparison.
        std::vector<std::string> clips;
        for (const auto& source :
             World::Current().Find("Sounds")->GetComponent<AudioSourcesQueuePool>()->GetAllPoolObjects())
            for (const auto& [file, sound] : {std::pair{"sounds/a.wav", "creak"}, {"sounds/b.wav", "knock"}})
                if (source->IsPlaying() && source->clip == Resources::Find<AudioClip>(file))
                    clips.emplace_back(sound);
        return clips;
    }
};
}  // namespace

TEST_F(DoorTest, ADoorSwingsAwayFromTheCameraByItsDrawnAngle) {
    struct Case {
        Vector3 camera;
        bool invert;
        bool ignorePlayer;
        float yaw;
    };
    // A camera on the +z side gives +90 and one behind gives -90. Inverting flips the sign, and
    // ignoring the player gives the result of a camera in front wherever it stands.
    for (const Case& c : {Case{{0, 1, 5}, false, false, 90}, Case{{0, 1, -5}, false, false, 270},
                          Case{{0, 1, 5}, true, false, 270}, Case{{0, 1, -5}, true, false, 90},
                          Case{{0, 1, -5}, false, true, 90}, Case{{0, 1, -5}, true, true, 270}}) {
        World::Current().Find("Camera")->GetTransform().SetPosition(c.camera);
        DefaultDoor& door = Door("Shed door");
        door.invertRotation = c.invert;
        door.ignorePlayerPosition = c.ignorePlayer;
        door.defaultYRotation = 0;
        door.openDegreesBounds = {90, 91};
        // Opening draws an angle, so the value is set again for each case; 0 picks the near end of
        // 90 to 91.
        Random::SetNextValues({0});
        // The target is a signed offset from the closed rotation and not a wrapped angle, so the
        // table's 270 is compared as -90.
        EXPECT_FLOAT_EQ(door.GetYRotationTarget(true), c.yaw > 180 ? -90.f : 90.f)
            << c.camera.z << " " << c.invert << " " << c.ignorePlayer;
    }
    // The door still has the settings of the last case, inverted and ignoring the player, hence
    // the minus sign: 10 - 91 = -81.
    Random::SetNextValues({1});
    Door("Shed door").defaultYRotation = 10;
    EXPECT_FLOAT_EQ(Door("Shed door").GetYRotationTarget(true), 10 - 91.f) << "the far end of the range";
    // Closing returns to the default rotation, with no drawn angle in it.
    EXPECT_FLOAT_EQ(Door("Shed door").GetYRotationTarget(false), 10);
}

TEST_F(DoorTest, AQuarterTurnTakesItsTimeThenReportsAndStopsWhilePaused) {
    Door("Shed door").ToggleOpenState();
    EXPECT_NEAR(Yaw("Shed door"), 10, 1e-3f) << "the first step comes at once";
    // One step at the toggle and eight here make 90 degrees.
    Frames(8);
    EXPECT_NEAR(Yaw("Shed door"), 90, 1e-3f);
    EXPECT_TRUE(Door("Shed door").IsRotating()) << "the finish is reported one frame later";
    Frames(1);
    EXPECT_FALSE(Door("Shed door").IsRotating());

    Door("Shed door").ToggleOpenState();
    // The toggle has already turned the door from 90 to 80; with time stopped, twenty frames add
    // nothing and do not finish the turn.
    Time::SetTimeScale(0);
    Frames(20);
    EXPECT_TRUE(Door("Shed door").IsRotating());
    EXPECT_NEAR(Yaw("Shed door"), 80, 1e-3f) << "only the step at the change";
    // The time scale is global, so it has to be put back for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(DoorTest, ConnectedDoorsFollowInOrderAndARefusingDoorIgnoresRequests) {
    // The gate tells the wicket before it starts to turn, so the wicket's whole reaction lies
    // between the gate's two lines. The wicket is connected back to the gate, but the gate is open
    // by then and reports nothing twice, which ends the loop.
    World::Current().Find("Gate")->GetComponent<Interactive>()->TryToInteract({});
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Gate opened", "Wicket opened", "Wicket turns", "Gate turns"}));
    EXPECT_TRUE(Door("Wicket").IsOpen());
    journal.clear();

    // The gate refuses while it turns, also when the wicket asks; the wicket does not pass it on.
    Door("Gate").SetOpen(false);
    Door("Wicket").SetOpen(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"Wicket closed", "Wicket turns"}));
    EXPECT_TRUE(Door("Gate").IsOpen());
    // Twelve frames are more than the nine a quarter turn needs, so the gate no longer refuses.
    // The silence below is then due to its being open already.
    Frames(12);
    journal.clear();
    Door("Gate").SetOpen(true);
    EXPECT_TRUE(journal.empty()) << "already open";
}

TEST_F(DoorTest, ADoorPutAwayInMidTurnStandsAtItsTargetAndTakesChangesWhenItReturns) {
    SceneObject& gate = *World::Current().Find("Gate");
    // The toggle and two frames bring the hinge to 30 degrees before the object goes inactive.
    Door("Gate").ToggleOpenState();
    Frames(2);
    gate.SetActive(false);
    Frames(1);
    gate.SetActive(true);
    Frames(1);
    EXPECT_FALSE(Door("Gate").IsRotating());
    EXPECT_NEAR(Yaw("Gate"), 90, 1e-3f);

    // This door refuses changes while it rotates. If the interrupted turn still counted as
    // running, it would refuse for good.
    Door("Gate").ToggleOpenState();
    EXPECT_FALSE(Door("Gate").IsOpen()) << "a later change is taken";
    Frames(12);
    EXPECT_NEAR(Maths::DeltaAngle(Yaw("Gate"), 0), 0, 1e-3f);
}

TEST_F(DoorTest, ClosingCreaksAtOnceAndKnocksOnArrivalWhileOpeningOnlyCreaks) {
    Door("Shed door").ToggleOpenState();
    // The sound and the wired call both come within the toggle, before any frame.
    EXPECT_EQ(Playing(), std::vector<std::string>{"creak"});
    EXPECT_EQ(Probe::Journal(), std::vector<std::string>{"shed.Poke"});
    // The ninth frame reports the finish. The creak is over by then, so a knock would be the only
    // thing playing.
    Frames(9);
    EXPECT_TRUE(Playing().empty()) << "no knock when it comes to rest open";

    Door("Shed door").ToggleOpenState();
    EXPECT_EQ(Playing(), std::vector<std::string>{"creak"});
    EXPECT_EQ(Probe::Journal().back(), "shed.Add 0");
    Frames(9);
    // The same finish after closing does play the knock.
    EXPECT_EQ(Playing(), std::vector<std::string>{"knock"});
}

TEST(DoorStart, ADoorOpenOnStartStandsOpenAndOfTwoConnectedDoorsTheLaterOneDecides) {
    TestGame game;
    game.Build(R"(
- {name: Camera, position: [0, 1, 5], components: {Camera: {}}}
- name: Left
  components:
    DefaultDoor: {rotationTarget: Left, openOnStart: true, connectedDoor: Right}
- name: Right
  components:
    DefaultDoor: {rotationTarget: Right, connectedDoor: Left}
- name: Lone
  components:
    DefaultDoor: {rotationTarget: Lone, openOnStart: true}
)");
    // Long enough for 300 degrees of turning, so a door that opened and was then closed again has
    // settled too.
    game.Frames(30, 0.05f);
    const auto door = [](const char* name) {
        return World::Current().Find(name)->GetComponent<DefaultDoor>();
    };
    EXPECT_TRUE(door("Lone")->IsOpen());
    // The opening angle keeps its default range here; the tolerance admits 90 to 91.
    EXPECT_NEAR(door("Lone")->GetTransform().LocalEulerAngles().y, 90.5f, 0.5f);
    // Left asks to be open, but Right starts after it, closed, and its state carries over to Left
    // through the connection.
    EXPECT_FALSE(door("Left")->IsOpen());
    EXPECT_FALSE(door("Right")->IsOpen());
    EXPECT_NEAR(Maths::DeltaAngle(door("Left")->GetTransform().LocalEulerAngles().y, 0), 0, 1e-3f);
}
