/*
 * Runs the switching and ticking of a state machine and names states for its log. SetState
 * finishes the old state, makes the new one current, starts it and then announces it, first to the
 * subclass and then to subscribers. States are held as plain pointers, so a state must outlive its
 * time as the current one.
 */
#include "game/core/state_machine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/base/log.h"

namespace Scripts::State_Machine {

namespace {
std::string TypeNameOf(const State& state) {
    const char* mangled = typeid(state).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free rather than
    // delete.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}
}  // namespace

std::string State::Describe() const { return TypeNameOf(*this); }

void StateMachineContext::Describe(Type<StateMachineContext>& type) {
    type.Field("debugStateChanges", &StateMachineContext::debugStateChanges)
        .Field("log", &StateMachineContext::log);
}

void StateMachineContext::SetState(State* state) {
    if (debugStateChanges) {
        if (state)
            Log::Info("State change request: {} | {}", TypeNameOf(*state), state->Describe());
        else
            Log::Info("NULL STATE");
    }
    // Covers none as well: asking for none while no state is set returns here and never reaches
    // OnStateNull.
    if (state == _currentState) return;

    _previousState = _currentState;
    if (_previousState) {
        // Runs before _currentState changes, so both finishing calls still see the old state as
        // the current one.
        _previousState->OnFinish();
        DoOnStateFinished(_previousState);
    }
    _currentState = state;
    // By now the old state has finished and the machine is idle; subscribers of OnStateChanged are
    // not told.
    if (!state) {
        OnStateNull();
        return;
    }
    state->OnStart();
    DoOnStateChanged(_currentState);
    OnStateChanged.Raise(_currentState);
}

void StateMachineContext::OnFrame() {
    // The tick may switch states, in which case OnUpdate already sees the new one.
    if (_currentState) _currentState->OnTick();
    OnUpdate();
}

void StateMachineContext::OnStateNull() { Log::Error("Tried Setting State to NULL!"); }

void StateMachineContext::DoOnStateChanged(State*) {}

void StateMachineContext::DoOnStateFinished(State*) {}

}  // namespace Scripts::State_Machine
