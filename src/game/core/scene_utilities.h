#pragma once

#include <functional>
#include <string>

#include "engine/base/maths.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/render/gizmos.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"

/// Where a ray starts and how far and through which layers its caster looks.
struct RayCastSettings {
    Ref<Transform> originTransform;
    float distance = 0;
    LayerMask layerMask;

    static void Describe(Type<RayCastSettings>& type);

    float GetDistance() const { return distance; }
    LayerMask GetLayerMask() const { return layerMask; }
    /// From the origin along its forward direction; without an origin, from the world's origin forward.
    Ray GetRay() const;
};

/// Moves another transform to this component's place plus an offset before the first frame.
class ChangePositionOnStart : public Component, public GizmoDrawer {
public:
    Ref<Transform> transformToMove;
    Vector3 offsetPosition{0};
    bool useOutsideEditor = false;  ///< Off: the move is left to the one who places things by hand.

    static void Describe(Type<ChangePositionOnStart>& type);
    /// The destination, with an arrow to it from here.
    void DrawGizmos(Gizmos& gizmos) const override;

private:
    void OnFirstFrame() override;
};

/// Shows the box collider of its object as a see-through box in the editor.
class BetterBoxColliderGizmos : public Component, public GizmoDrawer {
public:
    float transparency = 0.22f;
    bool alwaysDraw = false;
    Color color{0, 1, 0, 1};

    static void Describe(Type<BetterBoxColliderGizmos>& type);
    void DrawGizmos(Gizmos& gizmos) const override;
    bool AlwaysDrawGizmos() const override { return alwaysDraw; }

private:
    void FindOwnBoxCollider();

    Ref<BoxCollider> _boxCollider;
};

/// Lets wired events make copies of a template at this component's place.
class InstantiateFunction : public Component {
public:
    static void Describe(Type<InstantiateFunction>& type);
    /// The copy goes to the scene's top level, unrotated.
    void InstantiateObject(const Template<SceneObject>& objectTemplate);
};

/// Delayed calls for code that has no component to run a routine on.
class NonStaticFunctions : public Component {
public:
    static NonStaticFunctions* Instance();

    /// Calls the action after this many seconds of game time.
    void DoAfterTime(float time, std::function<void()> action);
    /// The same, returning the routine so that it can be stopped.
    RoutineHandle DoAfterTimeWithCoroutine(float time, std::function<void()> action);
    /// The waiting routine itself, not started.
    Routine DoAfterTimeCoroutine(float time, std::function<void()> action);
    /// An empty handle, or one whose routine ended, is ignored.
    void DoStopCoroutine(RoutineHandle routine);

private:
    void OnCreate() override;

    static Static<Ref<NonStaticFunctions>> _instance;
};

/// Navigation agent types by name.
namespace AgentTypeID {
/// The number of the first agent type with this name, or -1 when there is none.
int GetAgenTypeIDByName(const std::string& agentTypeName);
}  // namespace AgentTypeID
