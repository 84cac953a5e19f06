#pragma once

#include <concepts>

#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

/// What a later copy of a persistent single instance takes away with it.
enum class DuplicateRemoves { Component, Object };

/// The persistent single-instance pattern, run on creation: the first of its kind becomes the
/// instance, moves to the scene's roots and survives later scene loads; a later one removes itself
/// (only its component, or its whole object) and returns false. The instance is never cleared.
template <std::derived_from<Component> T>
bool BecomePersistentInstance(Static<Ref<T>>& instance, T& self,
                              DuplicateRemoves removes = DuplicateRemoves::Component) {
    if (*instance) {
        if (removes == DuplicateRemoves::Object)
            Destroy(self.Object());
        else
            Destroy(self);
        return false;
    }
    *instance = &self;
    self.GetTransform().SetParent(nullptr);
    World::Current().KeepAcrossLoads(self.Object());
    return true;
}
