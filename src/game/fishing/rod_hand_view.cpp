/*
 * Moves the float between rod tip and fishing point and draws the line to it. A change in the
 * rod's fishing state starts a throw or a return, and two flags settle who places the float: while
 * _autoSetFishingAtPoint is set, PlaceFloat writes its position each frame, otherwise a tween
 * does. _forceSetFishingAtToFishingPoint keeps it at the fishing point after the cast has ended,
 * until the return is done. A separate endless tween bobs the dummy, whose offset is added to the
 * float only while a fish fights hard.
 */
#include "game/fishing/rod_hand_view.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_state_player.h"
#include "engine/base/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/core/static_functions.h"
#include "game/fishing/fishing_items.h"

namespace {
// A uniform point inside the unit sphere.
Vector3 InsideUnitSphere() {
    // Draws from the enclosing cube and keeps the first point inside the sphere. About 52% of
    // draws fit, so 32 misses in a row are next to impossible; the limit only bounds the loop, and
    // the centre is a valid answer too.
    for (int attempt = 0; attempt < 32; ++attempt) {
        const Vector3 point(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
        if (glm::dot(point, point) <= 1) return point;
    }
    return Vector3(0);
}
}  // namespace

void FishingRodItem3DView::Describe(Type<FishingRodItem3DView>& type) {
    type.Inherit<Inventory::Item3DView>()
        .Required("fishingAtPoint", &FishingRodItem3DView::fishingAtPoint)
        .Required("fishingFromPoint", &FishingRodItem3DView::fishingFromPoint)
        .Field("rodStringRenderer", &FishingRodItem3DView::rodStringRenderer)
        .Field("fishingParticles", &FishingRodItem3DView::fishingParticles)
        .Field("rodThrowHeight", &FishingRodItem3DView::rodThrowHeight)
        .Field("rodThrowTime", &FishingRodItem3DView::rodThrowTime, {.min = 0})
        .Field("throwDelay", &FishingRodItem3DView::throwDelay, {.min = 0})
        .Field("rodThrowEase", &FishingRodItem3DView::rodThrowEase)
        .Field("rodReturnTime", &FishingRodItem3DView::rodReturnTime, {.min = 0})
        .Field("returnDelay", &FishingRodItem3DView::returnDelay, {.min = 0})
        .Field("rodReturnEase", &FishingRodItem3DView::rodReturnEase)
        .Field("floatAnimationDummy", &FishingRodItem3DView::floatAnimationDummy)
        .Field("jumpRadius", &FishingRodItem3DView::jumpRadius)
        .Field("jumpForce", &FishingRodItem3DView::jumpForce)
        .Field("jumpTime", &FishingRodItem3DView::jumpTime, {.min = 0})
        .Field("jumpsDelay", &FishingRodItem3DView::jumpsDelay, {.min = 0})
        .Field("jumpEase", &FishingRodItem3DView::jumpEase)
        .Field("animator", &FishingRodItem3DView::animator)
        .Field("rodBendingAnimator", &FishingRodItem3DView::rodBendingAnimator)
        .Field("throwAnimation", &FishingRodItem3DView::throwAnimation)
        .Field("returnAnimation", &FishingRodItem3DView::returnAnimation)
        .Field("idleAnimation", &FishingRodItem3DView::idleAnimation)
        .Field("isHardFishingParameter", &FishingRodItem3DView::isHardFishingParameter)
        .Operation("StopFishingAnimations", &FishingRodItem3DView::StopFishingAnimations);
}

// Only a change of the fishing state starts an animation, so repeated updates during one cast
// don't throw again. Losing the rod clears the state without playing a return.
void FishingRodItem3DView::OnViewUpdated(const std::shared_ptr<ItemsVolume>& items) {
    auto rod = items ? std::dynamic_pointer_cast<FishingRodInstance>(items->ItemInstance()) : nullptr;
    if (!rod) {
        _isFishing = false;
        _fishingRod.reset();
        return;
    }
    // Stored before Throw, which reads the fishing point from it.
    _fishingRod = std::move(rod);
    if (_fishingRod->IsFishing() == _isFishing) return;
    _isFishing = _fishingRod->IsFishing();
    if (_isFishing)
        Throw();
    else
        Return();
}

void FishingRodItem3DView::StopFishingAnimations() {
    Play(idleAnimation);
    _returnTweener.Kill();
    if (fishingAtPoint) Tweens::Kill(*fishingAtPoint);
    _autoSetFishingAtPoint = true;
    _forceSetFishingAtToFishingPoint = false;
}

void FishingRodItem3DView::Throw() {
    // From here the tween owns the float; with the flag left on, PlaceFloat would overwrite the
    // arc each frame.
    _autoSetFishingAtPoint = false;
    _forceSetFishingAtToFishingPoint = false;
    Play(throwAnimation);
    // The return tween is made on this view, not on the float, so it is ended through its own
    // handle.
    _returnTweener.Kill();
    Tweens::Kill(*fishingAtPoint);
    Tweens::Jump(*fishingAtPoint, _fishingRod->FishingPoint(), rodThrowHeight, 1, rodThrowTime)
        .SetEase(rodThrowEase)
        .SetDelay(throwDelay)
        .SetLink(*this)
        // The arc always leaves from the tip, wherever the float waited during the delay.
        .OnStart([this] { fishingAtPoint->SetPosition(fishingFromPoint->Position()); })
        .OnComplete([this] {
            // Landed: PlaceFloat takes over again and holds the float at the rod's current fishing
            // point.
            _autoSetFishingAtPoint = true;
            OnFloatReachedWaterEvent.Raise();
        });
}

// Runs in two stages. During returnDelay both flags are on, so the float stays at the fishing
// point although _isFishing is already false. When the tween starts it takes the float over, and
// at its end the cleared force flag lets PlaceFloat rest it at the tip.
void FishingRodItem3DView::Return() {
    _autoSetFishingAtPoint = true;
    _forceSetFishingAtToFishingPoint = true;
    Play(returnAnimation);
    Tweens::Kill(*fishingAtPoint);
    const Vector3 start = fishingAtPoint->Position();
    // The tip is read at each step, so the float reaches it while the rod moves.
    _returnTweener =
        Tweens::Value(*this, 0.f, 1.f, rodReturnTime,
                      [this, start](float p) {
                          // With the start at x = 10 and the tip now at x = 2, p = 0.25 gives 8;
                          // at p = 1 the result is the tip itself, wherever it has moved.
                          fishingAtPoint->SetPosition(start + (fishingFromPoint->Position() - start) * p);
                      })
            .SetEase(rodReturnEase)
            .SetDelay(returnDelay)
            .OnStart([this] { _autoSetFishingAtPoint = false; })
            .OnComplete([this] {
                _autoSetFishingAtPoint = true;
                _forceSetFishingAtToFishingPoint = false;
            });
    OnStopFishingAnimationEvent.Raise();
}

void FishingRodItem3DView::OnFirstFrame() { Bob(); }

// One endless tween plays every bob, so that bobbing on makes nothing new: each round of it waits out
// the delay, then hops from where the last hop ended to a new spot.
void FishingRodItem3DView::Bob() {
    // The tween's value is the time into the round: with a delay of 2 and a hop of 1 it runs from
    // 0 to 3, hopping from 2 on. Linear easing keeps it equal to seconds.
    const float round = jumpsDelay + jumpTime;
    if (!floatAnimationDummy || round <= 0) return;
    _bobTo = NewBobSpot();
    Tweens::Value(*this, 0.f, round, round, [this](float seconds) { BobAt(seconds); })
        .SetEase(EaseType::Linear)
        .SetLoops(-1)
        .SetLink(*floatAnimationDummy);
}

Vector3 FishingRodItem3DView::NewBobSpot() const {
    // Flattening can only shorten the vector, so the spot lies within jumpRadius of the dummy's
    // local origin.
    return StaticFunctions::YZero(InsideUnitSphere()) * jumpRadius;
}

void FishingRodItem3DView::BobAt(float seconds) {
    if (seconds < _bobSeconds) {  // a new round: the last hop ends where it was headed
        // The last step of a round may fall short of its end, so the hop is finished here. An
        // empty _bobFrom means no hop was begun, and there is nothing to finish.
        if (_bobFrom) floatAnimationDummy->SetLocalPosition(_bobTo);
        _bobFrom.reset();
        _bobTo = NewBobSpot();
    }
    _bobSeconds = seconds;
    if (seconds < jumpsDelay) return;
    if (!_bobFrom) _bobFrom = floatAnimationDummy->LocalPosition();
    const float progress =
        jumpEase.Evaluate(jumpTime > 0 ? std::min((seconds - jumpsDelay) / jumpTime, 1.f) : 1.f);
    // The dip is an arc over the hop; an ease that overshoots its end starts a new arc beyond it.
    const float within = progress - std::floor(progress);
    // A parabola that is 0 at both ends and jumpForce in the middle: within = 0.25 gives 0.75 of
    // it, 0.5 gives all of it.
    const float dip = jumpForce * 4 * within * (1 - within);
    floatAnimationDummy->SetLocalPosition(Blend(*_bobFrom, _bobTo, progress) - Maths::Up * dip);
}

void FishingRodItem3DView::OnFrame() {
    const bool hardFishing = _fishingRod && _fishingRod->FishOnNuke;
    // Without a rod the animators keep the last value they were given.
    if (_fishingRod) {
        if (animator) animator->SetBool(isHardFishingParameter, hardFishing);
        if (rodBendingAnimator) rodBendingAnimator->SetBool(isHardFishingParameter, hardFishing);
    }
    PlaceFloat();
}

// After the tweens have moved the float this frame, so the line never lags behind it.
void FishingRodItem3DView::OnLateFrame() {
    if (rodStringRenderer) {
        rodStringRenderer->SetPositionCount(2);
        rodStringRenderer->SetPosition(0, fishingFromPoint->Position());
        rodStringRenderer->SetPosition(1, fishingAtPoint->Position());
    }
}

void FishingRodItem3DView::PlaceFloat() {
    const bool atFishingPoint = _fishingRod && (_isFishing || _forceSetFishingAtToFishingPoint);
    // Also needs _autoSetFishingAtPoint, so the particles and the bobbing stay off while a tween
    // carries the float.
    const bool hardFishing =
        _fishingRod && _fishingRod->FishOnNuke && atFishingPoint && _autoSetFishingAtPoint;
    if (_autoSetFishingAtPoint) {
        Vector3 position = atFishingPoint ? _fishingRod->FishingPoint() : fishingFromPoint->Position();
        if (hardFishing && floatAnimationDummy) position += floatAnimationDummy->LocalPosition();
        fishingAtPoint->SetPosition(position);
    }
    // Switched only on a change, not set anew each frame.
    if (fishingParticles && fishingParticles->ActiveSelf() != hardFishing)
        fishingParticles->SetActive(hardFishing);
}

void FishingRodItem3DView::OnDestroy() {
    // The callbacks of these tweens use this view, so none may outlive it.
    _returnTweener.Kill();
    if (fishingAtPoint) Tweens::Kill(*fishingAtPoint);
}

void FishingRodItem3DView::Play(const std::string& state) {
    if (animator && !state.empty()) animator->Play(state);
}
