/*
 * Checks that the dim panel is made once under the camera, fades in, and is hidden and reused when
 * blur is switched off and on again.
 */
#include "core/screens/Scene.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "testing/TestWorld.h"
#include "ui/messages/MessageBlock.h"

#include <gtest/gtest.h>

TEST(BlurTest, TheDimPanelStandsInFrontOfTheCameraAndGoesAwayWhenSwitchedOff) {
    testing_support::TestWorld test;
    // This test uses a bare world without the UI fixture, so it registers the panel's template
    // itself before blur is asked for.
    MessageBlock::RegisterTemplate(test.World());
    auto& camera = test.World().CreateObject("cam").Add<engine::Camera>();
    Korvane::Scene::SetBlur(camera, true);
    engine::Object* replacement = test.World().FindObject("blurReplacement");
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->Parent(), &camera.GetObject());
    test.Frames(30);
    auto* plane = replacement->Child("plane")->Get<engine::SpriteRenderer>();
    EXPECT_NEAR(plane->GetColor().a, 0.85f, 1e-3);
    Korvane::Scene::SetBlur(camera, false);
    EXPECT_FALSE(replacement->ActiveSelf());
    Korvane::Scene::SetBlur(camera, true, engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(test.World().FindObject("blurReplacement"), replacement);
    // `plane` is still valid because the panel was only deactivated, and the new colour is there
    // without a frame being run.
    EXPECT_FLOAT_EQ(plane->GetColor().b, 0.3f);
}
