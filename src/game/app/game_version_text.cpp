/*
 * Writes the application version on a label once, at the first frame, as "v." plus the version
 * string.
 */
#include "game/app/game_version_text.h"

#include "engine/scene/application.h"
#include "engine/ui/text.h"

void GameVersionText::Describe(Type<GameVersionText>& type) { type.Required("text", &GameVersionText::text); }

void GameVersionText::OnFirstFrame() {
    if (text) text->SetText("v." + Application::Version());
}
