/*
 * Checks the order in which a state machine calls its states, its own hooks and its event. States
 * and machine write into one journal owned by the machine, and each test takes that journal after
 * a step and compares it as a whole. Comparing whole sequences catches a call that is missing,
 * extra or out of order. Log output is captured separately for the error and debug messages.
 */
#include "game/core/state_machine.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace Machines {
using Steps = std::vector<std::string>;
using AnyState = Scripts::State_Machine::State;
// Declared ahead because Step names the machine as its context type, while the machine holds Steps
// by value and needs them complete.
class Machine;

/// A state that writes each of its steps into its machine's journal.
class Step : public State<Machine*> {
public:
    // The machine pointer goes to the base class, from where Note reaches it as Context.
    Step(Machine* machine, std::string name) : State(machine), _name(std::move(name)) {}
    void OnStart() override { Note("OnStart"); }
    void OnTick() override { Note("OnTick"); }
    void OnFinish() override { Note("OnFinish"); }
    std::string Describe() const override { return "step " + _name; }
    const std::string& Name() const { return _name; }

private:
    // Defined after Machine, since its body uses the journal and needs the complete type.
    void Note(const std::string& step);
    std::string _name;
};

/// A state machine with two states that writes down its hooks and its event.
class Machine : public Scripts::State_Machine::StateMachineContext {
public:
    Steps journal;
    Step walking{this, "walking"};
    Step swimming{this, "swimming"};

    Machine() {
        // The event writes its own line, so the tests can tell it from the DoOnStateChanged hook
        // and see that it comes last.
        OnStateChanged.Subscribe(*this, [this](AnyState* s) { journal.push_back("event " + NameOf(s)); });
    }
    static void Describe(Type<Machine>& type) { type.Inherit<StateMachineContext>(); }
    // Hands over the journal and leaves an empty one, so each check sees only what happened since
    // the previous one.
    Steps Take() { return std::exchange(journal, {}); }

protected:
    void OnUpdate() override { journal.push_back("OnUpdate"); }
    void DoOnStateChanged(AnyState* s) override { journal.push_back("changed " + NameOf(s)); }
    void DoOnStateFinished(AnyState* s) override { journal.push_back("finished " + NameOf(s)); }

private:
    // The cast holds because these tests only set Steps. A null state must not get here, as the
    // name is read without a check.
    static std::string NameOf(AnyState* s) { return static_cast<Step*>(s)->Name(); }
};

void Step::Note(const std::string& step) { Context->journal.push_back(_name + "." + step); }

void Register(TypeRegistry& registry) { registry.Component<Machine>("Machine"); }

class StateMachineTest : public ::testing::Test {
protected:
    TestGame game{{}, Register};
    // The game is declared first, so Machine is registered by the time the scene text names it.
    Machine& machine =
        *game.Build("- {name: M, components: {Machine: {debugStateChanges: true}}}").GetComponent<Machine>();
    LogCapture log;
};
}  // namespace Machines

using namespace Machines;

TEST_F(StateMachineTest, ChangesFinishTheOldStateBeforeStartingTheNewOne) {
    machine.SetState(&machine.walking);
    // The state starts before the machine's hook runs, and the event follows both.
    EXPECT_EQ(machine.Take(), (Steps{"walking.OnStart", "changed walking", "event walking"}));
    machine.SetState(&machine.walking);
    EXPECT_TRUE(machine.Take().empty()) << "the current state again changes nothing";
    machine.SetState(&machine.swimming);
    EXPECT_EQ(machine.Take(), (Steps{"walking.OnFinish", "finished walking", "swimming.OnStart",
                                     "changed swimming", "event swimming"}));
    EXPECT_EQ(machine.GetCurrentState(), &machine.swimming);
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
}

TEST_F(StateMachineTest, NoStateFinishesTheCurrentOneWithAnErrorAndNoEvent) {
    machine.SetState(&machine.walking);
    // Drops the lines from entering the state, so that only those from leaving it are compared.
    machine.Take();
    machine.SetState(nullptr);
    // Leaving for no state still finishes the old one, but there is no "changed" or "event" line
    // because nothing starts.
    EXPECT_EQ(machine.Take(), (Steps{"walking.OnFinish", "finished walking"}));
    EXPECT_EQ(machine.GetCurrentState(), nullptr);
    EXPECT_EQ(log.At(LogLevel::Error), (Steps{"Tried Setting State to NULL!"}));
    machine.SetState(nullptr);
    EXPECT_EQ(log.At(LogLevel::Error).size(), 1u) << "none again changes nothing";
}

TEST_F(StateMachineTest, EveryRequestIsLoggedWhenAsked) {
    machine.SetState(&machine.walking);
    machine.SetState(&machine.walking);
    machine.SetState(nullptr);
    // Requests are logged before it is known whether they change anything, so the second request
    // for walking appears as well.
    EXPECT_EQ(log.At(LogLevel::Info),
              (Steps{"State change request: Machines::Step | step walking",
                     "State change request: Machines::Step | step walking", "NULL STATE"}));
    log.Clear();
    machine.debugStateChanges = false;
    machine.SetState(&machine.swimming);
    EXPECT_TRUE(log.At(LogLevel::Info).empty());
}

TEST_F(StateMachineTest, EachFrameTicksTheCurrentStateThenTheMachine) {
    game.Frames(1);
    // Without a state the machine's own update still runs each frame.
    EXPECT_EQ(machine.Take(), (Steps{"OnUpdate"}));
    machine.SetState(&machine.walking);
    machine.Take();
    game.Frames(1);
    EXPECT_EQ(machine.Take(), (Steps{"walking.OnTick", "OnUpdate"}));
}
