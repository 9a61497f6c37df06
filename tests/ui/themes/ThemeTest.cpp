/*
 * Checks that themed components follow the current theme: a name set through ThemeHelper reaches
 * the registered elements, which then change their collection, colour, offset, visibility or press
 * colours. The fixture puts a small table of two themes into the shared Theme instance, replacing
 * the one the world came with. Elements are filled in on inactive objects and then activated,
 * because activation is what registers them and applies the current theme. The package themes are
 * reached through ThemeManager instead, and the last two tests work on the shipped table and on
 * the parser without the fixture.
 */
#include "ui/UiServices.h"
#include "ui/buttons/PressFeedback.h"
#include "ui/themes/Theme.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

namespace {

class ThemeTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the world already exists when
    // Theme::Instance() is first used here. Both the table and the current name are replaced; a
    // name left from another table would match neither Forest nor Pond.
    ThemeTest() {
        Theme& theme = Theme::Instance();
        auto parsed = Theme::Parse(R"({"themeInfos": [
            {"themeName": "Forest", "collections": ["Tiles0", "Background0"]},
            {"themeName": "Pond", "collections": ["Tiles1", "Background1"]}]})");
        theme.themeInfos = parsed->themeInfos;
        theme.currentThemeName = parsed->currentThemeName;
    }

    // Returns the element with its object still inactive, so the caller can adjust it and must
    // then activate it. The object is switched off before ThemeSprite is added; otherwise the
    // component could take the theme while its items are still empty.
    ThemeSprite& Themed(const std::string& name) {
        engine::Object& object = test.World().CreateObject(name);
        object.SetActive(false);
        auto& sprite = object.Add<engine::SpriteRenderer>();
        sprite.SetSprite("Tiles0/tile_5");
        auto& themed = object.Add<ThemeSprite>();
        ThemeItemSprite forest;
        forest.themeName = "Forest";
        forest.collection = "Tiles0";
        ThemeItemSprite pond;
        pond.themeName = "Pond";
        pond.collection = "Tiles1";
        // Only Pond sets a colour and an offset, so a switch to it shows in both.
        pond.color = {1, 0.5f, 0.5f, 1};
        pond.offset = {0, 2};
        themed.themeItems = {forest, pond};
        themed.useOffset = true;
        return themed;
    }

    testing_support::TestWorld test;
};

}  // namespace

TEST_F(ThemeTest, ANewElementTakesTheCurrentThemeAndAllSwitchTogether) {
    EXPECT_EQ(Theme::Instance().ThemeName(), "Forest");  // the first, when the asset names none
    ThemeSprite& tile = Themed("Tile");
    tile.GetObject().SetActive(true);
    EXPECT_EQ(tile.ThemeName(), "Forest");
    ThemeHelper::SetThemeName("Pond");
    auto* sprite = tile.GetObject().Get<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->SpriteName(), "Tiles1/tile_5");  // no sprite name: the same sprite, other collection
    EXPECT_EQ(sprite->GetColor(), glm::vec4(1, 0.5f, 0.5f, 1));
    // The object started at height 0, so the 2 is Pond's offset alone.
    EXPECT_EQ(tile.GetObject().LocalPosition().y, 2);
    // A collection of one theme is translated to its counterpart in the theme asked for: Pond's
    // Background1 becomes Forest's Background0. An unknown theme hands the name back unchanged.
    EXPECT_EQ(Theme::Instance().GetCollection("Forest", "Background1"), "Background0");
    EXPECT_EQ(Theme::Instance().GetCollection("Snow", "Background1"), "Background1");
    EXPECT_TRUE(ThemeHelper::ContainsTheme("Pond"));
    EXPECT_FALSE(ThemeHelper::ContainsTheme("Snow"));
}

TEST_F(ThemeTest, RegisteringTwiceListsOnceAndTheSameNameSwitchesNothing) {
    ThemeSprite& tile = Themed("Tile");
    tile.GetObject().SetActive(true);
    // Activation has already registered the tile, so this is the second time and the count must
    // stay at 1.
    Theme::Instance().Register(tile);
    EXPECT_EQ(Theme::Instance().RegisteredCount(), 1u);
    // A position set by hand serves as the marker: it must survive naming the theme that is
    // already current.
    tile.GetObject().SetLocalPosition({0, 9, 0});
    ThemeHelper::SetThemeName("Forest");
    EXPECT_EQ(tile.GetObject().LocalPosition().y, 9);
}

