#pragma once

#include "game/core/config_assets.h"

/// A kind of tool, such as a key or a net: items count as some of them and interactive things ask for
/// them. Tags are told apart by the asset itself.
class InteractionItemType : public ScriptableType {};
