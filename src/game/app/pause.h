#pragma once

#include "engine/base/event.h"
#include "engine/base/process_state.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/core/toggleable.h"

class Button;

/// Holds the pause switch for the whole game: while it is on, game time stands still.
class PauseManager : public Component {
public:
    Ref<AToggleable> pauseToggle;

    static void Describe(Type<PauseManager>& type);

    static PauseManager* Instance();
    static bool IsPaused();
    /// Raised with the new state, before the time scale follows it.
    static Event<bool>& OnPausedToggledEvent();
    AToggleable* PauseToggle() const { return pauseToggle.Get(); }

private:
    void OnCreate() override;
    void UpdateTimeScale();

    static Static<Ref<PauseManager>> _instance;
};

/// Lets wired interface events pause and resume without knowing the manager.
class PauseMediator : public Component {
public:
    static void Describe(Type<PauseMediator>& type);
    void TogglePauseState();
    void SetPauseEnabled(bool paused);
};

/// Shows its panel exactly while the game is paused.
class PausePanel : public Component {
public:
    Ref<SceneObject> pausePanel;
    static void Describe(Type<PausePanel>& type);

private:
    void OnCreate() override;
};

/// Ends a pause left over from the previous scene as soon as its scene is created.
class UnPauseOnAwake : public Component {
private:
    void OnCreate() override;
};

/// Pauses on its key when no place's own view is open, and resumes on it, as the pause and close
/// buttons do, so that every wired reaction to those buttons follows the key too.
class PauseKeyInput : public Component {
public:
    Key pauseKey = Key::Escape;
    Ref<Button> pauseButton;
    Ref<Button> closeButton;

    static void Describe(Type<PauseKeyInput>& type);

private:
    void OnFrame() override;
    void OnLateFrame() override;
    static bool CustomViewApplied();

    // The key also leaves views, maybe earlier in this frame: a view open at the last frame's end keeps
    // that press from pausing.
    bool _viewWasApplied = false;
};

/// While the game is paused, holds the player's walk and look still and frees the cursor.
class PausedPlayerControls : public Component {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Apply(bool paused);
};
