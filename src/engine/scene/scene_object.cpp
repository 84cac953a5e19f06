#include "engine/scene/scene_object.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

SceneObject::SceneObject(World& world, std::string name, std::uint64_t id)
    : _world(world), _name(std::move(name)), _id(id) {}

SceneObject::~SceneObject() {
    // Components go first, while their object still stands.
    while (!_components.empty()) _components.pop_back();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const Transform* t = _transform; t; t = t->Parent())
        if (!t->Object()._activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) { _world.SetActive(*this, active); }

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached._object = this;
    // The first component of every object is its transform.
    attached._transform = _transform ? _transform : &static_cast<Transform&>(attached);
    _components.push_back(std::move(component));
    _world.Register(attached);
    if (!_constructing && !_destroying && ActiveInHierarchy()) {
        attached._created = true;
        attached.OnCreate();
        if (attached._enabled) World::Enable(attached);
    }
    return attached;
}

Component* SceneObject::FindInChildren(bool includeInactive, Match match) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    for (const auto& component : _components)
        if (match(*component)) return component.get();
    for (Transform* child : _transform->Children())
        if (Component* found = child->Object().FindInChildren(includeInactive, match)) return found;
    return nullptr;
}

Component* SceneObject::FindInParents(Match match) const {
    for (const Transform* t = _transform; t; t = t->Parent())
        for (const auto& component : t->Object()._components)
            if (match(*component)) return component.get();
    return nullptr;
}
