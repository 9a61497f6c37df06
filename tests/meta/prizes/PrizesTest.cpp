// The wheel, the prize box, the pushed gift popup and the offers, each opened by name in the daily
// fixture's world (profile, wallet, ads with the local video card, the login reward's receive popup).
#include "meta/daily/DailyFixture.h"

#include "meta/messages/PushAlarmPopupHandler.h"
#include "meta/offers/Offers.h"
#include "meta/prizes/PrizeBox.h"
#include "meta/prizes/PrizeItem.h"
#include "meta/prizes/RandomPrizePicker.h"
#include "meta/wheel/DailySpinPopupHandler.h"
#include "meta/wheel/DailySpinView.h"

#include "core/platform/Context.h"
#include "core/pool/AppPool.h"
#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameModel.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/storage/Settings.h"
#include "platform/ads/Ads.h"
#include "services/messages/ControlCenter.h"
#include "services/purchases/IAPConfig.h"
#include "ui/UiServices.h"
#include "ui/common/CommonFunc.h"
#include "ui/skin/PopupFrame.h"

#include <glm/geometric.hpp>

#include <cmath>

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

using Msg = Korvane::ControlCenter::Msg;

// Gives a card made by hand the handler it needs to open as a popup; it ignores its parameter.
struct HostPopup : PopupHandler {
    void OnEnterPopup(const engine::Any&) override {}
};

class Prizes : public daily_test::DailyFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since the steps below use its world, profile and wallet.
        DailyFixture::SetUp();
        StartOn(2026y / May / 23);  // a Saturday
        // These make the popups and pooled items known by name; the tests open or fetch them by
        // those names later.
        MakeDailySpinPopup();
        RegisterPrizeTemplates();
        MakePushAlarmPopup();
        MakeOfferPopups();
        // The wallet's coin is declared in the catalogue as an item that can be spent.
        Korvane::InventoryItem coin;
        coin.id = CoinManager::COIN;
        coin.consumable = true;
        Catalogue().inventoryItems.push_back(coin);
        Catalogue().shopItems.push_back(Sold("coins_625", {{"coin", 625}}));
        Catalogue().shopItems.push_back(Sold("starterpack", {{"starterpack", 1}, {"coin", 500}, {"hint", 3}}));
        // back() is the starter pack just added, so the price has to be set before the next item
        // is pushed.
        Catalogue().shopItems.back().price = "$1.99";
        Catalogue().shopItems.push_back(
            Sold("packagebundle",
                 {{"packagebundle", 1}, {"lake_package", 1}, {"fire_package", 1}, {"mountain_package", 1}}));
        UiServices& ui = UiServices::Get();
        // An unknown id gives no value at all, which callers can tell apart from a shop item with
        // an empty list of rewards.
        ui.shopItemRewards = [](const std::string& id) -> std::optional<std::vector<ShopReward>> {
            const Korvane::ShopItem* item = Korvane::Wallet::current()->Catalogue()->GetShopItemByID(id);
            if (!item) return std::nullopt;
            std::vector<ShopReward> rewards;
            for (const auto& reward : item->rewards) rewards.push_back({reward.itemId, reward.count});
            return rewards;
        };
        ui.walletGain = [](const std::string& id, int count, const std::string& where) {
            Korvane::Wallet::Gain(id, count, where);
        };
        ui.walletSave = [] { Korvane::Wallet::Save(); };
    }
    // Builds a shop entry from its id and rewards; the price stays unset unless a test needs one.
    static Korvane::ShopItem Sold(std::string id, std::vector<Korvane::ShopItem::Package> rewards) {
        Korvane::ShopItem item;
        item.id = std::move(id);
        item.rewards = std::move(rewards);
        return item;
    }
    static IAPConfig& Catalogue() { return *Korvane::Context::Config<IAPConfig>(); }
    static int Count(const std::string& item) { return Korvane::Wallet::GetItemCount(item); }
    // Opens a popup by name and waits a second, so that its opening is over before a test presses
    // anything.
    void Open(const std::string& popup, const engine::Any& param = {}, Korvane::PopupCallback closed = {}) {
        ASSERT_TRUE(Korvane::Scene::ShowPopup(popup, param, std::move(closed)));
        test.Advance(1s);
    }
    engine::Settings& Stored() { return test.World().Service<engine::Settings>(); }
    // The popup must be in the world and carry a handler of type T, as the result is used without
    // a check.
    template <class T>
    T& Handler(const std::string& popup) {
        return *Find(popup)->Get<T>();
    }
    // Serves as a test of visibility: of the Spin and AdSpin buttons, it finds the one currently
    // offered and not the other.
    bool Shown(const std::string& name) { return Find(name) != nullptr; }
    // A card of its own holds the box, as a screen would; the card is open.
    PrizeBox* BoxOnACard() {
        auto card = PopupFrame::Make("BoxCard", "Chest");
        // The card needs a handler before it can be opened by name.
        card.root.Add<HostPopup>();
        card.view.Space("BoxSpace", 900);
        // The box comes from the pool and hangs under the space just added to the card. Callers
        // check it for null before use.
        PrizeBox* box = AppPool::GetItem<PrizeBox>(PrizeBox::POOL_NAME, &card.view.Last());
        Open("BoxCard");
        return box;
    }
};

