#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/core/single_instance.h"

/// Sums and differences of amounts that stop at the limits of a 32-bit balance instead of wrapping.
namespace MoneyMath {
int Add(int a, int b);
int Subtract(int a, int b);
int Multiply(int a, int b);
/// The amount with at most seven significant digits, rounded half away from zero, without decimals.
std::string AmountText(float amount);
}  // namespace MoneyMath

/// One currency's balance: saved under its own key at every change, and shown with a prefix and
/// postfix of its own.
class CurrencyWallet : public Component {
public:
    int balance = 0;  ///< Replaced by the loaded value on creation.
    int defaultBalance = 0;
    std::string saveKey;
    bool dontSave = false;  ///< The balance is neither read nor written: it starts at the default each run.
    std::string textPrefix;
    std::string textPostfix;

    static void Describe(Type<CurrencyWallet>& type);

    int GetBalance() const { return balance; }

    void Load();
    void ReLoad() { Load(); }
    /// Stores, saves and announces the value, changed or not.
    void SetBalance(int newBalance);
    /// Any amount is taken, zero and negative ones too.
    void Deposite(int amount);
    /// All or nothing: false, and nothing saved or announced, when the balance is too low.
    bool TryWithdraw(int amount);
    bool CanWithdraw(int amount) const { return balance >= amount; }
    /// Takes the amount, but never below 0; a negative amount never raises the balance.
    void ForceWithdraw(int amount);
    void Save();

    std::string GetStringForAmount(float amount, bool usePrefixPostfix) const;
    std::string GetStringForAmount(const std::string& amount, bool usePrefixPostfix) const;

protected:
    void OnCreate() override { Load(); }
    virtual void OnUpdated() {}
    virtual void OnDeposited(int /*amount*/) {}
};

/// Display texts of amounts in a wallet's own form.
namespace CurrencyWalletExtensions {
std::string ToCurrencyString(int initialValue, const CurrencyWallet& wallet, bool usePrefixPostfix);
std::string ToCurrencyString(const std::string& initialString, const CurrencyWallet& wallet,
                             bool usePrefixPostfix);
}  // namespace CurrencyWalletExtensions

/// A wallet that is the one of its currency for the whole game, announcing each change of it.
template <typename Self>
class PersistentWallet : public CurrencyWallet {
public:
    static Self* Instance() { return _instance->Get(); }
    static Event<>& OnBalanceUpdatedEvent() {
        static Static<Event<>> event;
        return *event;
    }

protected:
    void OnCreate() override {
        if (BecomePersistentInstance(_instance, static_cast<Self&>(*this))) Load();
    }
    void OnUpdated() override { OnBalanceUpdatedEvent().Raise(); }

private:
    static inline Static<Ref<Self>> _instance;
};

/// The wallet of Money, which selling earns and the shops spend.
class MoneyWallet : public PersistentWallet<MoneyWallet> {
public:
    static void Describe(Type<MoneyWallet>& type) { type.Inherit<CurrencyWallet>(); }
};

/// The wallet of Bonds, the second currency.
class BondsWallet : public PersistentWallet<BondsWallet> {
public:
    static void Describe(Type<BondsWallet>& type) { type.Inherit<CurrencyWallet>(); }
};
