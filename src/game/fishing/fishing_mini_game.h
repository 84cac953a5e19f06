#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

class Image;
class Text;

/// One round of clicks: counts them and says once when enough were made.
class FishingMiniGameInstance {
public:
    explicit FishingMiniGameInstance(int clicksRequired) : ClicksRequired(clicksRequired) {}

    const int ClicksRequired;
    int ClicksMade() const { return _clicksMade; }
    bool IsCompleted() const { return _isCompleted; }

    Event<> OnClickEvent;
    Event<> OnCompletedEvent;

    void OnClick();
    /// The completion test alone, without a click.
    void UpdateInCompleted();

private:
    int _clicksMade = 0;
    bool _isCompleted = false;
};

/// Runs the one click game of a cast: started by the fishing, won by the frame's fishing clicks.
class FishingMiniGameManager : public Component {
public:
    static void Describe(Type<FishingMiniGameManager>& type);

    /// A game started or stopped.
    static Event<>& OnUpdatedEvent() { return *_onUpdatedEvent; }
    static Event<>& OnMiniGameCompletedEvent() { return *_onMiniGameCompletedEvent; }
    /// A click was counted.
    static Event<>& OnMiniGameInputEvent() { return *_onMiniGameInputEvent; }

    FishingMiniGameInstance* ActiveGameInstance() const { return _activeGameInstance.get(); }
    /// Ignored while a game runs; `onCompleted` is called when the new one is won.
    void StartMiniGame(int clicksRequired, std::function<void()> onCompleted);
    /// Drops the game, if any, and tells so either way.
    void StopMiniGame();
    bool MiniGameActive() const { return _activeGameInstance && !_activeGameInstance->IsCompleted(); }

private:
    void OnFrame() override;
    void OnInput();
    void OnGameCompleted();

    std::shared_ptr<FishingMiniGameInstance> _activeGameInstance;
    std::function<void()> _onCompleteMiniGame;

    static Static<Event<>> _onUpdatedEvent;
    static Static<Event<>> _onMiniGameCompletedEvent;
    static Static<Event<>> _onMiniGameInputEvent;
};

/// The fishing click of a frame: a left click, a new touch anywhere, or a simulated click; none while
/// paused. Several in one frame count once.
class FishingInputManager : public Component {
public:
    static void Describe(Type<FishingInputManager>& type);
    static FishingInputManager* Instance() { return _instance->Get(); }

    bool InputReceivedThisFrame() const { return _inputReceivedThisFrame; }
    /// The next frame reports a click, unless the game is paused then.
    void SimulateInputThisFrame() { _simulatedInput = true; }

private:
    void OnCreate() override { *_instance = this; }
    void OnFrame() override;
    bool ClickedThisFrame() const;

    bool _inputReceivedThisFrame = false;
    bool _simulatedInput = false;

    static Static<Ref<FishingInputManager>> _instance;
};

/// The reel-in panel: shown while a game runs, with the clicks made and needed and a filling bar.
class FishingMiniGameUi : public Component {
public:
    Ref<FishingMiniGameManager> fishingMiniGameManager;
    std::vector<Ref<SceneObject>> miniGameUi;  ///< Shown only while a game runs.
    std::vector<Ref<Image>> progressFillImage;
    Ref<Text> progressText;
    EventList<> onClickEvent;
    float fillMoveSpeed = 0;  ///< How fast the bar catches up, per second.

    static void Describe(Type<FishingMiniGameUi>& type);

    void UpdateUi();
    void PlayOnClickUiFeedbacks();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void ShowFill();

    float _targetProgressFill = 0;
    float _currentProgressFill = 0;
};
