/*
 * Small scenes are built from inline content and driven through TryToInteract, and the tests
 * compare what the interaction leaves behind. Reactions end up as strings in the shared Probe
 * journal: the component's own behaviour, wired calls such as Probe.Poke, and the event
 * subscribers that Listen adds. Reactions then drops the probes' lifecycle entries, so a test can
 * compare one exact sequence. The later tests use the same fixture to check how settings are read
 * from content, single-use and self-removing reactions, and how wired calls change the accepted
 * tools.
 */
#include "game/interaction/interactive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "interaction_content.h"

namespace {
using namespace InteractionContent;

/// An interactive thing with a reaction of its own, as a lever has.
class JournalInteractive : public Interactive {
public:
    // Declaring the base here is what lets the first test fetch this component with
    // GetComponent<Interactive>(), although the content names JournalInteractive.
    static void Describe(Type<JournalInteractive>& type) { type.Inherit<Interactive>(); }

protected:
    void InteractBehaviour(const InteractionData&) override { Probe::Journal().push_back("behaviour"); }
};

class InteractiveTest : public ::testing::Test {
protected:
    // Content finds component types by their registered name, so JournalInteractive has to be
    // registered next to the shared set before a scene can mention it.
    TestGame game{Files(), [](TypeRegistry& registry) {
                      Register(registry);
                      registry.Component<JournalInteractive>("JournalInteractive");
                  }};

    // The journal is reached through a static call and outlives the fixture, so entries from an
    // earlier test would otherwise show up in this one. SetUp runs after the game member is
    // constructed, so anything noted during that construction is dropped too.
    void SetUp() override { Probe::Journal().clear(); }

    /// The journal without the probes' own steps of life.
    static std::vector<std::string> Reactions() {
        std::vector<std::string> reactions;
        // Lifecycle entries are recognised by the text ".On" alone. "wired.Poke" passes, but a
        // probe label or note containing ".On" would vanish from the result as well.
        for (const auto& entry : Probe::Journal())
            if (entry.find(".On") == std::string::npos) reactions.push_back(entry);
        return reactions;
    }

    /// Notes every event of the interactive thing into the journal.
    static void Listen(Interactive& interactive, const Component& owner) {
        // The handlers below run long after this function has returned, so this must be a
        // reference to the shared journal; a copy would collect the entries in a local that is
        // gone. The interactive is captured by reference as well and has to outlive its
        // subscriptions.
        auto& journal = Probe::Journal();
        interactive.OnInteraction.Subscribe(owner, [&journal](const InteractionData& data) {
            journal.push_back(data.InteractionItem ? "data with item" : "data");
        });
        // Comparing addresses proves that the event passes the very component that was interacted
        // with, not some other one.
        interactive.OnInteractionWith.Subscribe(owner, [&journal, &interactive](Interactive& with) {
            journal.push_back(&with == &interactive ? "with this" : "with another");
        });
        interactive.OnInteractionNoData.Subscribe(owner, [&journal] { journal.push_back("no data"); });
    }
};
}  // namespace

// The journal is compared as a whole vector, so a missing, extra or swapped reaction fails the
// test. The order is the component's own behaviour, the calls wired in content, the event without
// data, the event with the component, the event with data, and last the hook on the item itself.
TEST_F(InteractiveTest, AnInteractionRunsItsReactionsInOrderThenSwitchesItselfOff) {
    SceneObject& pump = game.Build(R"(
- name: Pump
  components:
    JournalInteractive:
      disableAfterInteraction: true
      onInteraction: [{target: Pump, call: Probe.Poke}]
    Probe: {label: wired}
)");
    game.Frames(1);
    auto& interactive = *pump.GetComponent<Interactive>();
    Listen(interactive, *pump.GetComponent<Probe>());
    const auto key = Item("key");
    // This subscribes on the item instance, not on the pump, which is why the same key has to be
    // passed to both interactions below: a second key would have no subscriber and its silence
    // would prove nothing.
    key->OnInteractedWithItemEvent.Subscribe(*pump.GetComponent<Probe>(),
                                             [](ItemInstance&) { Probe::Journal().push_back("item"); });

    interactive.TryToInteract({.InteractionItem = key});
    EXPECT_EQ(Reactions(), (std::vector<std::string>{"behaviour", "wired.Poke", "no data", "with this",
                                                     "data with item", "item"}));
    EXPECT_FALSE(interactive.InteractionsEnabled());

    // Switched off, it neither reacts nor touches the item.
    Probe::Journal().clear();
    interactive.TryToInteract({.InteractionItem = key});
    game.Frames(1);
    EXPECT_TRUE(Reactions().empty());

    // Its own request withdrawn, it works again; with an empty hand no item hook runs.
    interactive.Enable();
    // An empty InteractionData has a null item, so the data handler writes "data" instead of "data
    // with item" and the list has five entries instead of six.
    interactive.TryToInteract({});
    EXPECT_EQ(Reactions(),
              (std::vector<std::string>{"behaviour", "wired.Poke", "no data", "with this", "data"}));
}

