#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/services/system_language.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// Shows the text of a key in the current language on its own label, following every change.
class TextLocalization : public Component {
public:
    std::string _itemName;
    bool _isUpperCase = false;
    bool _isFirstLetterUpperCase = false;  ///< Only when the whole text is not upper case already.
    std::string _resultPrefix;
    std::string _resultPostfix;

    static void Describe(Type<TextLocalization>& type);

    /// The label on the same object, looked up again while there is none.
    Text* TextComponent();
    void UpdateView();
    static std::string CapitalizeFirstLetter(const std::string& text);

private:
    void OnEnable() override;
    void OnDisable() override;
    void FillKeyFromLabel();

    Ref<Text> _textUI;
};

/// A control hint: keeps the label's caption up to its last divider and puts the localized text after it.
/// It reads the language when enabled only.
class DesktopControlsInfoTextElement : public Component {
public:
    std::string _itemName;
    std::string _divider;
    bool _addSpace = false;

    static void Describe(Type<DesktopControlsInfoTextElement>& type);
    Text* TextComponent();

private:
    void OnEnable() override;

    Ref<Text> _text;
};

/// A sprite for one language.
struct LanguageSprite {
    SystemLanguage Language = SystemLanguage::English;
    std::shared_ptr<Texture> Sprite;

    static void Describe(Type<LanguageSprite>& type);
};

/// Shows the picture made for the current language, or the default one.
class ImageLocalization : public Component {
public:
    Ref<Image> image;
    std::vector<LanguageSprite> languageSprites;
    std::shared_ptr<Texture> defaultSprite;

    static void Describe(Type<ImageLocalization>& type);
    void UpdateView();

private:
    void OnEnable() override;
    void OnDisable() override;
};
