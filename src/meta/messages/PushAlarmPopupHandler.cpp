/*
 * Shows one pushed gift, grants it on opening and animates it away on closing. OnEnterPopup copies
 * the message, lets SetImage choose picture, label, flight and target, and then has ReceiveMessage
 * pay out through the wallet. Closing pays nothing: OnClickClose sends prizes to the counter
 * through MoveItem and leaves it to CoClose to hand them back to the pool and shut the popup.
 * canGain guards that step, so it runs once per opening. MakePushAlarmPopup builds the object tree
 * and fills the handles these methods work on.
 */
#include "meta/messages/PushAlarmPopupHandler.h"

#include "meta/counters/CoinViewItem.h"
#include "meta/prizes/PrizeItem.h"
#include "meta/shop/CardKit.h"

#include "core/pool/AppPool.h"
#include "core/screens/Scene.h"
#include "data/wallet/InventoryItem.h"
#include "data/wallet/ShopItem.h"
#include "data/wallet/Wallet.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/skin/PopupFrame.h"
#include "ui/skin/Skin.h"

#include <array>
#include <random>

namespace {

using engine::Object;
using Korvane::ControlCenter;

// Plate widths in layout units. Layout multiplies them by PLATE_UNIT, so 200 becomes 320 and 400
// becomes 640 canvas units.
constexpr float NARROW = 200, WIDE = 400;
constexpr float SMALL = 0.8f, LARGE = 1.2f;
// Scale of the FlightLayer: one unit inside it spans 150 units of its parent.
constexpr float FLIGHT_UNIT = 150;
constexpr float COUNTER_W = 320;  // canvas units in one unit of the flying prizes' layer

// The gifts of a fixed id: picture, label, plate width, picture scale and whether coins fly.
struct Gift {
    const char* id;
    const char* picture;
    const char* label;
    // Picture scale handed to Layout. Plate width and flight are not in the table: SetImage uses
    // NARROW for these rows and lets coins fly for all but "adfree".
    float scale;
};
constexpr std::array<Gift, 6> GIFTS = {{
    {"coins_200", "Prizes/coin_200", "200 Coin", SMALL},
    {"coins_625", "Prizes/coin_625", "625 Coin", SMALL},
    {"coins_1350", "Prizes/coin_1350", "1350 Coin", SMALL},
    {"coins_2900", "Prizes/coin_2900", "2900 Coin", SMALL},
    {"coins_7750", "Prizes/coin_7750", "7750 Coin", SMALL},
    {"adfree", "Prizes/icon_noads", "Adfree", LARGE},
}};

// The pack's name: the part after the first "_" up to the next one, else the whole id.
std::string PackName(const std::string& item) {
    // "pack_lucky_3" and "pack_lucky" both give "lucky"; "starterpack", having no "_", comes back
    // whole.
    const size_t first = item.find('_');
    if (first == std::string::npos) return item;
    const size_t next = item.find('_', first + 1);
    return item.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

// Null when there is no wallet, no catalogue or no item of that id; ReceiveMessage then grants
// nothing.
const Korvane::ShopItem* ShopItemOf(const std::string& id) {
    const Korvane::WalletInstance* wallet = Korvane::Wallet::current();
    const Korvane::IStoreCatalogue* catalogue = wallet ? wallet->Catalogue() : nullptr;
    return catalogue ? catalogue->GetShopItemByID(id) : nullptr;
}

}  // namespace

void PushAlarmPopupHandler::Layout(float plateWidth, float scale) {
    if (engine::RectTransform* plate = itemBG.Get()) plate->SetSizeDelta(glm::vec2(plateWidth, PLATE_H) * PLATE_UNIT);
    if (engine::SpriteRenderer* image = itemImage.Get()) image->GetObject().SetLocalScale(glm::vec3(scale));
}

void PushAlarmPopupHandler::SetImage(const std::string& item) {
    // Defaults come first, because the popup is used again and the last gift may have set hearts.
    // An id that matches nothing below keeps them, along with the picture, label and plate already
    // there.
    itemType = COIN_TYPE;
    targetPos = coinTarget;
    isNeedAni = false;
    engine::SpriteRenderer* image = itemImage.Get();
    engine::TextRenderer* text = itemText.Get();
    // An empty picture name keeps the sprite, while an empty label clears the text; the "coin"
    // case relies on both.
    auto show = [image, text](const std::string& picture, const std::string& label) {
        if (image && !picture.empty()) image->SetSprite(picture);
        if (text) text->SetText(label);
    };
    // A substring test ahead of the exact ids: an id with "pack" anywhere in it is shown as a gift
    // box, and nothing flies.
    if (item.find("pack") != std::string::npos) {
        show("Prizes/giftbox", PackName(item));
        Layout(WIDE, SMALL);
        return;
    }
    for (const Gift& gift : GIFTS)
        if (item == gift.id) {
            show(gift.picture, gift.label);
            Layout(NARROW, gift.scale);
            isNeedAni = item != "adfree";
            return;
        }
    if (item == "maxheart") {
        show("Prizes/heart_big", "Maxheart");
        Layout(NARROW, SMALL);
        isNeedAni = true;
        itemType = HEART_TYPE;
        targetPos = heartTarget;
    } else if (item == "coin") {
        show("", "");
        Layout(NARROW, SMALL);
        isNeedAni = true;
    }
}

void PushAlarmPopupHandler::ShowTarget() {
    // The targets are the icons, so the parent is the whole counter. targetPos must already be
    // set, hence the call after SetImage.
    for (const engine::ObjectRef* target : {&coinTarget, &heartTarget})
        if (Object* icon = target->Get(); icon && icon->Parent()) icon->Parent()->SetActive(icon == targetPos.Get());
}

void PushAlarmPopupHandler::OnEnterPopup(const engine::Any& param) {
    // The pointer form of any_cast gives null for a parameter of another type. The message is then
    // emptied, so the one from an earlier opening is not granted again.
    if (const auto* given = std::any_cast<ControlCenter::Msg>(&param))
        msg = *given;
    else
        msg = {};
    isNeedAni = false;
    canGain = true;
    // Must run before ReceiveMessage, which can rewrite msg.item and so lose the id that picks the
    // picture.
    SetImage(msg.item);
    ShowTarget();
    ReceiveMessage();
}

void PushAlarmPopupHandler::ReceiveMessage() {
    const Korvane::ShopItem* shopItem = ShopItemOf(msg.item);
    if (!shopItem) return;
    // A copy, so the loop does not depend on the catalogue's own list while the wallet is being
    // changed.
    const std::vector<Korvane::ShopItem::Package> rewards = shopItem->rewards;
    for (const auto& reward : rewards) {
        Korvane::Wallet::Gain(reward.itemId, reward.count, "iap");
        // A message such as "coins_200" goes on to UseMessage as "coin". The new id no longer
        // contains "coins", so later rounds leave it alone.
        if (msg.item.find("coins") != std::string::npos) msg.item = "coin";
        ControlCenter::UseMessage(msg);
    }
    Korvane::Wallet::Save();
}

void PushAlarmPopupHandler::OnClickClose() {
    // The first close wins: a second tap or an escape during the wait would otherwise launch more
    // prizes and another CoClose.
    if (!canGain) return;
    canGain = false;
    if (isNeedAni) MoveItem();
    StartRoutine(CoClose(engine::Handle<PushAlarmPopupHandler>(this), isNeedAni));
}

void PushAlarmPopupHandler::OnEscape() { OnClickClose(); }

engine::Routine PushAlarmPopupHandler::CoClose(engine::Handle<PushAlarmPopupHandler> self, bool flight) {
    // The flight wait of 1.1 seconds covers the longest start delay, 0.3, plus the flight of 0.8.
    // The routine is static and holds a handle, so a popup destroyed during the wait is noticed
    // afterwards.
    co_await engine::Seconds(flight ? FLIGHT_WAIT : PLAIN_WAIT);
    if (PushAlarmPopupHandler* popup = self.Get()) {
        // The prizes came from the pool and go back to it before the popup closes; a handle that
        // has emptied is skipped.
        for (const auto& handle : popup->prizeItems)
            if (PrizeItem* item = handle.Get()) AppPool::Abandon(item->GetObject());
        popup->prizeItems.clear();
        Korvane::Scene::ClosePopup(NAME);
    }
}

void PushAlarmPopupHandler::MoveItem() {
    engine::SpriteRenderer* image = itemImage.Get();
    Object* target = targetPos.Get();
    // Without a picture, its parent or a target nothing flies, yet CoClose still waits the flight
    // time because isNeedAni stays set.
    if (!image || !target || !image->GetObject().Parent()) return;
    Object& parent = *image->GetObject().Parent();
    Object* layer = parent.FindInDescendants("FlightLayer");
    if (!layer) {
        layer = &engine::World::Current().CreateObject("FlightLayer", &parent);
        layer->SetLocalPosition({0, 0, -1});
        layer->SetLocalScale({FLIGHT_UNIT, FLIGHT_UNIT, 1});
    }
    const glm::vec3 start = image->GetObject().WorldPosition();
    const glm::vec3 end = target->WorldPosition();
    auto& random = engine::World::Current().Random();
    for (int i = 0; i < FLYING; ++i) {
        PrizeItem* item = AppPool::GetItem<PrizeItem>(PrizeItem::POOL_NAME, layer);
        // If the pool gives no item the launch ends early; prizes already sent are in prizeItems,
        // so CoClose still returns them.
        if (!item) return;
        item->Init(0, itemType);
        prizeItems.emplace_back(item);
        Object& view = item->GetObject();
        view.SetLocalScale(glm::vec3(1));
        view.SetWorldPosition({start.x, start.y, layer->WorldPosition().z});
        const glm::vec3 from = view.WorldPosition();
        // Three points along the straight line, pushed sideways to bend the path. From (0, 0) to
        // (0, 4) they are (1, 0.6), (1.5, 2) and (1, 3); the end point (0, 4) follows without a
        // shift.
        constexpr float SHARE[] = {0.15f, 0.5f, 0.75f};
        constexpr float SHIFT[] = {1, 1.5f, 1};
        std::vector<glm::vec3> points;
        for (int k = 0; k < 3; ++k) {
            glm::vec3 point = from + (end - from) * SHARE[k];
            point.x += SHIFT[k];
            // The start's depth is kept, so a prize stays on its layer and does not drift to the
            // counter's depth.
            point.z = from.z;
            points.push_back(point);
        }
        points.push_back({end.x, end.y, from.z});
        const float delay = std::uniform_real_distribution<float>(0, FLIGHT_MAX_DELAY)(random);
        PrizeItem::TotheTop(view, std::move(points), delay, FLIGHT_SECONDS, {});
    }
}

void MakePushAlarmPopup() {
    engine::World& world = engine::World::Current();
    for (Object* root : world.Roots())
        if (root->FindInDescendants(PushAlarmPopupHandler::NAME)) return;
    RegisterPrizeTemplates();
    auto frame = PopupFrame::Make(PushAlarmPopupHandler::NAME, "A Gift for You", 820);
    auto& handler = frame.root.Add<PushAlarmPopupHandler>();
    handler.frame = &frame.frame;
    handler.cam = frame.root.FindInDescendants("cam");
    engine::Handle<PushAlarmPopupHandler> self(&handler);
    auto close = [self] {
        if (PushAlarmPopupHandler* h = self.Get()) h->OnClickClose();
    };
    // The frame's own close is hidden and renamed, so a search for "Close" does not find it and
    // the one added below leads to OnClickClose.
    if (Object* old = frame.view.PanelObject().FindInDescendants("Close")) {
        old->SetActive(false);
        old->SetName("FrameClose");
    }
    frame.view.Close(close);

    // The counter the gift flies to, at the top of the panel: the coins the player holds, or the hearts.
    frame.view.Space("Targets", skin::COUNTER_HEIGHT + 10);
    Object& targets = frame.view.Last();
    // Both counters are built in the same place and size. ShowTarget picks the one to show, which
    // is why the hearts can start inactive.
    auto pill = [&targets](const char* name, const char* icon, const char* value) -> Object& {
        auto& box = cardkit::Box(targets, name, {0, skin::COUNTER_HEIGHT / 2}, {COUNTER_W, skin::COUNTER_HEIGHT});
        Object& holder = box.GetObject();
        cardkit::Picture(holder, "Back", skin::COUNTER, {0, skin::COUNTER_HEIGHT / 2},
                         {COUNTER_W, skin::COUNTER_HEIGHT}, true);
        cardkit::Picture(holder, "Icon", icon, {-COUNTER_W / 2 + 40, skin::COUNTER_HEIGHT / 2}, {96, 96});
        cardkit::Label(holder, "Value", value, {30, skin::COUNTER_HEIGHT / 2}, {COUNTER_W - 120, 60}, skin::TEXT_BODY,
                       true);
        return holder;
    };
    Object& coins = pill("CoinTarget", "Icons/Coin", "0");
    CoinViewItem::Attach(coins, false);
    Object& hearts = pill("HeartTarget", "Prizes/Heart", "Max");
    hearts.SetActive(false);
    handler.coinTarget = coins.FindInDescendants("Icon");
    handler.heartTarget = hearts.FindInDescendants("Icon");

    // Positions run down from the top of the block, so H - 60 puts plate and label 60 above its
    // foot. Layout later replaces the plate size given here.
    constexpr float H = 420;
    frame.view.Space("Gift", H);
    Object& gift = frame.view.Last();
    cardkit::Picture(gift, "Shine", "Fx/Shine", {0, 150}, {380, 380}).SetColor(engine::Rgba8(255, 236, 150, 200));
    auto& image = cardkit::Picture(gift, "ItemImage", "Icons/Gift", {0, 150}, handler.imageSize);
    auto& plate = cardkit::Picture(gift, "ItemBG", "Skin/Counter", {0, H - 60}, {400, 116}, true);
    auto& label = cardkit::Label(gift, "ItemText", "", {0, H - 60}, {760, 80}, skin::TEXT_BODY, true);
    handler.itemImage = &image;
    handler.itemText = &label;
    handler.itemBG = plate.GetObject().Get<engine::RectTransform>();
    // The same callback as the close button: the gift was granted on opening, so collecting just
    // closes.
    frame.view.Button("Collect", "Collect", close, skin::ButtonColour::Green);
}
