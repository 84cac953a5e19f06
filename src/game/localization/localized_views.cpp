/*
 * Puts localized texts and pictures on interface objects. TextLocalization and ImageLocalization
 * subscribe to the language event while enabled and redraw through UpdateView, whereas
 * DesktopControlsInfoTextElement writes its label once each time it is enabled. Both text
 * components find their label through CachedLabel and do nothing to the view when there is none.
 */
#include "game/localization/localized_views.h"

#include "engine/base/text.h"
#include "engine/scene/scene_object.h"
#include "game/localization/localization_manager.h"

namespace {
// The cache belongs to the caller and is filled on first use. While it is empty the search runs
// again, so a label added later is still found.
Text* CachedLabel(Ref<Text>& cache, const Component& owner) {
    if (!cache) cache = owner.Object().GetComponent<Text>();
    return cache.Get();
}
}  // namespace

void TextLocalization::Describe(Type<TextLocalization>& type) {
    type.Field("_itemName", &TextLocalization::_itemName)
        .Field("_isUpperCase", &TextLocalization::_isUpperCase)
        .Field("_isFirstLetterUpperCase", &TextLocalization::_isFirstLetterUpperCase)
        .Field("_resultPrefix", &TextLocalization::_resultPrefix)
        .Field("_resultPostfix", &TextLocalization::_resultPostfix)
        .Operation("UpdateView", &TextLocalization::UpdateView)
        .Validate(&TextLocalization::FillKeyFromLabel);
}

Text* TextLocalization::TextComponent() { return CachedLabel(_textUI, *this); }

std::string TextLocalization::CapitalizeFirstLetter(const std::string& text) {
    return Utf8::CapitalizeFirst(text);
}

// Full upper case wins when both flags are set. The case change comes before the prefix and
// postfix are joined on, so these keep their own case: "play" with the first-letter flag between
// "[" and "]" shows "[Play]". A key without a text goes through the same steps.
void TextLocalization::UpdateView() {
    std::string text = LocalizationManager::GetText(_itemName, true);
    if (_isUpperCase)
        text = Utf8::ToUpper(text);
    else if (_isFirstLetterUpperCase)
        text = CapitalizeFirstLetter(text);
    if (Text* label = TextComponent()) label->SetText(_resultPrefix + text + _resultPostfix);
}

void TextLocalization::OnEnable() {
    LocalizationManager::OnLanguageChangedEvent().Subscribe(*this, [this] { UpdateView(); });
    // Changes made while the component was disabled were not heard, so the view is brought up to
    // date at once.
    UpdateView();
}

void TextLocalization::OnDisable() { LocalizationManager::OnLanguageChangedEvent().Unsubscribe(*this); }

// In the editor a label given no key is keyed by the text it was written with.
void TextLocalization::FillKeyFromLabel() {
    if (_itemName.empty())
        if (const Text* label = TextComponent()) _itemName = label->GetText();
}

void DesktopControlsInfoTextElement::Describe(Type<DesktopControlsInfoTextElement>& type) {
    type.Field("_itemName", &DesktopControlsInfoTextElement::_itemName)
        .Field("_divider", &DesktopControlsInfoTextElement::_divider)
        .Field("_addSpace", &DesktopControlsInfoTextElement::_addSpace);
}

Text* DesktopControlsInfoTextElement::TextComponent() { return CachedLabel(_text, *this); }

void DesktopControlsInfoTextElement::OnEnable() {
    Text* label = TextComponent();
    if (!label) return;
    const std::string& current = label->GetText();
    const std::string localized = LocalizationManager::GetText(_itemName, true);
    // Cut after the divider's first character, so that enabling again replaces the localized part.
    std::string kept;
    // The empty divider is ruled out first, because rfind would match it at the end of the
    // caption. With no divider found nothing is kept and the localized text replaces the whole
    // caption. For "E - Open" with divider "-", the added space and the text "Take", the match is
    // at 2, "E -" is kept and the label shows "E - Take".
    if (const auto at = _divider.empty() ? std::string::npos : current.rfind(_divider);
        at != std::string::npos)
        kept = current.substr(0, at + Utf8::FirstCharacterSize(_divider));
    label->SetText(kept + (_addSpace ? " " : "") + localized);
}

void LanguageSprite::Describe(Type<LanguageSprite>& type) {
    type.Field("Language", &LanguageSprite::Language).Field("Sprite", &LanguageSprite::Sprite);
}

void ImageLocalization::Describe(Type<ImageLocalization>& type) {
    type.Required("image", &ImageLocalization::image)
        .Field("languageSprites", &ImageLocalization::languageSprites)
        .Field("defaultSprite", &ImageLocalization::defaultSprite)
        .Operation("UpdateView", &ImageLocalization::UpdateView);
}

// The first entry for the language decides, even when it has no sprite: the default is then shown
// and later entries for that language are not tried.
void ImageLocalization::UpdateView() {
    if (!image) return;
    const SystemLanguage language = LocalizationManager::GetLanguage();
    for (const LanguageSprite& entry : languageSprites)
        if (entry.Language == language) {
            image->SetSprite(entry.Sprite ? entry.Sprite : defaultSprite);
            return;
        }
    image->SetSprite(defaultSprite);
}

void ImageLocalization::OnEnable() {
    LocalizationManager::OnLanguageChangedEvent().Subscribe(*this, [this] { UpdateView(); });
    UpdateView();
}

void ImageLocalization::OnDisable() { LocalizationManager::OnLanguageChangedEvent().Unsubscribe(*this); }
