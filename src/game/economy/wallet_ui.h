#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/economy/currency_wallet.h"

/// Lets wired interface events pay into and out of a wallet that they do not know. Without the
/// wallet it does nothing and refuses every withdrawal.
template <typename T>
class CurrencyWalletMediator : public Component {
public:
    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.Operation("TryWithdraw", &CurrencyWalletMediator::TryWithdraw)
            .Operation("Deposite", &CurrencyWalletMediator::Deposite);
    }

    bool TryWithdraw(int amount) {
        T* wallet = GetWallet();
        return wallet && wallet->TryWithdraw(amount);
    }
    void Deposite(int amount) {
        if (T* wallet = GetWallet()) wallet->Deposite(amount);
    }

protected:
    virtual T* GetWallet() = 0;
};

/// The mediator of the Money wallet.
class MoneyWalletMediator : public CurrencyWalletMediator<MoneyWallet> {
public:
    static void Describe(Type<MoneyWalletMediator>& type) { CurrencyWalletMediator::Describe(type); }

protected:
    MoneyWallet* GetWallet() override { return MoneyWallet::Instance(); }
};

/// A label that shows its wallet's balance from a frame after its start on, following every change.
template <typename Wallet>
class WalletBalanceLabel : public Component {
public:
    Ref<Text> balanceText;
    bool usePostPreFixes = false;  ///< Shows the wallet's prefix and postfix around the amount.

    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.Required("balanceText", &WalletBalanceLabel::balanceText)
            .Field("usePostPreFixes", &WalletBalanceLabel::usePostPreFixes)
            .Operation("UpdateUI", &WalletBalanceLabel::UpdateUI);
    }

    void UpdateUI() {
        const Wallet* wallet = Wallet::Instance();
        if (wallet && balanceText)
            balanceText->SetText(
                wallet->GetStringForAmount(static_cast<float>(wallet->balance), usePostPreFixes));
    }

protected:
    void OnFirstFrame() override { StartRoutine(FollowWallet()); }
    void OnDestroy() override { Wallet::OnBalanceUpdatedEvent().Unsubscribe(*this); }

private:
    Routine FollowWallet() {
        co_await NextFrame();
        Wallet::OnBalanceUpdatedEvent().Subscribe(*this, [this] { UpdateUI(); });
        UpdateUI();
    }
};

/// Shows the Money balance.
class MoneyWalletUI : public WalletBalanceLabel<MoneyWallet> {
public:
    static void Describe(Type<MoneyWalletUI>& type) { WalletBalanceLabel::Describe(type); }
};

/// Shows the Bonds balance.
class BondsWalletUI : public WalletBalanceLabel<BondsWallet> {
public:
    static void Describe(Type<BondsWalletUI>& type) { WalletBalanceLabel::Describe(type); }
};
