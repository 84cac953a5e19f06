/*
 * Describes the animation name asset and fills in missing tag names.
 */
#include "game/core/config_assets.h"

void AnimationNameContainer::Describe(Type<AnimationNameContainer>& type) {
    type.Field("animationName", &AnimationNameContainer::animationName);
}

void ScriptableType::AutoName() {
    // Only an empty name is filled, so one typed by hand is kept.
    if (!disableAutoName && typeName.empty()) typeName = AssetName();
}
