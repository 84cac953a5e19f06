/*
 * Turns clicks into a won or dropped game and shows its progress. The input manager reduces a
 * frame's mouse, touch and simulated clicks to one flag, which the game manager reads and passes
 * to the active instance as a click. The instance counts and reports completion, upon which the
 * manager calls the starter's callback and drops the game. The panel follows through the static
 * events and eases its bar towards the share of clicks made.
 */
#include "game/fishing/fishing_mini_game.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/pause.h"
#include "game/core/static_functions.h"

Static<Event<>> FishingMiniGameManager::_onUpdatedEvent;
Static<Event<>> FishingMiniGameManager::_onMiniGameCompletedEvent;
Static<Event<>> FishingMiniGameManager::_onMiniGameInputEvent;
Static<Ref<FishingInputManager>> FishingInputManager::_instance;

void FishingMiniGameInstance::OnClick() {
    ++_clicksMade;
    // Click listeners are told before the completion test, so on the last click OnClickEvent comes
    // ahead of OnCompletedEvent.
    OnClickEvent.Raise();
    UpdateInCompleted();
}

void FishingMiniGameInstance::UpdateInCompleted() {
    if (_isCompleted || _clicksMade < ClicksRequired) return;
    // Set before the event, so listeners already see the game as completed and a further click
    // cannot raise it again.
    _isCompleted = true;
    OnCompletedEvent.Raise();
}

void FishingMiniGameManager::Describe(Type<FishingMiniGameManager>& type) {
    type.Operation("StopMiniGame", &FishingMiniGameManager::StopMiniGame);
}

void FishingMiniGameManager::StartMiniGame(int clicksRequired, std::function<void()> onCompleted) {
    // A completed game does not count as active, so it would be replaced here. The test comes
    // before the callback is stored, so an ignored call leaves the running game's callback alone.
    if (MiniGameActive()) return;
    _onCompleteMiniGame = std::move(onCompleted);
    _activeGameInstance = std::make_shared<FishingMiniGameInstance>(clicksRequired);
    _activeGameInstance->OnCompletedEvent.Subscribe(*this, [this] { OnGameCompleted(); });
    OnUpdatedEvent().Raise();
}

void FishingMiniGameManager::StopMiniGame() {
    // The callback is left in place; it is called only from OnGameCompleted, and the next start
    // overwrites it.
    if (_activeGameInstance) _activeGameInstance->OnCompletedEvent.Unsubscribe(*this);
    _activeGameInstance.reset();
    OnUpdatedEvent().Raise();
}

void FishingMiniGameManager::OnFrame() {
    const FishingInputManager* input = FishingInputManager::Instance();
    if (MiniGameActive() && input && input->InputReceivedThisFrame()) OnInput();
}

void FishingMiniGameManager::OnInput() {
    // The game may be won and dropped inside the click, so it is held until the click is over.
    const std::shared_ptr<FishingMiniGameInstance> game = _activeGameInstance;
    game->OnClick();
    // Raised after the click is fully handled. On a winning click the game is already dropped by
    // now, so listeners must cope with there being no active game.
    OnMiniGameInputEvent().Raise();
}

void FishingMiniGameManager::OnGameCompleted() {
    // The starter hears of the win first, then the listeners, and the game is dropped last, so
    // both can still read it.
    if (_onCompleteMiniGame) _onCompleteMiniGame();
    OnMiniGameCompletedEvent().Raise();
    StopMiniGame();
}

void FishingInputManager::Describe(Type<FishingInputManager>& type) {
    type.Operation("SimulateInputThisFrame", &FishingInputManager::SimulateInputThisFrame);
}

void FishingInputManager::OnFrame() {
    _inputReceivedThisFrame = ClickedThisFrame();
    // Cleared whether or not it was used, so a click simulated during a pause is not saved up for
    // later.
    _simulatedInput = false;
}

