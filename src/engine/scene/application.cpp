/*
 * Holds the editor flag and the quit request in one process-wide state; Quit merely records the
 * request, which the frame loop reads between frames.
 */
#include "engine/scene/application.h"

#include "engine/base/process_state.h"

Application::State& Application::Current() {
    static Static<State> state;
    return *state;
}

bool Application::InEditor() { return Current().inEditor; }
void Application::SetInEditor(bool inEditor) { Current().inEditor = inEditor; }
std::string Application::Version() { return STILLWATER_VERSION; }
void Application::Quit() { Current().quitRequested = true; }
bool Application::QuitRequested() { return Current().quitRequested; }
