/*
 * Checks how the layout adapts to the shape of the window: the lift that makes room for a banner,
 * the device flags, the edge anchors, and the canvas and scenery of wide windows. The table tests
 * feed sizes straight to static functions, while the others resize the window through the Screen
 * service and run frames so that components can react. The banner tests share a fixture that puts
 * one anchored bar into the play scene and can switch the network off.
 */
#include "ui/UiTesting.h"

#include "ui/UiServices.h"
#include "ui/common/CommonFunc.h"
#include "ui/layout/BannerAnchor.h"
#include "ui/layout/CanvasFit.h"
#include "ui/layout/FitReso.h"
#include "ui/layout/WideBackdrop.h"
#include "ui/tools/FontTool.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Scenes.h"
#include "engine/render/Sprite.h"
#include "engine/device/Screen.h"

#include <tuple>

using namespace std::chrono_literals;

TEST(BannerPlacement, TheCorrectionFollowsTheScreenHeightWithExclusiveBounds) {
    // The banner height passed in is 0, so only the correction is left. In these rows MainScene
    // starts from -0.5, while Boot starts from 0.2 * f: at 1080x2340 f is 3, which gives 0.6 - 1.5
    // = -0.9, and at 1080x1300 it is 2, which gives 0.4 alone.
    const std::tuple<int, int, const char*, float> cases[] = {
        {1080, 1920, "MainScene", -0.8f},   // f 2, 1900 < H < 2250
        {1080, 2340, "Boot", 0.6f - 1.5f},  // f 3, 2250 < H < 2500
        {1080, 2340, "MainScene", -0.5f - 1.35f},
        {1080, 1300, "MainScene", -0.5f},  // on a bound: no term
        {1080, 1300, "Boot", 2 * 0.2f},
        {1080, 475, "MainScene", -0.5f},
        {2000, 3600, "MainScene", -0.5f},  // above 3500
        {2000, 3600, "Boot", 0.2f * 2 - 0.05f * 2},
    };
    for (const auto& [width, height, scene, expected] : cases)
        EXPECT_NEAR(BannerAnchor::PlacedY(0, width, height, scene), expected, 1e-5)
            << width << "x" << height << " " << scene;
}

namespace {

class BannerAnchorTest : public ui_testing::UiTest {
protected:
    BannerAnchorTest() {
        UiServices& services = UiServices::Get();
        // The lambda reads the member at each call, so a test can go offline in the middle by
        // clearing `online`.
        services.internetReachable = [this] { return online; };
        services.firstTutorialCleared = [] { return true; };
        Enter();
        bar = &test.World().CreateObject("BottomBar", Find("PlayScene"));
        // Three different coordinates, so that the tests can tell a lift in y from a change to x
        // or z.
        bar->SetLocalPosition({1, -5, 2});
        anchor = &bar->Add<BannerAnchor>();
        // An anchor does its placing a frame after it is enabled, so the fixture lets that pass
        // before a test reads the position.
        test.Frames(2);
    }
    // Works out the expected height in the same steps as a placement: 90 pixels are turned into
    // world units by the scene's camera, then corrected for a 1080x1920 screen and the active
    // scene. It holds for that window size alone, so a test that resizes the window can't compare
    // against it.
    float RaisedY() {
        const float banner = Kwo::FontTool::ConvertPixelToWorldLength(Korvane::Scene::SceneCamera(), 90);
        return BannerAnchor::PlacedY(banner, 1080, 1920, test.World().Service<engine::Scenes>().ActiveName());
    }
    bool online = true;
    engine::Object* bar = nullptr;
    BannerAnchor* anchor = nullptr;
};

}  // namespace

