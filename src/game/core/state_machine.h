#pragma once

#include <string>
#include <utility>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace Scripts::State_Machine {

/// One state of a state machine: started when it becomes current, ticked each frame while it is,
/// finished when it is left.
class State {
public:
    virtual ~State() = default;
    virtual void OnTick() {}
    virtual void OnStart() {}
    virtual void OnFinish() {}
    /// The state's text form for log lines: its type, unless it says more.
    virtual std::string Describe() const;
};

/// A component that runs one state at a time: it switches, ticks and announces its current state.
/// Its states are plain objects that the subclass owns.
class StateMachineContext : public Component {
public:
    Event<State*> OnStateChanged;
    bool debugStateChanges = false;  ///< Logs every request to change the state.
    std::string log;                 ///< Notes for whoever edits the content; nothing reads them.

    static void Describe(Type<StateMachineContext>& type);

    State* GetCurrentState() const { return _currentState; }
    /// Leaves the current state and starts this one; a request for the current state does nothing.
    void SetState(State* state);

protected:
    void OnFrame() override;
    virtual void OnUpdate() {}
    /// The state was set to none.
    virtual void OnStateNull();
    virtual void DoOnStateChanged(State* changedToState);
    virtual void DoOnStateFinished(State* finishedState);

private:
    State* _previousState = nullptr;
    State* _currentState = nullptr;
};

}  // namespace Scripts::State_Machine

/// A state that knows the context it works on.
template <typename TContext>
class State : public Scripts::State_Machine::State {
public:
    TContext Context;

    explicit State(TContext context) : Context(std::move(context)) {}
};
