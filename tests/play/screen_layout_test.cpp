#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "support/play_through.h"
#include "support/tackle_shop_walk.h"

namespace {
/// The smallest and largest windows, and the squarest and widest shapes, that the layout holds for.
const std::vector<std::pair<int, int>> Sizes = {{854, 480}, {1024, 768}, {1280, 720}, {2560, 1080}};

Rect On(const PlayThrough& game, const std::string& name) {
    return game.Find(name).GetComponent<RectTransform>()->ScreenRect();
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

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
};

/// Every graphic drawn on the screen that is neither the element nor inside it.
std::vector<std::string> DrawnOver(const PlayThrough& game, const std::string& name) {
    const Transform& element = game.Find(name).GetTransform();
    const Rect area = On(game, name);
    std::vector<std::string> over;
    for (Graphic* graphic : World::Current().FindObjectsOfType<Graphic>()) {
        const auto* rect = graphic->Object().GetComponent<RectTransform>();
        const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
        if (!graphic->IsActiveAndEnabled() || !canvas || canvas->space != Canvas::Space::Screen) continue;
        const Transform& at = graphic->GetTransform();
        if (&at == &element || at.IsChildOf(element) || graphic->DrawColor().a == 0) continue;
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
        for (auto [one, other] : Apart)
            EXPECT_FALSE(Overlap(On(game, one), On(game, other))) << one << " / " << other;
    }

    ASSERT_TRUE(OpenTheTackleShop(game));
    for (auto [width, height] : Sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        game.Resize(width, height);
        game.Frames(2);
        EXPECT_TRUE(Inside(On(game, "HUD/Tackle shop panel"), game.ScreenSize())) << "the shelves show whole";
        EXPECT_EQ(DrawnOver(game, "HUD/Tackle shop panel"), std::vector<std::string>{});
        EXPECT_EQ(DrawnOver(game, "HUD/View close button"), std::vector<std::string>{});
    }
}
