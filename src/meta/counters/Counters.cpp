/*
 * Turns a counter pill into a coin or star display: Attach adds the component, finds the pill's
 * "Value" text and fills it in. The coin counter then redraws through OnUpdateCoin on enable and
 * on CoinManager's event while its subscription lives, and the star counter reads its total from
 * DataContainer. A coin counter that opens the shop also gets a plus sign and a touch handler
 * leading to OnClickItem.
 */
#include "meta/counters/CoinViewItem.h"
#include "meta/counters/StarViewItem.h"

#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/render/Text.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/PressLook.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

namespace {

constexpr float PLUS_SIZE = 72;
constexpr float PLUS_INSET = 10;

engine::TextRenderer* ValueOf(engine::Object& counter) {
    engine::Object* value = counter.FindInDescendants("Value");
    return value ? value->Get<engine::TextRenderer>() : nullptr;
}

}  // namespace

CoinViewItem& CoinViewItem::Attach(engine::Object& counter, bool opensShop) {
    auto& item = counter.Add<CoinViewItem>();
    item.coinCountText = ValueOf(counter);
    item.opensShop = opensShop;
    if (Korvane::Wallet::IsValid()) item.OnUpdateCoin();
    if (!opensShop) return item;
    auto plus = engine::MakeImage(counter, "Plus", "Skin/BadgeGreen");
    // Anchored to the pill's right edge: the plus is centred 72 / 2 + 10 = 46 units inside it,
    // which leaves a gap of 10 between the two edges.
    plus.rect.Set({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-PLUS_SIZE / 2 - PLUS_INSET, 0}, {PLUS_SIZE, PLUS_SIZE});
    // Neither image takes pointers, so a tap on the plus lands on the pill that carries the
    // TouchItem.
    plus.rect.SetPointerTarget(false);
    plus.object.SetLocalPosition(plus.object.LocalPosition() + glm::vec3(0, 0, -0.02f));
    auto sign = engine::MakeImage(plus.object, "Sign", "Icons/Plus");
    sign.rect.SetSizeDelta({PLUS_SIZE * 0.7f, PLUS_SIZE * 0.7f});
    sign.rect.SetPointerTarget(false);
    sign.object.SetLocalPosition(sign.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    // The number keeps clear of the plus.
    if (engine::Object* value = counter.FindInDescendants("Value"))
        if (auto* rect = value->Get<engine::RectTransform>()) {
            // With a centred pivot, moving 36 left and narrowing by 72 leaves the left edge in
            // place and pulls the right edge in by 72.
            rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(PLUS_SIZE / 2, 0));
            rect->SetSizeDelta(rect->SizeDelta() - glm::vec2(PLUS_SIZE, 0));
        }
    item.buttonPlusImage = &plus.object;
    if (auto* rect = counter.Get<engine::RectTransform>()) rect->SetPointerTarget(true);
    auto& touch = counter.Add<TouchItem>();
    counter.Add<PressLook>("", "");
    // The connection has no subscription to reset, so it holds a handle that yields null once the
    // component is gone.
    engine::Handle<CoinViewItem> self(&item);
    touch.onClick.ConnectForever([self] {
        if (CoinViewItem* coins = self.Get()) coins->OnClickItem();
    });
    return item;
}

void CoinViewItem::OnEnable() {
    if (!Korvane::Wallet::IsValid()) return;
    OnUpdateCoin();
    coinChanged = CoinManager::onUpdateCoin().Connect([this] { OnUpdateCoin(); });
}

void CoinViewItem::OnDisable() { coinChanged.Reset(); }

void CoinViewItem::OnUpdateCoin() {
    if (auto* text = coinCountText.Get()) text->SetText(fmt::format("{:d}", CoinManager::Amount()));
}

void CoinViewItem::OnClickItem() {
    if (!opensShop || Korvane::Scene::IsPopupShowing() || Korvane::Scene::IsPopupOpen(SHOP)) return;
    SoundHelper::Play("click");
    Korvane::Scene::ShowPopup(SHOP);
}

StarViewItem& StarViewItem::Attach(engine::Object& counter) {
    auto& item = counter.Add<StarViewItem>();
    item.starCountText = ValueOf(counter);
    item.OnUpdateStar();
    return item;
}

void StarViewItem::OnEnable() { OnUpdateStar(); }

void StarViewItem::OnUpdateStar() {
    Data::DataRoot* root = DataContainer::Root();
    // Before the data is loaded the text stays as it was.
    if (!root) return;
    if (auto* text = starCountText.Get()) text->SetText(std::to_string(root->TotalEarnedStarCount()));
}
