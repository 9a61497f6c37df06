/*
 * Offers one booster for coins and reports whether the player went ahead. MakePurchaseItemPopup
 * builds the card once with placeholder contents, and OnEnterPopup fills in the item and price of
 * each opening. The buttons and the back key then end in a true or false answer through the frame,
 * except when coins are short, which leaves the card open.
 */
#include "play/popups/PurchaseItemPopup.h"

#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include "core/screens/Scene.h"
#include "data/wallet/CoinManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <map>
#include <string>
#include <vector>

namespace {

// The boosters' pictures, by item id.
const std::map<std::string, std::string> ITEM_SPRITES = {
    {"hint", "Icons/Hint"}, {"shuffle", "Icons/Shuffle"}, {"bomb", "Icons/Bomb"}, {"timer", "Icons/Timer"}};

}  // namespace

// The map is built on the first call and shared by later ones.
std::string PurchaseItemPopupHandler::Description(const std::string& itemId) {
    static const std::map<std::string, std::string> DESCRIPTIONS = {
        {"hint", "It shows a pair of tiles!"},
        {"shuffle", "It shuffles tiles instantly!"},
        {"bomb", "It removes three random\npairs of tiles!"},
        {"timer", "It adds 30 seconds!"},
    };
    auto found = DESCRIPTIONS.find(itemId);
    return found == DESCRIPTIONS.end() ? std::string() : found->second;
}

// Each parameter is read on its own, and a missing one leaves the earlier value in place. An
// unknown id gets the gift picture and an empty description.
void PurchaseItemPopupHandler::OnEnterPopup(const engine::Any& param) {
    if (auto id = engine::ParamAt<std::string>(param, 0)) itemName = *id;
    if (auto price = engine::ParamAt<int>(param, 1)) itemPrice = *price;
    if (auto* image = itemImage.Get()) {
        auto found = ITEM_SPRITES.find(itemName);
        image->SetSprite(found == ITEM_SPRITES.end() ? "Icons/Gift" : found->second);
    }
    // The coin is a sprite tag inside the text, so picture and number are laid out as one line; a
    // price of 50 reads as the coin followed by 50.
    if (auto* text = itemPriceText.Get()) text->SetText("<sprite name=\"Icons/Coin\"> " + std::to_string(itemPrice));
    if (auto* text = itemDescText.Get()) text->SetText(Description(itemName));
}

void PurchaseItemPopupHandler::OnClickPurchase() {
    // Checked at each tap and not at opening, so coins gained in the shop count when the player
    // taps Buy again.
    if (!CoinManager::HasEnoughCoin(itemPrice)) {
        SoundHelper::Play("click");
        Korvane::Scene::ShowPopup(STORE_POPUP);
        return;
    }
    SoundHelper::Play("iap");
    if (PopupFrame* own = frame.Get()) own->Close(true);
}

void PurchaseItemPopupHandler::OnClickClose() {
    SoundHelper::Play("click");
    if (PopupFrame* own = frame.Get()) own->Close(false);
}

void PurchaseItemPopupHandler::OnEscape() {
    if (PopupFrame* own = frame.Get()) own->Close(false);
}

void MakePurchaseItemPopup() {
    engine::World& world = engine::World::Current();
    for (engine::Object* root : world.Roots())
        if (root->FindInDescendants(PurchaseItemPopupHandler::POPUP_NAME)) return;
    auto parts = PopupFrame::Make(PurchaseItemPopupHandler::POPUP_NAME, "Booster");
    auto& handler = parts.root.Add<PurchaseItemPopupHandler>();
    handler.frame = &parts.frame;
    const engine::Handle<PurchaseItemPopupHandler> self(&handler);
    // The frame's own close button is hidden because the one added below goes through
    // OnClickClose, which also plays the click.
    if (engine::Object* close = parts.root.FindInDescendants("Close")) close->SetActive(false);
    parts.view.Close([self] {
        if (auto* popup = self.Get()) popup->OnClickClose();
    });
    parts.view.Icon("Item", "Icons/Hint", {240, 240});
    // Last() refers to the part just added, so each handle is taken before the next part is built.
    handler.itemImage = parts.view.Last().Get<engine::SpriteRenderer>();
    // Room for the longest description, two lines.
    parts.view.Text("Description", PurchaseItemPopupHandler::Description("bomb"));
    handler.itemDescText = parts.view.Last().Get<engine::TextRenderer>();
    parts.view.Text("Price", "0", skin::TEXT_TITLE);
    handler.itemPriceText = parts.view.Last().Get<engine::TextRenderer>();
    parts.view.Button(
        "Purchase", "Buy",
        [self] {
            if (auto* popup = self.Get()) popup->OnClickPurchase();
        },
        skin::ButtonColour::Green, "Icons/Coin");
}
