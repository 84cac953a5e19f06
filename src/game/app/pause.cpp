#include "game/app/pause.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/core/single_instance.h"

Static<Ref<PauseManager>> PauseManager::_instance;

void PauseManager::Describe(Type<PauseManager>& type) {
    type.Required("pauseToggle", &PauseManager::pauseToggle);
}

PauseManager* PauseManager::Instance() { return _instance->Get(); }

bool PauseManager::IsPaused() {
    PauseManager* manager = Instance();
    return manager && manager->pauseToggle && manager->pauseToggle->IsEnabled();
}

Event<bool>& PauseManager::OnPausedToggledEvent() {
    static Static<Event<bool>> event;
    return *event;
}

void PauseManager::OnCreate() {
    if (!BecomePersistentInstance(_instance, *this)) return;
    pauseToggle->OnIsActiveUpdatedEvent.Subscribe(*this, [this] { UpdateTimeScale(); });
    pauseToggle->OnToggledEvent.Subscribe(*this, [](bool paused) { OnPausedToggledEvent().Raise(paused); });
    UpdateTimeScale();
}

void PauseManager::UpdateTimeScale() { Time::SetTimeScale(pauseToggle->IsEnabled() ? 0.f : 1.f); }

void PauseMediator::Describe(Type<PauseMediator>& type) {
    type.Operation("TogglePauseState", &PauseMediator::TogglePauseState)
        .Operation("SetPauseEnabled", &PauseMediator::SetPauseEnabled);
}

void PauseMediator::TogglePauseState() {
    if (PauseManager* manager = PauseManager::Instance()) manager->PauseToggle()->Toggle();
}

void PauseMediator::SetPauseEnabled(bool paused) {
    if (PauseManager* manager = PauseManager::Instance()) manager->PauseToggle()->SetEnabled(paused);
}

void PausePanel::Describe(Type<PausePanel>& type) { type.Field("pausePanel", &PausePanel::pausePanel); }

void PausePanel::OnCreate() {
    PauseManager::OnPausedToggledEvent().Subscribe(*this, [this](bool paused) {
        if (pausePanel) pausePanel->SetActive(paused);
    });
}

void UnPauseOnAwake::OnCreate() {
    if (PauseManager* manager = PauseManager::Instance()) manager->PauseToggle()->Disable();
}
