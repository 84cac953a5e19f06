#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class Interactive;
class ItemInstance;
class Image;

/// Turns the presses and holds of the interact input on one target into its interactions.
class IInteractionHandler {
public:
    Event<> OnHandlingFinished;

    virtual ~IInteractionHandler() = default;
    virtual void StartHandling(Interactive& target, const std::shared_ptr<ItemInstance>& item) = 0;
    virtual void ContinueHandling(Interactive& target, const std::shared_ptr<ItemInstance>& item) = 0;
    virtual void StopHandling(Interactive& target, const std::shared_ptr<ItemInstance>& item) = 0;
};

/// A handler that ignores every step it does not override.
class BaseInteractionHandler : public Component, public IInteractionHandler {
public:
    void StartHandling(Interactive&, const std::shared_ptr<ItemInstance>&) override {}
    void ContinueHandling(Interactive&, const std::shared_ptr<ItemInstance>&) override {}
    void StopHandling(Interactive&, const std::shared_ptr<ItemInstance>&) override {}
};

/// A handler whose interaction comes after a while, announcing how far along it is from 0 to 1.
class BaseInteractionHandlerWithProgress : public BaseInteractionHandler {
public:
    Event<float> OnProgressChanged;

    virtual float GetCurrentProgress() const = 0;

protected:
    /// Raises the progress only when it moved.
    void AnnounceProgress();

private:
    float _lastProgress = 0;
};

/// Interacts once, on the press.
class SingleClickInteractionHandler : public BaseInteractionHandler {
public:
    static void Describe(Type<SingleClickInteractionHandler>&) {}
    static SingleClickInteractionHandler* Instance();

    void StartHandling(Interactive& target, const std::shared_ptr<ItemInstance>& item) override;

private:
    void OnCreate() override;

    static Static<Ref<SingleClickInteractionHandler>> _instance;
};

/// Interacts on every frame of a hold, passing on how the pointer moved.
class HoldToInteractionHandler : public BaseInteractionHandler {
public:
    static void Describe(Type<HoldToInteractionHandler>&) {}
    static HoldToInteractionHandler* Instance();

    void ContinueHandling(Interactive& target, const std::shared_ptr<ItemInstance>& item) override;

private:
    void OnCreate() override;

    static Static<Ref<HoldToInteractionHandler>> _instance;
};

/// Fast presses on one target fill a value that drains while idle; a full value interacts. The first
/// press on a new target only picks it.
class MultipleClicksInteractionHandler : public BaseInteractionHandlerWithProgress {
public:
    static void Describe(Type<MultipleClicksInteractionHandler>&) {}
    static MultipleClicksInteractionHandler* Instance();

    void StartHandling(Interactive& target, const std::shared_ptr<ItemInstance>& item) override;
    float GetCurrentProgress() const override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Interactive> _lastInteractionTarget;
    bool _interactionCalled = false;
    float _clicksValue = 0;
    static Static<Ref<MultipleClicksInteractionHandler>> _instance;
};

/// Interacts once the input was held on for the target's hold time; letting go earlier does nothing.
class HoldBeforeInteractionHandler : public BaseInteractionHandlerWithProgress {
public:
    static void Describe(Type<HoldBeforeInteractionHandler>&) {}
    static HoldBeforeInteractionHandler* Instance();

    void StartHandling(Interactive& target, const std::shared_ptr<ItemInstance>& item) override;
    void ContinueHandling(Interactive& target, const std::shared_ptr<ItemInstance>& item) override;
    /// The time held stays, so the progress shows where the hold ended until the next one starts.
    void StopHandling(Interactive& target, const std::shared_ptr<ItemInstance>& item) override;
    float GetCurrentProgress() const override;

private:
    void OnCreate() override;

    Ref<Interactive> _currentInteractive;
    float _holdingTimePassed = 0;
    bool _interactionCalled = false;
    bool _isHolding = false;
    static Static<Ref<HoldBeforeInteractionHandler>> _instance;
};

/// Fills an image with a handler's progress, and empties it a while after the progress last moved.
class BaseInteranctionHandlerWithProgressVisualizer : public Component {
public:
    Ref<BaseInteractionHandlerWithProgress> multipleClicksInteractionHandler;
    Ref<Image> progressFillIndicator;
    float timeBeforeStopVisualizing = 0;  ///< Seconds.

    static void Describe(Type<BaseInteranctionHandlerWithProgressVisualizer>& type);

    void OnProgressUpdated(float progress);
    void StartVisualization();
    void UpdateVisualization();
    void ResetTimeSinceLastVisualizationUpdate() { _timePassedAfterVisualizationUpdated = 0; }
    void StopVisualizing();
    void UpdateIndicator(float progress);

private:
    void OnFirstFrame() override;
    void OnFrame() override { UpdateVisualization(); }

    float _timePassedAfterVisualizationUpdated = 0;
    bool _isVisualizing = false;
};
