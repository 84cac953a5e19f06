#include "engine/base/process_state.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void ProcessState::AtShutdown(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ProcessState::Shutdown() {
    // A reset may touch other statics, which may register again: drain until empty.
    while (!Resets().empty()) {
        auto resets = std::move(Resets());
        Resets().clear();
        for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
    }
}
