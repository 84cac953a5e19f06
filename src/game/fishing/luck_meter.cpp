/*
 * Moves a luck value up and down between two bounds and shows it. The frame update of
 * IdleChangingLuck drives the value; one display reads it each frame to place a marker and a
 * number, the other reads it when a cast starts to pick a title and colour. Both work from the
 * same share of the way between the bounds. The combined luck of the registered providers is
 * summed here as well.
 */
#include "game/fishing/luck_meter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/animation/feedback_player.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/fishing/fishing_manager.h"
#include "game/localization/localization_manager.h"

namespace {
bool NearlyEqual(float a, float b) {
    // The tolerance grows with the values: around 100 it is about 0.0001. The tiny floor matters
    // when both are 0, since the test is strict and a tolerance of 0 would never pass; a meter
    // with a bound at 0 could then not turn round there.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}
}  // namespace

float FishingLuckRegistry::GetCombinedLuck() {
    float luck = 0;
    // Empty references are skipped, and with no providers the sum is 0.
    for (const Ref<ILuckProvider>& provider : GetObjectsList())
        if (provider) luck += provider->GetLuck();
    return luck;
}

void IdleChangingLuck::Describe(Type<IdleChangingLuck>& type) {
    type.Field("minLuck", &IdleChangingLuck::minLuck)
        .Field("maxLuck", &IdleChangingLuck::maxLuck)
        .Field("luckChangingSpeed", &IdleChangingLuck::luckChangingSpeed, {.min = 0});
}

void IdleChangingLuck::OnFirstFrame() {
    // Taken once, so a bound changed later does not alter the stored range.
    _luckRange = maxLuck - minLuck;
    _currentLuck = minLuck;
    if (_luckRange == 0)
        Log::Error("{}: minLuck and maxLuck are both {}; the meter stays at its lower mark",
                   Component::Describe(), minLuck);
}

// Starting at the lower bound while heading down turns it round at once: the meter rises first.
void IdleChangingLuck::OnFrame() {
    const float target = _isLuckIncreasing ? maxLuck : minLuck;
    // The step is scaled by frame time: at speed 2 and a frame of 0.1 seconds, luck moves from 1
    // to 1.2.
    _currentLuck = Maths::MoveTowards(_currentLuck, target, luckChangingSpeed * Time::DeltaTime());
    // The direction turns only after the move, so the way back begins with the next frame.
    if (NearlyEqual(_currentLuck, target)) _isLuckIncreasing = !_isLuckIncreasing;
}

void IdleChangingLuckUi::Describe(Type<IdleChangingLuckUi>& type) {
    type.Required("idleChangingLuck", &IdleChangingLuckUi::idleChangingLuck)
        .Field("luckIndicator", &IdleChangingLuckUi::luckIndicator)
        .Field("minLuckPosition", &IdleChangingLuckUi::minLuckPosition)
        .Field("maxLuckPosition", &IdleChangingLuckUi::maxLuckPosition)
        .Field("luckText", &IdleChangingLuckUi::luckText)
        .Field("minTextScale", &IdleChangingLuckUi::minTextScale)
        .Field("maxTextScale", &IdleChangingLuckUi::maxTextScale);
}

void IdleChangingLuckUi::OnFrame() {
    const float share = idleChangingLuck->MinToMaxLuckPercent();
    if (luckIndicator && minLuckPosition && maxLuckPosition) {
        // A share of 0 lands on the low mark, 1 on the high one, and 0.25 a quarter of the way.
        // Both marks are read again each frame, so they may move.
        const Vector3 low = minLuckPosition->Position();
        luckIndicator->SetPosition(low + (maxLuckPosition->Position() - low) * share);
    }
    if (luckText) {
        // One buffer is emptied and refilled, as this runs each frame.
        _luckDigits.clear();
        fmt::format_to(std::back_inserter(_luckDigits), "{:.1f}", idleChangingLuck->CurrentLuck());
        luckText->SetText(_luckDigits);
        // With scales of 1 and 2, a share of 0.25 gives 1.25.
        luckText->GetTransform().SetLocalScale(minTextScale + (maxTextScale - minTextScale) * share);
    }
}

void IdleLuckLevel::Describe(Type<IdleLuckLevel>& type) {
    type.Field("Title", &IdleLuckLevel::Title)
        .Field("LuckPercentRequired", &IdleLuckLevel::LuckPercentRequired)
        .Field("LevelColor", &IdleLuckLevel::LevelColor);
}

void IdleLuckStartFishingUi::Describe(Type<IdleLuckStartFishingUi>& type) {
    type.Required("idleChangingLuck", &IdleLuckStartFishingUi::idleChangingLuck)
        .Field("onStartFishingFeedback", &IdleLuckStartFishingUi::onStartFishingFeedback)
        .Field("luckText", &IdleLuckStartFishingUi::luckText)
        .Field("otherLuckColorImages", &IdleLuckStartFishingUi::otherLuckColorImages)
        .Required("effectLevels", &IdleLuckStartFishingUi::effectLevels)
        .Operation("PlayOnStartFishingFeedback", &IdleLuckStartFishingUi::PlayOnStartFishingFeedback);
}

void IdleLuckStartFishingUi::OnEnable() {
    FishingManager::OnStartFishingEvent().Subscribe(*this, [this] { PlayOnStartFishingFeedback(); });
    LocalizationManager::OnLanguageChangedEvent().Subscribe(*this, [this] { ShowTitle(); });
    // The language may have changed while this was not subscribed, so the title is translated
    // again.
    ShowTitle();
}

void IdleLuckStartFishingUi::OnDisable() {
    FishingManager::OnStartFishingEvent().Unsubscribe(*this);
    LocalizationManager::OnLanguageChangedEvent().Unsubscribe(*this);
}

void IdleLuckStartFishingUi::ShowTitle() {
    // The key is kept rather than the translated text, so a language change can translate it anew.
    // Before the first cast there is no key and the text is left as it stands.
    if (luckText && !_shownTitle.empty()) luckText->SetText(LocalizationManager::GetText(_shownTitle));
}

const IdleLuckLevel& IdleLuckStartFishingUi::GetCurrentLuckLevel() const {
    // Despite the names, levels are compared with a share where 1 is the upper bound, so a level
    // at half way asks for 0.5, not 50.
    const float share = idleChangingLuck->MinToMaxLuckPercent();
    // Of levels that ask for the same share, the first listed counts.
    const IdleLuckLevel* reached = nullptr;
    // The list need not be sorted. With levels at 0, 0.5 and 0.8, a share of 0.6 picks 0.5.
    for (const IdleLuckLevel& level : effectLevels)
        if (level.LuckPercentRequired <= share &&
            (!reached || level.LuckPercentRequired > reached->LuckPercentRequired))
            reached = &level;
    if (reached) return *reached;
    static const IdleLuckLevel none;
    // When no level is reached the first listed one stands in. The default for an empty list is
    // static because a reference to it is returned.
    return effectLevels.empty() ? none : effectLevels.front();
}

void IdleLuckStartFishingUi::PlayOnStartFishingFeedback() {
    // Read once as the cast starts; the meter moves on, but title and colour stay as they were at
    // that moment. They are set before the feedback plays.
    const IdleLuckLevel& level = GetCurrentLuckLevel();
    _shownTitle = level.Title;
    ShowTitle();
    if (luckText) luckText->SetColor(level.LevelColor);
    for (const Ref<Image>& image : otherLuckColorImages)
        if (image) image->SetColor(level.LevelColor);
    ReplayFeedback(onStartFishingFeedback.Get());
}
