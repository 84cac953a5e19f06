#pragma once

/// A positive number from an environment variable, or `fallback` when it is unset, empty or not a
/// positive number: for the long tests that an emulator shortens.
double PositiveNumberFromEnvironment(const char* name, double fallback);
