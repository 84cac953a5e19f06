#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

Matrix4 Transform::LocalToWorld() const {
    Matrix4 local = glm::translate(Matrix4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                    glm::scale(Matrix4(1), _localScale);
    return _parent ? _parent->LocalToWorld() * local : local;
}

Matrix4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vector3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void Transform::SetRotation(const Quaternion& rotation) {
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorld() * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocal() * Vector4(world, 1));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    _localRotation = glm::normalize(_localRotation * Maths::Euler(eulerDegrees));
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : Object()._world._roots;
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    const bool wasActive = Object().ActiveInHierarchy();
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    if (keepWorldPlacement) {
        SetPositionAndRotation(position, rotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1);
        _localScale =
            scale / glm::max(glm::abs(parentScale), Vector3(Maths::Epsilon)) * glm::sign(parentScale);
    }
    Object()._world.OnParentChanged(Object(), wasActive);
}

Transform* Transform::Root() {
    Transform* root = this;
    while (root->_parent) root = root->_parent;
    return root;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = _parent; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->Object().Name() != name) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, const_cast<Transform*>(this));
}
