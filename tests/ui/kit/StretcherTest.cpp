/*
 * Checks how a background sprite is fitted to the camera's view, first as plain arithmetic and
 * then on live objects. The static functions take a scale mode and the sizes involved and return a
 * size, so their tests need no sprite. The object tests set up the camera and the stretcher, run a
 * frame and read back either the sprite's size or its object's scale, since a stretcher may change
 * one or the other.
 */
#include "KitTesting.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "ui/kit/sprite/Stretchers.h"

using namespace engine;
using kit_testing::KitTest;

namespace {

class StretcherTest : public KitTest {};

using Side = Stretcher::STRETCH_SIDE;

}  // namespace

TEST_F(StretcherTest, DimensionsFollowTheModeAndSide) {
    struct Case {
        ScaleMode mode;
        Side side;
        bool keep;
        glm::vec2 expected;
    };
    // With these numbers FitHeight scales by 960 / 2340, about 0.41, and so gives a width of
    // 443.08; FitWidth scales by 640 / 1080, about 0.593, and gives a height of 1386.67.
    const glm::vec2 d{200, 100}, native{640, 960}, target{1080, 2340};
    // For a horizontal stretch `keep` derives the height from the 2 to 1 ratio of `d`: a width of
    // 640 brings a height of 320. A vertical stretch leaves the width at 200 even with `keep` set,
    // and under FitWidth the flag decides whether the height changes at all. FitVisible and Fill
    // hand `d` back unchanged.
    const Case cases[] = {
        {ScaleMode::FitHeight, Side::BOTH, true, {1080 * (960.f / 2340), 960}},
        {ScaleMode::FitHeight, Side::HORIZONTAL, true, {1080 * (960.f / 2340), 100 * 1080 * (960.f / 2340) / 200}},
        {ScaleMode::FitHeight, Side::HORIZONTAL, false, {1080 * (960.f / 2340), 100}},
        {ScaleMode::FitHeight, Side::VIRTICAL, true, {200, 960}},
        {ScaleMode::FitWidth, Side::BOTH, true, {640, 2340 * (640.f / 1080)}},
        {ScaleMode::FitWidth, Side::HORIZONTAL, true, {640, 320}},
        {ScaleMode::FitWidth, Side::HORIZONTAL, false, {640, 100}},
        {ScaleMode::FitWidth, Side::VIRTICAL, true, {200, 2340 * (640.f / 1080)}},
        {ScaleMode::FitWidth, Side::VIRTICAL, false, {200, 100}},
        {ScaleMode::FitVisible, Side::BOTH, true, {200, 100}},
        {ScaleMode::Fill, Side::HORIZONTAL, true, {200, 100}},
    };
    for (const Case& c : cases) {
        const glm::vec2 got = Stretcher::Dimensions(c.mode, c.side, c.keep, d, native, target);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3) << static_cast<int>(c.mode) << "/" << static_cast<int>(c.side);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3) << static_cast<int>(c.mode) << "/" << static_cast<int>(c.side);
    }
}

TEST_F(StretcherTest, ScreenDimensionsKeepTheDefaultRatioByTheSmallerFactor) {
    const glm::vec2 defaults{640, 960};
    using K = Alpha::KitSpriteStretcher;
    const glm::vec2 loose = K::DimensionsForScreen(ScaleMode::FitWidth, {640, 960}, {1080, 2340}, false, defaults);
    EXPECT_NEAR(loose.x, 640, 1e-3);
    EXPECT_NEAR(loose.y, 1386.667f, 1e-2);
    // The screen would allow factors of 640 / 640 = 1 and 1386.67 / 960 = 1.44. The smaller one
    // scales both sides, so the result is exactly the default size.
    EXPECT_EQ(K::DimensionsForScreen(ScaleMode::FitWidth, {640, 960}, {1080, 2340}, true, defaults), defaults);
    EXPECT_EQ(K::DimensionsForScreen(ScaleMode::FitVisible, {640, 960}, {1080, 2340}, true, defaults), glm::vec2(1, 1));
    // Each side is scaled by the factor of the other: the width is 1080 * 960 / 1920 = 540 and the
    // height 1920 * 640 / 1080 = 1137.78.
    const glm::vec2 stretched =
        K::DimensionsForScreen(ScaleMode::StretchToFit, {640, 960}, {1080, 1920}, false, defaults);
    EXPECT_NEAR(stretched.x, 960.f / 1920 * 1080, 1e-3);
    EXPECT_NEAR(stretched.y, 640.f / 1080 * 1920, 1e-3);
}

