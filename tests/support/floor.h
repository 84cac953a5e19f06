#pragma once

#include <string>

/// Scene text for a flat floor named "Floor": a box `side` metres square and one deep, its top at y = 0.
std::string FloorYaml(int side);
