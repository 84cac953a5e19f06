/*
 * Plays three long walks through the game as a player would make them, checking the state at each
 * stop and saving pictures numbered 01 to 21 across the tests. A test makes its own PlayThrough
 * and PictureFolder. Inside a test the steps can't be reordered, because a step starts from the
 * place, input mode and money that the last one left. ASSERT guards what later steps stand on,
 * such as reaching a counter, while EXPECT lets the walk go on and still fails the test. Checks on
 * pixels and draw figures run when PlayThrough::Draws says yes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ad_countdown.h"
#include "game/economy/currency_wallet.h"
#include "support/island_steps.h"
#include "support/picture_folder.h"
#include "support/play_through.h"
#include "support/tackle_shop_walk.h"

namespace {
/// Says what happens, one line a step.
void Say(const std::string& line) { std::cout << "tour: " << line << std::endl; }

Vector3 Eye(PlayThrough& game) { return game.View().GetTransform().Position(); }

// Degrees around the upright axis: 0 looks along +z, 90 along +x. The value jumps from 180 to -180
// when the view faces -z, out to sea, so two headings are best compared away from there.
float Heading(PlayThrough& game) {
    const Vector3 forward = game.View().GetTransform().Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

/// The colour a player sees a little below the crosshair, and near the top of the picture.
Color BelowTheCrosshair(PlayThrough& game) {
    // Rows count from the bottom up. In a picture 720 high this is row 288, 72 below the middle.
    const auto picture = game.Capture();
    return picture->Pixel(picture->Width() / 2, picture->Height() * 2 / 5);
}
Color HighUp(PlayThrough& game) {
    const auto picture = game.Capture();
    // Eight rows in from the top edge, row 712 of a picture 720 high.
    return picture->Pixel(picture->Width() / 2, picture->Height() - 8);
}

// Saves a picture and holds the same view to the drawing budget. Where Draws says no, neither
// happens and the test simply goes on. Going over budget fails under the picture's name without
// ending the walk, so the later pictures are still taken.
void Picture(PlayThrough& game, const PictureFolder& folder, const std::string& name) {
    if (!game.Draws(name + ".png and its draw figures")) return;
    const auto& stats = game.Stats();
    Say(name + ".png: " + std::to_string(stats.drawCalls) + " draw calls, " +
        std::to_string(stats.triangles) + " triangles");
    game.Screenshot(folder / (name + ".png"));
    EXPECT_LE(stats.drawCalls, 150) << name;
    EXPECT_LE(stats.triangles, 40000) << name;
}

// Takes a bare name or a path from a parent down. It asks about the whole hierarchy, so a button
// inside a hidden panel counts as not active.
bool Active(PlayThrough& game, const char* name) { return game.Find(name).ActiveInHierarchy(); }

/// Opens a panel, pictures it and closes it again.
void PanelPicture(PlayThrough& game, const PictureFolder& folder, const char* panel,
                  const std::string& picture, const std::function<void()>& open,
                  const std::function<void()>& close) {
    // The caller supplies both actions, because panels differ: the collection opens and closes
    // with the same key, the pause panel opens by a tap and closes by Escape. The half second
    // after either one gives the panel time to change before it is checked.
    open();
    game.Seconds(0.5f);
    EXPECT_TRUE(Active(game, panel));
    Picture(game, folder, picture);
    close();
    game.Seconds(0.5f);
    EXPECT_FALSE(Active(game, panel));
}

// The screen point to tap for an element that is reached as a child by its index and not by name.
// The element needs a RectTransform, since the result is used unchecked.
Vector2 Middle(const Transform& element) {
    return element.Object().GetComponent<RectTransform>()->ScreenRect().Center();
}
}  // namespace

// Walking, jumping and crouching are driven by keys while the touch controls are still shown. Tab
// comes last, because it changes how the view is turned and which controls are on screen.
TEST(Tour, FromTheEndOfThePierOverTheSeaToTheIslandOnFootByTouchAndByKeys) {
    PictureFolder folder;
    PlayThrough game;

    Say("the island opens at the end of the pier, the crosshair on the water");
    // The place is read after a second of play, and the walk along the pier is measured from it.
    game.Seconds(1);
    const Vector3 start = Eye(game);
    // The sea lies towards -z and the island towards +z, so the pier's far end has the lowest z.
    EXPECT_LT(start.z, -80.f) << "at the end of the pier";
    EXPECT_NEAR(start.y, 1.2f + 1.7f, 0.3f) << "standing on the deck";
    Picture(game, folder, "01_sea_from_the_pier");
    if (game.Draws("the colours of the water and the sky")) {
        // The check compares blue with red instead of exact colours, so it doesn't depend on one
        // precise shade of water or sky.
        const Color water = BelowTheCrosshair(game), sky = HighUp(game);
        EXPECT_GT(water.b, water.r) << "water under the crosshair";
        EXPECT_GT(sky.b, sky.r) << "sky above";
    }
    EXPECT_GT(game.Loudness(), 0.01f) << "waves and music are heard";
    EXPECT_TRUE(Active(game, "Stick")) << "touch mode first";

    Say("turns round to the island: the lookout on the hill in the crosshair");
    EXPECT_TRUE(game.AimAt("Lookout"));
    game.Seconds(0.5f);
    Picture(game, folder, "02_the_island");
    Say("on the widest screen more of the island is in view, and still within the budget");
    // A width of 2560 by 1080 is about 2.37 to 1, against 1.78 for 1280 by 720, so more objects
    // are drawn. Two frames follow a change of size before anything is pictured, and the usual
    // size is put back for the rest of the walk.
    game.Resize(2560, 1080);
    game.Frames(2);
    Picture(game, folder, "02_the_island_on_a_wide_screen");
    game.Resize(1280, 720);
    game.Frames(2);
    if (game.Draws("the colour of the island")) {
        // The same pixel that was bluer than red over the water must now be redder than blue.
        const Color land = BelowTheCrosshair(game);
        EXPECT_GT(land.r, land.b) << "the island, not the sea";
    }

    Say("walks a few steps along the pier");
    game.Hold(Key::W, 1.5f);
    game.Seconds(0.5f);
    // Read after half a second without a key, this is also the standing height that the jump and
    // the crouch are compared with.
    const Vector3 walked = Eye(game);
    // Height is left out, so it is the distance over the ground that must pass 2.
    EXPECT_GT(glm::distance(Vector2(walked.x, walked.z), Vector2(start.x, start.z)), 2.f);
    Picture(game, folder, "03_along_the_pier");

    Say("jumps");
    // The top of the jump can fall on any frame, so the highest eye is kept over 90 of them.
    // Starting from the standing height means a jump that never leaves the deck ends at no gain
    // and fails.
    float highest = walked.y;
    game.Press(Key::Space);
    game.Frames(2);
    game.Release(Key::Space);
    for (int frame = 0; frame < 90; ++frame) {
        game.Frames(1);
        highest = std::max(highest, Eye(game).y);
    }
    EXPECT_GT(highest, walked.y + 0.3f) << "up";
    EXPECT_NEAR(Eye(game).y, walked.y, 0.1f) << "and down on the deck again";

    Say("crouches, and stands up again");
    // Crouching lasts as long as the key is down, so the lower eye is checked before the release
    // and the old height after it.
    game.Press(Key::C);
    game.Seconds(0.5f);
    EXPECT_LT(Eye(game).y, walked.y - 0.3f);
    Picture(game, folder, "04_crouching");
    game.Release(Key::C);
    game.Seconds(0.5f);
    EXPECT_NEAR(Eye(game).y, walked.y, 0.1f);

    Say("presses Tab: the mouse looks, the stick and buttons hide, the line names the keys");
    game.Tap(Key::Tab);
    game.Frames(2);
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked);
    EXPECT_FALSE(Active(game, "Stick"));
    EXPECT_FALSE(Active(game, "Jump button"));
    EXPECT_TRUE(Active(game, "Keys hint"));
    const float before = Heading(game);
    // Only the size of the turn is checked, not which way it goes.
    game.MoveMouse({-200, 0});
    game.Seconds(0.5f);
    EXPECT_GT(std::abs(Heading(game) - before), 5.f) << "the mouse turns the view";
    Picture(game, folder, "05_mouse_and_keys");

    Say("presses Tab again: back to touch, the cursor free");
    game.Tap(Key::Tab);
    game.Frames(2);
    EXPECT_NE(Input::GetCursorLockMode(), CursorLockMode::Locked);
    EXPECT_TRUE(Active(game, "Stick"));
    EXPECT_TRUE(Active(game, "Touch hint"));
    Say("that is all for now");
}

// Fishing pays for shopping: the catch is needed for the sale, and the sale for the purchase, so a
// failure to hook, land or sell stops the test early.
TEST(Tour, ACastTheReelInTheCatchCardTheCollectionAndTheTackleShop) {
    PictureFolder folder;
    PlayThrough game;
    game.Seconds(1);

    Say("looks down at the water a few metres out, and casts");
    // AimAt takes a name, so a bare point on the sea gets an empty object to aim at. It lies at
    // height 0, the water's surface, and the float is later expected within 1.5 of its z.
    World::Current().CreateObject("Near water").GetTransform().SetPosition({0, 0, -88});
    ASSERT_TRUE(game.AimAt("Near water"));
    game.Tap(Key::E);
    // This catches the float in flight. Another 0.9 seconds pass in the two waits below before the
    // float is measured on the water.
    game.Seconds(0.8f);
    Picture(game, folder, "06_the_float_in_the_air");
    game.Seconds(0.5f);
    Say("looks up a little: the float bobs on the water below the rod's tip");
    game.Look({0, 100});
    game.Seconds(0.4f);
    Picture(game, folder, "07_the_float_on_the_water");
    // The path goes down to the part that carries the mesh. If a parent moved out to sea while the
    // drawn bobber stayed at the rod, this would show it.
    const Vector3 floatAt =
        game.Find("Player/Camera rig/Hand/Rod/Float/Bob/Look/Bobber").GetTransform().Position();
    EXPECT_NEAR(floatAt.y, 0, 0.3f) << "the float itself is on the water, not left in the hand";
    EXPECT_NEAR(floatAt.z, -88, 1.5f);

    Say("a bite: the reel-in bar fills with each click");
    // Asked afresh at each call, so one lambda waits for the bite, ends the clicking and confirms
    // that the reel panel has gone.
    auto reeling = [&] { return Active(game, "Fishing HUD/Reel/Panel"); };
    ASSERT_TRUE(game.Until(reeling, 7));
    // Two clicks leave the bar part full for the picture. Up to twelve more follow, and they stop
    // as soon as the panel closes, so no spare click reaches whatever comes next.
    game.Click();
    game.Click();
    Picture(game, folder, "08_reeling_in");
    for (int click = 0; click < 12 && reeling(); ++click) game.Click();
    ASSERT_FALSE(reeling());

    Say("the catch card shows the fish's picture, name, size and rarity");
    game.Seconds(0.6f);
    EXPECT_TRUE(Active(game, "Fishing HUD/Catch card/Panel"));
    Picture(game, folder, "09_the_catch_card");

    Say("B opens the collection: the first kind is in it, the others still to find");
    game.Seconds(3.5f);
    // The key toggles the panel, so the same lambda serves to open and to close it.
    const auto collectionKey = [&] { game.Tap(Key::B); };
    PanelPicture(game, folder, "Fishing HUD/Collection", "10_the_collection", collectionKey, collectionKey);

    Say("walks off the pier to the fishmonger's counter, which offers to buy the whole catch, and sells it");
    ASSERT_TRUE(game.WalkAlong(IslandSteps::ToTheFishmongersCounter));
    game.Frames(2);
    EXPECT_FALSE(Active(game, "Markers/Fishmonger marker")) << "its marker is put away there";
    ASSERT_TRUE(Active(game, "HUD/Sell panels/Sell all"));
    Picture(game, folder, "11_the_fishmonger");
    game.TapOn("HUD/Sell panels/Sell all");
    game.Frames(3);
    // The price depends on the fish that was caught, so it is read from the wallet and not
    // assumed.
    const int sold = MoneyWallet::Instance()->GetBalance();
    EXPECT_GT(sold, 0) << "the pike is sold";

    Say("walks over the sand to the tackle shop's counter, and leans on it");
    ASSERT_TRUE(OpenTheTackleShop(game)) << "the shelves are open";
    Picture(game, folder, "12_the_tackle_shop");
    EXPECT_FALSE(Active(game, "Walking controls")) << "no stick or touch buttons over the shelves";
    EXPECT_FALSE(Active(game, "Fishing HUD/Luck and buttons"));
    EXPECT_FALSE(Active(game, "Markers"));
    EXPECT_FALSE(Active(game, "Player/Camera rig/Hand")) << "no rod poking into the view";

    Say("buys the fiberglass rod and the slim float, which go to use at once, and steps back");
    // Brings the balance to exactly 450 whatever the sale brought: after a sale of 60 it adds 390.
    // The two purchases must use all of it, because the wallet is then expected to read 0.
    MoneyWallet::Instance()->Deposite(450 - sold);  // as if more had been caught and sold
    const Transform& rods = game.Find("HUD/Tackle shop panel/Rods").GetTransform();
    const Transform& floats = game.Find("HUD/Tackle shop panel/Floats").GetTransform();
    // Children count from 0, so this taps the second rod and then the second float.
    game.TapScreen(Middle(rods.Child(1)));
    game.TapScreen(Middle(floats.Child(1)));
    game.Frames(2);
    // A tap that missed its shelf would leave money over, so this one figure covers both
    // purchases.
    EXPECT_EQ(game.Find("HUD/Wallets/Money/Amount").GetComponent<Text>()->GetText(), "0");
    game.Tap(Key::Escape);
    game.Seconds(0.5f);
    // What was hidden over the shelves must come back on leaving, or the player could neither walk
    // by touch nor find the markers.
    EXPECT_TRUE(Active(game, "Walking controls"));
    EXPECT_TRUE(Active(game, "Fishing HUD/Luck and buttons"));
    EXPECT_TRUE(Active(game, "Markers"));
    const std::string rod = "Player/Camera rig/Hand/Rod/";
    // Compares the model in use with the one that Resources::Find gives for the file, so it relies
    // on equal paths giving the same loaded model.
    EXPECT_EQ(game.Find(rod + "Model").GetComponent<MeshRenderer>()->model,
              Resources::Find<Model>("models/tackle/rod_fiberglass.glb"));
    EXPECT_EQ(game.Find(rod + "Float/Bob/Look/Bobber").GetComponent<MeshRenderer>()->model,
              Resources::Find<Model>("models/tackle/bobber_slim.glb"));
    Say("turns back to the pier and the sea, the new rod and float in hand");
    World::Current().CreateObject("Out to sea").GetTransform().SetPosition({-6, 2, -100});
    ASSERT_TRUE(game.AimAt("Out to sea"));
    game.Seconds(0.5f);
    Picture(game, folder, "13_the_new_rod_in_hand");
    Say("that is all for now");
}

// The order matters here too: the boathouse has to be unlocked before its chest can be reached,
// and the switches of input mode have to pair up along the way.
TEST(Tour, ThePauseAndDeveloperPanelsTheAdsTheLookoutTheBoathouseTheDockAndTheBuoyBasket) {
    PictureFolder folder;
    PlayThrough game;
    game.Seconds(1);

    Say("the pause button opens the settings: volumes, the language and the controls");
    PanelPicture(
        game, folder, "Pause/Panel", "14_the_pause_panel", [&] { game.TapOn("Pause/Pause button"); },
        [&] { game.Tap(Key::Escape); });

    Say("quick taps on the version in the pause panel open the developer panel");
    // Escape closed this panel a moment ago and now opens it again, as it works both ways.
    game.Tap(Key::Escape);
    game.Frames(2);
    // The taps follow one another with no wait between them here, since it is quick taps that
    // count.
    for (int tap = 0; tap < 5; ++tap) game.TapOn("Pause/Panel/Window/Version");
    ASSERT_TRUE(Active(game, "Developer/Panel"));
    Picture(game, folder, "15_the_developer_panel");
    game.TapOn("Developer/Panel/Window/Close");
    game.Frames(2);
    EXPECT_FALSE(Active(game, "Pause/Panel")) << "closing it goes back to the game";

    Say("a rewarded ad loads, and its card shows over the game until it is closed");
    game.Seconds(3.5f);
    game.TapOn("Rewarded ad/Button");
    // The card exists only while the ad is up, so it is looked up through World::Find, whose null
    // result can be tested. The same test the other way round shows that it has gone.
    ASSERT_TRUE(game.Until([] { return World::Current().Find("Ad card") != nullptr; }, 1));
    game.Frames(2);
    Picture(game, folder, "16_an_ad");
    game.Seconds(5.5f);
    game.TapOn("Ad card/Card/Close");
    ASSERT_TRUE(game.Until([] { return World::Current().Find("Ad card") == nullptr; }, 1));

    Say("walks up the hill to the lookout and looks through its telescope");
    // Switches from touch to mouse and keys for the long walks. The mode stays like this until the
    // Tab before the buoy, which brings the touch buttons back.
    game.Tap(Key::Tab);
    game.Frames(2);
    ASSERT_TRUE(game.AimAt("Lookout"));
    ASSERT_TRUE(game.WalkTo("Lookout", 2.2f, 60));
    ASSERT_TRUE(IslandSteps::Interact(game, "Lookout"));
    game.Seconds(0.5f);
    Picture(game, folder, "17_the_lookouts_view");
    game.Tap(Key::Escape);
    game.Seconds(0.5f);

    Say("goes down to the pier's root and along the beach to the boathouse, which is locked");
    ASSERT_TRUE(IslandSteps::WalkBy(game, IslandSteps::BeachPath, folder));
    ASSERT_TRUE(IslandSteps::UnlockTheBoathouse(game, folder));
    Say("inside, the chest's panel trades with the bag");
    // The beach path ends at x 46.5, z 8.6. The first mark keeps that z and goes in to x 50, so
    // the doorway is crossed in a straight line before the turn to the chest.
    ASSERT_TRUE(IslandSteps::WalkBy(game, {{50, 1.3f, 8.6f}, {53.2f, 1.3f, 10.4f}}, folder));
    ASSERT_TRUE(IslandSteps::Interact(game, "Boathouse/Chest"));
    EXPECT_TRUE(Active(game, "HUD/Inventory/Container panel"));
    Picture(game, folder, "18_the_boathouse_chest");
    game.TapOn("HUD/Inventory/Container panel/Close");
    game.Frames(2);

    Say("out through the door to the quay: the dock's gate, its crane and the net over the jetty");
    // Goes out by the same straight line through the doorway, in reverse, and then turns along the
    // quay.
    ASSERT_TRUE(IslandSteps::WalkBy(game,
                                    {{50, 1.3f, 8.6f},
                                     IslandSteps::BeachPath.back(),
                                     {46, 1.2f, 4},
                                     {52, 1.2f, -6},
                                     {59.5f, 1.25f, -2.6f}},
                                    folder));
    ASSERT_TRUE(game.AimAt("Crane/Arm/Hook"));
    game.Seconds(0.3f);
    Picture(game, folder, "19_the_dock");

    Say("back along the beach to the buoy basket by the bell, a buoy in both hands");
    ASSERT_TRUE(IslandSteps::WalkBy(game,
                                    {{52, 1.2f, -6},
                                     {45, 1.2f, -16},
                                     {30, 1.2f, -28},
                                     {16, 1.2f, -36},
                                     {1, 1.2f, -40},
                                     {0, 1.2f, -45},
                                     {-4, 1.2f, -44}},
                                    folder));
    // Back to touch mode, because the button checked below belongs to the touch controls.
    game.Tap(Key::Tab);
    game.Frames(2);
    // Announced before the buoy is taken, since taking it is what prints the line.
    game.ExpectLine("Logic not finished! {Pick Up}");  // taking a buoy says so, by the hands' wiring
    ASSERT_TRUE(IslandSteps::TakeBuoy(game, "Buoy 1"));
    ASSERT_TRUE(game.WalkTo("Buoy basket", 1.8f));
    ASSERT_TRUE(game.AimAt("Buoy basket/Mouth"));
    game.Frames(2);
    EXPECT_TRUE(Active(game, "Carry buttons/Touch/Buttons/Let go button"));
    Picture(game, folder, "20_a_buoy_for_the_basket");

    Say("some minutes later a warning says that an ad is coming, and then it comes");
    // The panel can be found while it is still hidden, so this one reference serves for the whole
    // wait.
    const SceneObject& warning = game.Find("Ads/Ad warning/Panel");
    // Passes the time up to 8 seconds before the ad: with 150 seconds left it waits 142. With
    // fewer than 8 left the difference is negative and 0 is used instead. The warning must then
    // show within the next 8 seconds.
    game.Wait(std::max(AdsController::Instance()->TimeUntilInterstitial() - 8, 0.f));
    ASSERT_TRUE(game.Until([&] { return warning.ActiveInHierarchy(); }, 8));
    game.Frames(2);
    Picture(game, folder, "21_the_ad_warning");
    Say("that is all for now");
}
