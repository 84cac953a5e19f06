/*
 * Keeps an on/off state that follows the standing requests of many components. Every ask ends in
 * the virtual Enable or Disable, which adds a client to the list or removes it; a real change
 * moves the count, and the count decides the state. UpdateState then stores the new state before
 * announcing it, so a handler that queries the switch reads the new value. The first frame
 * announces the state even when it is unchanged, and the start options are applied after that.
 */
#include "game/core/toggleable.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace {
// Ownership order still tells lifelines apart after their objects have expired, when locking them
// would give null for each.
bool SameLifeline(const std::weak_ptr<const bool>& a, const std::weak_ptr<const bool>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

std::vector<ClientRequests::Client>::const_iterator ClientRequests::Find(const Component& client) const {
    const auto lifeline = client.Lifeline();
    return std::find_if(_clients.begin(), _clients.end(),
                        [&](const Client& listed) { return SameLifeline(listed.lifeline, lifeline); });
}

bool ClientRequests::Contains(const Component& client) const { return Find(client) != _clients.end(); }

bool ClientRequests::Add(const Component& client) {
    if (Contains(client)) return false;
    // The text is taken now because the component cannot be asked for it once destroyed; Describe
    // uses the address only while the lifeline lives.
    _clients.push_back({&client, client.Lifeline(), client.Describe()});
    return true;
}

bool ClientRequests::Remove(const Component& client) {
    const auto listed = Find(client);
    if (listed == _clients.end()) return false;
    _clients.erase(listed);
    return true;
}

std::vector<std::string> ClientRequests::Describe() const {
    std::vector<std::string> lines;
    for (const Client& client : _clients)
        lines.push_back(Lives(client.lifeline) ? client.address->Describe() : client.text + " (destroyed)");
    return lines;
}

void AToggleable::Describe(Type<AToggleable>& type) {
    using Command = void (AToggleable::*)();
    // The casts choose one overload each, since these names also have forms that take a client.
    type.Operation("Toggle", static_cast<Command>(&AToggleable::Toggle))
        .Operation("Enable", static_cast<Command>(&AToggleable::Enable))
        .Operation("Disable", static_cast<Command>(&AToggleable::Disable))
        .Operation("SetEnabled", static_cast<void (AToggleable::*)(bool)>(&AToggleable::SetEnabled));
}

void AToggleable::Enable() { Enable(*this); }

void AToggleable::Disable() { Disable(*this); }

void AToggleable::SetEnabled(bool isEnabled) { SetEnabled(isEnabled, *this); }

void AToggleable::SetEnabled(bool isEnabled, const Component& client) {
    if (isEnabled)
        Enable(client);
    else
        Disable(client);
}

// Aims at the opposite of the overall state but speaks only for the switch itself. If another
// client holds a default-on switch off, this withdraws the switch's own request, if any, and the
// state stays off.
void AToggleable::Toggle() { SetEnabled(!IsEnabled()); }

void AToggleable::UpdateState() {
    const bool previous = _enabled;
    _enabled = DetermineEnabledState();
    if (_enabled != previous) Announce();
}

void AToggleable::ForceUpdateState() {
    _enabled = DetermineEnabledState();
    Announce();
}

void AToggleable::Announce() {
    // Handlers may ask the switch again, so the hook hears the state they leave behind.
    OnToggledEvent.Raise(_enabled);
    OnIsActiveUpdatedEvent.Raise();
    OnStateChanged(_enabled);
}

// The stored state starts as false, so a switch that settles to off would announce nothing through
// UpdateState; forcing it gives listeners their starting state.
void AToggleable::OnFirstFrame() { ForceUpdateState(); }

void AToggleable::OnStateChanged(bool) {}

template <bool OnByDefault>
void ClientRequestSwitch<OnByDefault>::SetRequest(const Component& client, bool requested) {
    // Add and Remove return true only on a real change, so a repeated ask neither shifts the count
    // nor recomputes. The count must move before UpdateState, which decides from it.
    if (requested ? _clients.Add(client) : _clients.Remove(client)) {
        _count += requested ? 1 : -1;
        UpdateState();
    }
}

template <bool OnByDefault>
void ClientRequestSwitch<OnByDefault>::Enable(const Component& client) {
    SetRequest(client, !OnByDefault);
}

template <bool OnByDefault>
void ClientRequestSwitch<OnByDefault>::Disable(const Component& client) {
    SetRequest(client, OnByDefault);
}

// Through the virtual slots: a listed client asks for the default state, which withdraws its request;
// any other asks away from it.
template <bool OnByDefault>
void ClientRequestSwitch<OnByDefault>::Toggle(const Component& client) {
    // For a default-on switch, a listed client gives true == true and so Enable, which removes it;
    // an unlisted one gives false and so Disable, which adds it.
    SetEnabled(_clients.Contains(client) == OnByDefault, client);
}

template <bool OnByDefault>
void ClientRequestSwitch<OnByDefault>::DiscardClientRequests(const Component& client) {
    SetEnabled(OnByDefault, client);
}

template <bool OnByDefault>
bool ClientRequestSwitch<OnByDefault>::DetermineEnabledState() const {
    // With two clients asking a default-on switch off, the count is 2; one withdrawal leaves 1 and
    // it stays off, the second leaves 0 and it turns on.
    return OnByDefault ? _count <= 0 : _count > 0;
}

// The member templates are defined in this source file, so both kinds are instantiated here for
// other sources to link against.
template class ClientRequestSwitch<true>;
template class ClientRequestSwitch<false>;

void AToggleableEnabled::Describe(Type<AToggleableEnabled>& type) {
    type.Inherit<AToggleable>()
        .Field("disableOnStart", &AToggleableEnabled::disableOnStart)
        .Operation("DebugClients", &AToggleableEnabled::DebugClients);
}

void AToggleableEnabled::OnFirstFrame() {
    // The default state is settled and announced first; with no earlier requests, disableOnStart
    // then makes listeners hear true followed by false.
    AToggleable::OnFirstFrame();
    if (disableOnStart) Disable(*this);
}

void AToggleableEnabled::DebugClients() const {
    Log::Info("--- {} has {} Disable Clients:", Component::Describe(), _disableClientsCount);
    for (const std::string& client : _disableClients.Describe()) Log::Info("{}", client);
    Log::Info("---");
}

void AToggleableDisabled::Describe(Type<AToggleableDisabled>& type) {
    type.Inherit<AToggleable>().Field("enableOnStart", &AToggleableDisabled::enableOnStart);
}

void AToggleableDisabled::OnFirstFrame() {
    AToggleable::OnFirstFrame();
    if (enableOnStart) Enable(*this);
}

void ToggleableGameObject::Describe(Type<ToggleableGameObject>& type) {
    type.Operation("Toggle", &ToggleableGameObject::Toggle);
}

void ToggleableGameObject::Toggle() { Object().SetActive(!Object().ActiveSelf()); }
