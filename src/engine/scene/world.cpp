/*
 * Owns the scene's objects and drives their components through creation, waking, frame steps,
 * routines and destruction. CreateObject builds an object, Awaken runs OnCreate and then OnEnable
 * on what is active, and the Run functions call the steps. Destroy only marks and queues;
 * CarryOutDestruction later runs the last hooks and frees the memory. Component lists are walked
 * by index, so a forgotten component leaves a null behind until the lists are swept. Routines
 * likewise are first flagged as stopped and destroyed at a later compaction.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace {
// Every object of the tree, parents before children, in sibling order.
void Collect(SceneObject& root, std::vector<SceneObject*>& out, bool onlyActive) {
    // An inactive object cuts off its whole subtree, as nothing below it can be active in the
    // hierarchy. Ancestors of the starting object are not looked at; callers check those
    // themselves.
    if (onlyActive && !root.ActiveSelf()) return;
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) Collect(child->Object(), out, onlyActive);
}

// Marks the world as closing while it lives.
struct Closing {
    explicit Closing(bool& flag) : flag(flag) { flag = true; }
    // Runs on unwinding too, so a hook that throws does not leave the world marked as closing.
    ~Closing() { flag = false; }
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;
    bool& flag;
};
}  // namespace

World& World::Current() {
    static Static<World> world;
    return *world;
}

// Routine frames go before the objects, so that their locals are destroyed while the components
// still exist. No OnDisable or OnDestroy is called from here; DestroyEverything is what runs
// those.
World::~World() {
    for (auto& slot : _routines)
        if (slot->handle) slot->handle.destroy();
    for (auto& object : _objects) object->EndLife();
}

SceneObject& World::CreateObject(std::string name, Transform* parent, bool awaitAwaken) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), ++_lastObjectId));
    SceneObject& result = *object;
    _objects.push_back(std::move(object));
    // While this is set, SetActive and OnParentChanged change state without waking anything, so a
    // half-built object gets no hooks. With awaitAwaken it stays set until Awaken clears it, which
    // lets a loader fill in a whole tree first.
    result._constructing = true;
    auto& transform = static_cast<Transform&>(result.Attach(std::make_unique<Transform>()));
    result._transform = &transform;
    // A new object starts among the roots, and SetParent then moves it under its parent, keeping
    // the local placement.
    _roots.push_back(&transform);
    if (parent) transform.SetParent(parent, false);
    result._constructing = awaitAwaken;
    return result;
}

// Works in passes over the trees: OnCreate runs on the whole batch before OnEnable runs on any of
// it, so an OnEnable may count on its neighbours having been created. Wake comes through here as
// well, and components created earlier then get only OnEnable.
void World::Awaken(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> all;
    for (SceneObject* root : roots) Collect(*root, all, false);
    // Inactive objects are released too, or a later SetActive would store the flag and never wake
    // them.
    for (SceneObject* object : all) object->_constructing = false;
    std::vector<SceneObject*> active;
    for (SceneObject* root : roots)
        if (root->ActiveInHierarchy()) Collect(*root, active, true);
    // A separate list, because a hook may add components or objects and so change the vectors
    // being walked.
    std::vector<Component*> woken;
    for (SceneObject* object : active)
        for (auto& component : object->_components)
            if (!component->_destroying) woken.push_back(component.get());
    // Conditions are tested again for each component, since an earlier OnCreate may have destroyed
    // it or switched its object off.
    for (Component* component : woken) {
        if (component->_created || component->_destroying || !component->Object().ActiveInHierarchy())
            continue;
        // Set before the hook, so that a nested Awaken started from inside OnCreate does not
        // create the component twice.
        component->_created = true;
        component->OnCreate();
    }
    for (Component* component : woken)
        if (component->_enabled && component->Object().ActiveInHierarchy()) Enable(*component);
}

void World::Register(Component& component) {
    _components.push_back(&component);
    // A transform has no steps of its own, and every object has one: the steps pass them by.
    if (!dynamic_cast<Transform*>(&component)) _stepped.push_back(&component);
}

// Puts null in place of the pointer instead of erasing it, so the positions of the others do not
// shift under a loop that walks by index. CarryOutDestruction sweeps the nulls out at its end.
void World::Forget(Component& component) {
    std::replace(_components.begin(), _components.end(), &component, static_cast<Component*>(nullptr));
    std::replace(_stepped.begin(), _stepped.end(), &component, static_cast<Component*>(nullptr));
}

bool World::IsFindable(const Component& component) {
    return !component._destroying && component.Object().ActiveInHierarchy();
}

// The _live flag pairs OnEnable with OnDisable and changes before the hook, so a repeated or
// nested call does nothing. Whether the component is enabled and its object active is for the
// caller to check.
void World::Enable(Component& component) {
    if (component._live || component._destroying || !component._created) return;
    component._live = true;
    component.OnEnable();
}

void World::Disable(Component& component) {
    if (!component._live) return;
    component._live = false;
    component.OnDisable();
}

void World::SetActive(SceneObject& object, bool active) {
    if (object._activeSelf == active) return;
    const bool wasActive = object.ActiveInHierarchy();
    object._activeSelf = active;
    // Compares the state in the hierarchy, not the object's own flag: switching on a child of an
    // inactive parent stores the flag but wakes nothing, as it was and stays inactive.
    if (object._constructing || wasActive == object.ActiveInHierarchy()) return;
    if (active)
        Wake(object);
    else
        Sleep(object);
}

void World::Wake(SceneObject& root) { Awaken({&root}); }

void World::Sleep(SceneObject& root) {
    // The root is already marked inactive; its active descendants go to sleep with it.
    std::vector<SceneObject*> objects{&root};
    // The root is put in by hand because Collect would skip an object whose own flag is off.
    // Descendants with their own flag off are already asleep and are left out.
    for (Transform* child : root.GetTransform().Children()) Collect(child->Object(), objects, true);
    for (SceneObject* object : objects) {
        for (auto& component : object->_components) {
            // Routines stopped here do not come back when the object wakes; OnEnable has to start
            // them again.
            StopRoutines(*component);
            Disable(*component);
        }
    }
}

void World::SetEnabled(Component& component, bool enabled) {
    if (component._enabled == enabled) return;
    component._enabled = enabled;
    // Before creation only the flag is stored, and Awaken reads it later. Disabling does not
    // itself stop the component's routines, unlike putting the object to sleep.
    if (component._destroying || !component._created || !component.Object().ActiveInHierarchy()) return;
    if (enabled)
        Enable(component);
    else
        Disable(component);
}

void World::MarkForDestruction(SceneObject& object) {
    object._destroying = true;
    for (auto& component : object._components) {
        component->_destroying = true;
        StopRoutines(*component);
    }
    // Walks a copy, because SetParent takes the child out of the list being walked. A child that
    // outlives its parent moves to the roots, except while the world is closing, when it is
    // destroyed with the rest.
    for (Transform* child : std::vector<Transform*>(object.GetTransform().Children())) {
        if (child->Object()._outlivesParent && !_closing)
            child->SetParent(nullptr);
        else
            MarkForDestruction(child->Object());
    }
}

void World::Destroy(SceneObject& object) {
    if (object._destroying) return;
    MarkForDestruction(object);
    _destroyObjects.push_back(&object);
}

void World::Destroy(Component& component) {
    // An object cannot be without its transform, so destroying the transform means destroying the
    // object.
    if (&component == &component.Object().GetTransform()) {
        Destroy(component.Object());
        return;
    }
    if (component._destroying) return;
    component._destroying = true;
    StopRoutines(component);
    _destroyComponents.push_back(&component);
}

// Must not be called from inside a step: RunStep takes its count up front, and the sweep at the
// end shortens the lists.
void World::CarryOutDestruction() {
    // Destroy steps may request more destruction; carry that out in the same pass.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Both queues are emptied before any hook runs, so requests made by hooks gather in fresh
        // queues and are handled by the next turn of the loop.
        auto components = std::exchange(_destroyComponents, {});
        std::erase_if(components,
                      [](Component* c) { return c->Object()._destroying; });  // go with their object
        auto objects = std::exchange(_destroyObjects, {});
        std::vector<SceneObject*> trees;
        for (SceneObject* object : objects) Collect(*object, trees, false);

        // OnDisable runs over the whole batch before the first OnDestroy, so components being
        // switched off can still reach others that have not been torn down.
        for (Component* component : components) Disable(*component);
        for (SceneObject* member : trees)
            for (auto& component : member->_components) Disable(*component);
        for (Component* component : components)
            if (component->_created) component->OnDestroy();
        for (SceneObject* member : trees)
            for (auto& component : member->_components)
                if (component->_created) component->OnDestroy();

        // Stopped routine frames are destroyed while the components they belong to still exist.
        CompactRoutines();
        for (Component* component : components) {
            Forget(*component);
            std::erase_if(component->Object()._components,
                          [&](const auto& c) { return c.get() == component; });
        }
        for (SceneObject* object : objects) Free(*object);
    }
    std::erase(_components, nullptr);
    std::erase(_stepped, nullptr);
}

void World::Free(SceneObject& object) {
    // Detaching takes the object out of a surviving parent's child list but places it among the
    // roots, which is why it is erased from there next.
    object.GetTransform().SetParent(nullptr, false);
    std::erase(_roots, &object.GetTransform());
    std::vector<SceneObject*> tree;
    Collect(object, tree, false);
    for (SceneObject* member : tree) {
        for (auto& component : member->_components) {
            component->EndLife();
            Forget(*component);
        }
        member->EndLife();
    }
    // The world owns the objects, so this erasure deletes them and leaves the pointers in tree
    // dangling.
    std::erase_if(_objects, [&](const auto& owned) {
        return std::find(tree.begin(), tree.end(), owned.get()) != tree.end();
    });
}

// The closing mark stays up through the destruction as well, so children that would otherwise
// outlive their parent go with it, even when a hook asks for the destruction.
void World::DestroyOpenScene() {
    const Closing closing(_closing);
    for (Transform* root : std::vector<Transform*>(_roots))
        if (!root->Object()._keptAcrossLoads) Destroy(root->Object());
    CarryOutDestruction();
}

void World::KeepAcrossLoads(SceneObject& object) {
    Transform* root = object.GetTransform().Root();
    if (root != &object.GetTransform())
        Log::Warning("{} is kept across loads with its root object {}", object.Name(), root->Object().Name());
    // The mark goes on the root because DestroyOpenScene looks only at roots; the whole tree is
    // therefore kept.
    root->Object()._keptAcrossLoads = true;
}

// Splits off the first name: "A/B/C" looks for a root "A" and asks it for "B/C". Roots may share a
// name, so when one lacks the rest of the path the search goes on to the next.
SceneObject* World::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Transform* root : _roots) {
        if (root->Object().Name() != rootName || root->Object()._destroying) continue;
        if (slash == std::string_view::npos) return &root->Object();
        if (Transform* found = root->Find(path.substr(slash + 1))) return &found->Object();
    }
    return nullptr;
}

template <typename Step>
static void RunStep(std::vector<Component*>& components, Step step) {
    // The count is fixed first, so components added during the step wait for the next one.
    // Indexing is needed because such an addition may reallocate the vector.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = components[i]; component && component->IsActiveAndEnabled())
            step(*component);
}

void World::RunFirstFrames() {
    RunStep(_stepped, [](Component& c) {
        if (c._hadFirstFrame) return;
        // Set before the hook. The other steps test it, so a component added in mid-frame gets no
        // OnFrame until a later RunFirstFrames has reached it; an inactive one is simply tried
        // again next time.
        c._hadFirstFrame = true;
        c.OnFirstFrame();
    });
}

void World::RunFrames() {
    RunStep(_stepped, [](Component& c) {
        if (c._hadFirstFrame) c.OnFrame();
    });
}

void World::RunFixedSteps() {
    RunStep(_stepped, [](Component& c) {
        if (c._hadFirstFrame) c.OnFixedStep();
    });
}

void World::RunLateFrames() {
    RunStep(_stepped, [](Component& c) {
        if (c._hadFirstFrame) c.OnLateFrame();
    });
}

void World::SendQuit() {
    // Covers created components even when disabled or inactive, unlike the frame steps. The size
    // is read afresh each turn, so components added by a hook are visited too.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component* c = _components[i]; c && c->_created && !c->_destroying) c->OnQuit();
}

void World::SendSuspend() {
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component* c = _components[i]; c && c->_created && !c->_destroying) c->OnSuspend();
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (owner._destroying || !owner.Object().ActiveInHierarchy()) {
        Log::Warning("{} cannot start a routine while its object is inactive", owner.Describe());
        return {};
    }
    auto slot = std::make_unique<RoutineSlot>(
        RoutineSlot{routine.Release(), &owner, owner.Lifeline(), ++_lastRoutineId});
    // The slot lives on the heap, so this reference holds even if the routine starts others and
    // the vector grows.
    RoutineSlot& started = *slot;
    _routines.push_back(std::move(slot));
    const RoutineHandle handle{started.id};
    ++_runningRoutines;
    struct Guard {
        int& count;
        ~Guard() { --count; }
    } guard{_runningRoutines};
    // Runs the routine up to its first wait before the caller gets its handle back.
    Resume(started);
    return handle;
}

void World::Resume(RoutineSlot& slot) {
    slot.running = true;
    struct Guard {
        RoutineSlot& slot;
        ~Guard() {
            slot.running = false;
            // A finished routine is flagged like a stopped one, so the next compaction destroys
            // its frame.
            if (slot.handle.done()) slot.stopped = true;
        }
    } guard{slot};
    slot.handle.resume();
}

bool World::IsDue(const RoutineSlot& slot) {
    const RoutineWait& wait = slot.handle.promise().wait;
    // The frame limit applies to every kind of wait: with untilFrame 12, nothing is due at frame
    // 11, and a condition is not even called until frame 12.
    if (Time::FrameCount() < wait.untilFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::Frames: return true;
        case RoutineWait::Kind::GameSeconds: return Time::GameTime() >= wait.untilTime;
        case RoutineWait::Kind::RealSeconds: return Time::RealTime() >= wait.untilTime;
        case RoutineWait::Kind::Condition: return wait.condition();
    }
    return true;
}

void World::RunRoutines() {
    ++_runningRoutines;
    struct Guard {
        int& count;
        ~Guard() { --count; }
    } guard{_runningRoutines};
    // Routines started during this pass have already run to their first wait and are not looked at
    // again until the next pass.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineSlot& slot = *_routines[i];
        if (slot.stopped || slot.running) continue;
        if (!Lives(slot.ownerLifeline)) {
            slot.stopped = true;
            continue;
        }
        if (IsDue(slot)) Resume(slot);
    }
    // This pass counts as one, so a higher number means another is still on the stack. Removing
    // slots then would shift the indices under its loop.
    if (_runningRoutines == 1) CompactRoutines();
}

// Only flags the slot. A routine that stops itself therefore runs on to its next wait and is not
// resumed after it.
void World::StopRoutine(RoutineHandle handle) {
    for (auto& slot : _routines)
        if (slot->id == handle.id) slot->stopped = true;
}

void World::StopRoutines(const Component& owner) {
    for (auto& slot : _routines)
        if (slot->owner == &owner) slot->stopped = true;
}

void World::CompactRoutines() {
    // A frame that is running cannot be destroyed; it goes at a later compaction.
    std::erase_if(_routines, [](const auto& slot) {
        if (!slot->stopped || slot->running) return false;
        // A coroutine handle does not own its frame; erasing the slot alone would leak it.
        slot->handle.destroy();
        return true;
    });
}

// The caller passes the state from before the move, since it can no longer be worked out here.
// Moving an active object under an inactive parent puts it to sleep, and the reverse wakes it.
void World::OnParentChanged(SceneObject& object, bool wasActive) {
    if (object._constructing || wasActive == object.ActiveInHierarchy()) return;
    if (wasActive)
        Sleep(object);
    else
        Wake(object);
}

// Unlike DestroyOpenScene, this takes the roots kept across loads as well.
void World::DestroyEverything() {
    const Closing closing(_closing);
    for (Transform* root : std::vector<Transform*>(_roots)) Destroy(root->Object());
    CarryOutDestruction();
}