TEST_F(StretcherTest, ASlicedBackgroundIsResizedAndAPlainOneRescaledToTheCamera) {
    mainCamera->SetMode(ScaleMode::FitWidth);
    mainCamera->SetNativeResolution({640, 960});

    Object& sliced = World().CreateObject("sliced");
    auto& frame = sliced.Add<SpriteRenderer>();
    frame.SetKind(SpriteKind::Sliced);
    frame.SetSize({300, 100});
    // The object is off while the stretcher is added, so that its camera and side are set before
    // it first becomes active.
    sliced.SetActive(false);
    auto& stretcher = sliced.Add<Stretcher>();
    stretcher.cam = mainCamera;
    stretcher.side = Side::HORIZONTAL;
    sliced.SetActive(true);

    Object& plain = World().CreateObject("plain");
    plain.SetLocalScale({5, 5, 1});
    plain.Add<SpriteRenderer>().SetSize({2, 4});
    plain.SetActive(false);
    plain.Add<Stretcher>().cam = mainCamera;
    plain.SetActive(true);
    test.Frame();

    // The width grows from 300 to 640, and the height follows by the same factor of 2.133, from
    // 100 to 213.33.
    EXPECT_EQ(frame.Size(), glm::vec2(640, 100 * 640.f / 300));
    const Rect extents = mainCamera->ScreenExtents();
    // The fitted scale replaces the starting scale of 5 and is not multiplied by it; only the
    // sprite's own 2 by 4 size counts.
    EXPECT_NEAR(plain.LocalScale().x, extents.width / 2, 1e-4);
    EXPECT_NEAR(plain.LocalScale().y, extents.height / 4, 1e-4);
}

TEST_F(StretcherTest, WithoutACameraTheSideChangesAndNothingStretches) {
    // The stretcher below is given no camera, and after this renaming no object made by the
    // fixture answers to the usual name.
    World().FindObject("Main Camera")->SetName("Other Camera");
    std::vector<std::string> errors;
    // The handler writes to a local vector by reference, so it has to be taken off again before
    // the test returns.
    Log::SetHandler([&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Object& object = World().CreateObject("bg");
    auto& sprite = object.Add<SpriteRenderer>();
    sprite.SetKind(SpriteKind::Tiled);
    sprite.SetSize({30, 40});
    auto& stretcher = object.Add<Alpha::KitSpriteStretcher>();
    test.Frame();
    stretcher.SetStretchSide(Alpha::KitSpriteStretcher::STRETCH_SIDE::HORIZONTAL);
    Log::SetHandler(nullptr);
    // The frame and the change of side together log the error just once.
    EXPECT_EQ(errors, std::vector<std::string>{"Stretcher : Camera is null."});
    EXPECT_EQ(stretcher.StretchSide(), Alpha::KitSpriteStretcher::STRETCH_SIDE::HORIZONTAL);
    EXPECT_EQ(sprite.Size(), glm::vec2(30, 40));
}

TEST_F(StretcherTest, AKitStretcherFitsTheScreenByDimensionsOrByScale) {
    mainCamera->SetMode(ScaleMode::Fill);
    Object& object = World().CreateObject("bg");
    auto& sprite = object.Add<SpriteRenderer>();
    sprite.SetKind(SpriteKind::Sliced);
    sprite.SetSize({30, 40});
    object.SetActive(false);
    object.Add<Alpha::KitSpriteStretcher>().useDimensions = true;
    object.SetActive(true);
    test.Frame();
    EXPECT_EQ(sprite.Size(), glm::vec2(1, 1)) << "a mode it does not know gives one by one";

    mainCamera->SetMode(ScaleMode::None);
    Object& wide = World().CreateObject("wide");
    wide.Add<SpriteRenderer>().SetSize({22.5f, 1});
    auto& stretcher = wide.Add<Alpha::KitSpriteStretcher>();
    test.Frame();
    EXPECT_NEAR(wide.LocalScale().x, mainCamera->ScreenExtents().width / 22.5f, 1e-5) << "never beyond 1";
    stretcher.maintainRate = false;
    // No frame is run after this call, so the new side must have taken effect by the time it
    // returns.
    stretcher.SetStretchSide(Alpha::KitSpriteStretcher::STRETCH_SIDE::HORIZONTAL);
    EXPECT_NEAR(wide.LocalScale().x, mainCamera->ScreenExtents().width / 22.5f, 1e-5);
    EXPECT_EQ(wide.LocalScale().y, 1);
}
