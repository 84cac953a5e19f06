#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/held_objects/item_teleporter.h"
#include "game/world/bag_trigger.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

namespace {
/// Where the pictures go: the folder STILLWATER_SHOTS_DIR names, or a temporary one.
std::filesystem::path Pictures(std::unique_ptr<TempFolder>& temporary) {
    if (const char* folder = std::getenv("STILLWATER_SHOTS_DIR"); folder && *folder) {
        std::filesystem::create_directories(folder);
        return folder;
    }
    temporary = std::make_unique<TempFolder>();
    return temporary->Path();
}

class BuoyBasket : public ::testing::Test {
protected:
    // Taking a buoy still says that picking up belongs to the hands' own wiring.
    BuoyBasket() { game.ExpectLine("Logic not finished! {Pick Up}"); }

    bool Carrying(const std::string& buoy) {
        return game.Find(buoy).GetTransform().Parent() == &game.Find("Carry/Holder").GetTransform();
    }
    bool Shows(const char* name) { return game.Find(name).ActiveInHierarchy(); }
    int InTheBasket() {
        return game.Find("Buoy basket/Floor").GetComponent<TrainBag>()->GetDetectedBodiesCount();
    }
    Vector3 Place(const std::string& name) { return game.Find(name).GetTransform().Position(); }

    /// Looks at the buoy and takes it; whether it is in the hands then.
    bool Take(const std::string& buoy) {
        if (!game.WalkTo(buoy, 1.8f) || !game.AimAt(buoy)) return false;
        game.Tap(Key::E);
        return game.Until([&] { return Carrying(buoy); }, 2);
    }

    /// An invisible mark to walk to.
    static SceneObject& Mark(const std::string& name, Vector3 position) {
        SceneObject& mark = World::Current().CreateObject(name);
        mark.GetTransform().SetPosition(position);
        return mark;
    }

    /// The first sand at the water's edge, going from the basket away from the island's middle: a mark
    /// to walk to, seen from above.
    SceneObject& WaterEdge() {
        const Vector3 basket = Place("Buoy basket");
        const Vector3 away = glm::normalize(Vector3(basket.x, 0, basket.z));
        for (float step = 1; step < 60; step += 0.5f) {
            const Vector3 above = basket + away * step + Vector3(0, 20, 0);
            const auto hit =
                Physics::Raycast(above, Vector3(0, -1, 0), Physics::Infinity, {}, QueryTriggers::Ignore);
            if (hit && hit->point.y < -0.1f) return Mark("Water's edge", basket + away * (step - 1.5f));
        }
        ADD_FAILURE() << "no sea beyond the basket";
        throw std::runtime_error("no sea");
    }

    PlayThrough game;
    std::unique_ptr<TempFolder> temporary;
    std::filesystem::path pictures = Pictures(temporary);
};
}  // namespace

TEST_F(BuoyBasket, ThreeBuoysCarriedIntoTheBasketRingTheBellAndALostOneComesBack) {
    ASSERT_TRUE(game.WalkTo("Pier", 3)) << "off the pier";
    ASSERT_TRUE(game.WalkTo(Mark("Behind the stall", {-4, 1.2f, -44}).Name(), 1.5f))
        << "round the fishmonger";
    EXPECT_FALSE(Shows("Carry buttons/Touch/Buttons")) << "nothing carried, no buttons for it";

    for (int buoy = 1; buoy <= 3; ++buoy) {
        const std::string name = "Buoy " + std::to_string(buoy);
        ASSERT_TRUE(Take(name)) << name;
        EXPECT_TRUE(Shows("Carry buttons/Touch/Buttons/Let go button")) << "the buttons show while carrying";
        if (buoy == 1) game.Screenshot(pictures / "carrying_a_buoy.png");
        ASSERT_TRUE(game.WalkTo("Buoy basket", 1.8f));
        ASSERT_TRUE(game.AimAt("Buoy basket/Mouth"));
        game.Tap(Key::G);
        EXPECT_FALSE(Carrying(name));
        EXPECT_TRUE(game.Until([&] { return InTheBasket() == buoy; }, 3)) << name << " lands in the basket";
        bool stayed = true;
        for (int frame = 0; frame < 120; ++frame) {
            game.Frames(1);
            stayed = stayed && InTheBasket() == buoy;
        }
        EXPECT_TRUE(stayed) << name << " and those before it stay counted while it settles";
    }
    EXPECT_TRUE(game.Find("Bell/Bell").GetComponent<AudioSource>()->IsPlaying()) << "the bell rings";
    game.Screenshot(pictures / "three_in_the_basket.png");

    // The last one in, on top, is taken out again and thrown into the sea: it comes back to its place.
    const Vector3 home = game.Find("Buoy 3")
                             .GetComponent<Scripts::Inventory::ItemToOriginalPlaceTeleporter>()
                             ->originalPosition;
    ASSERT_TRUE(Take("Buoy 3"));
    ASSERT_TRUE(game.WalkTo(WaterEdge().Name(), 1.5f));
    game.Look({0, 40});
    game.Tap(Key::G);
    game.Seconds(1.5f);
    EXPECT_GT(glm::distance(Place("Buoy 3"), home), 6) << "out in the water";
    game.Screenshot(pictures / "buoy_in_the_sea.png");
    EXPECT_TRUE(game.Until([&] { return glm::distance(Place("Buoy 3"), home) < 1.5f; }, 8)) << "back";
}