TEST_F(ThemeTest, AThemeThatHidesAnElementSkipsItsColourAndALaterOneShowsItAgain) {
    engine::Object& sign = test.World().CreateObject("Sign");
    auto& sprite = sign.Add<engine::SpriteRenderer>();
    sign.SetActive(false);
    auto& themed = sign.Add<ThemeSprite>();
    ThemeItemSprite forest;
    forest.themeName = "Forest";
    forest.enabled = false;
    forest.color = {0, 1, 0, 1};
    ThemeItemSprite pond;
    pond.themeName = "Pond";
    pond.color = {0, 0, 1, 1};
    themed.themeItems = {forest, pond};
    // The items name no collection, so the sprite is left alone and only colour and visibility are
    // tested.
    themed.dontChangeSprite = true;
    // Activating the sign applies Forest, which switches it straight off again and leaves the
    // sprite white instead of green.
    sign.SetActive(true);
    EXPECT_FALSE(sign.ActiveSelf());
    EXPECT_EQ(sprite.GetColor(), glm::vec4(1));
    // The hidden sign must still be registered at this point, or no later theme could bring it
    // back.
    ThemeHelper::SetThemeName("Pond");
    EXPECT_TRUE(sign.ActiveSelf());
    EXPECT_EQ(sprite.GetColor(), glm::vec4(0, 0, 1, 1));
}

TEST_F(ThemeTest, PressColoursTakeTheThemesUpAndDownColours) {
    engine::Object& button = test.World().CreateObject("Button");
    auto& face = button.Add<engine::SpriteRenderer>();
    button.SetActive(false);
    auto& colours = button.Add<KitUIColorUpDown>();
    auto& themed = button.Add<ThemeColorUpDown>();
    // There is no item for Forest, the theme in force when the button is activated, so the colours
    // checked below can only come from the switch to Pond.
    ThemeItemColorUpDown pond;
    pond.themeName = "Pond";
    pond.color = {0.9f, 0.9f, 1, 1};
    pond.downColor = {0.4f, 0.4f, 0.6f, 1};
    themed.themeItems = {pond};
    button.SetActive(true);
    ThemeHelper::SetThemeName("Pond");
    EXPECT_EQ(colours.UpColor(), pond.color);
    EXPECT_EQ(colours.downColor, pond.downColor);
    // The button is not pressed, so its face shows the up colour at once.
    EXPECT_EQ(face.GetColor(), pond.color);
}

TEST_F(ThemeTest, PackageThemesHideEveryDecorationAndNameTheirReward) {
    engine::Object& holder = test.World().CreateObject("ThemeManager");
    auto& manager = holder.Add<ThemeManager>();
    for (int i = 0; i < 3; ++i) {
        engine::Object& package = test.World().CreateObject("Package" + std::to_string(i), &holder);
        auto& theme = package.Add<MahjongTheme>();
        theme.playSceneObject = &test.World().CreateObject("Decoration", &package);
        // The reward's name is the part after the first underscore, up to a second one if there is
        // one: "reward_Panda_2" gives Panda and "reward_Fox" gives Fox.
        theme.reward = i == 1 ? "reward_Panda_2" : "reward_Fox";
        manager.themes.emplace_back(&theme);
    }
    MahjongTheme* second = ThemeManager::GetTheme(1);
    ASSERT_NE(second, nullptr);
    // Nothing in the test switches the decorations off; the theme components must have done so by
    // now.
    for (const auto& theme : manager.themes) EXPECT_FALSE(theme->PlaySceneObject()->ActiveSelf());
    EXPECT_EQ(second->CollectionReward().value_or(""), "Panda");
    EXPECT_EQ(ThemeManager::GetTheme(2)->CollectionReward().value_or(""), "Fox");
    // The hook now knows Panda alone, so the theme that names Fox has no reward to give. It
    // captures nothing and may outlive the test.
    UiServices::Get().hasCharacterItem = [](const std::string& name) { return name == "Panda"; };
    EXPECT_FALSE(ThemeManager::GetTheme(2)->CollectionReward());
    // No colours were set on the package, yet both lists come back at their full length.
    EXPECT_EQ(second->PackageSceneColors().size(), 9u);
    EXPECT_EQ(second->PlaySceneColors().size(), 7u);
}

// Goes without the fixture, whose constructor would overwrite the shipped table under test.
TEST(ShippedThemesTest, EveryTileThemeIsRegisteredWithItsTilesAndBackground) {
    testing_support::TestWorld test;
    Theme& themes = Theme::Instance();
    ASSERT_TRUE(themes.themeInfos);
    ASSERT_EQ(themes.themeInfos->size(), 6u);
    EXPECT_EQ(themes.ThemeName(), "Ivory");
    EXPECT_TRUE(themes.ContainsTheme("Lacquer"));
    EXPECT_EQ(themes.GetCollection("Jade", "Tiles0"), "Tiles4");
    EXPECT_EQ(themes.GetCollection("Paper", "Background0"), "Background2");
}

TEST(ThemeParse, ATableWithAValueOfTheWrongTypeIsRefusedWhole) {
    for (const char* json :
         {R"({"themeInfos": [{"themeName": {"a": 1}, "collections": ["Tiles0"]}]})",
          R"({"themeInfos": [{"themeName": "Forest", "collections": 7}]})", R"({"themeInfos": [{"themeName": 3}]})"})
        EXPECT_EQ(Theme::Parse(json), std::nullopt) << json;
    // A missing list is accepted; only a value of the wrong type refuses the table, and then no
    // part of it is kept.
    EXPECT_TRUE(Theme::Parse(R"({"themeInfos": [{"themeName": "Forest"}]})"));
}
