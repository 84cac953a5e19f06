#pragma once

#include "game/core/config_assets.h"

namespace Scripts::Inventory {
/// A way of carrying an object, such as in both arms or in one hand; it chooses who handles the
/// object while it is held. Tags are told apart by the asset itself.
class ItemHandleType : public ScriptableType {};
}  // namespace Scripts::Inventory
