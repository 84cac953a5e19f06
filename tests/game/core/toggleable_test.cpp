/*
 * Checks on/off switches whose state follows from requests that clients hold: one kind is on
 * unless someone disables it, the other off unless someone enables it. Recorded wraps either kind
 * and writes its events and its hook into one journal, so that a test can compare their exact
 * order. The fixture builds one switch of each kind and two probes that serve as clients. Switches
 * read off until their first frame, so most fixture tests call Settle before they look at
 * announcements.
 */
#include "game/core/toggleable.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/probe.h"
#include "support/test_game.h"

namespace {
using Steps = std::vector<std::string>;

std::string OnOff(bool state) { return state ? "on" : "off"; }

/// What a recorded switch heard, in order.
struct Journal {
    virtual ~Journal() = default;
    Steps journal;
    // Returns the entries and leaves the journal empty, so each expectation sees just what
    // happened since the previous Take.
    Steps Take() { return std::exchange(journal, {}); }
};

/// A switch of either kind that writes down its events and its hook, in the order they come.
template <typename Kind>
class Recorded : public Kind, public Journal {
public:
    // Subscribing in the constructor puts the journal ahead of any handler a test adds, and lets
    // it hear what a switch announces while it settles. The explicit this-> is needed because the
    // events come from a base that depends on the template parameter.
    Recorded() {
        this->OnToggledEvent.Subscribe(*this,
                                       [this](bool state) { journal.push_back("toggled " + OnOff(state)); });
        this->OnIsActiveUpdatedEvent.Subscribe(*this, [this] { journal.push_back("updated"); });
    }
    static void Describe(Type<Recorded>& type) { type.template Inherit<Kind>(); }

protected:
    void OnStateChanged(bool state) override { journal.push_back("hook " + OnOff(state)); }
};
using OnSwitch = Recorded<AToggleableEnabled>;
using OffSwitch = Recorded<AToggleableDisabled>;

void Register(TypeRegistry& registry) {
    Probe::Register(registry);
    registry.Component<OnSwitch>("OnSwitch");
    registry.Component<OffSwitch>("OffSwitch");
}

// One announcement is three steps in this order: the event with the state, the event without it,
// then the hook.
const Steps AnnouncedOn{"toggled on", "updated", "hook on"};
const Steps AnnouncedOff{"toggled off", "updated", "hook off"};

Steps operator+(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SwitchTest : public ::testing::Test {
protected:
    // Members initialize in declaration order: the game must exist before the scene is built, and
    // the scene before the references below look up its objects.
    TestGame game{{}, Register};
    SceneObject& scene = game.Build(R"(
- {name: On, components: {OnSwitch: {}}}
- {name: Off, components: {OffSwitch: {}}}
- {name: A, components: {Probe: {label: a}}}
- {name: B, components: {Probe: {label: b}}}
)");
    OnSwitch& on = *World::Current().Find("On")->GetComponent<OnSwitch>();
    OffSwitch& off = *World::Current().Find("Off")->GetComponent<OffSwitch>();
    Probe& a = *World::Current().Find("A")->GetComponent<Probe>();
    Probe& b = *World::Current().Find("B")->GetComponent<Probe>();

    /// Lets both switches settle and forgets what they announced doing so.
    void Settle() {
        game.Frames(1);
        on.Take();
        off.Take();
    }
};
}  // namespace

TEST(Switch, SettlesBeforeTheFirstFrameThenAsksItselfAsTheContentSays) {
    struct Case {
        std::string yaml;
        Steps announced;
        bool enabled;
    };
    // A switch first announces the default of its kind and then applies its start option as a
    // request. With disableOnStart the journal therefore holds six entries, on and then off,
    // instead of a single off.
    const std::vector<Case> cases = {
        {"OnSwitch: {}", AnnouncedOn, true},
        {"OnSwitch: {disableOnStart: true}", AnnouncedOn + AnnouncedOff, false},
        {"OffSwitch: {}", AnnouncedOff, false},
        {"OffSwitch: {enableOnStart: true}", AnnouncedOff + AnnouncedOn, true},
    };
    for (const auto& [yaml, announced, enabled] : cases) {
        // A new game for each case keeps the switches of earlier cases out of the scene.
        TestGame game({}, Register);
        SceneObject& object = game.Build("- {name: S, components: {" + yaml + "}}");
        auto* toggleable = object.GetComponent<AToggleable>();
        EXPECT_FALSE(toggleable->IsEnabled()) << yaml << ": off until it settles, whatever its kind";
        game.Frames(1);
        EXPECT_EQ(object.GetComponent<Journal>()->journal, announced) << yaml;
        EXPECT_EQ(toggleable->IsEnabled(), enabled) << yaml;
        EXPECT_NE(toggleable->IsDisabled(), enabled) << yaml;
    }
}

TEST_F(SwitchTest, EachClientHasOneRequestAndTheStateWaitsForEveryClient) {
    Settle();
    on.Disable(a);
    on.Disable(a);
    EXPECT_EQ(on.Take(), AnnouncedOff) << "a second request of the same client changes nothing";
    on.Enable(a);
    EXPECT_EQ(on.Take(), AnnouncedOn) << "one withdrawal undoes both requests";

    // Both clients hold the switch off, so a's withdrawal leaves b's request in force. The next
    // Enable(a) finds nothing to withdraw, and discarding b's request is what turns the switch on.
    on.Disable(a);
    on.Disable(b);
    on.Enable(a);
    EXPECT_TRUE(on.IsDisabled());
    EXPECT_EQ(on.Take(), AnnouncedOff) << "b still holds it off";
    on.Enable(a);
    on.DiscardClientRequests(b);
    EXPECT_TRUE(on.IsEnabled());
    EXPECT_EQ(on.Take(), AnnouncedOn);

    off.Enable(a);
    off.Enable(b);
    // The second Disable(a) must not count against b: if requests were merely counted, two
    // withdrawals would cancel both and the switch would go off here.
    off.Disable(a);
    off.Disable(a);
    EXPECT_EQ(off.Take(), AnnouncedOn) << "the off-by-default kind mirrors it";
    off.DiscardClientRequests(b);
    EXPECT_EQ(off.Take(), AnnouncedOff);
}

TEST_F(SwitchTest, ToggleFlipsOnlyTheCallersOwnRequest) {
    Settle();
    on.Disable(a);
    on.Take();
    // With no client given the switch acts for itself. It reads off, so it asks itself on, but it
    // holds no disable request of its own and a's request stays.
    on.Toggle();
    EXPECT_TRUE(on.IsDisabled()) << "asking itself on withdraws nothing while a holds it off";
    EXPECT_TRUE(on.Take().empty());

    // b has no request, so its toggle adds one although the switch is already off. a's toggle then
    // removes a's request, which leaves b alone holding it until b toggles again.
    on.Toggle(b);
    on.Toggle(a);
    EXPECT_TRUE(on.IsDisabled()) << "b's request now holds it off";
    on.Toggle(b);
    EXPECT_EQ(on.Take(), AnnouncedOn);

    // The switch asks itself on, a asks too, and the switch withdraws its own request. The state
    // changed once, so there is just one announcement.
    off.Toggle();
    off.Toggle(a);
    off.Toggle();
    EXPECT_TRUE(off.IsEnabled()) << "a's request keeps it on";
    EXPECT_EQ(off.Take(), AnnouncedOn);
}

TEST_F(SwitchTest, ForcedUpdatesAnnounceAlwaysAndPlainUpdatesOnlyChanges) {
    Settle();
    // The state is already on, so a plain update has no change to report, while the forced one
    // repeats the full announcement for the same state.
    on.UpdateState();
    EXPECT_TRUE(on.Take().empty());
    on.ForceUpdateState();
    EXPECT_EQ(on.Take(), AnnouncedOn);
}

TEST_F(SwitchTest, RequestsBeforeSettlingCountAgainstTheOffStateAndSurviveIt) {
    // An unsettled switch reads off. Enabling the off-by-default one is thus a change and is
    // announced at once, while disabling the other is stored silently.
    off.Enable(a);
    EXPECT_EQ(off.Take(), AnnouncedOn) << "on at once";
    on.Disable(a);
    EXPECT_TRUE(on.Take().empty()) << "it already reads off";
    // Settling announces the current state even where it did not change: a's disable request keeps
    // the first switch off, and the second repeats the on it has already announced.
    game.Frames(1);
    EXPECT_EQ(on.Take(), AnnouncedOff);
    EXPECT_EQ(off.Take(), AnnouncedOn);
}

TEST_F(SwitchTest, TheHookHearsTheStateThatHandlersLeaveBehind) {
    Settle();
    // This handler reenters the switch: during the announcement of off it withdraws the request
    // that caused it.
    on.OnToggledEvent.Subscribe(a, [&](bool state) {
        if (!state) on.Enable(a);
    });
    on.Disable(a);
    EXPECT_TRUE(on.IsEnabled());
    // The inner change runs to its end first: toggled on, updated, hook on. The outer announcement
    // then resumes with its own updated, and its hook gets the state as it is now, on, not the off
    // it began with.
    EXPECT_EQ(on.Take(), (Steps{"toggled off", "toggled on", "updated", "hook on", "updated", "hook on"}));
}

TEST_F(SwitchTest, NothingButRequestsChangesTheState) {
    Settle();
    on.Disable(a);
    on.Take();
    // The cast selects the SetEnabled of Component, which acts on the component itself and not on
    // any client's request.
    static_cast<Component&>(on).SetEnabled(false);
    static_cast<Component&>(on).SetEnabled(true);
    on.Object().SetActive(false);
    on.Object().SetActive(true);
    EXPECT_TRUE(on.IsDisabled());
    EXPECT_TRUE(on.Take().empty());
}

TEST_F(SwitchTest, ADestroyedClientStaysListedAndALaterComponentIsAnotherClient) {
    Settle();
    on.Disable(a);
    // The reference a must not be used once the object is gone, which is why the rest of the test
    // works with other probes.
    Destroy(a.Object());
    game.Frames(1);
    // A new probe may be given the memory of the destroyed one. If clients were told apart by
    // address alone, Enable(later) could then withdraw the old request; several rounds make such
    // reuse more likely.
    for (int i = 0; i < 4; ++i) {
        Probe& later = World::Current().CreateObject("Later").AddComponent<Probe>();
        on.Enable(later);
        Destroy(later.Object());
        game.Frames(1);
    }
    EXPECT_TRUE(on.IsDisabled()) << "no later component withdraws the destroyed client's request";

    LogCapture log;
    on.DebugClients();
    EXPECT_EQ(log.At(LogLevel::Info),
              (Steps{"--- On (OnSwitch) has 1 Disable Clients:", "A (Probe) (destroyed)", "---"}));
}

TEST_F(SwitchTest, TheDebugListingNamesTheLiveClientsInOrder) {
    LogCapture log;
    on.DebugClients();
    EXPECT_EQ(log.At(LogLevel::Info), (Steps{"--- On (OnSwitch) has 0 Disable Clients:", "---"}));
    log.Clear();
    // b asks twice but is listed once, in the place of its first request, ahead of a.
    on.Disable(b);
    on.Disable(a);
    on.Disable(b);
    on.DebugClients();
    EXPECT_EQ(log.At(LogLevel::Info),
              (Steps{"--- On (OnSwitch) has 2 Disable Clients:", "B (Probe)", "A (Probe)", "---"}));
}

TEST(Switch, WiredEventsReachItsOperations) {
    // The content below uses the switch classes themselves, not the recorded ones, so only the
    // probe has to be registered here.
    TestGame game({}, Probe::Register);
    game.Build(R"(
- name: Button
  components:
    Probe:
      onPoke:
        - {target: Pause, call: AToggleable.Toggle}
        - {target: Cursor, call: AToggleableDisabled.SetEnabled, argument: true}
        - {target: Pause, call: AToggleableEnabled.DebugClients}
        - {target: Sign, call: ToggleableGameObject.Toggle}
- {name: Pause, components: {AToggleableEnabled: {}}}
- {name: Cursor, components: {AToggleableDisabled: {}}}
- {name: Sign, components: {ToggleableGameObject: {}}}
)");
    // Pause has to settle to on first, so that the wired Toggle turns it off.
    game.Frames(1);
    LogCapture log;
    World::Current().Find("Button")->GetComponent<Probe>()->onPoke.Invoke();
    EXPECT_TRUE(World::Current().Find("Pause")->GetComponent<AToggleable>()->IsDisabled());
    EXPECT_TRUE(World::Current().Find("Cursor")->GetComponent<AToggleable>()->IsEnabled());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Pause (AToggleableEnabled)"));
    EXPECT_FALSE(World::Current().Find("Sign")->ActiveSelf());
}

TEST(ToggleableGameObject, FlipsItsOwnFlagWhateverItsParentsAre) {
    TestGame game;
    SceneObject& parent = game.Build(R"(
- name: Parent
  active: false
  children:
    - {name: Child, components: {ToggleableGameObject: {}}}
)");
    SceneObject& child = parent.GetTransform().Find("Child")->Object();
    auto& toggle = *child.GetComponent<ToggleableGameObject>();
    // The inactive parent does not matter to the toggle, which goes by the child's own flag: on,
    // off, on. ActiveInHierarchy stays false throughout because the parent is off.
    toggle.Toggle();
    EXPECT_FALSE(child.ActiveSelf());
    toggle.Toggle();
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}
