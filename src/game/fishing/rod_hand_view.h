#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/type.h"
#include "game/inventory/item_3d_view.h"

class AnimationStatePlayer;
class FishingRodInstance;
class LineRenderer;
class Transform;

/// The rod in the player's hand: when a cast starts it throws the float from the tip to the fishing
/// point in an arc, keeps it there with the line drawn to it, and draws it back when the cast ends. A
/// dummy inside the float bobs all the while.
class FishingRodItem3DView : public Inventory::Item3DView {
public:
    Ref<Transform> fishingAtPoint;    ///< The float; the line ends here.
    Ref<Transform> fishingFromPoint;  ///< The rod tip; the line starts here and the float rests here.
    Ref<LineRenderer> rodStringRenderer;
    Ref<SceneObject> fishingParticles;  ///< Shown while a fish fights hard.
    float rodThrowHeight = 0;
    float rodThrowTime = 0;
    float throwDelay = 0;
    Ease rodThrowEase;
    float rodReturnTime = 0;
    float returnDelay = 0;
    Ease rodReturnEase;
    Ref<Transform> floatAnimationDummy;
    float jumpRadius = 0;  ///< How far each bob reaches sideways.
    float jumpForce = 0;   ///< How deep each bob dips.
    float jumpTime = 0;
    float jumpsDelay = 0;
    Ease jumpEase;
    Ref<AnimationStatePlayer> animator;
    Ref<AnimationStatePlayer> rodBendingAnimator;
    std::string throwAnimation;
    std::string returnAnimation;
    std::string idleAnimation;
    std::string isHardFishingParameter;

    /// The float landed on the water.
    Event<> OnFloatReachedWaterEvent;
    /// The float starts back toward the rod.
    Event<> OnStopFishingAnimationEvent;

    static void Describe(Type<FishingRodItem3DView>& type);

    FishingRodInstance* GetFishingRodInstance() const { return _fishingRod.get(); }
    /// Puts the rod at rest at once: no tween moves the float any more and it follows the tip.
    void StopFishingAnimations();

protected:
    void OnViewUpdated(const std::shared_ptr<ItemsVolume>& items) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void Throw();
    void Return();
    void Bob();
    Vector3 NewBobSpot() const;
    /// Places the bobbing dummy at a time into the current round.
    void BobAt(float seconds);
    void PlaceFloat();
    void Play(const std::string& state);

    std::shared_ptr<FishingRodInstance> _fishingRod;
    bool _isFishing = false;
    bool _autoSetFishingAtPoint = false;
    bool _forceSetFishingAtToFishingPoint = false;
    Tween _returnTweener;
    float _bobSeconds = 0;
    std::optional<Vector3> _bobFrom;  // read when the hop of this round starts
    Vector3 _bobTo{0};
};
