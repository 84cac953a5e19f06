#pragma once

#include <memory>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/render/font.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/services/system_language.h"
#include "engine/ui/text.h"

/// A font for a set of languages, with the size range a label may shrink and grow in.
struct LocalizedFontData {
    std::vector<SystemLanguage> suitableLocales;
    std::shared_ptr<Font> fontAsset;
    bool changeSize = false;
    Vector2 sizeRange{12, 64};  ///< x the smallest size, y the largest.

    static void Describe(Type<LocalizedFontData>& type);
    bool SuitableForLocale(SystemLanguage language) const;
    const std::shared_ptr<Font>& GetFontAsset() const { return fontAsset; }
    bool GetChangeSize() const { return changeSize; }
    Vector2 GetSizeRange() const { return sizeRange; }
};

/// The fonts the labels of one style use in each language.
class FontLocalizationPreset : public Asset {
public:
    std::vector<LocalizedFontData> localizedFonts;

    static void Describe(Type<FontLocalizationPreset>& type);
    const std::vector<LocalizedFontData>& GetLocalizedFonts() const { return localizedFonts; }
};

/// Gives a label the font that suits the current language.
class LocalizeTextFont : public Component {
public:
    Ref<Text> text;
    std::shared_ptr<FontLocalizationPreset> localizationPreset;
    bool useCustomSettings = false;
    std::vector<LocalizedFontData> localizedFontDatas;  ///< Used instead of the preset with custom settings.

    static void Describe(Type<LocalizeTextFont>& type);
    void SetFontForLocale(SystemLanguage language);
    void ApplyFontData(const LocalizedFontData& data);

private:
    void OnEnable() override;
    void OnDisable() override;
    void FillTextFromObject();
};