// There is one object for each interaction type, each giving the settings block that belongs to
// its type, so a value read from the wrong block or left at its default shows up in the
// comparisons below.
TEST_F(InteractiveTest, EachKindOfInteractionReadsItsSettings) {
    SceneObject& place = game.Build(R"(
- name: Lever
  components:
    Interactive: {interactionType: SingleClick}
- name: Pump
  components:
    Interactive:
      interactionType: MultipleFastClicks
      multipleFastClicksSettings: {valueRequired: 10, valueGainPerClick: 2.5, valueIdleDecreaseSpeed: 4}
- name: Crane
  components:
    Interactive: {interactionType: HoldToInteract, holdToInteractSettings: {mouseDeltaMultiplier: 0.2}}
- name: Net
  components:
    Interactive:
      interactionType: HoldBeforeInteract
      holdBeforeInteractSettings: {holdTime: 1.5}
      onInteraction: [{target: Net, call: Interactive.SetInteractionType, argument: 0}]
)");
    game.Frames(2);
    const auto& objects = World::Current().FindObjectsOfType<Interactive>();
    ASSERT_EQ(objects.size(), 4u);
    // Looks an object up by name, since nothing here relies on the order of the list. The null
    // result is cast because both returns of a lambda without a declared type must have the same
    // type.
    const auto get = [&](const char* name) {
        for (Interactive* interactive : objects)
            if (interactive->Object().Name() == name) return interactive;
        return static_cast<Interactive*>(nullptr);
    };
    EXPECT_EQ(get("Lever")->GetInteractionType(), InteractionType::SingleClick);
    EXPECT_EQ(get("Pump")->GetInteractionType(), InteractionType::MultipleFastClicks);
    EXPECT_EQ(get("Pump")->GetMultipleFastClicksSettings().valueRequired, 10.f);
    EXPECT_EQ(get("Pump")->GetMultipleFastClicksSettings().valueGainPerClick, 2.5f);
    EXPECT_EQ(get("Pump")->GetMultipleFastClicksSettings().valueIdleDecreaseSpeed, 4.f);
    EXPECT_EQ(get("Crane")->GetInteractionType(), InteractionType::HoldToInteract);
    // 0.2 has no exact binary form. The exact comparison holds as long as the content value is
    // rounded to the same float as the literal.
    EXPECT_EQ(get("Crane")->GetHoldToInteractSettings().mouseDeltaMultiplier, 0.2f);
    EXPECT_EQ(get("Net")->GetInteractionType(), InteractionType::HoldBeforeInteract);
    EXPECT_EQ(get("Net")->GetHoldBeforeInteractSettings().holdTime, 1.5f);

    // A wired call can turn the long press into a plain click.
    get("Net")->TryToInteract({});
    game.Frames(1);
    EXPECT_EQ(get("Net")->GetInteractionType(), InteractionType::SingleClick);
    (void)place;
}

TEST_F(InteractiveTest, AnUnknownKindOfInteractionIsAContentError) {
    // The bad name has to fail while the content is being built, instead of quietly leaving the
    // default type in place.
    EXPECT_THROW(game.Build("- {name: Pump, components: {Interactive: {interactionType: Spin}}}"),
                 std::exception);
}

// Of the four interactions before the first comparison, the empty hand and the net are ignored,
// the first key pokes the probe, and the second key finds the reaction used up. That leaves
// exactly one entry.
TEST_F(InteractiveTest, ASingleUseReactionWaitsForTheRightToolAndFiresOnce) {
    SceneObject& gate = game.Build(R"(
- name: Gate
  components:
    Interactive: {}
    Probe: {label: gate}
    OnInteractionEvent:
      interactive: Gate
      singleUse: true
      requiresSpecificTool: true
      specificTool: ItemConfigs/key.yaml
      onInteraction: [{target: Gate, call: Probe.Poke}]
)");
    game.Frames(1);
    auto& interactive = *gate.GetComponent<Interactive>();

    interactive.TryToInteract({});
    interactive.TryToInteract({.InteractionItem = Item("net")});
    EXPECT_TRUE(Reactions().empty()) << "an empty hand and a wrong tool do not use it up";

    interactive.TryToInteract({.InteractionItem = Item("key")});
    interactive.TryToInteract({.InteractionItem = Item("key")});
    EXPECT_EQ(Reactions(), std::vector<std::string>{"gate.Poke"});

    // Switched off and on again, it stays used.
    auto& reaction = *gate.GetComponent<OnInteractionEvent>();
    // Guards against re-enabling arming the reaction again: the used state must survive a switch
    // off and on, or the third key would add a second "gate.Poke".
    reaction.SetEnabled(false);
    reaction.SetEnabled(true);
    interactive.TryToInteract({.InteractionItem = Item("key")});
    EXPECT_EQ(Reactions(), std::vector<std::string>{"gate.Poke"});
}

