/*
 * Chooses a gift when the popup opens, shows it, and pays it into the wallet when the player
 * claims it. choosenItem links the two steps: it is an index into GIFTS, or COIN_CHOICE for coins,
 * and both the display and the claim read it. The builder makes the popup once, with the coin pile
 * and the booster picture in the same place, and opening shows one of them.
 */
#include "play/popups/FreeItemPopup.h"

#include "play/popups/UIUX.h"

#include "ui/skin/PopupFrame.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/Wallet.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <string>

void FreeItemPopupHandler::OnEnterPopup(const engine::Any&) {
    // The boosters the player has met, in the draw's order.
    int unlocked = 0;
    if (Data::DataRoot* root = DataContainer::Root())
        for (const Gift& gift : GIFTS) unlocked += root->gameData.IsItemUnlocked(gift.id) ? 1 : 0;
    // The number of unlocked boosters bounds the index: with two unlocked the draw gives 0 or 1.
    // GIFTS must therefore list the boosters in the order they unlock. With no data loaded the
    // count stays 0 and the gift is coins.
    choosenItem = unlocked == 0 ? COIN_CHOICE : GetWorld().RandomRange(unlocked);

    const bool coins = choosenItem == COIN_CHOICE;
    if (engine::Object* pile = coin.Get()) pile->SetActive(coins);
    if (auto* picture = item.Get()) {
        picture->GetObject().SetActive(!coins);
        if (!coins) picture->SetSprite(GIFTS[choosenItem].sprite);
    }
    if (auto* text = count.Get()) text->SetText("x" + std::to_string(coins ? COINS : GIFTS[choosenItem].count));
    // FailPopupHandler opens this popup on the same flag, so clearing it here keeps the next lost
    // level from offering the gift again.
    UIUX::Get().SetIsFreeFailBoosterUser(false);
}

void FreeItemPopupHandler::OnClickClaim() {
    if (choosenItem == COIN_CHOICE)
        Korvane::Wallet::Gain("coin", COINS, SOURCE);
    else
        Korvane::Wallet::Gain(GIFTS[choosenItem].id, GIFTS[choosenItem].count, SOURCE);
    // The gift is granted and saved before the popup starts to close.
    Korvane::Wallet::Save();
    if (PopupFrame* own = frame.Get()) own->Close(engine::Any());
}

void MakeFreeItemPopup() {
    engine::World& world = engine::World::Current();
    for (engine::Object* root : world.Roots())
        if (root->FindInDescendants(FreeItemPopupHandler::POPUP_NAME)) return;
    auto parts = PopupFrame::Make(FreeItemPopupHandler::POPUP_NAME, "A gift for you");
    auto& handler = parts.root.Add<FreeItemPopupHandler>();
    handler.frame = &parts.frame;
    const engine::Handle<FreeItemPopupHandler> self(&handler);
    // The gift can only be taken.
    if (engine::Object* close = parts.root.FindInDescendants("Close")) close->SetActive(false);
    parts.view.Text("Message", "Have this on us for your next try!");
    parts.view.Space("Gift", 260);
    // Last() is the element added most recently, so it must be read before anything else joins the
    // view.
    engine::Object& place = parts.view.Last();
    auto pile = engine::MakeImage(place, "Coin", "Icons/CoinPile");
    pile.rect.SetSizeDelta({260, 260});
    // The pictures take no pointer input, as they are for show.
    pile.rect.SetPointerTarget(false);
    auto booster = engine::MakeImage(place, "Item", FreeItemPopupHandler::GIFTS[0].sprite);
    booster.rect.SetSizeDelta({260, 260});
    booster.rect.SetPointerTarget(false);
    handler.coin = pile.object.Ref();
    // The booster is kept as a sprite because opening changes its picture; the pile is just
    // switched on and off.
    handler.item = &booster.sprite;
    parts.view.Text("Count", "x1", skin::TEXT_TITLE);
    handler.count = parts.view.Last().Get<engine::TextRenderer>();
    parts.view.Button(
        "Claim", "Claim",
        [self] {
            if (auto* popup = self.Get()) popup->OnClickClaim();
        },
        skin::ButtonColour::Green);
}
