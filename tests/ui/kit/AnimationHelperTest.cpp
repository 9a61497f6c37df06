/*
 * Plays the popup and element animations of AnimationHelper in a simulated world and checks scale,
 * alpha, position, active state and sound at chosen moments. A Stage supplies the popup, its alpha
 * group, the dimming background and a counter that serves as the completion callback. Calls set
 * their start values at once; Advance then carries the animation on. Popup animations also raise
 * the shared IsAnimating flag until they end, which the element transitions leave alone. Several
 * tests run animations one after another on one Stage, so the counter adds up.
 */
#include "core/GameStatics.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/device/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "testing/TestWorld.h"
#include "ui/kit/anim/AnimationHelper.h"
#include "ui/kit/sound/LegacySound.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

using namespace std::chrono_literals;

// A popup with its alpha group and a dimming background, on a screen of a given shape.
struct Stage {
    // The window size is set first because the helper settles its fit scale on first use and needs
    // the final screen shape by then. The background starts inactive, so a show can be seen to
    // switch it on.
    explicit Stage(glm::ivec2 window = {1080, 1920}) {
        test.World().Service<Screen>().SetWindowSize(window.x, window.y);
        popup = &test.World().CreateObject("Popup");
        group = &popup->Add<AlphaGroup>();
        background = &test.World().CreateObject("Dim");
        dim = &background->Add<SpriteRenderer>();
        background->SetActive(false);
    }
    bool Animating() { return GameStatics::Get().IsAnimating; }

    testing_support::TestWorld test;
    Object* popup = nullptr;
    AlphaGroup* group = nullptr;
    Object* background = nullptr;
    SpriteRenderer* dim = nullptr;
    int done = 0;
    // The callback captures this, so a Stage must stay where it was built: a copy would count into
    // the original.
    AnimationHelper::Done count = [this] { ++done; };
};

}  // namespace

TEST(AnimationHelper, FullSizePanelsEndAtTheFitScaleOfTheScreen) {
    struct Case {
        glm::ivec2 window;
        bool fitFlag;
        float full;
        float half;
    };
    // 1080 by 1920 has a ratio of 0.5625 and keeps scale 1, while 1536 by 2048 has 0.75 and gets
    // the tablet scale. The flag matters to the half-size show alone; the full one fits the screen
    // either way.
    const Case cases[] = {
        {{1080, 1920}, true, 1, 1},
        {{1536, 2048}, true, AnimationHelper::FIT_TABLET, AnimationHelper::FIT_TABLET},
        {{1536, 2048}, false, AnimationHelper::FIT_TABLET, 1},
    };
    for (const Case& c : cases) {
        Stage stage(c.window);
        // A new Stage brings the value back to -1, meaning not yet worked out. Otherwise the
        // phone's scale would carry over into the tablet cases.
        EXPECT_EQ(AnimationHelper::Multiply(), -1) << "settled on first use";
        AnimationHelper::AnimatePopupShowScaleFull(nullptr, stage.background, stage.popup, stage.group, 1, stage.count);
        EXPECT_TRUE(stage.Animating());
        EXPECT_TRUE(stage.background->ActiveSelf());
        EXPECT_EQ(stage.popup->LocalScale(), glm::vec3(0));
        EXPECT_EQ(stage.dim->GetColor(), Color(0, 0, 0, 0));
        // Long enough for the dimming to finish, but still within the panel's own delay.
        stage.test.Advance(0.2s);
        EXPECT_NEAR(stage.dim->GetColor().a, AnimationHelper::DIM_ALPHA, 1e-5);
        EXPECT_EQ(stage.popup->LocalScale(), glm::vec3(0)) << "the panel waits for its delay";
        stage.test.Advance(1.3s);
        EXPECT_NEAR(stage.popup->LocalScale().x, c.full, 1e-5);
        EXPECT_EQ(stage.group->Alpha(), 1);
        EXPECT_FALSE(stage.Animating());
        EXPECT_EQ(stage.done, 1);

        AnimationHelper::AnimatePopupShowScaleHalf(nullptr, stage.background, stage.popup, stage.group, 2, stage.count,
                                                   false, c.fitFlag);
        // The half show starts at three quarters of its end scale, so on a tablet without the flag
        // it goes from 0.75 to 1.
        EXPECT_NEAR(stage.popup->LocalScale().x, 0.75f * c.half, 1e-5);
        // At speed 2 this covers what takes 1.6 s at speed 1.
        stage.test.Advance(0.8s);
        EXPECT_NEAR(stage.popup->LocalScale().x, c.half, 1e-5) << "twice as fast";
        EXPECT_EQ(stage.done, 2);
    }
}

