/*
 * Drives a ToggleIfParameter through a subclass whose condition is a plain flag and checks which
 * scene objects end up active. Build creates three target objects and the toggle; a test then sets
 * the flag, calls UpdateState and reads the objects by name. The flag alone changes nothing until
 * an update is called.
 */
#include "game/core/toggle_if_parameter.h"

#include <gtest/gtest.h>

#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
/// A condition that the test sets by hand.
class ToggleIfFlag : public ToggleIfParameter {
public:
    bool flag = false;
    static void Describe(Type<ToggleIfFlag>& type) { type.Inherit<ToggleIfParameter>(); }
    bool ParameterIsTrue() const override { return flag; }
};

void Register(TypeRegistry& registry) { registry.Component<ToggleIfFlag>("ToggleIfFlag"); }

bool Active(const char* name) { return World::Current().Find(name)->ActiveSelf(); }

class ToggleIfParameterTest : public ::testing::Test {
protected:
    ToggleIfFlag& Build(bool reverse, bool disableInEditor = false) {
        // Shown A and Hidden start active and Shown B inactive, so each list has to be written,
        // not just left as it was. The ~ entries are null references inside the lists.
        game.Build(R"(
- {name: Shown A}
- {name: Shown B, active: false}
- {name: Hidden}
- name: Toggle
  components:
    ToggleIfFlag: {toggleOn: [Shown A, ~, Shown B], toggleOff: [~, Hidden], reverseToggles: )" +
                   std::string(reverse ? "true" : "false") +
                   ", disableInEditor: " + (disableInEditor ? "true" : "false") + "}\n");
        return *World::Current().Find("Toggle")->GetComponent<ToggleIfFlag>();
    }
    TestGame game{{}, Register};
};
}  // namespace

TEST_F(ToggleIfParameterTest, ShowsOneListAndHidesTheOtherSkippingEmptyEntries) {
    struct Case {
        bool flag, reverse, onListActive;
    };
    for (auto [flag, reverse, onListActive] :
         {Case{true, false, true}, {false, false, false}, {true, true, false}, {false, true, true}}) {
        ToggleIfFlag& toggle = Build(reverse);
        toggle.flag = flag;
        toggle.UpdateState();
        EXPECT_EQ(Active("Shown A"), onListActive) << flag << reverse;
        EXPECT_EQ(Active("Shown B"), onListActive) << flag << reverse;
        EXPECT_EQ(Active("Hidden"), !onListActive) << flag << reverse;
        // Build adds to the open scene, so without this the next case would find objects of the
        // same names left by the last one.
        World::Current().DestroyOpenScene();
    }
}

TEST_F(ToggleIfParameterTest, CanStayStillInTheEditorOnly) {
    ToggleIfFlag& toggle = Build(false, true);
    toggle.flag = false;
    Application::SetInEditor(true);
    toggle.UpdateState();
    EXPECT_TRUE(Active("Shown A")) << "left alone in the editor";
    toggle.UpdateToggledObjects();
    EXPECT_FALSE(Active("Shown A")) << "a direct update still toggles";
    Application::SetInEditor(false);
    // The same component obeys again outside the editor: a true flag shows the first list and
    // hides the second.
    toggle.flag = true;
    toggle.UpdateState();
    EXPECT_TRUE(Active("Shown B"));
    EXPECT_FALSE(Active("Hidden"));
}
