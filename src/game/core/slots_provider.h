#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "game/core/static_functions.h"
#include "game/core/template_copy.h"

/// Keeps a parent's list of interface slot views at a requested count: creates missing slots and
/// destroys surplus ones, the oldest first.
template <typename T>
class SlotsProvider : public Component {
public:
    Template<T> slotPrefab;
    Ref<Transform> slotsParent;
    Ref<Transform> startingPointChild;     ///< Optional: a child of the parent that new slots go next to.
    bool spawnAboveStartingPoint = false;  ///< New slots go at the starting point rather than after it.
    bool reverseOrder = false;             ///< Each new slot moves back by the number of created slots.
    bool log = false;

    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.Required("slotPrefab", &SlotsProvider::slotPrefab)
            .Field("slotsParent", &SlotsProvider::slotsParent)
            .Field("startingPointChild", &SlotsProvider::startingPointChild)
            .Field("spawnAboveStartingPoint", &SlotsProvider::spawnAboveStartingPoint)
            .Field("reverseOrder", &SlotsProvider::reverseOrder)
            .Field("log", &SlotsProvider::log);
    }

    /// The live slots in order of creation: the same list that RequestSlots changes.
    const std::vector<Ref<T>>& GetSlots() const { return _createdSlots; }

    /// Makes the live list exactly `count` long and returns it.
    const std::vector<Ref<T>>& RequestSlots(int count) {
        count = std::max(count, 0);
        const int existing = static_cast<int>(_createdSlots.size());
        if (existing < count) {
            if (log) Log::Info("{}: Creating {} slots", Component::Describe(), count - existing);
            for (int i = existing; i < count; ++i) CreateSlot();
        } else {
            if (log) Log::Info("{}: Destroying {} slots", Component::Describe(), existing - count);
            DestroyOldest(existing - count);
        }
        return _createdSlots;
    }

private:
    void CreateSlot() {
        T* slot = CopyTemplate(slotPrefab, {.parent = slotsParent.Get()});
        if (!slot) return;
        _createdSlots.emplace_back(slot);
        const int created = static_cast<int>(_createdSlots.size());
        Transform& transform = slot->GetTransform();
        if (startingPointChild) {
            const int start = startingPointChild->SiblingIndex();
            transform.SetSiblingIndex(start + StaticFunctions::T0F1(spawnAboveStartingPoint) -
                                      (reverseOrder ? created : 0));
        } else if (reverseOrder) {
            transform.SetSiblingIndex(transform.SiblingIndex() - created + 1);
        }
    }

    void DestroyOldest(int count) {
        const auto oldest = std::vector<Ref<T>>(_createdSlots.begin(), _createdSlots.begin() + count);
        _createdSlots.erase(_createdSlots.begin(), _createdSlots.begin() + count);
        for (const Ref<T>& slot : oldest)
            if (slot) Destroy(slot->Object());
    }

    std::vector<Ref<T>> _createdSlots;
};