TEST(AnimationHelper, ClosingShrinksFadesThenPutsPopupAndBackgroundAway) {
    Stage stage;
    AnimationHelper::AnimatePopupShowScaleFull(nullptr, stage.background, stage.popup, stage.group, 1, nullptr);
    stage.test.Advance(1.5s);
    AnimationHelper::AnimatePopupCloseScaleFull(nullptr, stage.background, stage.popup, stage.group, 1, stage.count);
    EXPECT_TRUE(stage.Animating());
    stage.test.Advance(0.15s);
    EXPECT_EQ(stage.group->Alpha(), 1) << "the fade waits 0.175 s";
    EXPECT_NE(stage.popup->LocalScale().x, 1) << "already shrinking (backing out first)";
    // At 0.35 s the popup is already away, but the background is still fading. The callback and
    // the flag wait for that last part, which is over by 0.55 s.
    stage.test.Advance(0.2s);
    EXPECT_FALSE(stage.popup->ActiveSelf());
    EXPECT_TRUE(stage.background->ActiveSelf());
    EXPECT_EQ(stage.done, 0);
    stage.test.Advance(0.2s);
    EXPECT_FALSE(stage.background->ActiveSelf());
    EXPECT_FALSE(stage.Animating());
    EXPECT_EQ(stage.done, 1);

    // Without a panel nothing happens at all.
    AnimationHelper::AnimatePopupCloseScaleFull(nullptr, stage.background, nullptr, stage.group, 1, stage.count);
    // The flag would stay raised for good if the call set it before noticing that there is no
    // panel.
    EXPECT_FALSE(stage.Animating());
}

TEST(AnimationHelper, ElementTransitionsScaleFromAndToTheirOriginScale) {
    struct Case {
        const char* what;
        // The four transitions share this signature, which lets one loop run them from the table.
        void (*run)(Object*, AlphaGroup*, glm::vec3, float, AnimationHelper::Done);
        float start;  // times the origin scale, or -1: as it is
        float end;
        bool activeAfter;
    };
    const Case cases[] = {
        {"half show", AnimationHelper::ScaleHalfShow, 0.5f, 1, true},
        {"full show", AnimationHelper::ScaleFullShow, 0, 1, true},
        {"half close", AnimationHelper::ScaleHalfClose, -1, 0.5f, false},
        {"full close", AnimationHelper::ScaleFullClose, -1, 0, false},
    };
    // An origin other than 1 shows that the factors are applied to it: the half show goes from 1
    // to 2, the half close from 2 to 1.
    const glm::vec3 origin(2, 2, 2);
    for (const Case& c : cases) {
        Stage stage;
        stage.popup->SetLocalScale(origin);
        c.run(stage.popup, stage.group, origin, 1, stage.count);
        if (c.start >= 0) {
            EXPECT_EQ(stage.popup->LocalScale(), origin * c.start) << c.what;
        }
        stage.test.Advance(1.5s);
        EXPECT_NEAR(stage.popup->LocalScale().x, 2 * c.end, 1e-5) << c.what;
        EXPECT_EQ(stage.popup->ActiveSelf(), c.activeAfter) << c.what;
        EXPECT_EQ(stage.done, 1) << c.what;
        EXPECT_FALSE(stage.Animating()) << c.what << " leaves the popup flag alone";
    }
}

