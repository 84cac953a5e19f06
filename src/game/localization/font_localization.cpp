/*
 * Chooses a font for a label by language, from the label's own list or from a shared preset, and
 * applies it with an optional size range. An enabled label follows the language event, and a
 * disabled one catches up when it is enabled again.
 */
#include "game/localization/font_localization.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/localization/localization_manager.h"

void LocalizedFontData::Describe(Type<LocalizedFontData>& type) {
    type.Field("suitableLocales", &LocalizedFontData::suitableLocales)
        .Required("fontAsset", &LocalizedFontData::fontAsset)
        .Field("changeSize", &LocalizedFontData::changeSize)
        .Field("sizeRange", &LocalizedFontData::sizeRange);
}

bool LocalizedFontData::SuitableForLocale(SystemLanguage language) const {
    return std::find(suitableLocales.begin(), suitableLocales.end(), language) != suitableLocales.end();
}

void FontLocalizationPreset::Describe(Type<FontLocalizationPreset>& type) {
    type.Field("localizedFonts", &FontLocalizationPreset::localizedFonts);
}

void LocalizeTextFont::Describe(Type<LocalizeTextFont>& type) {
    type.Field("text", &LocalizeTextFont::text)
        .Field("localizationPreset", &LocalizeTextFont::localizationPreset)
        .Field("useCustomSettings", &LocalizeTextFont::useCustomSettings)
        .Field("localizedFontDatas", &LocalizeTextFont::localizedFontDatas)
        .Validate(&LocalizeTextFont::FillTextFromObject);
}

void LocalizeTextFont::SetFontForLocale(SystemLanguage language) {
    // Static, so that the reference below stays valid when neither source is there; no list is
    // copied.
    static const std::vector<LocalizedFontData> none;
    // Custom settings win even when their list is empty; the preset is not a fallback for them.
    const auto& fonts = useCustomSettings    ? localizedFontDatas
                        : localizationPreset ? localizationPreset->GetLocalizedFonts()
                                             : none;
    // The first match wins, so order matters when two entries name the same language.
    const auto suitable = std::find_if(fonts.begin(), fonts.end(), [language](const auto& data) {
        return data.SuitableForLocale(language);
    });
    // Without a match the label keeps the font and sizes it has.
    if (suitable == fonts.end()) {
        Log::Error(
            "{}: Cant localize font for locale {}! There is no suitable font! Add localized font data for "
            "this locale!",
            Component::Describe(), LanguageName(language));
        return;
    }
    ApplyFontData(*suitable);
}

void LocalizeTextFont::ApplyFontData(const LocalizedFontData& data) {
    if (!text) return;
    text->font = data.GetFontAsset();
    // When this is off, the label's own size range stays; when on, a range of 12 to 64 sets the
    // minimum to 12 and the maximum to 64.
    if (data.GetChangeSize()) {
        text->minSize = data.GetSizeRange().x;
        text->maxSize = data.GetSizeRange().y;
    }
}

void LocalizeTextFont::OnEnable() {
    LocalizationManager::OnLanguageChangedToEvent().Subscribe(
        *this, [this](SystemLanguage language) { SetFontForLocale(language); });
    // The event tells only of later changes, so the current language is applied here once.
    SetFontForLocale(LocalizationManager::GetLanguage());
}

void LocalizeTextFont::OnDisable() { LocalizationManager::OnLanguageChangedToEvent().Unsubscribe(*this); }

void LocalizeTextFont::FillTextFromObject() {
    // A label that was set by hand is kept.
    if (!text) text = Object().GetComponent<Text>();
}
