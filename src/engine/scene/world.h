#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

class Transform;

/// Owns every scene object, runs the components' steps in order of creation and keeps their routines.
class World {
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// The world of the running engine.
    static World& Current();

    /// A new object with only its transform. Components added to it wake at once, unless `awaitAwaken`
    /// holds them back until `Awaken`, so that all their fields can be set first.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr, bool awaitAwaken = false);
    /// Runs OnCreate on the components of the active objects among these trees, in order, then OnEnable
    /// on the enabled ones; inactive objects are woken at their first activation.
    void Awaken(const std::vector<SceneObject*>& roots);

    /// Requests destruction: from now on the target gets no steps, and at the frame's end it is disabled,
    /// destroyed and freed.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    /// Carries out every requested destruction; the runtime calls this at the end of a frame.
    void CarryOutDestruction();
    /// Destroys every root object that is not kept across loads, at once.
    void DestroyOpenScene();
    void KeepAcrossLoads(SceneObject& object);
    /// Disables and destroys every object, kept ones too; for the engine's stop.
    void DestroyEverything();

    const std::vector<Transform*>& Roots() const { return _roots; }
    /// A root object by name, then down a path of names: "Root/Child".
    SceneObject* Find(std::string_view path) const;

    /// The Ts on active objects, in order of creation.
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> result;
        FindObjectsOfType(result);
        return result;
    }
    /// The same into a list the caller keeps, so that a search every frame need not allocate.
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& result) const {
        result.clear();
        for (Component* component : _components)
            if (auto* found = ComponentCast<T>(component); found && IsFindable(*component))
                result.push_back(found);
    }
    template <typename T>
    T* FindObjectOfType() const {
        for (Component* component : _components)
            if (auto* found = ComponentCast<T>(component); found && IsFindable(*component)) return found;
        return nullptr;
    }

    void RunFirstFrames();
    void RunFrames();
    void RunFixedSteps();
    void RunLateFrames();
    void RunRoutines();
    void SendQuit();
    void SendSuspend();

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    void OnParentChanged(SceneObject& object, bool wasActive);

    struct RoutineSlot {
        Routine::Handle handle;
        const Component* owner;
        std::weak_ptr<const bool> ownerLifeline;
        std::uint64_t id;
        bool stopped = false;
        bool running = false;
    };

    void Register(Component& component);
    /// Takes a freed component out of the lists.
    void Forget(Component& component);
    void SetActive(SceneObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void Wake(SceneObject& root);
    void Sleep(SceneObject& root);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static bool IsFindable(const Component& component);
    void MarkForDestruction(SceneObject& object);
    void Free(SceneObject& object);

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component& owner);
    static void Resume(RoutineSlot& slot);
    static bool IsDue(const RoutineSlot& slot);
    void CompactRoutines();

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Component*> _components;  // creation order; null once freed
    std::vector<Component*> _stepped;     // the same without the transforms
    std::vector<Transform*> _roots;
    std::vector<SceneObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::vector<std::unique_ptr<RoutineSlot>> _routines;
    std::uint64_t _lastObjectId = 0;
    std::uint64_t _lastRoutineId = 0;
    int _runningRoutines = 0;
    bool _closing = false;  // the scene or the engine is closing: nothing outlives its parent
};

/// Shorthands for the running world.
inline void Destroy(SceneObject& object) { World::Current().Destroy(object); }
inline void Destroy(Component& component) { World::Current().Destroy(component); }
template <typename T>
std::vector<T*> FindObjectsOfType() {
    return World::Current().FindObjectsOfType<T>();
}
template <typename T>
T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}
