#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/held_objects/item_teleporter.h"
#include "support/island_steps.h"
#include "support/picture_folder.h"
#include "support/play_through.h"

namespace {
class BuoyBasket : public ::testing::Test {
protected:
    Vector3 Place(const std::string& name) { return game.Find(name).GetTransform().Position(); }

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
    PictureFolder pictures;
};
}  // namespace

TEST_F(BuoyBasket, ThreeBuoysCarriedIntoTheBasketRingTheBellAndALostOneComesBack) {
    ASSERT_TRUE(game.WalkTo("Pier", 3)) << "off the pier";
    ASSERT_TRUE(game.WalkTo(Mark("Behind the stall", {-4, 1.2f, -44}).Name(), 1.5f))
        << "round the fishmonger";
    ASSERT_TRUE(IslandSteps::FillTheBuoyBasket(game, pictures));

    // The last one in, on top, is taken out again and thrown into the sea: it comes back to its place.
    const Vector3 home = game.Find("Buoy 3")
                             .GetComponent<Scripts::Inventory::ItemToOriginalPlaceTeleporter>()
                             ->originalPosition;
    ASSERT_TRUE(IslandSteps::TakeBuoy(game, "Buoy 3"));
    ASSERT_TRUE(game.WalkTo(WaterEdge().Name(), 1.5f));
    game.Look({0, 40});
    game.Tap(Key::G);
    game.Seconds(1.5f);
    EXPECT_GT(glm::distance(Place("Buoy 3"), home), 6) << "out in the water";
    game.Screenshot(pictures / "buoy_in_the_sea.png");
    EXPECT_TRUE(game.Until([&] { return glm::distance(Place("Buoy 3"), home) < 1.5f; }, 8)) << "back";
}
