/*
 * Checks the wallets that hold a balance: saving, announcing, limits, the text of amounts, and the
 * helpers that reach the wallet through its static Instance. The first scene holds a wallet that
 * saves and one that does not; the second brings another Money wallet along with a label, a
 * mediator and developer actions. Tests change a balance directly or through a helper, then
 * compare the balance, the stored preference, the number of announcements or the label.
 */
#include "game/economy/currency_wallet.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "engine/runtime/scenes.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "game/app/developer_mode.h"
#include "game/economy/wallet_ui.h"
#include "support/test_game.h"

namespace {
constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();

struct Listener : Lifetime {};

const std::string Wallets = R"(
- name: Wallets
  components:
    MoneyWallet: {saveKey: Money, defaultBalance: 5, textPrefix: $}
    BondsWallet: {saveKey: Bonds, dontSave: true, defaultBalance: 3}
)";

// Load(1) picks the second entry of the scene list. Its wallet has another key and another
// default, so a test would notice if it replaced the first.
const TestGame::Files WalletScenes = {
    {"build.yaml", "scenes: [scenes/boot.yaml, scenes/next.yaml]\n"},
    {"scenes/boot.yaml", Wallets},
    {"scenes/next.yaml", R"(
- name: Later
  components:
    MoneyWallet: {saveKey: Other, defaultBalance: 99}
    Text: {}
    MoneyWalletUI: {balanceText: Later, usePostPreFixes: true}
    MoneyWalletMediator: {}
    DeveloperModeFunctions: {}
)"},
};

/// Counts the Money wallet's announcements.
struct Announcements {
    Listener listener;
    int count = 0;
    Announcements() {
        MoneyWallet::OnBalanceUpdatedEvent().Subscribe(listener, [this] { ++count; });
    }
};
}  // namespace

TEST(CurrencyWallet, SavesAndAnnouncesEveryChangeAndRefusesAWithdrawalBeyondTheBalance) {
    TestGame game(WalletScenes);
    MoneyWallet& money = *MoneyWallet::Instance();
    EXPECT_EQ(money.GetBalance(), 5);
    EXPECT_FALSE(Preferences::HasKey("Money")) << "nothing is written before the first change";

    Announcements heard;
    // A deposit of zero still counts as a change: it announces and writes the default balance to
    // the preferences.
    money.Deposite(0);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(Preferences::GetInt("Money", -1), 5);

    EXPECT_FALSE(money.TryWithdraw(6));
    EXPECT_EQ(heard.count, 1) << "a refused withdrawal is not announced";
    EXPECT_TRUE(money.TryWithdraw(5));
    EXPECT_EQ(Preferences::GetInt("Money", -1), 0);

    // A forced withdrawal stops at zero: 5 less 7 leaves 0. A negative amount takes nothing and
    // adds nothing, so 5 stays 5. A balance already below zero is raised to 0 even when the amount
    // is 0.
    for (auto [start, amount, left] : {std::tuple{5, 7, 0}, {5, -3, 5}, {-10, 0, 0}, {-10, 4, 0}}) {
        money.SetBalance(start);
        money.ForceWithdraw(amount);
        EXPECT_EQ(money.GetBalance(), left) << start << " less " << amount;
        EXPECT_EQ(Preferences::GetInt("Money", -1), left);
    }
    // One deposit, one accepted withdrawal, and four rounds of a SetBalance and a ForceWithdraw,
    // each announced: 1 + 1 + 8 = 10.
    EXPECT_EQ(heard.count, 10);

    BondsWallet& bonds = *BondsWallet::Instance();
    bonds.Deposite(4);
    EXPECT_FALSE(Preferences::HasKey("Bonds")) << "a wallet that does not save never writes";

    money.SetBalance(42);
    game.Stop();
    // The second game reads the first one's save folder. Money comes back as 42, while Bonds,
    // which stood at 7, starts from its default of 3 again.
    TestGame again(WalletScenes, {}, game.SaveFolder());
    EXPECT_EQ(MoneyWallet::Instance()->GetBalance(), 42);
    EXPECT_EQ(BondsWallet::Instance()->GetBalance(), 3);
}

