#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"

class Transform;
class World;

/// An object of a scene: a name, an active flag, a transform and components. The world owns it.
class SceneObject : public Lifetime {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    /// Creation order: lower ids were created earlier.
    std::uint64_t Id() const { return _id; }

    Transform& GetTransform() const { return *_transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsBeingDestroyed() const { return _destroying; }
    /// Kept when a scene replaces the open ones.
    bool KeptAcrossLoads() const { return _keptAcrossLoads; }
    /// When its parent is destroyed, the object moves to the scene's roots, keeping its world placement,
    /// instead of going with it. Closing the scene still takes it.
    void SetOutlivesParent(bool outlives) { _outlivesParent = outlives; }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* found = ComponentCast<T>(component.get())) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : _components)
            if (auto* found = ComponentCast<T>(component.get())) result.push_back(found);
        return result;
    }
    /// This object's first T, else its descendants' in depth-first order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return ComponentCast<T>(
            FindInChildren(includeInactive, [](Component& c) { return ComponentCast<T>(&c) != nullptr; }));
    }
    /// This object's first T, else its nearest ancestor's.
    template <typename T>
    T* GetComponentInParent() const {
        return ComponentCast<T>(FindInParents([](Component& c) { return ComponentCast<T>(&c) != nullptr; }));
    }

    /// Adds a component made in code; it is created (and enabled) at once when the object is active.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class ObjectBuilder;
    SceneObject(World& world, std::string name, std::uint64_t id);
    Component& Attach(std::unique_ptr<Component> component);
    using Match = bool (*)(Component&);
    Component* FindInChildren(bool includeInactive, Match match) const;
    Component* FindInParents(Match match) const;

    World& _world;
    std::string _name;
    std::uint64_t _id;
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroying = false;
    bool _keptAcrossLoads = false;
    bool _outlivesParent = false;
    bool _constructing = false;  // fields are still being set; no calls yet
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};
