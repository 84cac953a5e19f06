#pragma once

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace Scripts::Inventory {
class ItemBase;

/// Puts a carried object back at its place when it has been left away from it: the check comes every
/// `inactiveTimeBeforeTeleport` seconds while the object is not held.
class ItemToOriginalPlaceTeleporter : public Component {
public:
    Ref<ItemBase> item;
    float inactiveTimeBeforeTeleport = 2.0;
    float dontTeleportIfInRadius = 0;  ///< Metres from its place within which it stays.
    bool dontTakeOriginalValuesOnAwake = false;
    Vector3 originalPosition{0};
    Vector3 originalEulerAngles{0};  ///< Degrees.

    static void Describe(Type<ItemToOriginalPlaceTeleporter>& type);

    void SetAsPickedUp();
    void SetAsNotPickedUp();
    void ResetInactiveTime();
    /// Its velocity stays as it was.
    void TeleportItemBack();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    float _timeSinceInteraction = 0;
    bool _itemPickedUp = false;
};
}  // namespace Scripts::Inventory
