#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/core/template_copy.h"

/// Fills a pool with copies of a template when it is created; the pool never grows or shrinks after.
template <typename T>
class PoolBase : public Component {
public:
    Template<T> instancePrefab;
    Ref<Transform> poolParent;          ///< Parent of every copy.
    bool spawnInLocalPosition = false;  ///< Copies start at the parent's position, else at the origin.
    int poolSize = 0;
    bool optimizeInitialization = false;  ///< One copy a frame instead of all at once.

    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.Required("instancePrefab", &PoolBase::instancePrefab)
            .Field("poolParent", &PoolBase::poolParent)
            .Field("spawnInLocalPosition", &PoolBase::spawnInLocalPosition)
            .Field("poolSize", &PoolBase::poolSize, {.min = 1})
            .Field("optimizeInitialization", &PoolBase::optimizeInitialization);
    }

    /// Every copy made, in order of creation.
    const std::vector<Ref<T>>& GetAllPoolObjects() const { return PoolObjects; }
    Transform* GetPoolParent() const { return poolParent.Get(); }

protected:
    void OnCreate() override {
        if (optimizeInitialization) {
            StartRoutine(FillOneAFrame());
            return;
        }
        StartFilling();
        for (int i = 0; i < poolSize; ++i) AddOneCopy();
    }
    virtual void OnInitializeCollections() {}
    virtual void OnObjectAddedToPool(T& /*poolObject*/) {}

    std::vector<Ref<T>> PoolObjects;

private:
    void StartFilling() {
        PoolObjects.clear();
        OnInitializeCollections();
    }

    Routine FillOneAFrame() {
        StartFilling();
        for (int i = 0; i < poolSize; ++i) {
            AddOneCopy();
            co_await NextFrame();
        }
    }

    void AddOneCopy() {
        Transform* parent = poolParent.Get();
        const Vector3 position = spawnInLocalPosition && parent ? parent->Position() : Vector3(0);
        T* copy =
            CopyTemplate(instancePrefab,
                         {.parent = parent, .position = position, .rotation = glm::identity<Quaternion>()});
        if (!copy) return;
        PoolObjects.emplace_back(copy);
        OnObjectAddedToPool(*copy);
    }
};

/// Hands out its copies in turn, oldest first, whether or not the last use of a copy has ended.
template <typename T>
class QueuePool : public PoolBase<T> {
public:
    /// The next copy in creation order, cycling; null for a pool without copies.
    T* GetNextObject() {
        if (_pool.empty()) return nullptr;
        Ref<T> next = _pool.front();
        _pool.pop_front();
        _pool.push_back(next);
        return next.Get();
    }

protected:
    void OnInitializeCollections() override { _pool.clear(); }
    void OnObjectAddedToPool(T& poolObject) override { _pool.emplace_back(&poolObject); }

private:
    std::deque<Ref<T>> _pool;
};

/// Hands out only free copies, the most recently freed first, and takes back its own.
template <typename T>
class TakeReturnPool : public PoolBase<T> {
public:
    bool logNoFreeObjects = false;

    template <typename Self>
    static void Describe(Type<Self>& type) {
        PoolBase<T>::Describe(type);
        type.Field("logNoFreeObjects", &TakeReturnPool::logNoFreeObjects);
    }

    bool TakeObject(T*& takenObject) {
        takenObject = nullptr;
        while (!takenObject && !_freePoolObjects.empty()) {
            takenObject = _freePoolObjects.back().Get();  // null for a copy someone destroyed
            _freePoolObjects.pop_back();
        }
        if (!takenObject && logNoFreeObjects)
            Log::Warning("{}: No free objects available!", Component::Describe());
        return takenObject != nullptr;
    }

    /// Takes back one of this pool's copies; anything else, or a copy that is free already, is ignored.
    void ReturnObject(T* returnedObject) {
        if (!returnedObject || !Contains(this->PoolObjects, returnedObject) ||
            Contains(_freePoolObjects, returnedObject))
            return;
        _freePoolObjects.emplace_back(returnedObject);
    }

protected:
    void OnInitializeCollections() override { _freePoolObjects.clear(); }
    void OnObjectAddedToPool(T& poolObject) override { _freePoolObjects.emplace_back(&poolObject); }

private:
    static bool Contains(const std::vector<Ref<T>>& copies, const T* object) {
        return std::find(copies.begin(), copies.end(), object) != copies.end();
    }

    std::vector<Ref<T>> _freePoolObjects;  // a stack: the back is taken next
};

/// A queue pool of whole scene objects.
class GameObjectsQueuePool : public QueuePool<SceneObject> {};
