/*
 * Checks where interface elements fall on the screen at several window sizes, by comparing their
 * screen rectangles in pixels. One test compares fixed pairs on the island, then opens the tackle
 * shop and looks for graphics that share its panel's area. The other turns the player all round at
 * several pitches, and at each step tests the pins held at the screen's edge, with their arrows,
 * against the screen and the elements showing. Both resize one running game, so each size starts
 * from the state the last one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/world/waypoints.h"
#include "support/play_through.h"
#include "support/tackle_shop_walk.h"

namespace {
/// The smallest and largest windows, and the squarest and widest shapes, that the layout holds for.
const std::vector<std::pair<int, int>> Sizes = {{854, 480}, {1024, 768}, {1280, 720}, {2560, 1080}};

Rect On(const PlayThrough& game, const std::string& name) {
    return game.Find(name).GetComponent<RectTransform>()->ScreenRect();
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x 100
// and another starting at x 100 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Here the edges count as inside, so an element flush with the window's border passes.
bool Inside(const Rect& inner, Vector2 screen) {
    return inner.min.x >= 0 && inner.min.y >= 0 && inner.max.x <= screen.x && inner.max.y <= screen.y;
}

/// Things on the screen from the start that must keep apart, the markers of the shops behind the
/// player at the screen's sides among them.
const std::pair<const char*, const char*> Apart[] = {
    {"HUD/Wallets", "HUD/Inventory/Bag"},
    {"HUD/Wallets", "Pause/Pause button"},
    {"HUD/Wallets", "Fishing HUD/Luck and buttons/Luck"},
    {"Fishing HUD/Luck and buttons/Luck", "Fishing HUD/Luck and buttons/Auto fishing"},
    {"Fishing HUD/Luck and buttons/Auto fishing", "Walking controls/Drop button"},
    {"Fishing HUD/Luck and buttons/Auto fishing",
     "Walking controls/Carry buttons/Touch/Buttons/Let go button"},
    {"Walking controls/Drop button", "Walking controls/Carry buttons/Touch/Buttons/Use button"},
    {"Walking controls/Interact slot/Interact button",
     "Walking controls/Carry buttons/Touch/Buttons/Let go button"},
    {"Walking controls/Touch hint", "Ads/Rewarded ad"},
    {"Walking controls/Touch hint", "Pause/Pause button"},
    {"HUD/Inventory/Rod slot", "Ads/Rewarded ad"},
    {"HUD/Inventory/Held item", "Markers/Tool hint"},
    {"Markers/Fishmonger marker", "Walking controls/Jump button"},
    {"Markers/Fishmonger marker", "Walking controls/Interact slot/Interact button"},
    {"Markers/Tackle shop marker", "Walking controls/Stick/Ring"},
    {"Ads/Ad warning", "HUD/Inventory/Held item"},
    {"Ads/Ad warning", "HUD/Inventory/Bag"},
    // The catch card pops up between the thumbs' controls, under the line that says how to cast again.
    {"Fishing HUD/Catch card", "HUD/Inventory/Bag"},
    {"Fishing HUD/Catch card", "Fishing HUD/Cast hint"},
    {"Fishing HUD/Catch card", "Walking controls/Stick/Ring"},
    {"Fishing HUD/Catch card", "Walking controls/Drop button"},
    {"Fishing HUD/Catch card", "Walking controls/Interact slot/Interact button"},
    {"Fishing HUD/Catch card", "Walking controls/Jump button"},
};

/// What a pin at the screen's edge may neither hide under nor cover.
const char* const ClearOfPins[] = {
    "HUD/Wallets",
    "Fishing HUD/Luck and buttons/Luck",
    "Ads/Rewarded ad",
    "Pause/Pause button",
    "Walking controls/Touch hint",
    "Walking controls/Keys hint",
    "HUD/Inventory/Bag",
    "HUD/Inventory/Rod slot",
    "HUD/Inventory/Held item",
    "Markers/Tool hint",
    "Fishing HUD/Luck and buttons/Auto fishing",
    "Fishing HUD/Luck and buttons/Collection button",
};

// PinAndArrow appends the arrow's path to these names, so a marker added here needs a
// Pin/Arrow/Point below it and a Waypoint on itself.
const char* const PlaceMarkers[] = {"Markers/Fishmonger marker", "Markers/Tackle shop marker"};

/// A marker's pin and the arrow beside it that points out toward the place, in screen pixels.
std::vector<Rect> PinAndArrow(const PlayThrough& game, const std::string& marker) {
    const Rect pin = On(game, marker);
    const auto& point = *game.Find(marker + "/Pin/Arrow/Point").GetComponent<RectTransform>();
    const float scale = point.GetCanvas()->ScaleFactor();
    // The pin must not lie at the exact centre of the screen, where there is no direction to
    // normalize; the caller asks only for pins on the border.
    const Vector2 outward = glm::normalize(pin.Center() - game.ScreenSize() * 0.5f);
    // Only the length of the point's offset is used, turned from canvas units to pixels by the
    // scale, while the direction comes from the pin's place on the screen. For a pin centred at
    // (40, 360) in a 1280x720 window, with an offset of 30, a size of 20 by 20 and a scale of 1,
    // the middle is (10, 360) and the box runs from x 0 to 20.
    const Vector2 middle = pin.Center() + outward * std::abs(point.position.x) * scale;
    const Vector2 half = point.size * 0.5f * scale;
    return {pin, {middle - half, middle + half}};
}

/// The screen's edge nearest a point: 0 left, 1 right, 2 bottom, 3 top.
int NearestEdge(Vector2 at, Vector2 screen) {
    // The order here fixes the numbers that index edgesSeen. At (30, 400) in a 1280x720 window the
    // distances are 30, 1250, 400 and 320, which gives 0; on a tie the lower number wins.
    const float distances[] = {at.x, screen.x - at.x, at.y, screen.y - at.y};
    return int(std::min_element(std::begin(distances), std::end(distances)) - std::begin(distances));
}

/// The way the player faces, in degrees: taken from the view's right, which stays level at any pitch.
float Heading(const PlayThrough& game) {
    const Vector3 right = game.View().GetTransform().Right();
    return glm::degrees(std::atan2(-right.z, right.x));
}

/// Turns the player round on the spot in steps of some ten degrees, looking from high up to low
/// down, and calls `check` at each step.
void LookAllRound(PlayThrough& game, const std::function<void()>& check) {
    const float before = Heading(game);
    game.Look({100, 0});
    game.Frames(2);
    // The remainder takes the short way round the circle, so a turn from 179 to -171 degrees
    // counts as 10 and not -350. Over the 100 pixels dragged, that makes 0.1 degrees per pixel.
    const float degreesPerPixel = std::remainder(Heading(game) - before, 360.f) / 100;
    // A zero here would make the divisions below infinite. The assertion leaves only this
    // function, so the caller still runs on and then fails for want of edges seen.
    ASSERT_GT(degreesPerPixel, 0);
    // A drag worth 200 degrees is more than any pitch needs, so the sweep starts from the highest
    // view whatever the pitch was before.
    game.Look({0, 200 / degreesPerPixel});
    for (int pitch = 0; pitch < 6; ++pitch) {
        // Thirty-six steps of ten degrees make one full turn at each of the six pitches, so
        // `check` runs 216 times.
        for (int step = 0; step < 36; ++step) {
            game.Look({10 / degreesPerPixel, 0});
            game.Frames(1);
            check();
        }
        // Five of these drops fall between the six turns, 175 degrees in all; the one after the
        // last turn is not checked.
        game.Look({0, -35 / degreesPerPixel});
    }
}

/// Every graphic drawn on the screen that is neither the element nor inside it.
std::vector<std::string> DrawnOver(const PlayThrough& game, const std::string& name) {
    const Transform& element = game.Find(name).GetTransform();
    const Rect area = On(game, name);
    std::vector<std::string> over;
    for (Graphic* graphic : World::Current().FindObjectsOfType<Graphic>()) {
        const auto* rect = graphic->Object().GetComponent<RectTransform>();
        const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
        // The canvas is tested for null before its space is read. Graphics on canvases outside
        // screen space are left out, since they belong to the world and not to the interface.
        if (!graphic->IsActiveAndEnabled() || !canvas || canvas->space != Canvas::Space::Screen) continue;
        const Transform& at = graphic->GetTransform();
        if (&at == &element || at.IsChildOf(element) || graphic->DrawColor().a == 0) continue;
        // Draw order plays no part: a graphic counts if it shares any area with the element,
        // whether it lies above or below it. Returning names lets a failed comparison with the
        // empty list say what was in the way.
        if (Overlap(rect->ScreenRect(), area)) over.push_back(graphic->Object().Name());
    }
    return over;
}
}  // namespace

TEST(ScreenLayout, NothingOverlapsOnTheIslandOrAtTheTackleShopFromTheSmallestWindowToTheWidest) {
    PlayThrough game;
    game.Seconds(1);
    for (auto [width, height] : Sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        game.Resize(width, height);
        game.Frames(2);
        // The rectangles are compared without asking whether the elements are showing, so the
        // catch card is held to its place before anything has been caught.
        for (auto [one, other] : Apart)
            EXPECT_FALSE(Overlap(On(game, one), On(game, other))) << one << " / " << other;
    }

    // The walk happens once, at the 2560x1080 window the loop above ended with; the shelves then
    // stay open while the window is resized under them.
    ASSERT_TRUE(OpenTheTackleShop(game));
    EXPECT_FALSE(game.Find("Markers/Tackle shop marker").ActiveInHierarchy())
        << "the walk up to the counter put the shop's pin away, so it stands over nothing on the way back";
    for (auto [width, height] : Sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        game.Resize(width, height);
        game.Frames(2);
        EXPECT_TRUE(Inside(On(game, "HUD/Tackle shop panel"), game.ScreenSize())) << "the shelves show whole";
        EXPECT_EQ(DrawnOver(game, "HUD/Tackle shop panel"), std::vector<std::string>{});
        EXPECT_EQ(DrawnOver(game, "HUD/View close button"), std::vector<std::string>{});
    }
}

TEST(ScreenLayout, PinsOfPlacesOutOfViewKeepClearOfTheInterfaceAndOnTheScreenAllRound) {
    PlayThrough game;
    game.Seconds(1);
    // The mode's name only labels failures. The game starts with touch controls, and the Tab at
    // the end of the pass switches it to the mouse.
    for (const char* mode : {"touch", "mouse"}) {
        for (auto [width, height] : Sizes) {
            SCOPED_TRACE(std::string(mode) + " " + std::to_string(width) + "x" + std::to_string(height));
            game.Resize(width, height);
            game.Frames(2);
            // Starts afresh for each size and guards against an empty pass: if no pin ever reached
            // the border, the checks inside would not run and nothing else would fail.
            bool edgesSeen[4] = {};
            LookAllRound(game, [&] {
                for (const char* marker : PlaceMarkers) {
                    // A marker whose place is in view stands over that place, so only those held
                    // at the border are bound to keep clear.
                    if (!game.Find(marker).GetComponent<Waypoint>()->PositionData().IsOnBorder) continue;
                    const std::vector<Rect> pinAndArrow = PinAndArrow(game, marker);
                    edgesSeen[NearestEdge(pinAndArrow[0].Center(), game.ScreenSize())] = true;
                    EXPECT_TRUE(Inside(pinAndArrow[1], game.ScreenSize())) << marker << "'s arrow";
                    for (const char* element : ClearOfPins) {
                        // Hidden elements keep a rectangle too, so without this a pin could fail
                        // against a hint that belongs to the other control mode.
                        if (!game.Find(element).ActiveInHierarchy()) continue;
                        for (const Rect& part : pinAndArrow)
                            EXPECT_FALSE(Overlap(part, On(game, element))) << marker << " / " << element;
                    }
                }
            });
            EXPECT_TRUE(edgesSeen[0] && edgesSeen[1] && edgesSeen[2] && edgesSeen[3])
                << "pins went all round";
        }
        game.Tap(Key::Tab);
    }
}
