/*
 * Keeps a mark in step with the current language: the indicator listens for changes while enabled,
 * and the button adds a click that sets its language.
 */
#include "game/localization/language_buttons.h"

#include "game/localization/localization_manager.h"

void LanguageIndicator::Describe(Type<LanguageIndicator>& type) {
    type.Field("language", &LanguageIndicator::language)
        .Required("indicator", &LanguageIndicator::indicator)
        .Operation("UpdateIndicator", &LanguageIndicator::UpdateIndicator);
}

void LanguageIndicator::UpdateIndicator() {
    if (indicator) indicator->SetActive(LocalizationManager::GetLanguage() == language);
}

void LanguageIndicator::OnEnable() {
    LocalizationManager::OnLanguageChangedEvent().Subscribe(*this, [this] { UpdateIndicator(); });
    // Catches up with a language change that happened while the component was disabled.
    UpdateIndicator();
}

void LanguageIndicator::OnDisable() { LocalizationManager::OnLanguageChangedEvent().Unsubscribe(*this); }

void LanguageButton::Describe(Type<LanguageButton>& type) {
    type.Inherit<LanguageIndicator>()
        .Required("button", &LanguageButton::button)
        .Operation("OnButtonClick", &LanguageButton::OnButtonClick);
}

// Leaves the mark alone; the indicators follow through the language event they subscribe to.
void LanguageButton::OnButtonClick() { LocalizationManager::SetLanguage(language); }

void LanguageButton::OnFirstFrame() {
    if (button) button->OnClickEvent.Subscribe(*this, [this] { OnButtonClick(); });
}
