#pragma once

#include <string>
#include <string_view>

#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/type.h"

/// Where the game's movement, look and buttons come from: the touch controls, which also answer for the
/// keys and mouse bound to their names, in the game; the keyboard and mouse alone in the editor, unless
/// its switch asks for the touch controls.
class MobileInputMediator : public Component {
public:
    bool useMobileInputInEditor = false;

    static void Describe(Type<MobileInputMediator>& type);

    static MobileInputMediator* Instance();
    static bool IsMobileInput();
    static float GetAxisRaw(std::string_view axisName);
    /// The touch button went down this frame, or else the key did.
    static bool GetKeyDown(Key keyCode, std::string_view touchButtonAxis);
    /// The touch button went up this frame, or else the key did.
    static bool GetKeyUp(Key keyCode, std::string_view touchButtonAxis);

    void ToggleMobileInputInEditor();

private:
    void OnCreate() override;

    static Static<Ref<MobileInputMediator>> _instance;
};

/// Runs its wired calls when a named on-screen button goes down, in the editor too.
class OnTouchControlButton : public Component {
public:
    std::string buttonAxis;
    EventList<> onButtonDownEvent;

    static void Describe(Type<OnTouchControlButton>& type);

private:
    void OnFrame() override;
};
