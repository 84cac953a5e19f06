/*
 * Gives scene content small building blocks: aiming a ray from a transform, placing an object on
 * the first frame, drawing a box collider, copying a template, delaying a call and looking up a
 * navigation agent type. The pieces work independently of one another. The delayed calls are the
 * one part with shared state: creating the component stores it in a static reference, Instance
 * hands it out, and the waiting routines run on that component. Creation must therefore come
 * before code that goes through Instance.
 */
#include "game/core/scene_utilities.h"

#include "engine/base/log.h"
#include "engine/physics/navigation.h"
#include "engine/scene/world.h"
#include "game/core/template_copy.h"

void RayCastSettings::Describe(Type<RayCastSettings>& type) {
    type.Field("originTransform", &RayCastSettings::originTransform)
        .Field("distance", &RayCastSettings::distance, {.min = 0})
        .Field("layerMask", &RayCastSettings::layerMask);
}

Ray RayCastSettings::GetRay() const {
    // The direction has unit length, or is zero when the forward vector has none, so the length of
    // the cast comes only from GetDistance.
    if (!originTransform) return {};
    return {originTransform->Position(), Maths::NormalizedOrZero(originTransform->Forward())};
}

void ChangePositionOnStart::Describe(Type<ChangePositionOnStart>& type) {
    type.Field("transformToMove", &ChangePositionOnStart::transformToMove)
        .Field("offsetPosition", &ChangePositionOnStart::offsetPosition)
        .Field("useOutsideEditor", &ChangePositionOnStart::useOutsideEditor);
}

void ChangePositionOnStart::OnFirstFrame() {
    // The offset is added along the world's axes and does not turn with this object: from (1, 0,
    // 0) an offset of (0, 2, 0) gives (1, 2, 0).
    if (useOutsideEditor && transformToMove)
        transformToMove->SetPosition(GetTransform().Position() + offsetPosition);
}

void ChangePositionOnStart::DrawGizmos(Gizmos& gizmos) const {
    constexpr float Width = 2;
    // The same sum as in OnFirstFrame; keep the two alike, or the markers will show a place the
    // object does not go to.
    const Vector3 destination = GetTransform().Position() + offsetPosition;
    gizmos.DrawCross(destination, 0.1f, {1, 0, 0, 1}, Width);
    gizmos.DrawWireSphere(destination, 0.15f, {1, 0.92f, 0.016f, 1}, Width);
    gizmos.DrawArrow(GetTransform().Position(), destination, {0, 1, 1, 1}, Width);
}

void BetterBoxColliderGizmos::Describe(Type<BetterBoxColliderGizmos>& type) {
    type.Field("transparency", &BetterBoxColliderGizmos::transparency, {.min = 0, .max = 1})
        .Field("alwaysDraw", &BetterBoxColliderGizmos::alwaysDraw)
        .Field("color", &BetterBoxColliderGizmos::color)
        .Validate(&BetterBoxColliderGizmos::FindOwnBoxCollider);
}

void BetterBoxColliderGizmos::FindOwnBoxCollider() {
    // The lookup runs on validation and its result is kept, so DrawGizmos only reads the reference
    // and draws nothing while it is empty.
    _boxCollider = Object().GetComponent<BoxCollider>();
    if (!_boxCollider) Log::Warning("{} has no BoxCollider to show", Component::Describe());
}

void BetterBoxColliderGizmos::DrawGizmos(Gizmos& gizmos) const {
    const BoxCollider* box = _boxCollider.Get();
    if (!box) return;
    // The collider's centre moves, turns and scales with its object, as the collider itself does.
    const Transform& transform = GetTransform();
    // The alpha comes from transparency, where 0 is invisible and 1 is solid; the alpha of color
    // itself is not used.
    gizmos.DrawSolidBox(transform.TransformPoint(box->center), transform.Rotation(),
                        box->size * transform.LossyScale(), {color.r, color.g, color.b, transparency});
}

void InstantiateFunction::Describe(Type<InstantiateFunction>& type) {
    type.Operation("InstantiateObject", &InstantiateFunction::InstantiateObject);
}

void InstantiateFunction::InstantiateObject(const Template<SceneObject>& objectTemplate) {
    CopyTemplate(objectTemplate,
                 {.position = GetTransform().Position(), .rotation = glm::identity<Quaternion>()});
}

Static<Ref<NonStaticFunctions>> NonStaticFunctions::_instance;

NonStaticFunctions* NonStaticFunctions::Instance() { return _instance->Get(); }

// The reference is overwritten without a check, so with several of these components the one
// created last is the instance.
void NonStaticFunctions::OnCreate() { *_instance = this; }

void NonStaticFunctions::DoAfterTime(float time, std::function<void()> action) {
    StartRoutine(DoAfterTimeCoroutine(time, std::move(action)));
}

RoutineHandle NonStaticFunctions::DoAfterTimeWithCoroutine(float time, std::function<void()> action) {
    return StartRoutine(DoAfterTimeCoroutine(time, std::move(action)));
}

// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle by the time the wait ends.
Routine NonStaticFunctions::DoAfterTimeCoroutine(float time, std::function<void()> action) {
    co_await Seconds(time);
    if (action) action();
}

void NonStaticFunctions::DoStopCoroutine(RoutineHandle routine) {
    if (routine) StopRoutine(routine);
}

int AgentTypeID::GetAgenTypeIDByName(const std::string& agentTypeName) {
    // The loop index is only a position in the settings; the result is the agentTypeID stored
    // there. Names must match exactly, including case.
    for (int i = 0; i < NavigationSettings::GetSettingsCount(); ++i)
        if (const NavigationAgentType* agentType = NavigationSettings::GetSettingsByIndex(i);
            agentType->name == agentTypeName)
            return agentType->agentTypeID;
    return -1;
}
