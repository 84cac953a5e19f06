/*
 * Offers stateless helpers for vectors, numbers, volume, layer masks, timer text, object lists and
 * interface elements. Most are pure conversions from argument to result; the exceptions draw
 * random numbers, switch objects on or off, change a rectangle's anchors or run an action. They
 * share no data, so calls need no particular order.
 */
#include "game/core/static_functions.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "engine/ui/immediate_button.h"
#include "engine/ui/rect_transform.h"

namespace StaticFunctions {

Vector3 Vector2ToVector3XZ(Vector2 inputVector) { return {inputVector.x, 0, inputVector.y}; }
// The components also swap places: (3, 5) becomes (5, 0, 3).
Vector3 Vector2ToVector3XZInversed(Vector2 inputVector) { return {inputVector.y, 0, inputVector.x}; }
Vector2 Vector3XZToVector2(Vector3 inputVector) { return {inputVector.x, inputVector.z}; }
Vector3 Vector3ToFlat(Vector3 inputVector) { return {inputVector.x, 0, inputVector.z}; }
Vector3 XZero(Vector3 inputVector) { return {0, inputVector.y, inputVector.z}; }
Vector3 YZero(Vector3 inputVector) { return {inputVector.x, 0, inputVector.z}; }
Vector3 ZZero(Vector3 inputVector) { return {inputVector.x, inputVector.y, 0}; }
Vector3 XZZero(Vector3 inputVector) { return {0, inputVector.y, 0}; }

// Height is ignored: (0, 9, 0) and (3, 1, 4) are 5 apart.
float XZDistance(Vector3 a, Vector3 b) {
    const float x = a.x - b.x;
    const float z = a.z - b.z;
    return std::sqrt(x * x + z * z);
}

float GetRandomValue(Vector2 inputRange) { return Random::Range(inputRange.x, inputRange.y); }
// The upper bound is passed one higher than given, so (1, 3) asks for Range(1, 4); y must stay
// below the largest int, or the sum overflows.
int GetRandomValue(Vector2Int inputRange) { return Random::Range(inputRange.x, inputRange.y + 1); }

// In these names the digit after T is the result for true and the one after F the result for
// false, with _1 meaning -1. A Reversed function tests only for the true value, so any other
// number, such as 0 here, reads as false.
int T1F_1(bool inputBool) { return inputBool ? 1 : -1; }
bool T1F_1Reversed(int inputInt) { return inputInt == 1; }
int T_1F1(bool inputBool) { return inputBool ? -1 : 1; }
bool T_1F1Reversed(int inputInt) { return inputInt == -1; }
int T1F0(bool inputBool) { return inputBool ? 1 : 0; }
bool T1F0Reversed(int inputInt) { return inputInt == 1; }
// SlotsProvider adds this to a sibling index: true keeps the starting index, false moves one past
// it.
int T0F1(bool inputBool) { return inputBool ? 0 : 1; }
bool T0F1Reversed(int inputInt) { return inputInt == 0; }

int Clamp(int inputInt, int minValue, int maxValue) {
    if (inputInt < minValue) return minValue;
    if (inputInt > maxValue) return maxValue;
    return inputInt;
}

// A NaN fails both comparisons and comes back unchanged.
float Clamp(float inputInt, float minValue, float maxValue) {
    if (inputInt < minValue) return minValue;
    if (inputInt > maxValue) return maxValue;
    return inputInt;
}

float ClampTo01(float value) {
    if (value <= 0) return 0;
    if (value > 1) return 1;
    return value;
}

// With a factor of 20, volume 1 gives 0 and 0.1 gives -20. Volume 0 gives minus infinity, and a
// negative one gives NaN.
float VolumePercentInDecibel(float volume, float multiplyFactor) {
    return std::log10(volume) * multiplyFactor;
}

// Undoes the conversion above only with the same factor: -20 with 20 gives 10 to the power -1,
// which is 0.1. The factor must not be 0.
float InverseVolumePercentInDecibel(float decibelsVolume, float multiplyFactor) {
    return std::pow(10.f, decibelsVolume / multiplyFactor);
}

bool Includes(std::uint32_t layerMask, int layer) {
    // Masking with 31 keeps the shift within the word's width, where it is defined; layer 33
    // therefore tests bit 1.
    const std::uint32_t bit = 1u << (static_cast<unsigned>(layer) & 31u);
    // Adding a bit that is already set changes nothing: mask 6 with layer 2 (bit value 4) stays 6,
    // so it is included.
    return layerMask == (layerMask | bit);
}

std::string Localized(const std::string& key, bool /*logErrorIfNotFound*/) { return key; }
std::string LocalizedIf(const std::string& key, bool /*condition*/, bool /*logErrorIfNotFound*/) {
    return key;
}

namespace {
// At least two digits, with the sign in front of them: -1 gives "-01".
std::string TwoDigits(long long value) {
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::llabs(value));
}
}  // namespace

std::string SecondsToMinutesSecondsTimerView(int seconds) {
    const long long total = seconds;
    // Minutes are not carried into hours: 125 gives "02:05" and 3725 gives "62:05".
    return TwoDigits(total / 60) + ":" + TwoDigits(total % 60);
}

std::string SecondsToMinutesSecondsTimerView(float seconds) {
    return SecondsToMinutesSecondsTimerView(Maths::ToInt(seconds));
}

void SetActive(const std::vector<Ref<SceneObject>>& targetList, bool activeState) {
    for (const Ref<SceneObject>& target : targetList)
        if (target) target->SetActive(activeState);
}

// An index outside the list, such as -1, matches no entry, so every present target gets the
// opposite state. Empty references are skipped but still count as positions.
void SetActiveOnlyIndex(const std::vector<Ref<SceneObject>>& targetList, int targetIndex, bool activeState) {
    for (int i = 0; i < static_cast<int>(targetList.size()); ++i)
        if (SceneObject* target = targetList[i].Get())
            target->SetActive(i == targetIndex ? activeState : !activeState);
}

void SetAnchorsToRectCorners(RectTransform* targetRect) {
    if (!targetRect) return;
    const RectTransform* parent = targetRect->ParentRectTransform();
    if (!parent) return;
    const Vector2 parentSize = parent->GetRect().Size();
    // A parent of no width or height has no fractions to anchor to.
    if (parentSize.x <= 0 || parentSize.y <= 0) return;
    // Both offsets are read before either anchor moves, because they are measured from the
    // anchors.
    const Vector2 upperOffset = targetRect->OffsetMax();
    const Vector2 lowerOffset = targetRect->OffsetMin();
    // Turns the offset into a fraction of the parent: 20 units in a parent 200 wide move the
    // anchor by 0.1. The offsets must then become zero, or the same distance would count twice and
    // the rectangle would shift.
    targetRect->anchorMax += upperOffset / parentSize;
    targetRect->anchorMin += lowerOffset / parentSize;
    targetRect->SetOffsetMax(Vector2(0));
    targetRect->SetOffsetMin(Vector2(0));
}

void ExecuteIfButtonClicked(std::string_view buttonName, const std::function<void()>& action) {
    // The button is asked first, so it is still processed when there is no action to run.
    if (ImmediateButton(buttonName) && action) action();
}

EventTrigger::Entry GetEntryForEvent(PointerEventType triggerType,
                                     std::function<void(const PointerEventData&)> action) {
    return EventTrigger::MakeEntry(triggerType, std::move(action));
}

}  // namespace StaticFunctions
