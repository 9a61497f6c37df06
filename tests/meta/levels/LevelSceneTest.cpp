/*
 * Drives the level selection screen as a player would and checks its list of rows, paging between
 * chapters, swipes, cells, ways out and the older paged grid. Most tests enter through Open, which
 * picks the chapter and builds its thumbnails before the scene is entered. Others set the world up
 * by hand, because the state before entering is what they are about. Levels and packages count
 * from 0 throughout, and the chosen package is shared state in Statics().ChapterSelect, which
 * paging changes and the tests read back. Page changes and scene changes take time, so the tests
 * settle before they look at the outcome.
 */
#include "meta/testing/MenuFixture.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/render/Mesh.h"
#include "engine/render/Text.h"
#include "meta/levels/LevelItem.h"
#include "meta/levels/LevelList.h"
#include "progress/director/Director.h"
#include "ui/kit/scroll/KitUIScrollPage.h"

using namespace menu_testing;
using Korvane::Scene;

namespace {

class LevelSceneTest : public MenuTest {
protected:
    // Level selection of a package, entered as the chapter list enters it.
    void Open(int package, int lastLevel = 0, bool withDaily = false) {
        // The order matters: the package scene comes first, then the chosen chapter and its
        // meshes, and the level scene last, so that it finds its thumbnails ready. The screens
        // recorded on the way are dropped, which leaves a test with just those it causes itself.
        Build(withDaily);
        Data().gameData.record().SetDailyRewardReceived(0, true);
        Go(PackageSceneHandler::SCENE);
        Statics().ChapterSelect = package;
        Director::BuildLevelMeshDic(package, [] {});
        test.Frames(2);
        Go(LevelSceneHandler::SCENE, engine::Params{package, lastLevel});
        TakeHeard();
    }