bool FishingInputManager::ClickedThisFrame() const {
    if (PauseManager::IsPaused()) return false;
    if (Input::GetMouseButtonDown(MouseButton::Left)) return true;
    const auto& touches = Input::Touches();
    if (std::any_of(touches.begin(), touches.end(),
                    [](const Touch& touch) { return touch.phase == Touch::Phase::Began; }))
        return true;
    return _simulatedInput;
}

void FishingMiniGameUi::Describe(Type<FishingMiniGameUi>& type) {
    type.Required("fishingMiniGameManager", &FishingMiniGameUi::fishingMiniGameManager)
        .Field("miniGameUi", &FishingMiniGameUi::miniGameUi)
        .Field("progressFillImage", &FishingMiniGameUi::progressFillImage)
        .Field("progressText", &FishingMiniGameUi::progressText)
        .Field("onClickEvent", &FishingMiniGameUi::onClickEvent)
        .Field("fillMoveSpeed", &FishingMiniGameUi::fillMoveSpeed, {.min = 0})
        .Operation("UpdateUi", &FishingMiniGameUi::UpdateUi);
}

void FishingMiniGameUi::OnEnable() {
    FishingMiniGameManager::OnUpdatedEvent().Subscribe(*this, [this] { UpdateUi(); });
    FishingMiniGameManager::OnMiniGameInputEvent().Subscribe(*this, [this] { PlayOnClickUiFeedbacks(); });
    // Catches up with games started or stopped while the panel was not subscribed.
    UpdateUi();
}

void FishingMiniGameUi::OnDisable() {
    FishingMiniGameManager::OnUpdatedEvent().Unsubscribe(*this);
    FishingMiniGameManager::OnMiniGameInputEvent().Unsubscribe(*this);
}

void FishingMiniGameUi::UpdateUi() {
    const bool active = fishingMiniGameManager && fishingMiniGameManager->MiniGameActive();
    StaticFunctions::SetActive(miniGameUi, active);
    if (!active) {
        // A game that was stopped early must not leave its fill to the next one.
        _targetProgressFill = 0;
        _currentProgressFill = 0;
        ShowFill();
        return;
    }
    const FishingMiniGameInstance& game = *fishingMiniGameManager->ActiveGameInstance();
    // Only the text is set here, such as "2/5"; the bar's target moves in PlayOnClickUiFeedbacks.
    if (progressText) progressText->SetText(fmt::format("{}/{}", game.ClicksMade(), game.ClicksRequired));
}

void FishingMiniGameUi::PlayOnClickUiFeedbacks() {
    onClickEvent.Invoke();
    const bool active = fishingMiniGameManager && fishingMiniGameManager->MiniGameActive();
    if (active) {
        const FishingMiniGameInstance& game = *fishingMiniGameManager->ActiveGameInstance();
        // With 4 clicks required the targets are 0.25, 0.5 and 0.75. The fourth click ends the
        // game, so the other branch sets 0. After a counted click a game still active needs more
        // clicks than were made, so the divisor is above zero.
        _targetProgressFill = static_cast<float>(game.ClicksMade()) / static_cast<float>(game.ClicksRequired);
    } else {
        _targetProgressFill = 0;
    }
    UpdateUi();
}

void FishingMiniGameUi::OnFrame() {
    // Each frame covers part of the remaining gap. At speed 5 and a frame of 0.02 seconds that
    // part is 0.1, so a bar at 0 with target 0.5 goes to 0.05, then 0.095. The cap at 1 keeps a
    // long frame from overshooting.
    _currentProgressFill += (_targetProgressFill - _currentProgressFill) *
                            std::min(1.f, std::max(0.f, Time::DeltaTime() * fillMoveSpeed));
    ShowFill();
}

void FishingMiniGameUi::ShowFill() {
    for (const Ref<Image>& image : progressFillImage)
        if (image) image->SetFillAmount(_currentProgressFill);
}
