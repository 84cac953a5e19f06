#pragma once

#include <cstddef>
#include <map>
#include <string>

/// How many there are of each thing that must neither pile up nor go missing over reloads and
/// restarts: the lasting single instances, the localized views, and the subscribers of the
/// process-wide events.
std::map<std::string, std::size_t> Census();