// ---- the wheel

TEST_F(Prizes, TheWheelPaysTheSlotOfTheDrawAtTheEdgesOfItsTable) {
    Open(DailySpinPopupHandler::NAME);
    auto& wheel = Handler<DailySpinPopupHandler>(DailySpinPopupHandler::NAME);
    // The draw runs from 0 to 9999 and a slot's upper edge belongs to it: 2500 is still slot 0 and
    // 2501 is the first of slot 1, which ends at 4500.
    const std::pair<int, int> cases[] = {{0, 0},    {2500, 0}, {2501, 1}, {4500, 1},
                                         {4501, 2}, {9000, 6}, {9001, 7}, {9999, 7}};
    for (auto [r, slot] : cases) EXPECT_EQ(wheel.PickReward(r), slot) << r;
    wheel.chances = {10, 10, 10, 10, 10, 10, 10, 10};  // short of 100: beyond the sum is slot 0
    // Eight chances of 10 cover draws up to 8000, so 8001 matches no slot.
    EXPECT_EQ(wheel.PickReward(8001), 0);
    // A slot is 45 degrees wide and the second number shifts the stop inside it: 3 * 45 - 10 = 125
    // and 7 * 45 + 9 = 324.
    EXPECT_EQ(DailySpinPopupHandler::GetRandomAngle(3, -10), 125);
    EXPECT_EQ(DailySpinPopupHandler::GetRandomAngle(7, 9), 324);
}