TEST_F(BannerAnchorTest, AnchorsRiseWhenTheFlagIsSetAndStayWhenItIsCleared) {
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, -5);
    // The static call reaches the live anchors at once; no frame is needed before the new position
    // can be read.
    BannerAnchor::SetBannerActive(true);
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, RaisedY());
    EXPECT_EQ(bar->LocalPosition().x, 1);
    EXPECT_EQ(bar->LocalPosition().z, 2);
    EXPECT_GT(CommonFunc::BannerHeightInWorld(Korvane::Scene::SceneCamera()), 0);
    // Clearing the flag brings the reported banner height to 0 but doesn't lower the bar, which
    // keeps its raised place.
    BannerAnchor::SetBannerActive(false);
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, RaisedY());
    EXPECT_EQ(CommonFunc::BannerHeightInWorld(Korvane::Scene::SceneCamera()), 0);

    // Offline, or disabled, an anchor stays where it is; enabled again it is placed a frame later.
    bar->SetLocalPosition({1, -5, 2});
    online = false;
    BannerAnchor::SetBannerActive(true);
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, -5);
    online = true;
    anchor->SetEnabled(false);
    // The flag is already set from the offline step, so it is cleared first to make the next call
    // a real change.
    BannerAnchor::SetBannerActive(false);
    BannerAnchor::SetBannerActive(true);
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, -5);
    anchor->SetEnabled(true);
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, -5);
    test.Frames(2);
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, RaisedY());
}

TEST_F(BannerAnchorTest, AnchorsAreReplacedWhenTheScreenChangesShape) {
    BannerAnchor::SetBannerActive(true);
    const float before = bar->LocalPosition().y;
    test.World().Service<engine::Screen>().SetWindowSize(1080, 2340);
    test.Frames(3);
    // Only a difference is checked, because at 1080x2340 both the correction and the size of a
    // pixel in world units may change.
    EXPECT_NE(bar->LocalPosition().y, before);
}

TEST(DeviceClasses, FlagsFollowTheScreensShapeOrTheOldModelList) {
    // Width divided by height tells the rows apart: 0.4615 is very tight and also above 9:18,
    // exactly 0.5 is only the latter, 0.5625 sets nothing, 0.625 is the 7 inch class, 0.65 the 10
    // inch class, and 0.703 and 0.75 are iPads. In the last row the model name wins over a 0.75
    // shape.
    const std::tuple<std::string, int, int, std::vector<bool FitReso::*>> cases[] = {
        {"", 1080, 1920, {}},
        {"", 1080, 2340, {&FitReso::IS_VERY_TIGHT_WIDTH_PLATFORM, &FitReso::IS_ASPECT_9_18_ABOVE}},
        {"", 1080, 2160, {&FitReso::IS_ASPECT_9_18_ABOVE}},
        {"", 1536, 2048, {&FitReso::IS_IPAD}},
        {"", 1200, 1920, {&FitReso::IS_TABLET_7_INCH}},
        {"", 1440, 2048, {&FitReso::IS_IPAD}},
        {"", 1300, 2000, {&FitReso::IS_TABLET_10_INCH}},
        {"iPhone5,1", 1536, 2048, {&FitReso::IS_IPHONE_5S_BELOW}},
    };
    // Every flag is compared in every row, so one that is set alongside the right one fails as
    // well. IS_IPHONE_X is in no row's list and must stay false throughout.
    const std::vector<bool FitReso::*> all{&FitReso::IS_VERY_TIGHT_WIDTH_PLATFORM,
                                           &FitReso::IS_ASPECT_9_18_ABOVE,
                                           &FitReso::IS_IPHONE_5S_BELOW,
                                           &FitReso::IS_IPHONE_X,
                                           &FitReso::IS_IPAD,
                                           &FitReso::IS_TABLET_10_INCH,
                                           &FitReso::IS_TABLET_7_INCH};
    for (const auto& [model, width, height, set] : cases) {
        testing_support::TestWorld test;
        FitReso::Classify(model, width, height);
        for (auto flag : all) {
            const bool expected = std::find(set.begin(), set.end(), flag) != set.end();
            EXPECT_EQ(FitReso::Get().*flag, expected) << model << " " << width << "x" << height;
        }
    }
}

