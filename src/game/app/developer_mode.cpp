/*
 * Keeps one developer-mode flag for the process and tells listeners when it is set. The mediator
 * component writes the flag for wired calls, and each enabled indicator listens to the event and
 * mirrors the flag on an object. DeveloperModeFunctions stands apart: its actions change
 * preferences and money without looking at the flag.
 */
#include "game/app/developer_mode.h"

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/services/preferences.h"
#include "game/economy/currency_wallet.h"

namespace {
Static<bool> _isEnabled;
}  // namespace

bool DeveloperMode::IsEnabled() { return *_isEnabled; }

void DeveloperMode::SetDeveloperModeEnabled(bool value) {
    *_isEnabled = value;
    // The flag is stored first, so listeners that read it back get the new value.
    OnIsEnabledChangedEvent().Raise();
}

// The event is a local static, made on the first call, so subscribing and setting the flag may
// come in either order.
Event<>& DeveloperMode::OnIsEnabledChangedEvent() {
    static Static<Event<>> event;
    return *event;
}

void DeveloperModeFunctions::Describe(Type<DeveloperModeFunctions>& type) {
    type.Operation("ClearPP", &DeveloperModeFunctions::ClearPP)
        .Operation("AddMoney", &DeveloperModeFunctions::AddMoney)
        .Operation("RemoveMoney", &DeveloperModeFunctions::RemoveMoney)
        .Operation("AddFireplaceFuel", &DeveloperModeFunctions::AddFireplaceFuel);
}

void DeveloperModeFunctions::ClearPP() { Preferences::DeleteAll(); }

void DeveloperModeFunctions::AddMoney(int count) {
    if (MoneyWallet* wallet = MoneyWallet::Instance()) wallet->Deposite(count);
}

void DeveloperModeFunctions::RemoveMoney(int count) {
    if (MoneyWallet* wallet = MoneyWallet::Instance()) wallet->ForceWithdraw(count);
}

void DeveloperModeFunctions::AddFireplaceFuel(int) {}  // the island has no fireplace to feed

void DeveloperModeMediator::Describe(Type<DeveloperModeMediator>& type) {
    type.Operation("SetDeveloperModeEnabled", &DeveloperModeMediator::SetDeveloperModeEnabled)
        .Operation("ToggleDeveloperMode", &DeveloperModeMediator::ToggleDeveloperMode)
        .Operation("DebugDevModeState", &DeveloperModeMediator::DebugDevModeState);
}

void DeveloperModeMediator::SetDeveloperModeEnabled(bool value) {
    DeveloperMode::SetDeveloperModeEnabled(value);
}

// Toggling goes through the setter, so listeners hear of it too.
void DeveloperModeMediator::ToggleDeveloperMode() {
    DeveloperMode::SetDeveloperModeEnabled(DeveloperMode::IsDisabled());
}

void DeveloperModeMediator::DebugDevModeState() {
    Log::Info("Dev Mode: {}", DeveloperMode::IsEnabled() ? "True" : "False");
}

void DeveloperModeIndicator::Describe(Type<DeveloperModeIndicator>& type) {
    type.Required("activeIndicator", &DeveloperModeIndicator::activeIndicator)
        .Operation("UpdateIndicator", &DeveloperModeIndicator::UpdateIndicator);
}

void DeveloperModeIndicator::UpdateIndicator() {
    if (activeIndicator) activeIndicator->SetActive(DeveloperMode::IsEnabled());
}

void DeveloperModeIndicator::OnEnable() {
    // The event alone would miss changes made while this component was disabled, so the indicator
    // is also refreshed right after subscribing.
    DeveloperMode::OnIsEnabledChangedEvent().Subscribe(*this, [this] { UpdateIndicator(); });
    UpdateIndicator();
}

// Ends the subscription made in OnEnable; a disabled indicator does not follow the flag until it
// is enabled again.
void DeveloperModeIndicator::OnDisable() { DeveloperMode::OnIsEnabledChangedEvent().Unsubscribe(*this); }