TEST_F(Prizes, AFreeSpinStopsOnTheSlotItPaysAndLeavesTheVideoSpin) {
    // Set before opening, as the popup chooses between the free and the video button from it.
    Profile().freeSpin = true;
    Open(DailySpinPopupHandler::NAME);
    auto& wheel = Handler<DailySpinPopupHandler>(DailySpinPopupHandler::NAME);
    EXPECT_TRUE(Shown("Spin"));
    EXPECT_FALSE(Shown("AdSpin"));
    // Counts taken before the spin; the prize is random, so the checks below compare differences.
    const int coins = CoinManager::Amount();
    const int hints = Count("hint"), shuffles = Count("shuffle"), bombs = Count("bomb"), timers = Count("timer");

    ASSERT_TRUE(driver.Press("Spin"));
    test.Advance(1s);
    EXPECT_TRUE(wheel.isSpinPlaying);
    EXPECT_TRUE(Shown("Blocker"));
    int lit = 0;
    for (const auto& light : wheel.lights) lit += light.Get()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, 8);
    driver.Back();  // refused while it turns
    test.Advance(0.5s);
    EXPECT_TRUE(Korvane::Scene::IsPopupOpen(DailySpinPopupHandler::NAME));

    // Advances in small steps and stops as soon as the wheel rests, so the checks below run before
    // the prize is granted. The limit of 60 steps is six seconds.
    for (int step = 0; step < 60 && wheel.isSpinPlaying; ++step) test.Advance(0.1s);
    EXPECT_FALSE(wheel.isSpinPlaying);
    // Exactly on the target, three or four whole turns on; the slot under the pointer is the one drawn.
    const float turned = -wheel.WheelAngle();
    // The wheel turns towards negative angles, hence the changed sign above. What is left after
    // whole turns beyond the target should be nothing.
    const float beyond = std::fmod(turned - wheel.spinAngle, 360.f);
    // A small error can leave the remainder just above 0 or just below 360, so the shorter way
    // round counts: 359.995 is 0.005 away.
    EXPECT_NEAR(std::min(std::abs(beyond), 360 - std::abs(beyond)), 0, 0.01);
    EXPECT_GE(turned, 2 * 360);
    // A rest at 125 degrees is 125 / 45 = 2.8, rounded to slot 3. A rest at 350 degrees rounds to
    // 8, which % 8 brings back to slot 0.
    const int under = static_cast<int>(std::lround(std::fmod(turned, 360.f) / 45)) % 8;
    EXPECT_EQ(under, wheel.rewardIndex);
    // And on screen: of the eight slots, the one drawn lies nearest the pointer.
    const glm::vec3 pointer = Find("Pointer")->WorldPosition();
    int nearest = -1;
    float best = 1e9f;
    // Measures the placed objects and not the angles, so a wheel whose slots are laid out in the
    // wrong direction would fail here.
    for (int slot = 0; slot < DailySpinPopupHandler::REWARD_COUNT; ++slot) {
        const float gap = glm::length(Find("Slot" + std::to_string(slot))->WorldPosition() - pointer);
        if (gap < best) best = gap, nearest = slot;
    }
    EXPECT_EQ(nearest, wheel.rewardIndex);
    // The amount written on that slot is the one it pays.
    const auto& paid = wheel.rewardList[static_cast<size_t>(wheel.rewardIndex)];
    const engine::Object* amount = Find("Slot" + std::to_string(nearest))->FindInDescendants("Amount");
    ASSERT_NE(amount, nullptr);
    // Coins are written as a bare number, boosters with an x in front.
    EXPECT_EQ(amount->Get<engine::TextRenderer>()->Text(),
              (paid.type == DailySpinPopupHandler::RewardType::COIN ? "" : "x") + std::to_string(paid.amount));
    ASSERT_TRUE(Korvane::Scene::IsPopupOpen("DailyRewardReceivePopup"));
    EXPECT_EQ(CoinManager::Amount(), coins);  // granted when the prize popup closes
    test.Advance(0.3s);                       // the lights go dark at their next blink
    for (const auto& light : wheel.lights) EXPECT_FALSE(light.Get()->ActiveSelf());
    // Nobody presses anything on the prize popup; within three seconds it closes by itself and
    // grants the prize.
    test.Advance(3s);
    const auto prize = wheel.rewardList[static_cast<size_t>(wheel.rewardIndex)];
    using Type = DailySpinPopupHandler::RewardType;
    EXPECT_EQ(CoinManager::Amount(), coins + (prize.type == Type::COIN ? prize.amount : 0));
    // The four boosters are summed, since any one of them may be drawn: a booster slot adds one in
    // total and a coin slot adds none.
    EXPECT_EQ(Count("hint") + Count("shuffle") + Count("bomb") + Count("timer"),
              hints + shuffles + bombs + timers + (prize.type == Type::COIN ? 0 : 1));
    EXPECT_FALSE(Profile().freeSpin);
    EXPECT_TRUE(Shown("AdSpin"));
    EXPECT_FALSE(Shown("Spin"));

    ASSERT_TRUE(driver.Press("Close"));
    test.Advance(1s);
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen(DailySpinPopupHandler::NAME));
    // Opened anew, the popup must still offer the video spin, so the used free spin is remembered
    // outside the popup.
    Open(DailySpinPopupHandler::NAME);
    EXPECT_TRUE(Shown("AdSpin"));
}

