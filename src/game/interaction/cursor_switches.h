#pragma once

#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/input/input.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/type.h"
#include "game/core/toggleable.h"

template <>
struct EnumNames<CursorLockMode> {
    static constexpr std::pair<const char*, CursorLockMode> values[] = {
        {"None", CursorLockMode::None},
        {"Locked", CursorLockMode::Locked},
        {"Confined", CursorLockMode::Confined}};
};

/// Whether the cursor is locked for mouse look, for the whole game: locked unless a client asks it free.
class CursorLocked : public AToggleableEnabled {
public:
    bool pcOnly = false;  ///< Leaves the cursor alone in a build, for devices that have none.
    CursorLockMode modeWhenUnLocked = CursorLockMode::None;

    static void Describe(Type<CursorLocked>& type);
    static CursorLocked* Instance();

    void SetLocked(bool isLocked);

protected:
    void OnCreate() override;
    void OnStateChanged(bool newState) override;

private:
    static Static<Ref<CursorLocked>> _instance;
};

/// Whether the cursor shows, for the whole game: hidden unless a client asks it shown.
class CursorVisible : public AToggleableDisabled {
public:
    bool pcOnly = false;  ///< Leaves the cursor alone in a build, for devices that have none.

    static void Describe(Type<CursorVisible>& type);
    static CursorVisible* Instance();

    void SetVisible(bool isVisible);

protected:
    void OnCreate() override;
    void OnStateChanged(bool newState) override;

private:
    static Static<Ref<CursorVisible>> _instance;
};

/// A scene's own wish for the cursor, held until the component goes.
class CursorChanger : public Component {
public:
    /// Both wishes at once, as one wired argument.
    struct CursorState {
        bool isVisible = false;
        bool isLocked = false;

        static void Describe(Type<CursorState>& type);
    };

    bool disableSetOnStart = false;
    bool visibleState = false;
    bool isLockedState = false;

    static void Describe(Type<CursorChanger>& type);

    /// Asks the cursor shown, or withdraws that wish.
    void SetCursorVisible(bool isVisible);
    /// Withdraws a wish for a free cursor, or makes one.
    void SetIsLocked(bool isLocked);
    void SetCursor(bool isVisible, bool isLocked);
    void SetCursor(CursorState state) { SetCursor(state.isVisible, state.isLocked); }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

/// Frees and shows the cursor for as long as its object is shown, as every panel that wants taps does.
class CursorFreeWhileShown : public Component {
public:
    static void Describe(Type<CursorFreeWhileShown>&) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};
