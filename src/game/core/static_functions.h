#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_events.h"

class RectTransform;

/// A record that can be written as its JSON text and read back from it. Its two functions live beside
/// it, where the JSON library may be included: `std::string ToJson(const R&)` and
/// `void FromJson(const std::string&, R&)`.
template <typename R>
concept JsonRecord = requires(const R& record, R& target, const std::string& text) {
    { ToJson(record) } -> std::convertible_to<std::string>;
    FromJson(text, target);
};

/// The game's stateless toolbox. Each operation takes the value it works on first.
namespace StaticFunctions {

// Planar vectors.
Vector3 Vector2ToVector3XZ(Vector2 inputVector);
Vector3 Vector2ToVector3XZInversed(Vector2 inputVector);
Vector2 Vector3XZToVector2(Vector3 inputVector);
Vector3 Vector3ToFlat(Vector3 inputVector);
Vector3 XZero(Vector3 inputVector);
Vector3 YZero(Vector3 inputVector);
Vector3 ZZero(Vector3 inputVector);
Vector3 XZZero(Vector3 inputVector);
/// The distance in the horizontal plane; heights are ignored.
float XZDistance(Vector3 a, Vector3 b);

/// A uniform float from x to y, both included.
float GetRandomValue(Vector2 inputRange);
/// A uniform integer from x to y, both included.
int GetRandomValue(Vector2Int inputRange);

namespace Detail {
// One uniform pick among the elements that pass the test; an empty choice gives an absent T. The
// candidates are counted, then walked to the one drawn, so that a pick lists nothing.
template <typename T, typename Keep>
T RandomElementWhere(const std::vector<T>& inputList, Keep keep) {
    const auto count = std::ranges::count_if(inputList, keep);
    if (count == 0) return T{};
    auto left = Random::Range(0, static_cast<int>(count));
    for (const T& element : inputList)
        if (keep(element) && left-- == 0) return element;
    return T{};
}
}  // namespace Detail

/// A uniform pick over the positions of the list; an empty list gives an absent T.
template <typename T>
T GetRandomElement(const std::vector<T>& inputList) {
    if (inputList.empty()) return T{};
    return inputList[Random::Range(0, static_cast<int>(inputList.size()))];
}

/// A pick among the elements that are not `exclude`: for references and pointers, not that very
/// object, so an absent `exclude` leaves out the absent entries.
template <typename T>
T GetRandomElement(const std::vector<T>& inputList, const std::type_identity_t<T>& exclude) {
    return Detail::RandomElementWhere(inputList, [&](const T& element) { return !(element == exclude); });
}

/// A pick among the elements that the sequence `exclude` does not contain, asking a set itself.
template <typename T, std::ranges::input_range Excluded>
requires(!std::convertible_to<const Excluded&, const T&>) T
    GetRandomElement(const std::vector<T>& inputList, const Excluded& exclude) {
    return Detail::RandomElementWhere(inputList, [&](const T& element) {
        if constexpr (requires { exclude.contains(element); })
            return !exclude.contains(element);
        else
            return std::ranges::find(exclude, element) == std::ranges::end(exclude);
    });
}

/// A pick among the elements that do not equal `exclude`.
template <typename T>
T GetRandomElementComparable(const std::vector<T>& inputList, const std::type_identity_t<T>& exclude) {
    return GetRandomElement(inputList, exclude);
}

// Booleans as small integers, and back.
int T1F_1(bool inputBool);
bool T1F_1Reversed(int inputInt);
int T_1F1(bool inputBool);
bool T_1F1Reversed(int inputInt);
int T1F0(bool inputBool);
bool T1F0Reversed(int inputInt);
int T0F1(bool inputBool);
bool T0F1Reversed(int inputInt);

/// The lower bound is tested first, so with minValue above maxValue every input from minValue up gives
/// maxValue.
int Clamp(int inputInt, int minValue, int maxValue);
float Clamp(float inputInt, float minValue, float maxValue);
/// Into [0, 1]; a NaN stays NaN.
float ClampTo01(float value);
/// A linear volume in decibels: 1 gives 0, 0 gives negative infinity.
float VolumePercentInDecibel(float volume, float multiplyFactor = 20);
float InverseVolumePercentInDecibel(float decibelsVolume, float multiplyFactor = 20);
/// Whether the mask holds the layer's bit.
bool Includes(std::uint32_t layerMask, int layer);

/// The key itself: no table is consulted.
std::string Localized(const std::string& key, bool logErrorIfNotFound = true);
std::string LocalizedIf(const std::string& key, bool condition, bool logErrorIfNotFound = true);
/// Minutes and seconds, each at least two digits: 75 gives "01:15".
std::string SecondsToMinutesSecondsTimerView(int seconds);
/// The seconds truncated toward zero, then as above.
std::string SecondsToMinutesSecondsTimerView(float seconds);

/// Sets every present entry active or inactive, in order; absent ones are skipped.
void SetActive(const std::vector<Ref<SceneObject>>& targetList, bool activeState);
/// The entry at targetIndex gets activeState and every other one the opposite; absent ones are skipped.
void SetActiveOnlyIndex(const std::vector<Ref<SceneObject>>& targetList, int targetIndex, bool activeState);

/// The target's first T, if the target is present and has one.
template <typename T>
bool NotNullTryGetComponent(const SceneObject* target, T*& result) {
    result = target ? target->GetComponent<T>() : nullptr;
    return result != nullptr;
}
template <typename T>
bool NotNullTryGetComponent(const Component* target, T*& result) {
    return NotNullTryGetComponent(target ? &target->Object() : nullptr, result);
}
/// The first T on the target's object, else on its nearest ancestor.
template <typename T>
bool NotNullTryGetComponentInParent(const Component* target, T*& result) {
    result = target ? target->Object().GetComponentInParent<T>() : nullptr;
    return result != nullptr;
}

/// Moves the rectangle's anchors onto its corners, so that it keeps its place and size but now stretches
/// with its parent. An absent rectangle, or one whose parent has no rectangle of some size, is left alone.
void SetAnchorsToRectCorners(RectTransform* targetRect);
/// Draws a button made in code for this frame, and calls the action when it was clicked.
void ExecuteIfButtonClicked(std::string_view buttonName, const std::function<void()>& action);
/// A pointer-event entry for an event trigger, passing each event's data on to the action.
EventTrigger::Entry GetEntryForEvent(PointerEventType triggerType,
                                     std::function<void(const PointerEventData&)> action);

/// A new, independent record with what its JSON form carries.
template <JsonRecord T>
T CopyClassByJsonSerialization(const T& instanceToCopy) {
    T copy{};
    FromJson(ToJson(instanceToCopy), copy);
    return copy;
}

}  // namespace StaticFunctions
