/*
 * Reads the switch from the environment: unset or "0" means GL is there.
 */
#include "support/without_gl.h"

#include <cstdlib>
#include <string_view>

bool WithoutGl() {
    const char* setting = std::getenv("STILLWATER_NO_GL");
    return setting && std::string_view(setting) != "" && std::string_view(setting) != "0";
}