TEST(AnimationHelper, TheShowAndHideClipsCanBeSkippedOnceEach) {
    Stage stage;
    stage.test.World().Service<Audio>().SetOutput(Audio::Output::CLOCK);
    Object& holder = stage.test.World().CreateObject("Sounds");
    auto& sounds = holder.Add<Sounds>();
    // One second of sound. This test runs no frames, so a clip that has started is still playing
    // when it is counted.
    sounds.Sfx_Show_Popup = AudioClip::FromMono("show", std::vector<float>(AudioClip::RATE, 0.1f));
    sounds.Sfx_Hide_Popup = AudioClip::FromMono("hide", std::vector<float>(AudioClip::RATE, 0.1f));
    auto playing = [&stage](const std::string& clip) {
        Object* pool = stage.test.World().FindObject("+OneShots");
        // The pool object may not exist before a first clip has been played, which counts as none
        // playing.
        if (!pool) return 0;
        int count = 0;
        for (Object* child : pool->Children())
            if (auto* source = child->Get<AudioSource>(); source->IsPlaying() && source->Clip()->Name() == clip)
                ++count;
        return count;
    };
    // The flag is good for one show: the call that honours it also clears it, so the second show
    // is heard.
    Sounds::Skip().IgnorePopupShow = true;
    AnimationHelper::AnimatePopupShowScaleFull(nullptr, nullptr, stage.popup, stage.group, 1, nullptr);
    EXPECT_EQ(playing("show"), 0);
    EXPECT_FALSE(Sounds::Skip().IgnorePopupShow);
    AnimationHelper::AnimatePopupShowScaleFull(nullptr, nullptr, stage.popup, stage.group, 1, nullptr);
    EXPECT_EQ(playing("show"), 1);

    // Closing has a flag of its own that works the same way. The clip starts inside the call, with
    // no wait for the fade.
    Sounds::Skip().IgnorePopupClose = true;
    AnimationHelper::AnimatePopupCloseScaleFull(nullptr, nullptr, stage.popup, stage.group, 1, nullptr);
    EXPECT_EQ(playing("hide"), 0);
    AnimationHelper::AnimatePopupCloseScaleFull(nullptr, nullptr, stage.popup, stage.group, 1, nullptr);
    EXPECT_EQ(playing("hide"), 1);
}

