#pragma once

#include <string>
#include <vector>

/// What the player's bag holds, slot by slot, as names and counts ("Tin can x1"), empty slots as "".
std::vector<std::string> BagContents();
