/*
 * Loads small value and tag assets from in-memory YAML and checks what the game reads from them.
 * Every test makes its own TestGame from the shared Content table, then looks assets up by path.
 * The tag tests also pass Register, because the Tag type is declared here and content could not
 * name it otherwise. Value assets are checked for sharing and change events, tags for naming and
 * identity.
 */
#include "game/core/config_assets.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/scene/application.h"
#include "support/test_game.h"

namespace {
/// A kind of tag, as the game's tag kinds are.
class Tag : public ScriptableType {};

void Register(TypeRegistry& registry) { registry.Asset<Tag>("Tag"); }

// Keys carry the .yaml ending, look-ups leave it out. The tags cover four cases: no name, a given
// name, automatic naming switched off, and a second asset repeating the name Net.
const TestGame::Files Content = {
    {"config/size.yaml", "IntContainer: {value: 9}\n"},
    {"config/speed.yaml", "FloatContainer: {value: 1.5}\n"},
    {"config/wave.yaml", "AnimationNameContainer: {animationName: Wave}\n"},
    {"tags/rod.yaml", "Tag: {}\n"},
    {"tags/net.yaml", "Tag: {typeName: Net}\n"},
    {"tags/hook.yaml", "Tag: {disableAutoName: true}\n"},
    {"tags/other_net.yaml", "Tag: {typeName: Net}\n"},
};
}  // namespace

TEST(ValueContainer, EverySetIsAnnouncedWithTheValueThenWithout) {
    TestGame game(Content);
    auto size = Resources::Find<IntContainer>("config/size");
    EXPECT_EQ(size->GetValue(), 9);
    size->SetValue(4);
    EXPECT_EQ(Resources::Find<IntContainer>("config/size")->GetValue(), 4) << "one value for every holder";

    Lifetime listener;
    std::vector<std::string> heard;
    auto speed = Resources::Find<FloatContainer>("config/speed");
    speed->OnValueChanged.Subscribe(listener, [&](float v) { heard.push_back(fmt::format("value {}", v)); });
    speed->OnValueChangedNoData.Subscribe(listener, [&] { heard.push_back("changed"); });
    speed->SetValue(1.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"value 1.5", "changed"})) << "the same value is news too";
}

TEST(AnimationNameContainer, ReadsItsName) {
    TestGame game(Content);
    EXPECT_EQ(Resources::Find<AnimationNameContainer>("config/wave")->GetAnimationName(), "Wave");
}

TEST(ScriptableType, InTheEditorAnUnnamedTagTakesItsFilesName) {
    struct Case {
        std::string tag;
        std::string inEditor;
        std::string inGame;
    };
    const std::vector<Case> cases = {
        {"tags/rod", "rod", ""}, {"tags/net", "Net", "Net"}, {"tags/hook", "", ""}};
    // The passes need separate games, with the flag set before a tag is first looked up. Ending on
    // false also leaves the flag off after the test.
    for (bool editor : {true, false}) {
        TestGame game(Content, Register);
        Application::SetInEditor(editor);
        for (const auto& [tag, inEditor, inGame] : cases)
            EXPECT_EQ(Resources::Find<Tag>(tag)->GetTypeName(), editor ? inEditor : inGame) << tag << editor;
    }
}

TEST(ScriptableType, TagsAreToldApartByTheAssetNotTheName) {
    TestGame game(Content, Register);
    auto net = Resources::Find<Tag>("tags/net");
    auto otherNet = Resources::Find<Tag>("tags/other_net");
    EXPECT_EQ(net->GetTypeName(), otherNet->GetTypeName());
    // Both assets read Net, so code that compares type names would mix them up; comparing what
    // Find returns does not.
    EXPECT_NE(net, otherNet);
    EXPECT_EQ(net, Resources::Find<Tag>("tags/net"));
}