TEST(AnimationHelper, BlinkAlternatesFromTransparentAndEndsOpaque) {
    Stage stage;
    auto& image = stage.popup->Add<SpriteRenderer>();
    std::vector<float> alphas;
    bool ended = false;
    AnimationHelper::Done end = [&ended] { ended = true; };
    image.StartRoutine(AnimationHelper::BlinkUI(&image, 0.25f, 1, end));
    // 70 frames are about 1.17 s, a little more than the blink's one second, so a blink that does
    // not end fails the test instead of hanging it.
    for (int frame = 0; frame < 70 && !ended; ++frame) {
        // Notes the alpha when it changes. The first 1 is the image before the blink has touched
        // it, so the two transparent phases are the zeros.
        if (alphas.empty() || alphas.back() != image.GetColor().a) alphas.push_back(image.GetColor().a);
        stage.test.Frame();
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(alphas, (std::vector<float>{1, 0, 1, 0, 1}));
    EXPECT_EQ(image.GetColor(), Color(1, 1, 1, 1));
}

TEST(AnimationHelper, ScalePulsesRunTheirJumpsThenReport) {
    Stage stage;
    auto& owner = stage.popup->Add<SpriteRenderer>();
    // Neither end of the pulse, so the check for 1 below proves that the start scale was set.
    stage.popup->SetLocalScale(glm::vec3(3));
    owner.StartRoutine(
        AnimationHelper::ScalePingPong(stage.popup->Ref(), glm::vec3(1), glm::vec3(2), 0, 1, stage.count));
    EXPECT_EQ(stage.popup->LocalScale(), glm::vec3(1));
    EXPECT_EQ(stage.done, 1) << "no jumps: set and report at once";

    // One jump goes up and back in a second: 2 at 0.5 s, 1 at 1 s. The callback waits for the
    // second jump, so the count is still 1 half way.
    owner.StartRoutine(
        AnimationHelper::ScalePingPong(stage.popup->Ref(), glm::vec3(1), glm::vec3(2), 2, 1, stage.count));
    stage.test.Advance(0.5s);
    EXPECT_NEAR(stage.popup->LocalScale().x, 2, 0.05);
    stage.test.Advance(0.5s);
    EXPECT_NEAR(stage.popup->LocalScale().x, 1, 0.05);
    EXPECT_EQ(stage.done, 1);
    stage.test.Advance(1.1s);
    EXPECT_EQ(stage.done, 2);

    // This pulse loops without a callback. The scale holds 1 for the first half of the period and
    // 4 for the second, then starts over.
    owner.StartRoutine(AnimationHelper::ScaleInstantLoopPingPong(stage.popup->Ref(), glm::vec3(1), glm::vec3(4), 1));
    EXPECT_EQ(stage.popup->LocalScale(), glm::vec3(1));
    stage.test.Advance(0.55s);
    EXPECT_EQ(stage.popup->LocalScale(), glm::vec3(4)) << "a jump, not a tween";
    stage.test.Advance(0.5s);
    EXPECT_EQ(stage.popup->LocalScale(), glm::vec3(1));
}

TEST(AnimationHelper, FadesAndSlidesRaiseTheFlagUntilTheirPanelIsInOrOut) {
    Stage stage;
    // The slides below move the anchored position, so the popup needs this component.
    auto& rect = stage.popup->Add<RectTransform>();
    AnimationHelper::AnimatePopupShowFade(nullptr, stage.popup, stage.group, 1, stage.count);
    EXPECT_EQ(stage.group->Alpha(), 0);
    stage.test.Advance(0.45s);
    EXPECT_EQ(stage.group->Alpha(), 1);
    EXPECT_FALSE(stage.Animating());
    AnimationHelper::AnimatePopupCloseFade(nullptr, stage.popup, stage.group, 1, stage.count);
    stage.test.Advance(0.4s);
    EXPECT_FALSE(stage.popup->ActiveSelf());
    EXPECT_EQ(stage.done, 2);

    // The fade above left the popup inactive, so this show has to switch it on again as well as
    // place it at the start height of -900.
    AnimationHelper::AnimateGameCenterShow(nullptr, stage.background, stage.popup, stage.group, -900, 0, 1,
                                           stage.count);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, -900));
    stage.test.Advance(0.7s);
    EXPECT_LT(rect.AnchoredPosition().y, 0) << "linear, under way";
    EXPECT_TRUE(stage.Animating());
    stage.test.Advance(0.6s);
    EXPECT_EQ(rect.AnchoredPosition().y, 0);
    EXPECT_NEAR(stage.dim->GetColor().a, AnimationHelper::DIM_ALPHA, 1e-5);
    EXPECT_FALSE(stage.Animating());
    EXPECT_EQ(stage.done, 3);

    // The slide to 900 comes first and the fade after it, so at 1.1 s the popup is still active.
    // By 1.7 s popup and background are both away, and the popup keeps its end position.
    AnimationHelper::AnimateGameCenterClose(nullptr, stage.background, stage.popup, stage.group, 900, 1, stage.count);
    stage.test.Advance(1.1s);
    EXPECT_TRUE(stage.popup->ActiveSelf()) << "it fades after the slide";
    stage.test.Advance(0.6s);
    EXPECT_FALSE(stage.popup->ActiveSelf());
    EXPECT_FALSE(stage.background->ActiveSelf());
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 900));
    EXPECT_EQ(stage.done, 4);
}