TEST_F(Prizes, AVideoSpinNeedsTheVideoWatchedAndWritesItsKeys) {
    Profile().freeSpin = false;
    Open(DailySpinPopupHandler::NAME);
    auto& wheel = Handler<DailySpinPopupHandler>(DailySpinPopupHandler::NAME);
    ASSERT_TRUE(driver.Press("AdSpin"));
    test.Advance(1s);
    // Closes the video before its end, which must start no spin and write no key.
    Ads().CloseFullScreen();
    test.Advance(2s);
    EXPECT_FALSE(wheel.isSpinPlaying);
    EXPECT_FALSE(Stored().HasKey(DailySpinPopupHandler::SPIN_AD_KEY));

    ASSERT_TRUE(driver.Press("AdSpin"));
    // Covers the video played to its end and the start of the spin after it.
    test.Advance(6s);
    EXPECT_EQ(Stored().GetInt(DailySpinPopupHandler::SPIN_AD_KEY), 1);
    // The dash is returned when the key is absent, so this passes only if the key was really
    // written.
    EXPECT_EQ(Stored().GetString(DailySpinPopupHandler::SPIN_KEY, "-"), "");
    // A slot has been drawn, so the index is no longer -1.
    EXPECT_NE(wheel.rewardIndex, -1);
}

// ---- prize boxes

TEST_F(Prizes, ThePickerDrawsAtTheEdgesOfItsTables) {
    RandomPrizePicker& picker = RandomPrizePicker::Get();
    // Chooses the tables that the draws below read, so it has to come before them; the second call
    // changes the coin table in use.
    picker.SwitchChances(true, false);
    EXPECT_EQ(picker.PickCoinAmount(1000), 1);
    // The upper edge belongs to the lower amount: 1000 still gives 1 coin and 1001 gives 2.
    EXPECT_EQ(picker.PickCoinAmount(1001), 2);
    EXPECT_EQ(picker.PickCoinAmount(9999), 5);
    picker.SwitchChances(false, false);
    // A chance passes up to and including its edge, here 3000.
    EXPECT_TRUE(RandomPrizePicker::Passes(picker.coinChance, 3000));
    EXPECT_FALSE(RandomPrizePicker::Passes(picker.coinChance, 3001));
    EXPECT_EQ(picker.PickCoinAmount(6001), 2);
    EXPECT_EQ(picker.PickItem(3000), 0);
    EXPECT_EQ(picker.PickItem(3001), 1);
    EXPECT_EQ(picker.PickItem(7001), 3);
    EXPECT_EQ(picker.PickCollectableCount(1001), 2);
    // Each place in the list holds a third of the draws, so 6667 falls to the third id.
    EXPECT_EQ(picker.PickCollectable({4, 5, 6}, 6667), 6);
    // With one id, 3334 falls into the second third, where no id stands, and the result is 0.
    EXPECT_EQ(picker.PickCollectable({4}, 3334), 0);
    EXPECT_EQ(RandomPrizePicker::Draw(), RandomPrizePicker::Draw());  // one clock tick, one seed
    EXPECT_EQ(RandomPrizePicker::GetItemNameByIndex(3), "timer");
    EXPECT_EQ(RandomPrizePicker::GetItemNameByIndex(4), "");
    const PrizeMap prizes = {{99, 3}, {98, 2}};
    // The number under 99 is a count, so 3 gives three coin views. The number under 98 is the kind
    // of booster, so 2 gives one view of type 2. Doubling makes that six and two.
    EXPECT_EQ(PrizeBox::ViewsOf(prizes, false), (std::vector<int>{99, 99, 99, 2}));
    EXPECT_EQ(PrizeBox::ViewsOf(prizes, true), (std::vector<int>{99, 99, 99, 99, 99, 99, 2, 2}));
}

