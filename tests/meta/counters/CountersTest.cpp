// The coin and star counters on a screen: what they show, when they follow changes, and the coin
// counter's tap.
#include "meta/testing/ShopFixture.h"

#include "meta/counters/CoinViewItem.h"
#include "meta/counters/StarViewItem.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "ui/layout/CanvasFit.h"
#include "ui/skin/View.h"

using namespace std::chrono_literals;

namespace {

class Counters : public meta_testing::ShopFixture {
protected:
    // A canvas on the play scene with a coin counter and a star counter.
    void PlaceCounters() {
        engine::World& world = test.World();
        // The play scene and its camera must already exist in the fixture's world, since neither
        // lookup is checked for null.
        engine::Object* play = world.FindObject("PlayScene");
        auto* camera = play->FindInDescendants("cam")->Get<engine::Camera>();
        engine::Object& canvas = world.CreateObject("Canvas", play);
        canvas.Add<engine::Canvas>().SetCamera(camera);
        canvas.Add<CanvasFit>();
        View view(canvas);
        view.Counter("CoinCounter", "Icons/Coin", "-");
        // Last() refers to the element most recently added to the view, so each Attach has to come
        // before the next Counter call.
        coins = &CoinViewItem::Attach(view.Last());
        view.Counter("StarCounter", "Icons/star_on", "-");
        // Moved away from the default anchored position, which the coin counter keeps.
        view.Last().Get<engine::RectTransform>()->SetAnchoredPosition({0, -300});
        stars = &StarViewItem::Attach(view.Last());
        test.Frames(2);
    }

    // Both pointers are null until PlaceCounters has run, and they do not own the counters, which
    // live on the canvas.
    CoinViewItem* coins = nullptr;
    StarViewItem* stars = nullptr;
};

TEST_F(Counters, TheCoinCounterFollowsEveryChangeAndItsTapOpensTheShop) {
    // Coins added before the counter exists must show as soon as it appears. The later amounts,
    // 120 - 20 = 100 and 100 + 5 = 105, are read without a frame in between, so the text has to
    // change during the call itself.
    CoinManager::Add(120, "game");
    PlaceCounters();
    EXPECT_EQ(TextOf("CoinCounter"), "120");
    CoinManager::Use(20, "");
    EXPECT_EQ(TextOf("CoinCounter"), "100");
    // Goes to the wallet directly instead of through CoinManager, to show that the counter follows
    // the wallet whichever way it changes.
    Korvane::Wallet::Gain("coin", 5, "iap");
    EXPECT_EQ(TextOf("CoinCounter"), "105");

    ASSERT_TRUE(driver.Press("CoinCounter"));
    test.Advance(1s);
    EXPECT_TRUE(IsOpen(CoinViewItem::SHOP));
}

TEST_F(Counters, ACoinCounterShownBeforeTheWalletLoadedWaitsUntilShownAgain) {
    auto unloaded = std::make_shared<Korvane::WalletInstance>(Korvane::Wallet::current()->Catalogue());
    // The wallet is replaced before the counter is placed, so the counter first appears while
    // nothing is loaded and keeps its placeholder "-".
    Korvane::Wallet::SetCurrent(unloaded);
    PlaceCounters();
    EXPECT_EQ(TextOf("CoinCounter"), "-");

    unloaded->Load();
    CoinManager::Add(40, "game");
    EXPECT_EQ(TextOf("CoinCounter"), "-");
    // Loading and gaining 40 coins did not wake the counter. Switching it off and on shows it
    // again, and only then does it read the balance.
    coins->GetObject().SetActive(false);
    coins->GetObject().SetActive(true);
    EXPECT_EQ(TextOf("CoinCounter"), "40");
}

TEST_F(Counters, TheStarCounterCountsEveryPackageWhenShown) {
    Data::DataRoot* root = DataContainer::Root();
    // Stars are spread over two packages, 3 + 2 + 1 = 6, so a sum over the first package alone
    // would give 5 and fail.
    root->packages[0].levels[0].record().earnedStar = 3;
    root->packages[0].levels[1].record().earnedStar = 2;
    root->packages[4].levels[9].record().earnedStar = 1;
    PlaceCounters();
    EXPECT_EQ(TextOf("StarCounter"), "6");
    // Writing to the record sends no notice, so the text stays at 6 until OnUpdateStar counts
    // again and finds 6 + 3 = 9.
    root->packages[1].levels[0].record().earnedStar = 3;
    EXPECT_EQ(TextOf("StarCounter"), "6");
    stars->OnUpdateStar();
    EXPECT_EQ(TextOf("StarCounter"), "9");
}

}  // namespace
