/*
 * Loads models, pictures and fonts through Resources and checks the result, or the error when a
 * file is damaged or absent. Asset files are handed to TestGame as a map from path to text, so a
 * test can alter a model's text before the game reads it. The tests cover the turn from glTF's
 * axes to the engine's, the collision mesh made from a model, and the texts of load errors.
 */
#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/physics/physics.h"
#include "engine/render/drawing.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

using namespace Drawing;

TEST(Model, GltfIsTurnedIntoOurSpaceWithEveryFaceFacingOut) {
    TestGame game(WithTestModels({}));
    const auto cube = Resources::Find<Model>("models/cube.gltf");
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->TriangleCount(), 12);
    for (const ModelPart& part : cube->parts)
        for (std::size_t i = 0; i < part.mesh.vertices.size(); i += 3) {
            const MeshVertex& corner = part.mesh.vertices[i];
            // Vertices come three to a triangle, so this mean is the triangle's middle. On a
            // one-metre cube centred on the origin its dot product with an outward normal is 0.5;
            // with an inward one it would be -0.5.
            const Vector3 middle =
                (corner.position + part.mesh.vertices[i + 1].position + part.mesh.vertices[i + 2].position) /
                3.f;
            EXPECT_GT(glm::dot(corner.normal, middle), 0.4f)
                << "a face turned inward at " << middle.x << " " << middle.z;
            // The file's red face is on its +x side, which is our left.
            if (corner.color[0] > 200 && corner.color[1] < 120) {
                // The colour test picks out the red face by its low green value; its middle should
                // lie at x = -0.5.
                EXPECT_LT(middle.x, -0.4f);
            }
        }
}

TEST(Model, ANodesPlacementIsBakedInBeforeTheTurnIntoOurSpace) {
    std::string cube = WithTestModels({}).at("models/cube.gltf");
    // Two metres along glTF's +x, our left, and stretched along z.
    cube.replace(cube.find("\"mesh\": 0"), 9,
                 "\"mesh\": 0, \"translation\": [2, 0, 0], \"scale\": [1, 1, 3]");
    TestGame game(TestGame::Files{{"models/moved.gltf", cube}});
    const auto moved = Resources::Find<Model>("models/moved.gltf");
    ASSERT_NE(moved, nullptr);
    // The 2 m along +x comes out as -2 because x changes sign in the turn; the stretch along z
    // gives 1 * 3.
    EXPECT_NEAR(moved->GetBounds().Center().x, -2, 1e-4f);
    EXPECT_NEAR(moved->GetBounds().Size().z, 3, 1e-4f);
}

TEST(Model, AMeshColliderNamingItIsSolidWhereItIsDrawnAndMetFromOutside) {
    TestGame game(WithTestModels({}));
    game.Build(R"(
- name: Crate
  position: [0, 0, 4]
  scale: [2, 2, 2]
  components:
    MeshRenderer: {model: models/cube.gltf}
    MeshCollider: {model: models/cube.gltf}
)");
    const auto cube = Resources::Find<Model>("models/cube.gltf");
    // The drawn mesh repeats its corners for each triangle, while the collision mesh keeps 8 and
    // names them by 12 * 3 = 36 indices.
    EXPECT_EQ(cube->Triangles()->vertices.size(), 8u) << "corners are shared where faces meet";
    EXPECT_EQ(cube->Triangles()->triangles.size(), 36u);
    // From each side toward the middle: every face is hit from outside, a metre out from the centre.
    for (const Vector3 direction : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0), Vector3(0, -1, 0),
                                    Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
        const Vector3 centre(0, 0, 4);
        // Starts 5 m from the middle, well outside: at scale 2 the one-metre cube reaches 1 m to
        // each side.
        const auto hit = Physics::Raycast(centre - direction * 5.f, direction);
        ASSERT_TRUE(hit) << direction.x << " " << direction.y << " " << direction.z;
        EXPECT_NEAR(glm::distance(hit->point, centre), 1, 1e-4f);
        EXPECT_NEAR(glm::dot(hit->normal, direction), -1, 1e-4f);
    }
}

TEST(Model, ADamagedOrMissingModelPictureOrFontStopsTheLoadNamingTheFile) {
    const std::string cube = WithTestModels({}).at("models/cube.gltf");
    // Returns a copy of the good cube with the first match of one text replaced, so a case is
    // broken in a single place.
    auto changed = [&cube](const std::string& from, const std::string& to) {
        std::string text = cube;
        return text.replace(text.find(from), from.size(), to);
    };
    // A case writes a file with this text, then asks for the asset called named and expects cause
    // within the message. The two paths differ in the missing-asset case, where the file on disk
    // is a good one.
    const struct {
        std::string written, text, named, cause;
    } cases[] = {
        {"models/a.gltf", "{ \"asset\": ", "models/a.gltf", "models/a.gltf: not a model the game can read"},
        {"models/a.gltf", changed("\"count\": 36", "\"count\": 360"), "models/a.gltf",
         "past the end of its buffer"},
        {"models/a.gltf", changed("\"mesh\": 0", "\"mesh\": 7"), "models/a.gltf", "names mesh 7"},
        {"models/a.glb", "", "models/a.glb", "models/a.glb: not a model the game can read"},
        {"models/a.gltf", cube, "models/elsewhere.gltf", "models/elsewhere.gltf: no such asset"},
        {"sprites/a.png", "not a picture", "sprites/a.png", "sprites/a.png: not a picture the game can read"},
        {"fonts/a.ttf", "not a font", "fonts/a.ttf", "fonts/a.ttf: not a font the game can read"},
    };
    for (const auto& c : cases) {
        TestGame game(TestGame::Files{{c.written, c.text}});
        try {
            Resources::Load(c.named);
            // Reached only if Load did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.named << " loaded";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.cause), std::string::npos) << error.what();
        }
    }
}

TEST(Model, AFaultyModelNamedInASceneStopsItsLoad) {
    TestGame game(TestGame::Files{{"models/a.gltf", "[]"}});
    try {
        game.Build("- {name: Thing, components: {MeshRenderer: {model: models/a.gltf}}}");
        ADD_FAILURE() << "the scene loaded";
    } catch (const ContentError& error) {
        // The message opens with the place in the scene that names the model and goes on to the
        // model's own error, so both files can be found from it.
        EXPECT_TRUE(std::string(error.what()).starts_with("test.yaml:1:")) << error.what();
        EXPECT_NE(std::string(error.what()).find("models/a.gltf: "), std::string::npos) << error.what();
    }
}

TEST(Texture, APngReadsBackWithItsBottomRowFirst) {
    TestGame game;
    // Two columns, two rows: red and green at the bottom, blue and white on top.
    const Texture written(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128});
    std::filesystem::create_directories(game.Assets() / "sprites");
    ASSERT_TRUE(written.WritePng(game.Assets() / "sprites/square.png"));
    // The name is given without the extension here, and still has to find the .png.
    const auto read = Resources::Find<Texture>("sprites/square");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Pixels(), written.Pixels());
    EXPECT_EQ(read->Pixel(0, 0), (Color{1, 0, 0, 1}));
    // The second index counts rows upward, so row 1 is the top one and starts with blue.
    EXPECT_EQ(read->Pixel(0, 1), (Color{0, 0, 1, 1}));
    EXPECT_EQ(read->Pixel(5, 5), (Color{0, 0, 0, 0})) << "outside";
}
