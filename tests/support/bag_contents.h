#pragma once

#include <string>
#include <vector>

class InventoryModel;

/// What an inventory holds, slot by slot, as names and counts ("Tin can x1"), empty slots as "".
std::vector<std::string> SlotContents(const InventoryModel& model);

/// What the player's bag holds, slot by slot, as names and counts ("Tin can x1"), empty slots as "".
std::vector<std::string> BagContents();