TEST_F(Prizes, ADailyBoxOpensOnceAndEachPrizeIsGrantedWhereItLands) {
    PrizeBox* box = BoxOnACard();
    ASSERT_NE(box, nullptr);
    Data::Level& level = DataContainer::Root()->dailyPacks[0].levels[0];
    // One clear makes this a first clear, which guarantees coins among the prizes.
    level.record().clearCount = 1;
    box->Init(level);
    ASSERT_TRUE(Shown("FreeBtnRoot"));
    EXPECT_EQ(SpriteOf("Top"), PrizeBox::TOP_SPRITE);
    const int coins = CoinManager::Amount();
    const int items = Count("hint") + Count("shuffle") + Count("bomb") + Count("timer");

    ASSERT_TRUE(driver.Press("Claim"));
    test.Advance(2s);
    EXPECT_TRUE(box->hasOpened);
    EXPECT_FALSE(Shown("FreeBtnRoot"));
    EXPECT_TRUE(Shown("Body"));
    int coinViews = 0, itemViews = 0;
    // Type 99 is a coin; any other type is a booster. The counts are kept, as they say what must
    // be granted later.
    for (const auto& prize : box->prizeItems) (prize.Get()->Type() == 99 ? coinViews : itemViews)++;
    EXPECT_GE(coinViews, 1);  // a first clear always gives 1 to 5 coins
    EXPECT_LE(coinViews, 5);
    for (const auto& prize : box->prizeItems) {
        const glm::vec3 at = prize.Get()->GetObject().LocalPosition();
        EXPECT_GE(at.x, PrizeBox::ANIM_MIN_X);
        EXPECT_LE(at.x, PrizeBox::ANIM_MAX_X);
        // The height is compared with itself clamped to the range, which allows it to miss an edge
        // by a thousandth.
        EXPECT_NEAR(at.y, std::clamp(at.y, PrizeBox::ANIM_MIN_Y, PrizeBox::ANIM_MAX_Y), 1e-3);
    }
    const size_t shown = box->prizeItems.size();
    // Called directly, since an opened box must ignore another click and add no prizes.
    box->OnClickPrizeBox();  // open already
    test.Advance(1s);
    EXPECT_EQ(box->prizeItems.size(), shown);
    // The prizes are only on show so far, and nothing has reached the wallet.
    EXPECT_EQ(CoinManager::Amount(), coins);

    // Sends the prizes off to a point, and each is granted when it arrives: one coin for a coin
    // view, one booster for any other.
    box->PrizeItemsToTop({0, 8, 0});
    test.Advance(2s);
    EXPECT_EQ(CoinManager::Amount(), coins + coinViews);
    EXPECT_EQ(Count("hint") + Count("shuffle") + Count("bomb") + Count("timer"), items + itemViews);
    // The box must give up its prize views before it is used for something else.
    box->Release();
    EXPECT_TRUE(box->prizeItems.empty());
}

