#pragma once

#include <memory>

#include "game/core/probabilities.h"
#include "game/inventory/item_config.h"

/// A table of item definitions, told apart by the definition itself: what a cast catches or a spawner
/// places.
class ItemsProbabilities : public BaseProbabilities<std::shared_ptr<ItemConfig>> {};
