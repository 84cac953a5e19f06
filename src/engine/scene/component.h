#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "engine/base/block_pool.h"
#include "engine/base/lifetime.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

class SceneObject;
class Transform;
class Collider;

/// A piece of behaviour on a scene object. The engine calls its steps; see the frame's order in the
/// runtime. Every step is a no-op here.
class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Components come from a pool of their own, so that those made together lie together in memory
    // and the frame's steps read them in order.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Release(block, size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const { return *_transform; }
    const std::string& Name() const;
    /// The object's name and the component's type, for log lines.
    std::string Describe() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Created, enabled, on an active object and not on its way out: the engine steps it.
    bool IsActiveAndEnabled() const { return _live && !_destroying; }
    /// Destruction was requested; it is carried out at the end of the frame.
    bool IsBeingDestroyed() const { return _destroying; }

    /// Runs the routine at once up to its first wait; it then resumes in the frame's routine step.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// The registered type name, as content writes it.

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}
    virtual void OnSuspend() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class World;
    friend class SceneObject;
    friend class ObjectBuilder;
    friend class PhysicsWorld;  // sends the trigger reports

    // What the frame's steps read comes first, so that it shares a cache line with the virtual table.
    bool _enabled = true;
    bool _created = false;
    bool _live = false;  // OnEnable has run and OnDisable has not
    bool _hadFirstFrame = false;
    bool _destroying = false;
    Transform* _transform = nullptr;  // its object's, kept here for the steps' quick reach
    SceneObject* _object = nullptr;
    // How content names it on its object: the type, or "Type (label)"; shared by all that are so named.
    const std::string* _contentKey = nullptr;
};