TEST_F(Prizes, AChestShortOfItsPriceSendsToTheShopAndAnUnwatchedVideoLeavesItShut) {
    // The shop here is a bare card, enough to see that the chest opens it by name.
    auto shop = PopupFrame::Make(PrizeBox::STORE_POPUP, "Shop");
    shop.root.Add<HostPopup>();
    PrizeBox* box = BoxOnACard();
    ASSERT_NE(box, nullptr);
    Data::Package& package = DataContainer::Root()->packages[0];
    // A chest from an ordinary package has a price and no free claim, unlike a daily one.
    box->Init(package, package.levels[3]);
    EXPECT_FALSE(Shown("FreeBtnRoot"));
    const int coins = CoinManager::Amount();
    // One coin more than the player has, the closest case that must be refused.
    box->UpdateItem(coins + 1);
    EXPECT_EQ(box->txtPrice.Get()->Text(), std::to_string(coins + 1));
    ASSERT_TRUE(driver.Press("Chest"));
    test.Advance(1s);
    EXPECT_TRUE(Korvane::Scene::IsPopupOpen(PrizeBox::STORE_POPUP));
    EXPECT_FALSE(box->hasOpened);
    Korvane::Scene::ClosePopup(PrizeBox::STORE_POPUP);
    test.Advance(1s);

    // With the price in hand the chest opens; the price is compared, not taken.
    box->UpdateItem(coins);
    // The price now equals the balance, which is enough.
    ASSERT_TRUE(driver.Press("Chest"));
    test.Advance(2s);
    EXPECT_TRUE(box->hasOpened);
    EXPECT_EQ(CoinManager::Amount(), coins);
    box->UpdateItem(coins + 50);  // an open chest keeps its price
    EXPECT_EQ(box->price, coins);
    // The same box is set up again below, so its first use has to be ended here.
    box->Release();

    // A daily chest's video claim opens it only for a video watched to the end.
    box->Init(DataContainer::Root()->dailyPacks[0].levels[0]);
    ASSERT_TRUE(driver.Press("AdsClaim"));
    test.Advance(1s);
    // Stops the video early; the chest stays shut and goes on offering its claim.
    Ads().CloseFullScreen();
    test.Advance(2s);
    EXPECT_FALSE(box->hasOpened);
    EXPECT_TRUE(Shown("FreeBtnRoot"));
}

// ---- pushed gifts

struct GiftCase {
    // The id of a shop item, which need not exist in the catalogue.
    const char* item;
    const char* amount;
    int coins;    // the player's coins afterwards, more than before
    bool marked;  // the message's used mark is set
    // Empty text for the label or the picture means that it is not checked.
    const char* label;
    const char* picture;
};

TEST_F(Prizes, APushedGiftGrantsItsShopItemOnOpeningAndTheMessageOnlyAsTheCentreAllows) {
    // The first case gets the pack's 625 coins and the message's own 625, so 1250. An amount of
    // zero or less adds nothing and leaves the message unmarked, but the pack is still granted. An
    // id absent from the catalogue grants no coins; for pack_Explorer_2 the label is the middle
    // part of the id.
    const GiftCase cases[] = {
        {"coins_625", "625", 1250, true, "625 Coin", "Prizes/coin_625"},
        {"coins_625", "0", 625, false, "625 Coin", "Prizes/coin_625"},
        {"coins_625", "-400", 625, false, "625 Coin", "Prizes/coin_625"},
        {"pack_Explorer_2", "1", 0, false, "Explorer", "Prizes/giftbox"},
        {"nothing", "5", 0, false, "", ""},
    };
    // Each message needs an id of its own, because the used mark is kept by id and one left by the
    // first case would spoil the later ones.
    int serial = 0;
    for (const GiftCase& c : cases) {
        Msg msg;
        // The first id is a key of the game, which the used mark must never write.
        msg.idx = serial == 0 ? "wallet_inventory" : "gift" + std::to_string(serial);
        ++serial;
        msg.item = c.item;
        msg.amount = c.amount;
        const int before = CoinManager::Amount();
        Open(PushAlarmPopupHandler::NAME, msg);
        // The gift is granted on opening, before Collect is pressed.
        EXPECT_EQ(CoinManager::Amount() - before, c.coins) << c.item << " " << c.amount;
        EXPECT_EQ(Korvane::ControlCenter::IsUsed(msg.idx), c.marked) << c.item << " " << c.amount;
        EXPECT_EQ(Stored().HasKey(Korvane::ControlCenter::UsedKey(msg.idx)), c.marked);
        // The mark is stored as 1 under a key derived from the id, so the game's own entry of that
        // name must not have become 1.
        EXPECT_NE(Stored().GetInt("wallet_inventory", 0), 1);
        if (*c.label) {
            EXPECT_EQ(TextOf("ItemText"), c.label);
        }
        if (*c.picture) {
            EXPECT_EQ(SpriteOf("ItemImage"), c.picture);
        }
        ASSERT_TRUE(driver.Press("Collect"));
        driver.Back();  // a second request does nothing more
        test.Advance(2s);
        EXPECT_FALSE(Korvane::Scene::IsPopupOpen(PushAlarmPopupHandler::NAME)) << c.item;
    }
}

