#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/physics/colliders.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

/// Lists the Ts whose colliders are inside its trigger volume, in order of entry, each once.
template <std::derived_from<Component> T>
class BaseInAreaContainer : public Component {
public:
    /// Raised after every change of the list, and when the container is switched off.
    Event<> OnUpdated;

    template <typename Self>
    static void Describe(Type<Self>&) {}

    bool GetContainsAnything() const { return _containsAnything; }
    bool Contains(const T* target) const {
        return target && std::ranges::any_of(_containedObjects,
                                             [&](const Entry& entry) { return entry.component == target; });
    }
    bool Contains(const Ref<T>& target) const { return Contains(target.Get()); }
    /// The Ts inside, in order of entry.
    std::vector<T*> ContainedObjects() const {
        std::vector<T*> result;
        for (const Entry& entry : _containedObjects)
            if (T* component = entry.component.Get()) result.push_back(component);
        return result;
    }

protected:
    void OnTriggerEnter(Collider& other) override {
        T* found = other.Object().template GetComponent<T>();
        if (!found) return;
        if (Entry* entry = Find(found)) {
            if (std::ranges::find(entry->colliders, Ref<Collider>(other)) == entry->colliders.end())
                entry->colliders.emplace_back(other);
            return;
        }
        _containedObjects.push_back({found, {Ref<Collider>(other)}});
        Update();
    }

    void OnTriggerExit(Collider& other) override {
        Entry* entry = Find(other.Object().template GetComponent<T>());
        if (!entry) return;
        // A collider switched off inside reports no exit, so it no longer holds the T in here.
        std::erase_if(entry->colliders, [&](const Ref<Collider>& collider) {
            return collider == &other || !collider || !collider->IsActiveAndEnabled();
        });
        if (!entry->colliders.empty()) return;
        std::erase_if(_containedObjects, [&](const Entry& e) { return &e == entry; });
        Update();
    }

    void OnDisable() override {
        _containedObjects.clear();
        Update();
    }

private:
    // One T may come in with several colliders of its object; it stays listed while any is inside.
    struct Entry {
        Ref<T> component;
        std::vector<Ref<Collider>> colliders;
    };

    Entry* Find(const T* component) {
        if (!component) return nullptr;
        auto found = std::ranges::find_if(_containedObjects,
                                          [&](const Entry& entry) { return entry.component == component; });
        return found == _containedObjects.end() ? nullptr : &*found;
    }

    void Update() {
        std::erase_if(_containedObjects, [](const Entry& entry) { return !entry.component; });
        _containsAnything = !_containedObjects.empty();
        OnUpdated.Raise();
    }

    std::vector<Entry> _containedObjects;
    bool _containsAnything = false;
};

/// Tells whether one target is inside any of several area containers, and announces each change.
template <std::derived_from<Component> T>
class CompositeTrigger : public Component {
public:
    Event<> OnEnteredEvent;
    Event<> OnExitEvent;

    Ref<T> target;
    std::vector<Ref<BaseInAreaContainer<T>>> containers;
    bool dontUpdateOnStart = false;            ///< Skips the evaluation before the first frame.
    bool updateIfStateTheSameAtStart = false;  ///< The first evaluation announces even an unchanged state.
    EventList<> onEntered;
    EventList<> onExit;

    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.Field("target", &CompositeTrigger::target)
            .Field("containers", &CompositeTrigger::containers)
            .Field("dontUpdateOnStart", &CompositeTrigger::dontUpdateOnStart)
            .Field("updateIfStateTheSameAtStart", &CompositeTrigger::updateIfStateTheSameAtStart)
            .Field("onEntered", &CompositeTrigger::onEntered)
            .Field("onExit", &CompositeTrigger::onExit)
            .Operation("UpdateIsInside",
                       static_cast<void (CompositeTrigger::*)()>(&CompositeTrigger::UpdateIsInside))
            .Operation("SetTarget", &CompositeTrigger::SetTarget);
    }

    bool IsInside() const { return _isInside; }

    void UpdateIsInside() { UpdateIsInside(false); }
    void UpdateIsInside(bool updateIfStateTheSame) {
        const bool inside =
            std::ranges::any_of(containers, [&](const Ref<BaseInAreaContainer<T>>& container) {
                return container && container->Contains(target);
            });
        SetIsInside(inside, updateIfStateTheSame);
    }

    void SetIsInside(bool state, bool updateIfStateTheSame) {
        if (state == _isInside && !updateIfStateTheSame) return;
        _isInside = state;
        if (state) {
            OnEntered();
            OnEnteredEvent.Raise();
            onEntered.Invoke();
        } else {
            OnExit();
            OnExitEvent.Raise();
            onExit.Invoke();
        }
    }

    /// Nothing is evaluated again until a container changes or someone asks.
    void SetTarget(Ref<T> newTarget) { target = newTarget; }

protected:
    void OnCreate() override {
        for (const auto& container : containers)
            if (container)
                container->OnUpdated.Subscribe(*this, [this] {
                    if (!IsBeingDestroyed()) UpdateIsInside();
                });
    }
    void OnFirstFrame() override {
        if (!dontUpdateOnStart) UpdateIsInside(updateIfStateTheSameAtStart);
    }
    virtual void OnEntered() {}
    virtual void OnExit() {}

private:
    bool _isInside = false;
};

/// Remembers the last T whose collider came into its trigger volume, until that one leaves.
template <std::derived_from<Component> T>
class TypeTrigger : public Component {
public:
    Event<> OnEntered;
    Event<> OnExit;
    EventList<> onEntered;
    EventList<> onExit;

    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.Field("onEntered", &TypeTrigger::onEntered).Field("onExit", &TypeTrigger::onExit);
    }

    T* GetInside() const { return _inside.Get(); }

protected:
    void OnTriggerEnter(Collider& other) override {
        T* found = other.Object().template GetComponent<T>();
        if (!found) return;
        _inside = found;
        OnEntered.Raise();
        onEntered.Invoke();
    }

    void OnTriggerExit(Collider& other) override {
        T* found = other.Object().template GetComponent<T>();
        if (!found || _inside != found) return;
        _inside = nullptr;
        OnExit.Raise();
        onExit.Invoke();
    }

private:
    Ref<T> _inside;
};
