#include "game/game_types.h"

#include "game/app/app_types.h"

void RegisterGameTypes(TypeRegistry& registry) { RegisterAppTypes(registry); }
