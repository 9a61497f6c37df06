// The shop's theme browser: which themes are owned, earned or locked, browsing, and the download of an
// earned theme from the cloud folder shipped with the game.
#include "meta/testing/ShopFixture.h"

#include "meta/shop/StorePopupHandler.h"
#include "meta/shop/ThemeBook.h"

#include "core/GameStatics.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/remote/DataSprites.h"
#include "ui/messages/Indicator.h"
#include "ui/messages/Toast.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* SHOP = StorePopupHandler::NAME;

class Themes : public meta_testing::ShopFixture {
protected:
    // Opens the shop on its themes tab.
    void OpenThemes() {
        Open(SHOP);
        ASSERT_TRUE(driver.Press("TabThemes"));
        test.Advance(0.2s);
    }
    // A failed ASSERT returns from this helper only, so a test goes on with its next line even if
    // an arrow could not be pressed.
    void Browse(const char* arrow, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(driver.Press(arrow));
    }
    int ThemeId() { return DataContainer::Root()->gameData.record().themeId; }
};

TEST_F(Themes, StatesFollowTheDownloadedAndEarnedCounts) {
    DataGameModel profile;
    struct Case {
        int downloaded, earned;
        std::vector<ThemeState> states;  // themes 0 to 5
    };
    using S = ThemeState;
    // Themes 0 to 3 are owned from the start. A later theme t is owned when t - 4 is below
    // downloaded, downloadable when it is below downloaded + earned, and locked beyond that. With
    // one of each, theme 4 gives 0 < 1 and is owned, while theme 5 gives 1 < 2 and can be
    // downloaded.
    const Case cases[] = {
        {0, 0, {S::Owned, S::Owned, S::Owned, S::Owned, S::Locked, S::Locked}},
        {0, 1, {S::Owned, S::Owned, S::Owned, S::Owned, S::Downloadable, S::Locked}},
        {1, 1, {S::Owned, S::Owned, S::Owned, S::Owned, S::Owned, S::Downloadable}},
        {0, 2, {S::Owned, S::Owned, S::Owned, S::Owned, S::Downloadable, S::Downloadable}},
        {2, 0, {S::Owned, S::Owned, S::Owned, S::Owned, S::Owned, S::Owned}},
    };
    for (const Case& c : cases) {
        // Only the lengths of the two lists decide the states in these cases; the entries are all
        // 1.
        profile.ListCountDaily.assign(c.downloaded, 1);
        profile.ListCountDailyDone.assign(c.earned, 1);
        for (int theme = 0; theme < 6; ++theme)
            EXPECT_EQ(ThemeBook::StateOf(theme, profile), c.states[theme])
                << c.downloaded << " downloaded, " << c.earned << " earned, theme " << theme;
        // With both extra themes downloaded this is 4 + 2 = 6, one past the last theme.
        EXPECT_EQ(ThemeBook::NextDownload(profile), 4 + c.downloaded);
    }
}

TEST_F(Themes, BrowsingWrapsAndChoosesOnlyOwnedThemes) {
    // One earned entry makes theme 4 downloadable and leaves theme 5 locked; the steps below rely
    // on that.
    Profile().ListCountDailyDone = {1};
    OpenThemes();
    EXPECT_EQ(TextOf("Count"), "THEMES (1/6)");
    EXPECT_NE(Find("Selected"), nullptr);

    Browse("PrevTheme", 1);  // from the first to the last
    EXPECT_EQ(TextOf("Count"), "THEMES (6/6)");
    EXPECT_EQ(SpriteOf("Image"), "ThemePreview/preview_5");
    EXPECT_NE(Find("Lock"), nullptr);
    EXPECT_EQ(Find("Download"), nullptr);
    EXPECT_EQ(ThemeId(), 0);

    Browse("PrevTheme", 1);
    EXPECT_EQ(TextOf("Count"), "THEMES (5/6)");
    EXPECT_NE(Find("Download"), nullptr);
    EXPECT_EQ(ThemeId(), 0);

    // From theme 4 the three presses visit 5, 0 and 1. Locked theme 5 is passed without being
    // chosen, so only 0 and 1 reach chosenThemes.
    Browse("NextTheme", 3);  // past the last to the first, then the second
    EXPECT_EQ(TextOf("Count"), "THEMES (2/6)");
    EXPECT_EQ(ThemeId(), 1);
    EXPECT_EQ(chosenThemes, (std::vector<int>{0, 1}));
    EXPECT_NE(Find("Selected"), nullptr);

    // The choice is the game data's, kept across a restart; the shop opens on it.
    Restart();
    EXPECT_EQ(ThemeId(), 1);
    OpenThemes();
    EXPECT_EQ(TextOf("Count"), "THEMES (2/6)");
    EXPECT_EQ(GameStatics::Get().IdTileSelectTemp, 1);
}

TEST_F(Themes, AnEarnedThemeIsDownloadedFromTheCloudAndChosen) {
    // The entry holds 3, and the download must move that same value from ListCountDailyDone to
    // ListCountDaily.
    Profile().ListCountDailyDone = {3};
    OpenThemes();
    Browse("PrevTheme", 2);
    ASSERT_TRUE(driver.Press("Download"));
    // Goes frame by frame and stops as soon as the popup opens, after at most 30 frames; the
    // ASSERT below catches the case where the limit ran out.
    for (int frame = 0; frame < 30 && !IsOpen(StorePopupHandler::SUCCESS_POPUP); ++frame) test.Frames(1);
    ASSERT_TRUE(IsOpen(StorePopupHandler::SUCCESS_POPUP));
    EXPECT_FALSE(Indicator::IsShown());
    EXPECT_EQ(Profile().ListCountDaily, std::vector<int>{3});
    EXPECT_TRUE(Profile().ListCountDailyDone.empty());
    EXPECT_EQ(ThemeId(), 4);
    EXPECT_EQ(chosenThemes.back(), 4);
    ASSERT_NE(DataSprites::Instance()->GetTile(4), nullptr);
    test.Advance(1s);
    EXPECT_EQ(SpriteOf("NewTheme"), "ThemePreview/preview_4");
    ASSERT_TRUE(driver.Press("OK"));
    test.Advance(1s);
    EXPECT_FALSE(IsOpen(StorePopupHandler::SUCCESS_POPUP));
    EXPECT_EQ(Find("Download"), nullptr);
    EXPECT_EQ(Find("Lock"), nullptr);

    // The profile was written at once: the theme stays owned after a restart.
    Restart();
    EXPECT_EQ(ThemeBook::StateOf(4, Profile()), ThemeState::Owned);
    EXPECT_NE(DataSprites::Instance()->GetTile(4), nullptr);
}

TEST_F(Themes, AFailedDownloadSaysSoAndCanBeTriedAgain) {
    // Replaces the cloud service that Start installed over the shipped content folder with one
    // that reads CloudFolder(). It must be in place before Download is pressed.
    platform::Cloud::Get().SetService(std::make_unique<platform::LocalCloud>(test.World(), CloudFolder()));
    Profile().ListCountDailyDone = {1};
    OpenThemes();
    Browse("PrevTheme", 2);
    ASSERT_TRUE(driver.Press("Download"));
    test.Advance(0.5s);
    EXPECT_EQ(Toast(), Toast::WithIcons(StorePopupHandler::DOWNLOAD_FAILED));
    EXPECT_FALSE(Indicator::IsShown());
    // The earned entry survives the failure, which keeps theme 4 downloadable and its button on
    // screen for another try.
    EXPECT_EQ(Profile().ListCountDailyDone, std::vector<int>{1});
    EXPECT_NE(Find("Download"), nullptr);
}

}  // namespace
