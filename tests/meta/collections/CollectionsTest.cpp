// A package's collection row, the wardrobe cells and the help, on a canvas of their own, through real
// frames and presses.
#include "meta/testing/ExtrasFixture.h"

#include "meta/collections/CollectionSceneItem.h"
#include "meta/collections/Wardrobe.h"

#include "core/pool/AppPool.h"
#include "data/profile/DataGameSave.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Sprite.h"
#include "ui/messages/OverlayLayer.h"

using namespace std::chrono_literals;

namespace {

constexpr float LAYER_DEPTH = 500;

class Collections : public meta_testing::ExtrasFixture {
protected:
    engine::Object& Canvas() { return overlay::Layer("CollectionTestLayer", LAYER_DEPTH); }
    // Writes the counts into the model before Init, because the row is given only the package
    // number and shows what the model holds. The short advance lets frames run before a test looks
    // at the row.
    CollectionSceneItem& Row(int package, std::vector<int> counts) {
        Model().packages[static_cast<size_t>(package)].record().collectCount = std::move(counts);
        auto* row = AppPool::GetItemWithRect(CollectionSceneItem::POOL_NAME, Canvas().Get<engine::RectTransform>())
                        ->Get<CollectionSceneItem>();
        row->Init(package);
        test.Advance(0.2s);
        return *row;
    }
    CharacterItem& Cell(int category, int index) {
        auto* cell = AppPool::GetItemWithRect(CharacterItem::POOL_NAME, Canvas().Get<engine::RectTransform>())
                         ->Get<CharacterItem>();
        cell->Init(category, index);
        test.Advance(0.2s);
        return *cell;
    }
    static std::string Sprite(const engine::Handle<engine::SpriteRenderer>& picture) {
        return picture.Get() ? picture->SpriteName() : "<none>";
    }
};

TEST_F(Collections, TheClaimWaitsForTwentyOfEachAndIsTakenOnce) {
    // 35 is shown as 20/20, so the display stops at the goal, and a surplus in one collection does
    // not make up for the 19 in another.
    CollectionSceneItem& row = Row(0, {35, 20, 20, 19});
    EXPECT_EQ(TextOf("Title"), "Amazing Forest");
    std::vector<std::string> shown;
    for (const auto& count : row.counts) shown.push_back(count->Text());
    EXPECT_EQ(shown, (std::vector<std::string>{"20/20", "20/20", "20/20", "19/20"}));
    EXPECT_EQ(row.counts[0]->GetColor(), CollectionSceneItem::COUNT_COLOUR);
    EXPECT_EQ(Sprite(row.collections[3]), "Collections/c_0_3");
    EXPECT_EQ(row.leftWing[0]->Get<engine::SpriteRenderer>()->SpriteName(), "Collections/left_wing_0");
    ASSERT_NE(row.TargetReward(), nullptr);
    EXPECT_EQ(Sprite(row.rewardImage), "Clothing/3_acorn_s");
    EXPECT_FLOAT_EQ(row.rewardImage->GetColor().a, CollectionSceneItem::DIM_ALPHA);
    int claims = 0;
    // The row only reports the click. The callback does the owner's part: it marks the reward as
    // collected and refreshes the row, and without that the later claimed checks would not hold.
    row.onClickClaim = [&](CollectionSceneItem& claimed) {
        ++claims;
        claimed.TargetReward()->record().isCollected = true;
        claimed.UpdateItem();
    };
    EXPECT_FALSE(Interactable("Claim"));  // one count short
    // Calls the handler directly, past the disabled button, to show that the handler checks the
    // counts itself.
    row.OnClickClaim();
    EXPECT_EQ(claims, 0);

    // The model is changed behind the row's back, so UpdateItem must be called for the row to
    // reflect it.
    Model().packages[0].record().collectCount[3] = 20;
    row.UpdateItem();
    EXPECT_TRUE(row.IsPossibleClaimReward());
    ASSERT_TRUE(driver.Press("Claim"));
    test.Advance(0.3s);
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(row.HasReceivedReward());
    EXPECT_EQ(Find("ClaimRoot"), nullptr);
    EXPECT_NE(Find("ClaimedRoot"), nullptr);
    EXPECT_FLOAT_EQ(row.rewardImage->GetColor().a, 1.f);
    // The reward is now marked as collected, so even a direct call must not report a second claim.
    row.OnClickClaim();
    EXPECT_EQ(claims, 1);
}

TEST_F(Collections, WingsFollowThePackageTableAndOnlyNightAndSnowShowSubWings) {
    // Positions are in the package table's own units and are multiplied by WING_UNIT before
    // comparison, while the turn is compared as it stands, in z.
    struct Case {
        int package;
        glm::vec2 left;
        float leftTurn;
        int subWing;  // -1: none
    };
    const Case cases[] = {{0, {-4.05f, -0.2f}, 20, -1},
                          {4, {-4.05f, -0.2f}, 20, 0},
                          {5, {-3.85f, -0.38f}, 60, 1},
                          {9, {-4.1f, -0.1f}, 35, -1}};
    for (const Case& each : cases) {
        CollectionSceneItem& row = Row(each.package, {0, 0, 0, 0});
        engine::Object* left = row.leftWing[0].Get();
        EXPECT_FLOAT_EQ(left->LocalPosition().x, each.left.x * CollectionSceneItem::WING_UNIT) << each.package;
        EXPECT_FLOAT_EQ(left->LocalPosition().y, each.left.y * CollectionSceneItem::WING_UNIT) << each.package;
        EXPECT_FLOAT_EQ(left->LocalRotation().z, each.leftTurn) << each.package;
        // Exactly the sub wing whose index equals subWing may be active. With -1 neither index
        // matches, so both must be off: package 4 shows the first, package 5 the second, and
        // packages 0 and 9 show none.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(row.leftSubWing[static_cast<size_t>(i)]->ActiveSelf(), i == each.subWing) << each.package;
        // Gives up this case's row before the next one is asked for, with a few frames in between.
        AppPool::Abandon(row.GetObject());
        test.Advance(0.1s);
    }
}

TEST_F(Collections, WardrobeCellsShowTheirRowAndAMissingRowShowsEmpty) {
    CharacterItem& ribbon = Cell(1, 0);
    EXPECT_EQ(ribbon.Name(), "ribbon");
    EXPECT_EQ(Sprite(ribbon.imgItem), "Clothing/1_ribbon_s");
    EXPECT_FLOAT_EQ(ribbon.image->GetObject().LocalScale().x, 1.1f);
    EXPECT_EQ(ribbon.txtTypeMark->Text(), CharacterItem::COLLECTION_MARK);
    EXPECT_TRUE(ribbon.lockGo->ActiveSelf());
    int taps = 0;
    // Adds 1 only if the callback is handed this very cell, so a tap reported for another object
    // would leave the count at 0.
    ribbon.onClickItem = [&](CharacterItem& tapped) { taps += &tapped == &ribbon; };
    // The press looks the cell up by its pool name, which is unambiguous here because the test has
    // made only one cell so far.
    ASSERT_TRUE(driver.Press(CharacterItem::POOL_NAME));
    test.Advance(0.2s);
    EXPECT_EQ(taps, 1);
    ribbon.Reset(true);
    test.Advance(0.2s);

    // The unlocked list holds the sprite name without its folder, and it is filled before the cell
    // is initialised so that the cell starts out unlocked.
    DataGameSave::data()->listItemHatHasUnlocked.push_back("0_witchhat_s_new");
    CharacterItem& witchhat = Cell(0, 3);
    EXPECT_EQ(Sprite(witchhat.imgItem), "Clothing/0_witchhat_s_new");
    EXPECT_FALSE(witchhat.lockGo->ActiveSelf());  // unlocked: no lock and no price
    EXPECT_EQ(witchhat.txtPrice->Text(), "");
    CharacterItem& santa = Cell(0, 4);
    EXPECT_TRUE(santa.lockGo->ActiveSelf());
    // Searches for the number inside the text, so that anything written around the price does not
    // matter.
    EXPECT_NE(santa.txtPrice->Text().find("500"), std::string::npos);
    EXPECT_FALSE(santa.typeMark->ActiveSelf());
    EXPECT_EQ(Cell(0, 5).txtTypeMark->Text(), CharacterItem::DAILY_MARK);

    // No wardrobe row exists at this index. The cell must then hold no item and hide the picture,
    // lock and price, rather than fail or show another item's data.
    CharacterItem& missing = Cell(0, 40);
    EXPECT_FALSE(missing.newItem.has_value());
    EXPECT_FALSE(missing.imgItem->GetObject().ActiveSelf());
    EXPECT_FALSE(missing.lockGo->ActiveSelf());
    EXPECT_EQ(missing.txtPrice->Text(), "");
}

TEST_F(Collections, TheClosetFindsClothesByCategoryAndTheHelpCloses) {
    // The same name is found under category 1 but not under 0 or 5, so the category narrows the
    // search and an unsuitable one gives nullopt. GetClothCategory goes the other way, from name
    // to category, with -1 for an unknown name.
    EXPECT_EQ(Closet::SearchCloth(1, "1_ribbon_s"), "1_ribbon_s");
    EXPECT_EQ(Closet::SearchCloth(0, "1_ribbon_s"), std::nullopt);
    EXPECT_EQ(Closet::SearchCloth(5, "1_ribbon_s"), std::nullopt);
    EXPECT_EQ(Closet::GetClothCategory("2_witch_s_new"), 2);
    EXPECT_EQ(Closet::GetClothCategory("no_such_thing"), -1);

    Open(CollectionHelpPopupHandler::NAME);
    ASSERT_TRUE(driver.Press("OK"));
    test.Advance(1s);
    EXPECT_FALSE(IsOpen(CollectionHelpPopupHandler::NAME));
    // Opened a second time to try the other way out: the escape event must close the popup just as
    // its button does.
    Open(CollectionHelpPopupHandler::NAME);
    Korvane::Scene::Escape();
    test.Advance(1s);
    EXPECT_FALSE(IsOpen(CollectionHelpPopupHandler::NAME));
}

}  // namespace