    engine::Object& Find(const std::string& name) {
        engine::Object* found = nullptr;
        // Goes through the roots in order and keeps the first match. The name has to exist,
        // because the result is returned as a reference.
        for (engine::Object* root : test.World().Roots())
            if (!found) found = root->FindInDescendants(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    LevelSceneHandler& Handler() { return *Find(LevelSceneHandler::SCENE).Get<LevelSceneHandler>(); }
    std::string Title() { return Handler().titleText->Text(); }
    // Waits out a page change: the slide, the thumbnails and the pause before the list comes back.
    void PageSettles() { Settle(2s); }
    // The named object is the cell's face, and the cell itself is on its parent. Gives null when
    // no such face is in the scene, so callers check it before use.
    LevelCell* CellOf(int level) {
        engine::Object* face = Find(LevelSceneHandler::SCENE).FindInDescendants("Level" + std::to_string(level));
        return face && face->Parent() ? face->Parent()->Get<LevelCell>() : nullptr;
    }
    glm::vec2 ListCentre() { return driver.CentreOnScreen(Find("LevelList")).value_or(glm::vec2(0)); }
};

}  // namespace

TEST_F(LevelSceneTest, RowsHoldThreeLevelsAndTheLastRowShowsOnlyWhatIsLeft) {
    Open(0);
    Levels* levels = Levels::Instance();
    ASSERT_NE(levels, nullptr);
    // The package has 60 levels at three to a row, which makes 20 rows, the last at index 19.
    EXPECT_EQ(levels->GetNumberOfCells(), 20);
    EXPECT_FLOAT_EQ(levels->GetCellViewSize(19), 461);
    auto& package = Data().packages[0].levels;
    package.push_back(package.back());
    levels->GetData();
    ASSERT_EQ(levels->GetNumberOfCells(), 21);
    // Despite its name this holds the number of rows, 21, and not the three levels in each.
    EXPECT_EQ(levels->numberOfCellsPerRow, 21);
    const auto& last = levels->Data.back().ListValue;
    EXPECT_TRUE(last[0].IsActive);
    // The 61st level has number 60; the two places after it stay in the row but are inactive.
    EXPECT_EQ(last[0].levelNum, 60);
    EXPECT_FALSE(last[1].IsActive);
    EXPECT_FALSE(last[2].IsActive);
}

TEST_F(LevelSceneTest, EnteringAfterAClearOpensTheNextLevelOrLevelZeroAfterTheLast) {
    struct Case {
        size_t package;
        int last;
        bool cleared;
        int opens;  // -1: nothing opens
    };
    // Clearing level 4 opens level 5, and clearing 59, the last, opens level 0. An uncleared level
    // 4 opens nothing. Each row uses a package of its own, so what an earlier row opened cannot
    // affect a later one.
    for (const Case c : {Case{2, 4, true, 5}, Case{3, 59, true, 0}, Case{4, 4, false, -1}}) {
        SCOPED_TRACE(c.last);
        test.Restart();
        Build();
        auto& levels = Data().packages[c.package].levels;
        levels[static_cast<size_t>(c.last)].record().clearCount = c.cleared ? 1 : 0;
        Go(LevelSceneHandler::SCENE, engine::Params{static_cast<int>(c.package), c.last});
        // The result is read after a save and a restart, so the opened flag has to be in the
        // stored records and not just in memory.
        Stored().Save();
        test.Restart();
        Build();
        auto& saved = Data().packages[c.package].levels;
        if (c.opens >= 0)
            EXPECT_TRUE(saved[static_cast<size_t>(c.opens)].record().isOpened);
        else
            EXPECT_FALSE(saved[5].record().isOpened);
    }
}

TEST_F(LevelSceneTest, TheArrowsPageThroughTheChaptersAndWrapAroundBothEnds) {
    // Chapter 10 is the last one, so the next arrow has to wrap round to 0, and the previous arrow
    // from 0 back to 10.
    Open(10);
    EXPECT_EQ(Title(), "Fairy Land");
    ASSERT_TRUE(driver.Press("NextButton"));
    // A second press while the page changes is refused.
    driver.Press("NextButton");
    PageSettles();
    EXPECT_EQ(Statics().ChapterSelect, 0);
    EXPECT_EQ(Title(), "Amazing Forest");
    EXPECT_FALSE(Handler().IsAnimating);
    // The selection marker is moved under the page dot of the new chapter.
    EXPECT_EQ(Handler().ObjSelect->Parent(), Handler().listpage[0].Get());
    ASSERT_TRUE(driver.Press("PreviousButton"));
    PageSettles();
    EXPECT_EQ(Statics().ChapterSelect, 10);
    EXPECT_EQ(Title(), "Fairy Land");
    // The title alone could change while the rows stayed behind, so the rows themselves are
    // checked for package 10.
    EXPECT_EQ(Levels::Instance()->Data.front().ListValue[0].packNum, 10);
    EXPECT_TRUE(CellOf(0));
}

TEST_F(LevelSceneTest, ASidewaysSwipeOfAThumbPagesAndAScrollDoesNot) {
    Open(3);
    const glm::vec2 centre = ListCentre();
    struct Case {
        const char* name;
        glm::vec2 from, to;
        int page;
    };
    // Screen pixels; the test window is the design size, so a pixel is a canvas unit.
    const Case cases[] = {{"to the left, drifting down a little", {300, -20}, {-300, 40}, 4},
                          {"to the right", {-300, 0}, {300, -30}, 3},
                          {"up the list", {0, 300}, {0, -300}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.Flick(centre + c.from, centre + c.to);
        PageSettles();
        EXPECT_EQ(Statics().ChapterSelect, c.page);
    }
}

TEST_F(LevelSceneTest, ASwipeCountsOnlyFromTheBandAndWithLittleDrift) {
    Open(5);
    LevelSceneHandler& handler = Handler();
    struct Case {
        float downY, upY;
        bool pages;
    };
    for (const Case c :
         {Case{389, 389, false}, Case{411, 411, false}, Case{400, 400.6f, false}, Case{390, 390.5f, true}}) {
        SCOPED_TRACE(c.downY);
        const int before = Statics().ChapterSelect;
        // The touches go straight to the handler to give exact heights. Each moves 60 to the left,
        // so height and drift alone decide between the rows.
        handler.TouchDown({100, c.downY, 0});
        handler.TouchUp({40, c.upY, 0});
        PageSettles();
        EXPECT_EQ(Statics().ChapterSelect != before, c.pages);
    }
    const int before = Statics().ChapterSelect;
    // This swipe is inside the band and has no drift, so the running animation is the one thing
    // left to refuse it.
    Statics().IsAnimating = true;
    handler.TouchDown({100, 400, 0});
    handler.TouchUp({40, 400, 0});
    PageSettles();
    EXPECT_EQ(Statics().ChapterSelect, before);
}

TEST_F(LevelSceneTest, TappingACellStartsThatLevelAfresh) {
    Open(1);
    // Gives the tap something to throw away: a board saved half-way and the timed mode. Either one
    // surviving would leak into the level started here.
    DataConfig::Instance()->Save().tiles.emplace_back();
    Statics().IsTimeGame = true;
    ASSERT_TRUE(driver.Press("Level2"));
    Settle();
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"PlayScene [1 2]"});
    EXPECT_TRUE(DataConfig::Instance()->Save().tiles.empty());
    EXPECT_FALSE(Statics().IsTimeGame);
}

TEST_F(LevelSceneTest, TheCurrentLevelShinesAndAGiftChestStaysUntilTheLevelHasStars) {
    Build();
    DataGameSave::data()->CurPackage = 0;
    DataGameSave::data()->CurLevel = 4;
    Statics().ChapterSelect = 0;
    Statics().IsScroll = false;
    Director::BuildLevelMeshDic(0, [] {});
    test.Frames(2);
    Go(LevelSceneHandler::SCENE, engine::Params{0, 0});
    // Level 4 is the current one and level 3 its neighbour, so the effects have to play on one and
    // be still on the other.
    for (int level : {3, 4}) {
        LevelCell* cell = CellOf(level);
        ASSERT_NE(cell, nullptr);
        for (auto& fx : cell->ListFx) EXPECT_EQ(fx->Playing(), level == 4) << level;
        EXPECT_NE(cell->thumb->GetMesh(), nullptr);
    }
    int gift = -1;
    // Takes the first gift level from the configuration instead of fixing a number, so the test
    // does not depend on where the gifts are placed.
    for (int l = 0; l < 60 && gift < 0; ++l)
        if (DataConfig::Instance()->CheckGift(0, l)) gift = l;
    ASSERT_GE(gift, 0) << "no gift in the first package";
    // A cell in view shows the gift level, before and after it earns stars.
    LevelCell* chest = CellOf(0);
    ASSERT_NE(chest, nullptr);
    // Points a cell already on screen at the gift level, which saves scrolling to it.
    chest->SetData(0, gift);
    EXPECT_TRUE(chest->Chest->ActiveSelf());
    Data().packages[0].levels[static_cast<size_t>(gift)].record().earnedStar = 2;
    // The cell is given the same level again, because it takes the stars from the record when its
    // data is set.
    chest->SetData(0, gift);
    EXPECT_FALSE(chest->Chest->ActiveSelf());
    EXPECT_EQ(chest->Stars[1]->SpriteName(), "Icons/star_on");
    // With two stars earned, the places with index 0 and 1 are lit and index 2 is not.
    EXPECT_EQ(chest->Stars[2]->SpriteName(), "Icons/star_off");
}

TEST_F(LevelSceneTest, BackTheShopTheAchievementsAndTheDailyChallengeGoWhereTheySay) {
    Open(6, 8, true);
    ASSERT_TRUE(driver.Press("DailyButton"));
    Settle();
    // The daily scene is told where it was opened from, then the package and the level, which is
    // what it needs to come back to this list.
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"DailyScene [1 6 8]"});
    Go(LevelSceneHandler::SCENE, engine::Params{6, 8});
    for (const auto& [button, popup] :
         {std::pair{"StoreButton", "StorePopup"}, {"AchieveButton", "AchievementPopup"}}) {
        ASSERT_TRUE(driver.Press(button));
        EXPECT_TRUE(Scene::IsPopupOpen(popup));
        Scene::ClosePopup(popup);
        Settle(0.5s);
    }
    // The button on screen and the back key have to lead to the same place, so the list is entered
    // again between them.
    ASSERT_TRUE(driver.Press("BackButton"));
    Settle();
    EXPECT_EQ(Current(), PackageSceneHandler::SCENE);
    Go(LevelSceneHandler::SCENE, engine::Params{6, 8});
    driver.Back();
    Settle();
    EXPECT_EQ(Current(), PackageSceneHandler::SCENE);
}

