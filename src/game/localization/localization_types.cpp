/*
 * Enters the localization types in the registry, each under a string equal to its class name.
 */
#include "game/localization/localization_types.h"

#include "engine/scene/type.h"
#include "game/localization/font_localization.h"
#include "game/localization/language_buttons.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localization_web_loader.h"
#include "game/localization/localized_views.h"

// The string and the template argument are separate, so renaming a class leaves its registered
// name as it was until the string is changed too.
void RegisterLocalizationTypes(TypeRegistry& registry) {
    registry.Component<LocalizationManagerMediator>("LocalizationManagerMediator");
    registry.Component<LocalizationWebToLocalLoader>("LocalizationWebToLocalLoader");
    registry.Component<TextLocalization>("TextLocalization");
    registry.Component<DesktopControlsInfoTextElement>("DesktopControlsInfoTextElement");
    registry.Component<ImageLocalization>("ImageLocalization");
    registry.Component<LocalizeTextFont>("LocalizeTextFont");
    // Goes in through Asset, where the other types here go in through Component.
    registry.Asset<FontLocalizationPreset>("FontLocalizationPreset");
    registry.Component<LanguageButton>("LanguageButton");
    registry.Component<LanguageIndicator>("LanguageIndicator");
}
