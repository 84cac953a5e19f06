#pragma once

#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/core/static_objects_registry.h"

class FeedbackPlayer;
class Image;
class Text;
class Transform;

/// Something in the scene that brings luck to the fishing.
class ILuckProvider : public Component {
public:
    virtual float GetLuck() const = 0;
};

/// The luck providers of the game, summed.
class FishingLuckRegistry : public StaticObjectsRegistry<Ref<ILuckProvider>> {
public:
    /// 0 with none registered; providers that are gone add nothing.
    static float GetCombinedLuck();
};

/// A luck value that sweeps up and down between its bounds for the show; the catch does not read it.
class IdleChangingLuck : public Component {
public:
    float minLuck = 0;
    float maxLuck = 1;
    float luckChangingSpeed = 0;  ///< Luck per second.

    static void Describe(Type<IdleChangingLuck>& type);

    float CurrentLuck() const { return _currentLuck; }
    /// 0 at the lower bound, 1 at the upper one; 0 when both bounds are one value.
    float MinToMaxLuckPercent() const { return _luckRange != 0 ? (_currentLuck - minLuck) / _luckRange : 0; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float _luckRange = 1;
    float _currentLuck = 0;
    bool _isLuckIncreasing = false;
};

/// The luck meter: a pointer between two marks and the value, growing toward the top.
class IdleChangingLuckUi : public Component {
public:
    Ref<IdleChangingLuck> idleChangingLuck;
    Ref<Transform> luckIndicator;
    Ref<Transform> minLuckPosition;
    Ref<Transform> maxLuckPosition;
    Ref<Text> luckText;
    Vector3 minTextScale{1};
    Vector3 maxTextScale{1};

    static void Describe(Type<IdleChangingLuckUi>& type);

private:
    void OnFrame() override;

    std::string _luckDigits;  // formatted here each frame, so that the number never needs a new string
};

/// A named step of the luck meter, reached from a share of its sweep.
struct IdleLuckLevel {
    std::string Title;
    float LuckPercentRequired = 0;  ///< A share of the sweep, from 0 to 1.
    Color LevelColor;

    static void Describe(Type<IdleLuckLevel>& type);
};

/// When a cast starts, names the level the luck meter stands at, in its colour and in the player's
/// language, which the name follows until the next cast.
class IdleLuckStartFishingUi : public Component {
public:
    Ref<IdleChangingLuck> idleChangingLuck;
    Ref<FeedbackPlayer> onStartFishingFeedback;
    Ref<Text> luckText;
    std::vector<Ref<Image>> otherLuckColorImages;
    std::vector<IdleLuckLevel> effectLevels;

    static void Describe(Type<IdleLuckStartFishingUi>& type);

    /// The highest level the meter has reached, or the first one listed when it reached none.
    const IdleLuckLevel& GetCurrentLuckLevel() const;
    void PlayOnStartFishingFeedback();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowTitle();

    std::string _shownTitle;  ///< The key of the level named last; empty before the first cast.
};
