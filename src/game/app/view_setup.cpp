/*
 * Binds the fields of view setups to their names in the scene data, announces when a setup is
 * applied or taken off, and compares transitions. Nothing here moves the player, the camera or the
 * cursor: a setup just carries the values, and the two notify methods tell listeners and, if
 * asked, the log.
 */
#include "game/app/view_setup.h"

#include "engine/base/log.h"

void ViewSetupEditorData::Describe(Type<ViewSetupEditorData>& type) {
    type.Field("name", &ViewSetupEditorData::name).Field("debugEnabled", &ViewSetupEditorData::debugEnabled);
}

void ViewSetup::Describe(Type<ViewSetup>& type) {
    type.Field("canExitManually", &ViewSetup::canExitManually)
        .Field("allowPlayerMovement", &ViewSetup::allowPlayerMovement)
        .Field("disableInteractions", &ViewSetup::disableInteractions)
        .Field("changePlayerPosition", &ViewSetup::changePlayerPosition)
        .Field("targetPlayerPosition", &ViewSetup::targetPlayerPosition)
        .Field("keepCameraDirectionAfterTransition", &ViewSetup::keepCameraDirectionAfterTransition)
        .Field("changeParent", &ViewSetup::changeParent)
        .Field("parent", &ViewSetup::parent)
        .Field("changeRotation", &ViewSetup::changeRotation)
        .Field("localRotation", &ViewSetup::localRotation)
        .Field("useLookAtObject", &ViewSetup::useLookAtObject)
        .Field("lookAtObject", &ViewSetup::lookAtObject)
        .Field("cameraLocked", &ViewSetup::cameraLocked)
        .Field("cameraLimited", &ViewSetup::cameraLimited)
        .Field("rotationLimits", &ViewSetup::rotationLimits)
        .Field("cursorVisible", &ViewSetup::cursorVisible)
        .Field("cursorLocked", &ViewSetup::cursorLocked)
        .Field("viewSetupID", &ViewSetup::viewSetupID)
        .Field("viewSetupEditorData", &ViewSetup::viewSetupEditorData);
}

// Listeners run before the log line, so anything they log comes first. The line depends on
// debugEnabled alone, with or without listeners.
void ViewSetup::NotifyApplied() {
    if (OnApplied.HasSubscribers()) OnApplied.Raise();
    if (viewSetupEditorData.debugEnabled) Log::Info("On Applied {}", viewSetupEditorData.name);
}

void ViewSetup::NotifyDeApplied() {
    if (OnDeApplied.HasSubscribers()) OnDeApplied.Raise();
    if (viewSetupEditorData.debugEnabled) Log::Info("On DeApplied {}", viewSetupEditorData.name);
}

void ViewSetupTransition::Describe(Type<ViewSetupTransition>& type) {
    type.Field("fromSetupID", &ViewSetupTransition::fromSetupID)
        .Field("toSetupID", &ViewSetupTransition::toSetupID);
}

// Compares the ID objects by address, so two separate IDs differ even with equal content.
// Direction counts: a record from A to B does not match a change from B to A.
bool ViewSetupTransition::Matches(const ViewSetupTransition& change) const {
    // The null tests are needed because two empty pointers compare equal: a record without IDs
    // would otherwise match a change without IDs.
    return change.fromSetupID && change.toSetupID && change.fromSetupID == fromSetupID &&
           change.toSetupID == toSetupID;
}
