/*
 * Drives the two selling panels, one for the stack in hand and one for the whole inventory. Each
 * subscribes to the seller's events on its first frame, and each event makes it ask the seller
 * again whether a sale would bring something and at what price. ShowPrice then applies the answer.
 * A click only asks the seller to sell; it does not redraw the panel itself.
 */
#include "game/economy/sell_panels.h"

#include "game/economy/currency_wallet.h"

namespace {
/// Shows or hides the panel and, when shown, writes its price in the Money wallet's form.
void ShowPrice(SceneObject* panel, Text* costText, bool shown, int cost) {
    // Visibility does not depend on the wallet. A hidden panel keeps its last text, which is
    // rewritten when it is shown again with a wallet present.
    if (panel) panel->SetActive(shown);
    const MoneyWallet* wallet = MoneyWallet::Instance();
    if (shown && costText && wallet)
        costText->SetText(wallet->GetStringForAmount(static_cast<float>(cost), true));
}
}  // namespace

void PlayerSellHandItemsUi::Describe(Type<PlayerSellHandItemsUi>& type) {
    type.Required("playerSeller", &PlayerSellHandItemsUi::playerSeller)
        .Required("sellCurrentUi", &PlayerSellHandItemsUi::sellCurrentUi)
        .Required("sellCurrentButton", &PlayerSellHandItemsUi::sellCurrentButton)
        .Required("sellCurrentCost", &PlayerSellHandItemsUi::sellCurrentCost)
        .Operation("OnSellCurrentButtonClicked", &PlayerSellHandItemsUi::OnSellCurrentButtonClicked);
}

void PlayerSellHandItemsUi::OnFirstFrame() {
    sellCurrentButton->OnClickEvent.Subscribe(*this, [this] { OnSellCurrentButtonClicked(); });
    playerSeller->OnInHandProductsUpdatedEvent.Subscribe(*this, [this] { UpdateUi(); });
    // The offer depends on the station as much as on the stack, so arriving at or leaving a
    // station must redraw too.
    playerSeller->OnSellStationUpdatedEvent.Subscribe(*this, [this] { UpdateUi(); });
    // Sets the starting state; without it the panel would stay as the scene left it until the
    // first event.
    UpdateUi();
}

void PlayerSellHandItemsUi::OnSellCurrentButtonClicked() {
    if (playerSeller) playerSeller->TrySellItemsInHand();
}

void PlayerSellHandItemsUi::UpdateUi() {
    if (!playerSeller) return;
    int cost = 0;
    // The call sets cost to 0 before its checks, so a refusal for lack of a station or stack
    // leaves no old price behind.
    const bool sellable = playerSeller->CanSellItemsInHand(cost);
    ShowPrice(sellCurrentUi.Get(), sellCurrentCost.Get(), sellable, cost);
}

void PlayerSellAllUi::Describe(Type<PlayerSellAllUi>& type) {
    type.Required("playerSeller", &PlayerSellAllUi::playerSeller)
        .Required("sellAllUi", &PlayerSellAllUi::sellAllUi)
        .Required("sellAllButton", &PlayerSellAllUi::sellAllButton)
        .Required("sellAllCost", &PlayerSellAllUi::sellAllCost)
        .Operation("OnSellAllButtonClicked", &PlayerSellAllUi::OnSellAllButtonClicked);
}

void PlayerSellAllUi::OnFirstFrame() {
    sellAllButton->OnClickEvent.Subscribe(*this, [this] { OnSellAllButtonClicked(); });
    playerSeller->OnInHandProductsUpdatedEvent.Subscribe(*this, [this] { UpdateUi(); });
    // Any slot can change the total, so this panel listens to the whole inventory and not just the
    // hand.
    playerSeller->OnAnyProductUpdatedEvent.Subscribe(*this, [this] { UpdateUi(); });
    playerSeller->OnSellStationUpdatedEvent.Subscribe(*this, [this] { UpdateUi(); });
    UpdateUi();
}

void PlayerSellAllUi::OnSellAllButtonClicked() {
    if (playerSeller) playerSeller->TrySellAllPossibleItems();
}

void PlayerSellAllUi::UpdateUi() {
    if (!playerSeller) return;
    // One stack worth something is enough to show the panel: with stacks worth 0 and 40 it appears
    // with 40.
    const bool sellable = playerSeller->CanSellAnyItemsAllowedToSellAll();
    ShowPrice(sellAllUi.Get(), sellAllCost.Get(), sellable,
              sellable ? playerSeller->GetSellAllItemsCost() : 0);
}
