#pragma once

class TypeRegistry;

/// Adds the animation layer's components, assets and feedback kinds.
void RegisterAnimationTypes(TypeRegistry& registry);

/// The frame's tweens and animation step: tweens first, then the state players.
void StepAnimation();
