/*
 * Accepts a variable only when its whole text is a number above zero: "0.5" counts, while "5s",
 * "0" and "-1" give the fallback.
 */
#include "support/environment.h"

#include <cstdlib>

double PositiveNumberFromEnvironment(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return *end == '\0' && value > 0 ? value : fallback;
}
