/*
 * Writes one scene object as YAML, with a line break at both ends so that it can be joined to
 * other entries.
 */
#include "support/floor.h"

std::string FloorYaml(int side) {
    const std::string size = std::to_string(side);
    return "\n- name: Floor\n  position: [0, -0.5, 0]\n  components:\n    BoxCollider: {size: [" + size +
           ", 1, " + size + "]}\n";
}