TEST_F(Prizes, AHeartGiftFliesThreeHeartsToTheHeartCounter) {
    Msg msg;
    msg.idx = "7";
    msg.item = "maxheart";
    Open(PushAlarmPopupHandler::NAME, msg);
    auto& popup = Handler<PushAlarmPopupHandler>(PushAlarmPopupHandler::NAME);
    // The gift decides where the prizes fly to, here the heart counter.
    EXPECT_EQ(popup.targetPos.Get(), popup.heartTarget.Get());
    ASSERT_TRUE(driver.Press("Collect"));
    // The hearts appear within two frames of the press, and the popup stays open until they have
    // landed.
    test.Frames(2);
    ASSERT_EQ(popup.prizeItems.size(), 3u);
    for (const auto& heart : popup.prizeItems) EXPECT_EQ(heart.Get()->Type(), PrizeItem::HEART);
    test.Advance(0.5s);
    EXPECT_TRUE(Korvane::Scene::IsPopupOpen(PushAlarmPopupHandler::NAME));  // the flight takes 1.1 s
    test.Advance(1s);
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen(PushAlarmPopupHandler::NAME));
}

// ---- offers

TEST_F(Prizes, TheStarterPackIsOfferedOnceAfterEighteenClearsAndABuyGrantsIt) {
    auto& levels = DataContainer::Root()->packages[0].levels;
    // Seventeen clears are one short of what the offer asks for.
    for (int i = 0; i < 17; ++i) levels[static_cast<size_t>(i)].record().clearCount = 1;
    EXPECT_FALSE(OfferStarterPack());
    levels[17].record().clearCount = 1;
    const int coins = CoinManager::Amount();
    ASSERT_TRUE(OfferStarterPack());
    test.Advance(1s);
    EXPECT_FALSE(TextOf("RemainTime").empty());
    // The offer runs for 72 hours, and one second after it opens the clock has already dropped to
    // 71 hours and some minutes.
    EXPECT_EQ(TextOf("RemainTime").substr(0, 3), "71:");
    // The card shows what the catalogue's pack holds: its boosters with their counts, and its price.
    const auto label = [this](const std::string& holder, const std::string& name) -> std::string {
        // Looks for the text inside its holder, as a name such as Count can occur in several
        // cards. A missing text reads "(none)", which no real label matches.
        engine::Object* object = Find(holder);
        engine::Object* text = object ? object->FindInDescendants(name) : nullptr;
        return text ? text->Get<engine::TextRenderer>()->Text() : "(none)";
    };
    EXPECT_EQ(label("Booster_hint", "Count"), "x3");
    // The pack holds no shuffle, so no card may be made for it.
    EXPECT_EQ(Find("Booster_shuffle"), nullptr);
    EXPECT_EQ(label("Buy", "Label"), "$1.99");
    ASSERT_TRUE(driver.Press("Buy"));
    test.Advance(1s);
    // The pack itself is among its rewards, so owning it records the purchase.
    EXPECT_EQ(Count("starterpack"), 1);
    EXPECT_EQ(CoinManager::Amount(), coins + 500);
    EXPECT_FALSE(OfferStarterPack());
}

