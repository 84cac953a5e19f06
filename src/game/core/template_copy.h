#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/content/instantiate.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

/// A copy of a template as the T its root carries, or the root itself for T = SceneObject. A copy
/// whose root carries no T is taken back at once, with an error line, and gives null.
template <typename T>
T* CopyTemplate(const Template<T>& source, const Placement& placement) {
    if (!source) return nullptr;
    SceneObject& copy = Instantiate(*source.asset, placement);
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &copy;
    } else {
        if (T* component = copy.GetComponent<T>()) return component;
        Log::Error("{} has no {} on its root", source.asset->AssetPath(),
                   TypeRegistry::Current().NameOf(typeid(T)));
        Destroy(copy);
        return nullptr;
    }
}