TEST(CurrencyWallet, BalancesStopAtTheLimitsInsteadOfWrapping) {
    TestGame game(WalletScenes);
    MoneyWallet& money = *MoneyWallet::Instance();
    // Each start is one step from a limit, and the amount of 5 would carry the sum past it.
    const std::pair<int, int> deposits[] = {{Max - 1, 5}, {Min + 1, -5}};
    for (auto [start, amount] : deposits) {
        money.SetBalance(start);
        money.Deposite(amount);
        EXPECT_EQ(money.GetBalance(), amount > 0 ? Max : Min);
    }
    money.SetBalance(Max);
    EXPECT_TRUE(money.TryWithdraw(-10)) << "a negative withdrawal pays in";
    EXPECT_EQ(money.GetBalance(), Max);
    money.SetBalance(Min);
    // The plain difference of these two does not fit in an int. The result has to be the floor of
    // zero, not a wrapped positive number.
    money.ForceWithdraw(Max);
    EXPECT_EQ(money.GetBalance(), 0);
}

TEST(CurrencyWallet, AmountTextsKeepSevenSignificantDigits) {
    TestGame game(WalletScenes);
    const MoneyWallet& money = *MoneyWallet::Instance();
    // Up to seven digits an amount is shown exactly. Beyond that it is rounded to seven and filled
    // with zeros: 16777217 becomes 16777220, and 12345685, a tie, goes up to 12345690. The prefix
    // stands before the minus sign.
    const std::pair<int, std::string> withPrefix[] = {
        {1500, "$1500"},
        {-20, "$-20"},
        {9999999, "$9999999"},
        {16777217, "$16777220"},
        {12345685, "$12345690"},
        {Max, "$2147484000"},
        {0, "$0"},
    };
    for (const auto& [amount, text] : withPrefix)
        EXPECT_EQ(CurrencyWalletExtensions::ToCurrencyString(amount, money, true), text);
    EXPECT_EQ(CurrencyWalletExtensions::ToCurrencyString(-20, money, false), "-20");
    EXPECT_EQ(money.GetStringForAmount(2.5f, false), "3") << "halves go away from zero";
    // Text that is not a number passes through unchanged and just gets the prefix.
    EXPECT_EQ(CurrencyWalletExtensions::ToCurrencyString("?", money, true), "$?");
}

TEST(CurrencyWallet, ALaterWalletRemovesItselfAndItsLabelFollowsTheFirstFromAFrameAfterItsStart) {
    TestGame game(WalletScenes);
    MoneyWallet* first = MoneyWallet::Instance();
    first->SetBalance(1234);
    Scenes::Load(1);
    game.Frames(1);
    // The first wallet outlives the scene change and remains the instance. The assertion stops the
    // test here if it does not, since the pointer first is used further on.
    ASSERT_EQ(MoneyWallet::Instance(), first);
    SceneObject& later = *World::Current().Find("Later");
    EXPECT_EQ(later.GetComponent<MoneyWallet>(), nullptr);
    EXPECT_EQ(first->GetBalance(), 1234);

    Text& label = *later.GetComponent<Text>();
    EXPECT_EQ(label.GetText(), "") << "the label waits a frame after its start";
    game.Frames(1);
    EXPECT_EQ(label.GetText(), "$1234");

    auto& mediator = *later.GetComponent<MoneyWalletMediator>();
    EXPECT_FALSE(mediator.TryWithdraw(2000));
    // 1234 + 766 = 2000. The label, which belongs to the later scene, follows the first wallet
    // without another frame.
    mediator.Deposite(766);
    EXPECT_EQ(label.GetText(), "$2000");

    auto& developer = *later.GetComponent<DeveloperModeFunctions>();
    // Removing 2500 from 2000 stops at zero instead of being refused, unlike the mediator's
    // TryWithdraw. Removing -5 further down adds nothing, so the balance stays 30.
    developer.RemoveMoney(2500);
    EXPECT_EQ(first->GetBalance(), 0);
    developer.AddMoney(30);
    developer.RemoveMoney(-5);
    EXPECT_EQ(first->GetBalance(), 30);
    EXPECT_EQ(label.GetText(), "$30");
}

TEST(CurrencyWallet, MediatorAndDeveloperActionsDoNothingWithoutAWallet) {
    TestGame game;
    SceneObject& tools = game.Build(R"(
- name: Tools
  components:
    MoneyWalletMediator: {}
    DeveloperModeFunctions: {}
)");
    // Withdrawing zero would succeed on any wallet that is not in debt, so false here comes from
    // there being no wallet.
    EXPECT_FALSE(tools.GetComponent<MoneyWalletMediator>()->TryWithdraw(0));
    tools.GetComponent<MoneyWalletMediator>()->Deposite(5);
    tools.GetComponent<DeveloperModeFunctions>()->AddMoney(5);
    EXPECT_FALSE(Preferences::HasKey("Money"));
}
