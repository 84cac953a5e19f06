#pragma once

#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

/// Where an object is: a placement relative to its parent, and its place among its siblings.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& position) { _localPosition = position; }
    void SetLocalRotation(const Quaternion& rotation) { _localRotation = glm::normalize(rotation); }
    void SetLocalScale(const Vector3& scale) { _localScale = scale; }
    Vector3 LocalEulerAngles() const { return Maths::ToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { _localRotation = Maths::Euler(degrees); }

    Vector3 Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }
    Quaternion Rotation() const;
    /// The scale of the whole chain, ignoring rotation's shear.
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position) {
        _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    }
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Maths::ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Maths::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const { return Rotation() * Maths::Forward; }
    Vector3 Right() const { return Rotation() * Maths::Right; }
    Vector3 Up() const { return Rotation() * Maths::Up; }
    Matrix4 LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    void Rotate(const Vector3& eulerDegrees);
    void Translate(const Vector3& worldOffset) { SetPosition(Position() + worldOffset); }

    Transform* Parent() const { return _parent; }
    /// Moves under a new parent (or to the scene's roots); by default the object keeps its world placement.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);
    Transform* Root();
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const { return *_children.at(index); }
    const std::vector<Transform*>& Children() const { return _children; }
    /// A descendant by a path of names separated by '/', or null.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    /// Moves among the siblings; an index outside them is clamped to the first or last place.
    void SetSiblingIndex(int index);

private:
    friend class World;
    std::vector<Transform*>& Siblings() const;

    // Laid out so that the parent and the position share one cache line, whatever the base's size: a
    // moving object's step reads nothing else of its transform.
    Quaternion _localRotation = glm::identity<Quaternion>();
    Transform* _parent = nullptr;
    Vector3 _localPosition{0};
    Vector3 _localScale{1};
    std::vector<Transform*> _children;
};
