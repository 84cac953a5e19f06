#pragma once

#include <functional>

/// Runs the check in a forked copy of the test process, where it may change what the process is
/// (its user, its mounts) without touching the test. Returns the child's exit status: 0 when the check
/// passed, 1 when it failed (its failures are printed by the child), whatever the check passed to
/// `_exit` itself, and -1 when a signal ended it.
int StatusOfChild(const std::function<void()>& check);