TEST_F(LevelSceneTest, TheOlderGridShowsLocksGiftsAndStarsAndStartsOnlyOpenLevels) {
    Open(0);
    auto& levels = Data().packages[0].levels;
    // Level 1 starts from an empty record with just the open flag and two stars, and level 2 is
    // locked, which gives one item of each kind side by side.
    levels[1].record() = {};
    levels[1].record().isOpened = true;
    levels[1].record().earnedStar = 2;
    levels[2].record().isOpened = false;
    engine::Object& canvas = *Find(LevelSceneHandler::SCENE).FindInDescendants("Canvas");
    engine::RectTransform& view = engine::MakeRect(canvas, "Grid");
    view.SetSizeDelta({1000, 1200});
    view.GetObject().SetLocalPosition(view.GetObject().LocalPosition() + glm::vec3(0, 0, -1));
    engine::RectTransform& content = engine::MakeRect(view.GetObject(), "Content");
    auto& pager = view.GetObject().Add<KitUIScrollPage>();
    pager.SetContent(&content);
    pager.packageWidth = 3;
    pager.packageHeight = 4;
    pager.levelSize = {240, 300};
    pager.levelTemplate = [](engine::Object& page) -> engine::Object& { return MakeLevelItem(page).GetObject(); };
    // The pager reports the items it makes to the scene's object, and this is how they get into
    // the handler's itemList.
    pager.listener = &Find(LevelSceneHandler::SCENE);
    // Pages hold 3 * 4 = 12 places, so 61 levels need six pages with 72 places. The package has
    // just 60 levels, so the handler takes in 60 items and the places beyond them are hidden.
    pager.BuildPages(61);
    test.Frame();
    ASSERT_EQ(Handler().itemList.size(), 60u);
    const auto views = pager.LevelViews(5);
    EXPECT_FALSE(views.back()->ActiveSelf());  // index 71: past the package's levels
    LevelItem& open = *Handler().itemList[1];
    LevelItem& closed = *Handler().itemList[2];
    EXPECT_EQ(open.levelIndex->Text(), "2");
    EXPECT_EQ(open.star2->SpriteName(), LevelItem::STAR_ON);
    EXPECT_EQ(open.star3->SpriteName(), LevelItem::STAR_OFF);
    EXPECT_TRUE(closed.lockedUI->ActiveSelf());
    EXPECT_FLOAT_EQ(closed.thumb->GetColor().r, LevelItem::grayMaterial.r);
    // The locked item is clicked first. Had it started its level, "PlayScene [0 2]" would be on
    // the record as well.
    closed.OnClick();
    open.OnClick();
    Settle();
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"PlayScene [0 1]"});
    // Leaving the scene has to empty the list and unhook the click callbacks, so the items left in
    // the grid no longer call into the handler.
    EXPECT_TRUE(Handler().itemList.empty());
    EXPECT_FALSE(open.onClickItem);
}