TEST(EdgeAnchors, APortraitLayoutKeepsItsEdgeOnANarrowerScreen) {
    testing_support::TestWorld test;
    test.World().Service<engine::Screen>().SetWindowSize(1000, 2000);  // aspect 0.5
    auto& camera = test.World().CreateObject("MainCamera").Add<engine::Camera>();
    camera.SetOrthographicSize(10);
    engine::Object& left = test.World().CreateObject("Left");
    left.SetLocalPosition({-3, 4, 0});
    auto& leftAnchor = left.Add<GUIAnchor2>();
    leftAnchor.anchor.left = true;
    leftAnchor.RecalcLayout();
    // The layout is drawn for an aspect of 2 / 3. Half the view is 10 high, so its half width
    // shrinks from 6.67 to 5, and the object moves inward by 1.67, from -3 to -1.33.
    EXPECT_NEAR(left.WorldPosition().x, -3 + 10 * (2.f / 3 - 0.5f), 1e-4);
    engine::Object& bottom = test.World().CreateObject("Bottom");
    bottom.SetLocalPosition({0, -8, 0});
    auto& bottomAnchor = bottom.Add<GUIAnchor2>();
    bottomAnchor.anchor.bottom = true;
    bottomAnchor.RecalcLayout();
    // To keep the designed width at aspect 0.5 the half height would be 10 * (2 / 3) / 0.5 =
    // 13.33. The extra 3.33 moves the object down from -8 to -11.33.
    EXPECT_NEAR(bottom.WorldPosition().y, -8 - 10.f / 3, 1e-4);
    EXPECT_EQ(leftAnchor.range.ToString(), "min(0), max(2)");

    engine::Camera& fitted = camera;
    Alpha::CameraExt::FitOrthgraphicSizeToWorld(fitted, {12, 20});
    EXPECT_FLOAT_EQ(fitted.OrthographicSize(), 10);
    Alpha::CameraExt::FitOrthgraphicSizeToWorld(fitted, {20, 12});
    EXPECT_FLOAT_EQ(fitted.OrthographicSize(), 10);
}

// A screen whose camera fills the window: its canvas keeps to the portrait screen, and the scenery gets a
// dimmed copy behind it only where the window shows more than the picture covers.
TEST(WideWindows, TheCanvasKeepsToThePortraitScreenAndTheBandsGetScenery) {
    // All cases run one after another in the same world, so the camera, canvas and backdrop must
    // follow each resize and not just their first window.
    testing_support::TestWorld test;
    engine::World& world = test.World();
    auto& camera = world.CreateObject("cam").Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetFillsWindow(true);
    engine::Object& picture = world.CreateObject("Background");
    auto& scenery = picture.Add<engine::SpriteRenderer>();
    scenery.SetSprite("Background0/bg");
    // The picture is 16.875 by 24.375 units, a ratio of about 0.69.
    const glm::vec2 sceneryUnits{1620 / 96.f, 2340 / 96.f};
    scenery.SetSize(sceneryUnits);
    auto& backdrop = picture.Add<WideBackdrop>();
    backdrop.SetCamera(&camera);
    engine::Object& canvasObject = world.CreateObject("Canvas");
    auto& canvas = canvasObject.Add<engine::Canvas>();
    canvas.SetCamera(&camera);
    canvasObject.Add<CanvasFit>();
    const struct {
        int width, height;
        glm::vec2 canvasSize;
        bool copied;
    } cases[] = {
        {1080, 1920, {1080, 1920}, false}, {1080, 2340, {1080, 2340}, false}, {1536, 2048, {1440, 1920}, false},
        {1920, 1080, {1440, 1920}, true},  {2560, 1080, {1440, 1920}, true},
    };
    for (const auto& each : cases) {
        world.Service<engine::Screen>().SetWindowSize(each.width, each.height);
        test.Frames(1);
        EXPECT_NEAR(canvas.Size().x, each.canvasSize.x, 0.5f) << each.width << "x" << each.height;
        EXPECT_NEAR(canvas.Size().y, each.canvasSize.y, 0.5f) << each.width << "x" << each.height;
        const engine::SpriteRenderer* copy = backdrop.Copy();
        // A mismatch ends the test here, since the checks below read through the pointer.
        ASSERT_EQ(copy != nullptr, each.copied) << each.width << "x" << each.height;
        if (!copy) continue;
        const glm::vec2 view = camera.VisibleSize();
        // The copy covers the view on both axes and still has the picture's ratio, so it is
        // enlarged evenly and may reach past the view on one axis.
        EXPECT_GE(copy->Size().x, view.x - 1e-3f);
        EXPECT_GE(copy->Size().y, view.y - 1e-3f);
        EXPECT_NEAR(copy->Size().x / copy->Size().y, sceneryUnits.x / sceneryUnits.y, 1e-4f);
        EXPECT_EQ(copy->SpriteName(), scenery.SpriteName());
        EXPECT_GT(copy->GetObject().WorldPosition().z, picture.WorldPosition().z);  // behind the picture
    }
}