TEST_F(InteractiveTest, AReactionCanRemoveItselfAfterItsFirstInteraction) {
    SceneObject& chest = game.Build(R"(
- name: Chest
  components:
    Interactive: {}
    Probe: {label: chest}
    OnInteractionEvent:
      interactive: Chest
      destroyComponentOnInteraction: true
      onInteraction: [{target: Chest, call: Probe.Poke}]
)");
    game.Frames(1);
    chest.GetComponent<Interactive>()->TryToInteract({});
    // The removal is looked for a frame later, not straight after the call. The Interactive stays
    // on the chest, so the second interaction still works but has no reaction left to run.
    game.Frames(1);
    EXPECT_EQ(chest.GetComponent<OnInteractionEvent>(), nullptr);
    chest.GetComponent<Interactive>()->TryToInteract({});
    EXPECT_EQ(Reactions(), std::vector<std::string>{"chest.Poke"});
}

TEST_F(InteractiveTest, RequiredTypesAreReplacedByWiredCalls) {
    SceneObject& door =
        game.Build("- {name: Door, components: {Interactive: {requiredItemTypes: [tools/key.yaml]}}}");
    auto& interactive = *door.GetComponent<Interactive>();
    EXPECT_TRUE(interactive.RequiresThisType(Tool("key").get()));
    EXPECT_FALSE(interactive.RequiresThisType(Tool("net").get()));

    // The new type takes the place of the whole list, so the key from the content is refused
    // afterwards. The second argument sets whether an item is needed at all.
    interactive.SetRequiredType(Tool("net"), true);
    EXPECT_TRUE(interactive.GetRequiresItemToInteract());
    EXPECT_FALSE(interactive.RequiresThisType(Tool("key").get()));
    EXPECT_TRUE(interactive.RequiresThisType(Tool("net").get()));

    // A null type empties the list instead of adding a null entry to it. That is why asking about
    // a null type also gives false.
    interactive.SetRequiredType(nullptr, true);
    EXPECT_TRUE(interactive.requiredItemTypes.empty());
    EXPECT_FALSE(interactive.RequiresThisType(nullptr));
}

// Each case starts from a gate that accepts the key and lets one interaction call the setter with
// arguments from content. Leaving itemType out acts like passing null, so neither tool is accepted
// although one is needed. SetRequiredTypes replaces the list and leaves the need for an item off.
TEST_F(InteractiveTest, ContentCanRewireTheToolsAThingAccepts) {
    struct Case {
        const char* call;
        const char* argument;
        bool needsTool;
        bool acceptsKey;
        bool acceptsNet;
    };
    for (const Case& c : {
             Case{"SetRequiredType", "{itemType: tools/net.yaml, setRequiresItemToInteract: true}", true,
                  false, true},
             Case{"SetRequiredType", "{setRequiresItemToInteract: true}", true, false, false},
             Case{"SetRequiredTypes", "{itemTypes: [tools/net.yaml, tools/key.yaml]}", false, true, true},
         }) {
        // The literal breaks off right after "Interactive." so that the case can supply the method
        // name and its argument; the last piece closes the call, the list and the line.
        SceneObject& gate = game.Build(std::string(R"(
- name: Gate
  components:
    Interactive:
      requiredItemTypes: [tools/key.yaml]
      onInteraction: [{target: Gate, call: Interactive.)") +
                                       c.call + ", argument: " + c.argument + "}]\n");
        auto& interactive = *gate.GetComponent<Interactive>();
        game.Frames(1);
        interactive.TryToInteract({});
        EXPECT_EQ(interactive.GetRequiresItemToInteract(), c.needsTool) << c.argument;
        EXPECT_EQ(interactive.RequiresThisType(Tool("key").get()), c.acceptsKey) << c.argument;
        EXPECT_EQ(interactive.RequiresThisType(Tool("net").get()), c.acceptsNet) << c.argument;
        // Every round builds another object named Gate and wires its call to that name, so the old
        // one has to be gone before the next is built.
        Destroy(gate);
        game.Frames(1);
    }
}