TEST(ThumbPlacement, CentresTheMeshAndScalesItUpToTheCellButNeverDown) {
    struct Case {
        float cx, cy, w, h, x, y, scale;
    };
    // The position is (-0.02, -0.1) minus the mesh's centre: a centre of (0.1, -0.2) gives (-0.12,
    // 0.1). The scale is 2.1 divided by the longer side, but at least 1: a height of 1.05 gives 2,
    // while a width of 3 would give 0.7 and is held at 1.
    for (const Case c : {Case{0, 0, 1, 0.5f, -0.02f, -0.1f, 2.1f}, Case{0.1f, -0.2f, 0.5f, 1.05f, -0.12f, 0.1f, 2},
                         Case{0, 0, 3, 1, -0.02f, -0.1f, 1}}) {
        const ThumbPlacement placed = ThumbPlacement::For(c.cx, c.cy, c.w, c.h);
        EXPECT_FLOAT_EQ(placed.position.x, c.x);
        EXPECT_FLOAT_EQ(placed.position.y, c.y);
        EXPECT_FLOAT_EQ(placed.position.z, -2.5f);
        EXPECT_FLOAT_EQ(placed.scale, c.scale);
    }
}

TEST_F(LevelSceneTest, EnteredWithoutItsThumbnailsTheListBuildsAndShowsThem) {
    // Unlike Open, this never calls BuildLevelMeshDic, so the meshes found in the cells have to
    // come from entering the scene.
    Build();
    Statics().ChapterSelect = 4;
    Go(LevelSceneHandler::SCENE, engine::Params{4, 0});
    for (int level : {0, 5}) {
        LevelCell* cell = CellOf(level);
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->thumb->GetMesh(), nullptr) << level;
    }
}
