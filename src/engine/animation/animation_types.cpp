/*
 * Registers the animation layer's types and feedback kinds under the names given here, and runs
 * its frame step, in which state players write after the tweens and so win on a shared property.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation_state_player.h"
#include "engine/animation/feedback_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/type.h"

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.Component<AnimationStatePlayer>("AnimationStatePlayer");
    registry.Asset<AnimationClip>("AnimationClip");
    registry.Component<FeedbackPlayer>("FeedbackPlayer");
    FeedbackKinds::Add<ScalePunch>("ScalePunch");
    FeedbackKinds::Add<PositionShake>("PositionShake");
    FeedbackKinds::Add<ColorFlash>("ColorFlash");
}

void StepAnimation() {
    Tweens::Step();
    AnimationStatePlayer::StepAll();
}
