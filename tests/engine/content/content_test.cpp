/*
 * Loads objects, templates and assets from in-memory YAML and checks what comes out, or which
 * error does. Content holds the template and asset files, while scene text goes to game.Build.
 * Probe components write calls to a shared journal, which tests clear after a build so that they
 * compare just what one action added. Holder has a field for a template, an asset and another
 * object, which covers three ways for content to refer to something else.
 */
#include <gtest/gtest.h>

#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/content/yaml_reader.h"
#include "engine/scene/world.h"
#include "support/probe.h"
#include "support/test_game.h"

namespace {
/// A configuration asset for the tests.
class Tuning : public Asset {
public:
    float speed = 1;
    std::shared_ptr<Tuning> fallback;
    static void Describe(Type<Tuning>& type) {
        type.Field("speed", &Tuning::speed).Field("fallback", &Tuning::fallback);
    }
};

/// Holds a template and an asset, as content sets them.
class Holder : public Component {
public:
    Template<Probe> probe;
    std::shared_ptr<Tuning> tuning;
    // Marked as required below, so YAML that sets up a Holder without it fails to load.
    Ref<Probe> needed;
    static void Describe(Type<Holder>& type) {
        type.Field("probe", &Holder::probe)
            .Field("tuning", &Holder::tuning)
            .Required("needed", &Holder::needed);
    }
};

void Register(TypeRegistry& registry) {
    Probe::Register(registry);
    registry.Asset<Tuning>("Tuning");
    registry.Component<Holder>("Holder");
}

// The variant builds on the probe template and changes just its label. The two tunings name each
// other, so loading one leads back to itself.
const TestGame::Files Content = {
    {"templates/probe.yaml", R"(
name: Probe
components:
  Probe: {label: from template, count: 2, other: Inner}
children:
  - name: Inner
    components:
      Probe: {label: inner}
)"},
    {"templates/variant.yaml", R"(
template: templates/probe.yaml
components:
  Probe: {label: variant}
)"},
    {"tuning/slow.yaml", "Tuning: {speed: 0.5, fallback: tuning/fast.yaml}\n"},
    {"tuning/fast.yaml", "Tuning: {speed: 2, fallback: tuning/slow.yaml}\n"},
};

class ContentTest : public ::testing::Test {
protected:
    TestGame game{Content, Register};
};
}  // namespace

TEST_F(ContentTest, TemplatesNestWithOverridesAndReferencesResolveWhereWritten) {
    SceneObject& root = game.Build(R"(
- name: Copy
  template: templates/variant.yaml
  components:
    Probe: {count: 5}
  children:
    - name: Inner
      components:
        Probe: {other: /Copy}
)");
    // Three layers meet here: the count of 5 comes from the scene, the label from the variant, and
    // the link to Inner from the base template, where it finds the child of this copy.
    Probe* probe = root.GetComponent<Probe>();
    EXPECT_EQ(probe->label, "variant");
    EXPECT_EQ(probe->count, 5);
    Probe* inner = root.GetTransform().Find("Inner")->Object().GetComponent<Probe>();
    EXPECT_EQ(probe->other, inner);
    // The leading slash looks from the root of the scene, so a child can name the object above it.
    EXPECT_EQ(inner->other, probe);
    EXPECT_EQ(inner->label, "inner");
}

TEST_F(ContentTest, AssetsLoadOnceAndMayNameEachOther) {
    auto slow = Resources::Find<Tuning>("tuning/slow");
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->speed, 0.5f);
    // Following the loop returns the very same object, so a tuning must be known to the loader
    // before its fallback is resolved.
    EXPECT_EQ(slow->fallback->fallback, slow);
    EXPECT_EQ(Resources::FindAll<Tuning>("tuning").size(), 2u);
}

TEST_F(ContentTest, ACopyOfATemplateIsWholeInsideTheCall) {
    Probe::Journal().clear();
    SceneObject& holder = game.Build(R"(
- name: Holder
  components:
    Holder: {probe: templates/probe.yaml, tuning: tuning/fast.yaml, needed: Holder/Target}
  children:
    - {name: Target, components: {Probe: {label: target}}}
)");
    // Building the scene creates the target's probe, which writes to the journal too; those
    // entries are dropped so that the copy's stand alone.
    Probe::Journal().clear();
    Probe* copy = Instantiate(holder.GetComponent<Holder>()->probe, {.position = Vector3(1, 2, 3)});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(1, 2, 3));
    // No frame has run, so creating and enabling happen inside Instantiate. The whole copy is
    // created, parent first, before a part of it is enabled.
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"from template.OnCreate", "inner.OnCreate",
                                                          "from template.OnEnable", "inner.OnEnable"}));
}

TEST_F(ContentTest, EventListsPassAConstantOrTheEventsOwnArgument) {
    SceneObject& root = game.Build(R"(
- name: Source
  components:
    Probe:
      label: source
      onPoke:
        - {target: Target, call: Probe.Add, argument: 3}
        - {target: Target, call: SceneObject.SetActive, argument: false}
      onCount:
        - {target: Target, call: Probe.Add}
- name: Target
  components:
    Probe: {label: target}
)");
    Probe::Journal().clear();
    Probe* source = root.GetComponent<Probe>();
    // The entry for this event has no argument in the YAML, so the 7 is passed on; the poke's
    // entry carries its own 3.
    source->onCount.Invoke(7);
    source->onPoke.Invoke();
    EXPECT_EQ(Probe::Journal(),
              (std::vector<std::string>{"target.Add 7", "target.Add 3", "target.OnDisable"}));
}

TEST_F(ContentTest, EveryKindOfContentErrorNamesFileLineAndCause) {
    // Line numbers count from 1. The last case compares no more than file and line, leaving the
    // wording open.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"- {name: A, components: {Nope: {}}}", "test.yaml:1: unknown type 'Nope'"},
        {"- name: A\n  components:\n    Probe: {labell: x}", "test.yaml:3: Probe has no field 'labell'"},
        {"- name: A\n  components:\n    Probe:\n      onPoke: [{target: A, call: Probe.Jump}]",
         "test.yaml:4: Probe has no operation 'Jump'"},
        {"- name: A\n  components:\n    Probe: {other: Missing}", "test.yaml:3: no object 'Missing'"},
        {"- name: A\n  components:\n    Holder: {}", "test.yaml:3: Holder requires 'needed'"},
        {"- name: A\n  components:\n    Probe: {count: 11}", "test.yaml:3: 11 is out of range"},
        {"- name: A\n  components:\n    Probe: {count: many}", "test.yaml:3: expected a whole number"},
        {"- name: A\n  components:\n    Holder: {tuning: tuning/none.yaml, needed: A}",
         "test.yaml:3: tuning/none.yaml: no such asset"},
        {"- name: A\n  colour: red", "test.yaml:2: an object has no 'colour'"},
        {"- name: A\n  components: {Probe: {label: [1, 2}", "test.yaml:2:"},
    };
    for (const auto& [yaml, expected] : cases) {
        try {
            game.Build(yaml);
            ADD_FAILURE() << "no error for: " << yaml;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos)
                << error.what() << "\n  expected: " << expected;
        }
        EXPECT_EQ(World::Current().Find("A"), nullptr) << "half-built objects are taken back";
        // Gives removals from the failed build a frame to finish before the next case uses the
        // name A again.
        game.Frames(1);
    }
}