TEST_F(Prizes, TheWeekendSaleClosesWithTheAnswerOfItsButtons) {
    // No value until a popup answers, so a missing answer does not pass for a no.
    std::optional<bool> answer;
    Open(WeekendSalePopupHandler::NAME, {},
         [&answer](const engine::Any& result) { answer = engine::AnyAs<bool>(result); });
    // The day was set to a Saturday, so the sale is running and both sides count down to the same
    // end.
    EXPECT_EQ(TextOf("RemainTime"), CommonFunc::GetWeekendSaleRemainTime());
    driver.Back();
    test.Advance(1s);
    EXPECT_EQ(answer, false);
    Open(WeekendSalePopupHandler::NAME, {},
         [&answer](const engine::Any& result) { answer = engine::AnyAs<bool>(result); });
    ASSERT_TRUE(driver.Press("Buy"));
    test.Advance(1s);
    // The earlier false is still held until this popup answers, so true can come only from the Buy
    // button.
    EXPECT_EQ(answer, true);
}

TEST_F(Prizes, ABundleShowsBoughtByItsNameOrItsPackagesAndABuyGrantsItsRewards) {
    auto* bundle = AppPool::GetItem<BundleStoreItem>(BundleStoreItem::POOL_NAME, Find("PopupWnd"));
    ASSERT_NE(bundle, nullptr);
    // The second argument picks the weekend form, with its own name, badge and price: $2.99 here
    // against $3.99 below.
    bundle->Init(BundleStoreItem::BUNDLE_ID_1, true);
    EXPECT_EQ(bundle->GetBundleName(), "weekendbundle");
    EXPECT_EQ(bundle->discountBadge.Get()->SpriteName(), "Offers/badge_50");
    EXPECT_EQ(bundle->priceText.Get()->Text(), "$2.99");
    // Owning the ordinary bundle does not count for the weekend form.
    Korvane::Wallet::Gain("packagebundle", 1, "");
    bundle->UpdateItem();
    EXPECT_FALSE(bundle->isPurchased);  // the weekend name is the one looked up

    // The same wallet now gives bought, as the ordinary name is looked up.
    bundle->Init(BundleStoreItem::BUNDLE_ID_1, false);
    EXPECT_TRUE(bundle->isPurchased);
    EXPECT_EQ(bundle->subItem2.Get()->SpriteName(), "Offers/image_box_fire");
    EXPECT_EQ(bundle->priceText.Get()->Text(), "$3.99");

    auto* second = AppPool::GetItem<BundleStoreItem>(BundleStoreItem::POOL_NAME, Find("PopupWnd"));
    second->Init(BundleStoreItem::BUNDLE_ID_2, false);
    EXPECT_FALSE(second->isPurchased);
    // The bundle itself is never gained; owning all three of its packages is enough to show it as
    // bought.
    for (const char* pack : {"balance", "harmony", "life"})
        Korvane::Wallet::Gain(std::string(pack) + "_package", 1, "");
    second->UpdateItem();
    EXPECT_TRUE(second->isPurchased);

    // Takes back the bundle's own mark. None of its three packages is owned yet, so it can be
    // bought again.
    Korvane::Wallet::Use("packagebundle", 1, "");
    bundle->UpdateItem();
    ASSERT_FALSE(bundle->isPurchased);
    int called = 0;
    bundle->onPurchased = [&called] { ++called; };
    // Buys directly, without a press: the rewards are granted, the callback runs once and the item
    // shows its mask.
    bundle->OnClickItem(nullptr);
    test.Advance(0.5s);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Count("lake_package"), 1);
    EXPECT_TRUE(bundle->isPurchased);
    EXPECT_TRUE(bundle->mask.Get()->ActiveSelf());
    // The purchase must not leave the screen locked, or no later press would get through.
    EXPECT_FALSE(Korvane::Scene::IsLocked());
}

}  // namespace
