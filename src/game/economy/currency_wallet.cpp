/*
 * Changes a wallet's balance, keeps it in Preferences and turns amounts into display text.
 * Deposits and withdrawals compute the new balance with MoneyMath and pass it through SetBalance,
 * which stores, saves and then calls OnUpdated, so a listener finds the new value already written.
 * Load goes the other way and announces without saving. Display text runs from a float through
 * AmountText and then gets the wallet's prefix and postfix.
 */
#include "game/economy/currency_wallet.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/services/preferences.h"

namespace {
// Clamps a 64-bit result into int range: 3000000000 becomes 2147483647. The callers widen one
// operand first, so the sum, difference or product of two ints is exact before it is cut.
int Saturate(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    return static_cast<int>(value < low ? low : value > high ? high : value);
}

constexpr double SevenDigits = 1e7;
}  // namespace

namespace MoneyMath {
int Add(int a, int b) { return Saturate(std::int64_t{a} + b); }
int Subtract(int a, int b) { return Saturate(std::int64_t{a} - b); }
int Multiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

std::string AmountText(float amount) {
    const double exact = amount;
    // NaN and infinity have no digits to show, so they read as zero.
    if (!std::isfinite(exact)) return "0";
    double magnitude = std::round(std::fabs(exact));  // halves go away from zero
    if (magnitude >= SevenDigits) {
        // Every float this large is whole; keep its seven leading digits and zero the rest.
        double unit = 1;
        while (magnitude / unit >= SevenDigits) unit *= 10;
        // The loop leaves at most seven digits before the point. For 16777216 the unit is 10:
        // 1677721.6 rounds to 1677722, and the text is 16777220.
        magnitude = std::floor(magnitude / unit + 0.5) * unit;
    }
    // The sign is decided after rounding, so -0.4 gives "0" and not "-0", while -2.5 gives "-3".
    const bool negative = exact < 0 && magnitude > 0;
    return fmt::format("{}{:.0f}", negative ? "-" : "", magnitude);
}
}  // namespace MoneyMath

void CurrencyWallet::Describe(Type<CurrencyWallet>& type) {
    type.Field("balance", &CurrencyWallet::balance)
        .Field("defaultBalance", &CurrencyWallet::defaultBalance)
        .Field("saveKey", &CurrencyWallet::saveKey)
        .Field("dontSave", &CurrencyWallet::dontSave)
        .Field("textPrefix", &CurrencyWallet::textPrefix)
        .Field("textPostfix", &CurrencyWallet::textPostfix)
        .Operation("ReLoad", &CurrencyWallet::ReLoad)
        .Operation("Save", &CurrencyWallet::Save);
}

void CurrencyWallet::Load() {
    // With dontSave set, a reload drops the running balance and returns to the default.
    balance = dontSave ? defaultBalance : Preferences::GetInt(saveKey, defaultBalance);
    OnUpdated();
}

void CurrencyWallet::SetBalance(int newBalance) {
    balance = newBalance;
    Save();
    OnUpdated();
}

void CurrencyWallet::Deposite(int amount) {
    SetBalance(MoneyMath::Add(balance, amount));
    // Comes after OnUpdated and passes the requested amount, even when the sum was cut at the int
    // limit.
    OnDeposited(amount);
}

bool CurrencyWallet::TryWithdraw(int amount) {
    if (!CanWithdraw(amount)) return false;
    SetBalance(MoneyMath::Subtract(balance, amount));
    return true;
}

void CurrencyWallet::ForceWithdraw(int amount) {
    const int remaining = MoneyMath::Subtract(balance, amount);
    // From a balance of 50, taking 80 leaves -30, which becomes 0; taking -20 would give 70, which
    // min holds at 50. Both cases still save and announce.
    SetBalance(remaining < 0 ? 0 : std::min(remaining, balance));
}

void CurrencyWallet::Save() {
    if (!dontSave) Preferences::SetInt(saveKey, balance);
}

std::string CurrencyWallet::GetStringForAmount(float amount, bool usePrefixPostfix) const {
    return GetStringForAmount(MoneyMath::AmountText(amount), usePrefixPostfix);
}

std::string CurrencyWallet::GetStringForAmount(const std::string& amount, bool usePrefixPostfix) const {
    return usePrefixPostfix ? textPrefix + amount + textPostfix : amount;
}

namespace CurrencyWalletExtensions {
std::string ToCurrencyString(int initialValue, const CurrencyWallet& wallet, bool usePrefixPostfix) {
    return wallet.GetStringForAmount(static_cast<float>(initialValue), usePrefixPostfix);
}

std::string ToCurrencyString(const std::string& initialString, const CurrencyWallet& wallet,
                             bool usePrefixPostfix) {
    return wallet.GetStringForAmount(initialString, usePrefixPostfix);
}
}  // namespace CurrencyWalletExtensions
