/*
 * Steps a popup's show and hide animation frame by frame through the Scene calls. The fixture
 * hangs a panel and a dark sprite under PausePopup and adds the animation to the popup itself, so
 * ShowPopup and ClosePopup set it going and test.Frame moves it on. The checks then read position,
 * colour and the popup flags.
 */
#include "ScreensFixture.h"

#include "core/GameStatics.h"
#include "core/screens/PopupAnimation.h"
#include "engine/render/Sprite.h"

using namespace screens_test;
using Korvane::Scene;

namespace {

class PopupAnimationTest : public ScreensTest {
protected:
    void SetUp() override {
        // The base has to run first, since it builds the popup and the camera that the settings
        // take.
        ScreensTest::SetUp();
        popup = test.World().FindObject("PopupWnd")->Child("PausePopup");
        panel = &test.World().CreateObject("panel", popup);
        dark = &test.World().CreateObject("dark", popup).Add<engine::SpriteRenderer>();
        PopupAnimation::Settings settings;
        settings.cam = Scene::GetCamera(popup);
        settings.target = panel;
        settings.Sub = dark;
        settings.showDirection = PopupAnimation::DIRECTION::UP;
        settings.closeDirection = PopupAnimation::DIRECTION::DOWN;
        animation = &popup->Add<PopupAnimation>(settings);
        Scene::ChangeTo("MainScene");
        test.Frame();
    }
    engine::Object* popup = nullptr;
    engine::Object* panel = nullptr;
    engine::SpriteRenderer* dark = nullptr;
    PopupAnimation* animation = nullptr;
};

}  // namespace

TEST_F(PopupAnimationTest, ThePanelFliesInFromBelowAndTheDarkLayerFadesIn) {
    Scene::ShowPopup("PausePopup");
    EXPECT_TRUE(Scene::IsPopupShowing());
    test.Frame();
    EXPECT_LT(panel->LocalPosition().y, -5.f);  // a screen's height below, on its way up
    test.Frames(12);
    EXPECT_NEAR(dark->GetColor().a, PopupAnimation::DARK_ALPHA, 1e-4);
    EXPECT_EQ(dark->GetColor().r, 0);
    test.Frames(40);
    EXPECT_FALSE(Scene::IsPopupShowing());
    EXPECT_NEAR(glm::length(panel->LocalPosition()), 0, 0.1);
    EXPECT_EQ(journal.back().rfind("PausePopup OnDidEnterPopup", 0), 0u);
}

TEST_F(PopupAnimationTest, WithoutTheDarkEffectTheLayerShowsAtOnceAndTheFlagComesBack) {
    // Switching the effect off lasts for one opening: with no frame in between, the layer is
    // already at DARK_ALPHA and the flag is true again.
    GameStatics::Get().IsEffectDark = false;
    Scene::ShowPopup("PausePopup");
    EXPECT_FLOAT_EQ(dark->GetColor().a, PopupAnimation::DARK_ALPHA);
    EXPECT_TRUE(GameStatics::Get().IsEffectDark);
}

TEST_F(PopupAnimationTest, OpeningAgainWhileItClosesStillEndsTheCloseSoTheStackNeverJams) {
    Scene::ShowPopup("PausePopup");
    test.Frames(60);
    ASSERT_TRUE(Scene::ClosePopup("PausePopup"));
    test.Frames(3);
    EXPECT_TRUE(Scene::IsPopupClosing());
    // The close is three frames old and still running here. A closing or showing flag left set by
    // this overlap would make the later ClosePopup fail.
    Scene::ShowPopup("PausePopup");
    test.Frames(60);
    EXPECT_FALSE(Scene::IsPopupClosing());
    EXPECT_FALSE(Scene::IsPopupShowing());
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_TRUE(Scene::ClosePopup("PausePopup"));
    test.Frames(30);
    EXPECT_FALSE(Scene::IsPopupOpen());
    EXPECT_FALSE(Scene::IsPopupClosing());
}

TEST_F(PopupAnimationTest, TheRandomDirectionUsesTheHeightUpAndDownAndTheWidthSideways) {
    const glm::vec2 size = animation->GetScreenSize();
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 away = animation->GetRandomDestination();
        const float length = glm::length(away);
        EXPECT_TRUE(std::abs(length - size.x) < 1e-4 || std::abs(length - size.y) < 1e-4);
        // Ties the axis to the length: on a screen of 8 by 14, (8, 0) and (0, -14) pass, while
        // (14, 0) has a valid length but fails here. The test needs a width and height that
        // differ.
        EXPECT_EQ(std::abs(away.x) > 0, std::abs(length - size.x) < 1e-4);
    }
}
