#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// The clients that ask a switch one way, in the order of their first request, each once.
class ClientRequests {
public:
    /// False when the client is listed already.
    bool Add(const Component& client);
    /// False when the client was not listed.
    bool Remove(const Component& client);
    bool Contains(const Component& client) const;
    /// The clients' text forms, in order.
    std::vector<std::string> Describe() const;

private:
    // A client is known by its lifeline, so a later component at the same address is another client,
    // and a destroyed one stays listed without being touched again.
    struct Client {
        const Component* address;
        std::weak_ptr<const bool> lifeline;
        std::string text;  // for the listing once the client is gone
    };
    std::vector<Client>::const_iterator Find(const Component& client) const;

    std::vector<Client> _clients;
};

/// A switch that several components have a say over: its state follows their requests, never a
/// direct set, and it announces every change. The component's own enabled flag is another thing,
/// reached through Component.
class AToggleable : public Component {
public:
    Event<bool> OnToggledEvent;
    Event<> OnIsActiveUpdatedEvent;

    static void Describe(Type<AToggleable>& type);

    bool IsEnabled() const { return _enabled; }
    bool IsDisabled() const { return !_enabled; }

    /// Withdraws whatever this client asked.
    virtual void DiscardClientRequests(const Component& client) = 0;
    /// Flips this client's own request.
    virtual void Toggle(const Component& client) = 0;
    /// Asks on, or withdraws the client's request to be off.
    virtual void Enable(const Component& client) = 0;
    /// Asks off, or withdraws the client's request to be on.
    virtual void Disable(const Component& client) = 0;

    // The switch itself as the client.
    void Enable();
    void Disable();
    void SetEnabled(bool isEnabled);
    void SetEnabled(bool isEnabled, const Component& client);
    void Toggle();

    /// Recomputes the state and announces it only when it changed.
    void UpdateState();
    /// Recomputes the state and announces it whether or not it changed.
    void ForceUpdateState();

protected:
    void OnFirstFrame() override;
    virtual void OnStateChanged(bool isEnabledNewState);
    virtual bool DetermineEnabledState() const = 0;

private:
    void Announce();

    bool _enabled = false;  // off until the switch first settles, whatever its kind
};

/// What both kinds of switch share: clients ask it away from its default state, each once, and the
/// switch stays there while any request stands.
template <bool OnByDefault>
class ClientRequestSwitch : public AToggleable {
public:
    // A subclass that overrides a client operation repeats these, or it hides the forms without one.
    using AToggleable::Disable;
    using AToggleable::Enable;
    using AToggleable::Toggle;
    void DiscardClientRequests(const Component& client) override;
    void Toggle(const Component& client) override;
    void Enable(const Component& client) override;
    void Disable(const Component& client) override;

protected:
    /// Takes the kind's own list and its count, which it keeps under their own names.
    ClientRequestSwitch(ClientRequests& clients, int& count) : _clients(clients), _count(count) {}
    bool DetermineEnabledState() const override;

private:
    void SetRequest(const Component& client, bool requested);

    ClientRequests& _clients;
    int& _count;  // follows every addition to the list and removal from it
};

/// A switch that is on until at least one client asks it off.
class AToggleableEnabled : public ClientRequestSwitch<true> {
public:
    bool disableOnStart = false;

    AToggleableEnabled() : ClientRequestSwitch(_disableClients, _disableClientsCount) {}
    static void Describe(Type<AToggleableEnabled>& type);
    /// Logs the clients that hold the switch off.
    void DebugClients() const;

protected:
    void OnFirstFrame() override;

private:
    ClientRequests _disableClients;
    int _disableClientsCount = 0;
};

/// A switch that is off until at least one client asks it on.
class AToggleableDisabled : public ClientRequestSwitch<false> {
public:
    bool enableOnStart = false;

    AToggleableDisabled() : ClientRequestSwitch(_enableClients, _enableClientsCount) {}
    static void Describe(Type<AToggleableDisabled>& type);

protected:
    void OnFirstFrame() override;

private:
    ClientRequests _enableClients;
    int _enableClientsCount = 0;
};

/// Flips its own object's active flag when a wired event asks.
class ToggleableGameObject : public Component {
public:
    static void Describe(Type<ToggleableGameObject>& type);
    void Toggle();
};
