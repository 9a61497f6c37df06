/*
 * Checks what the renderer decides before anything reaches a display: the order of passes and
 * quads, their clips, how they merge into batches, and whether a frame is presented at all. The
 * tests place objects, run a frame and read the current draw list or the statistics, so a change
 * is visible only after the next frame. Boxes carry a number in their red channel, which
 * identifies them even after several have merged into one batch, while dots from two atlases show
 * where batches split by texture. One test works without the fixture and checks how cameras fit
 * their view to windows of various shapes.
 */
#include "RenderFixture.h"

#include "engine/core/Object.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <map>

using namespace engine;

namespace {

// The world size of one pixel, so that the moves below can be written as fractions of a pixel.
constexpr float PIXEL = 1.0f / Camera::PIXELS_PER_UNIT;

class DrawListTest : public render_testing::RenderTest {
protected:
    // The base class is built first, so its world already exists when the reference is bound. Only
    // the atlas descriptions are written, not the pictures, as the tests look at texture names and
    // not at texels.
    DrawListTest() : renderer(World().Service<Renderer>()) {
        WriteContent("A.json", R"({"size": [64, 64], "sprites": {"Dot": {"rect": [0, 0, 8, 8]}}})");
        WriteContent("B.json", R"({"size": [64, 64], "sprites": {"Dot": {"rect": [0, 0, 8, 8]}}})");
        camera = &AddCamera("camera", 0);
    }

    Camera& AddCamera(const std::string& name, float depth) {
        auto& made = World().CreateObject(name).Add<Camera>();
        made.SetMode(ScaleMode::FitVisible);
        made.SetDepth(depth);
        return made;
    }

    // A plain rectangle of one world unit whose red channel names it in the draw list.
    SpriteRenderer& Box(int label, Object* parent = nullptr, glm::vec3 at = glm::vec3(0)) {
        Object& object = World().CreateObject("box" + std::to_string(label), parent);
        object.SetLocalPosition(at);
        auto& sprite = object.Add<SpriteRenderer>();
        sprite.SetSize({1, 1});
        // The label is stored in a single colour byte, so it must lie within 0 to 255 and be
        // unique within a test.
        sprite.SetColor(Rgba8(label, 0, 0));
        return sprite;
    }

    SpriteRenderer& Dot(const std::string& atlas, glm::vec3 at = glm::vec3(0)) {
        Object& object = World().CreateObject(atlas);
        object.SetLocalPosition(at);
        auto& sprite = object.Add<SpriteRenderer>();
        sprite.SetSprite(atlas + "/Dot");
        sprite.SetSize({1, 1});
        return sprite;
    }

    // The labels of the boxes in the order drawn, pass by pass.
    std::vector<int> Drawn(size_t pass = 0) {
        std::vector<int> labels;
        const DrawList& list = renderer.Current();
        // A box is a quad of four vertices in one colour, so the first of every four gives the
        // label: a batch of 12 vertices yields three, at offsets 0, 4 and 8.
        for (const DrawBatch& batch : list.passes.at(pass).batches)
            for (uint32_t i = 0; i < batch.vertexCount; i += 4)
                labels.push_back(list.vertices[batch.firstVertex + i].color[0]);
        return labels;
    }

    long Presents() const { return renderer.GetStats().presents; }

    Renderer& renderer;
    Camera* camera = nullptr;
};

}  // namespace

// Runs small scenes through one world. The three rules apply in turn: a greater world z is drawn
// earlier, equal z falls to the sorting order, and equal order falls to the tree, parents before
// their children.
TEST_F(DrawListTest, OrderIsFartherFirstThenSortingOrderThenTheTree) {
    struct Item {
        int label;
        int parent;  // index of an earlier item, or -1
        float z;
        int sortingOrder;
    };
    struct Case {
        const char* name;
        std::vector<Item> items;
        std::vector<int> drawn;
    };
    // In the tree row, item 4 names index 1, which is label 2, so it is drawn inside 1's subtree
    // and before 3. In the last row the world z of 1, 2 and 3 is 2, 2 - 3 = -1 and 0, which gives
    // 1, 3, 2.
    const Case cases[] = {
        {"z", {{1, -1, 0, 0}, {2, -1, 1, 0}, {3, -1, -1, 0}}, {2, 1, 3}},
        {"sorting order", {{1, -1, 0, 2}, {2, -1, 0, 0}, {3, -1, 0, 1}}, {2, 3, 1}},
        {"z before sorting order", {{1, -1, 0, -5}, {2, -1, 1, 5}}, {2, 1}},
        {"tree, depth first", {{1, -1, 0, 0}, {2, 0, 0, 0}, {3, -1, 0, 0}, {4, 1, 0, 0}}, {1, 2, 4, 3}},
        // Children's z adds to their parent's.
        {"world z", {{1, -1, 2, 0}, {2, 0, -3, 0}, {3, -1, 0, 0}}, {1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Object*> made;
        for (const Item& item : c.items) {
            // The parent is looked up among the objects made so far, so an item may only name one
            // listed before it.
            auto& box = Box(item.label, item.parent >= 0 ? made[item.parent] : nullptr, {0, 0, item.z});
            box.SetSortingOrder(item.sortingOrder);
            made.push_back(&box.GetObject());
        }
        test.Frame();
        EXPECT_EQ(Drawn(), c.drawn);
        for (Object* object : made)
            if (!object->Parent()) World().Destroy(*object);
        // A frame is run so that the old objects are gone before the next case builds its own.
        test.Frame();
    }
}

TEST_F(DrawListTest, SiblingOrderCountsAndHiddenThingsAreLeftOut) {
    camera->SetCullingMask(1u << 0);
    Object& parent = World().CreateObject("parent");
    Box(1, &parent);
    auto& second = Box(2, &parent);
    Box(3, &parent).GetObject().SetActive(false);
    Box(4).SetEnabled(false);
    Box(5).GetObject().SetLayer(3);
    // Moves 2 in front of 1 among the parent's children. The other three boxes are missing for
    // three different reasons: an inactive object, a disabled sprite, and a layer outside the
    // mask.
    second.GetObject().SetSiblingIndex(0);
    test.Frame();
    EXPECT_EQ(Drawn(), (std::vector<int>{2, 1}));
}

TEST_F(DrawListTest, CamerasDrawTheirLayersByDepthAndTexturesFirst) {
    camera->SetCullingMask(1u << 0);
    Camera& overlay = AddCamera("overlay", 5);
    overlay.SetCullingMask(1u << 2);
    Camera& below = AddCamera("below", -3);
    below.SetCullingMask(1u << 2);
    below.SetEnabled(false);
    RenderTexture texture(64, 32);
    // Has the greatest depth of the four, yet comes first, because cameras that draw into a
    // texture go before those that draw to the screen.
    Camera& offscreen = AddCamera("offscreen", 10);
    offscreen.SetTarget(&texture);
    offscreen.SetCullingMask(1u << 0);
    Box(1);
    Box(2).GetObject().SetLayer(2);
    test.Frame();
    const DrawList& list = renderer.Current();
    // Four cameras give three passes, as the disabled one is left out. The other two follow by
    // depth: 0, then 5.
    ASSERT_EQ(list.passes.size(), 3u);
    EXPECT_EQ(list.passes[0].target, &texture);
    EXPECT_EQ(list.passes[0].area, (PixelRect{0, 0, 64, 32}));
    EXPECT_EQ(Drawn(0), std::vector<int>{1});
    EXPECT_EQ(Drawn(1), std::vector<int>{1});
    EXPECT_EQ(Drawn(2), std::vector<int>{2});
}

TEST_F(DrawListTest, ThePortraitScreenSitsCentredInAWideWindow) {
    World().Service<Screen>().SetWindowSize(2560, 1440);
    Camera& backdrop = AddCamera("backdrop", -1);
    backdrop.SetFillsWindow(true);
    backdrop.SetMode(ScaleMode::FitHeight);
    backdrop.SetCullingMask(1u << 1);
    camera->SetCullingMask(1u << 0);
    Box(1);
    auto& wide = Box(2);
    wide.GetObject().SetLayer(1);
    test.Frame();
    const DrawList& list = renderer.Current();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_EQ(list.passes[0].area, (PixelRect{0, 0, 2560, 1440}));
    // 1440 high allows 1440 * 3 / 4 = 1080 in width, and the remaining 1480 is split into 740 on
    // either side.
    EXPECT_EQ(list.passes[1].area, (PixelRect{740, 0, 1080, 1440}));
    // The screen is 1080 x 1440 at 72 pixels a unit; the window's middle is at 1280.
    const DrawVertex& corner = list.vertices[list.passes[1].batches[0].firstVertex];
    // One unit is 72 pixels, so the box reaches 36 from the middle. The first vertex is the lower
    // left corner, and since y runs downwards in pixels, that is + 36.
    EXPECT_EQ(corner.position, glm::vec2(1280 - 36, 720 + 36));
    EXPECT_EQ(list.passes[1].batches[0].clip, list.passes[1].area);
    // The backdrop fits the same 20 units into the same 1440 pixels, so its box lands on the same
    // spot although its area is wider.
    EXPECT_EQ(list.vertices[list.passes[0].batches[0].firstVertex].position, glm::vec2(1280 - 36, 720 + 36));
}

TEST_F(DrawListTest, ClipsCutToTheirRectanglesAndDropWhatLiesOutside) {
    Box(1);
    Object& viewport = World().CreateObject("viewport");
    viewport.SetLocalPosition({1, 0, 0});
    viewport.Add<RectClip>().SetArea({-1, -1, 2, 2});
    Object& inner = World().CreateObject("inner", &viewport);
    // Nested clips intersect. The outer one covers x from 0 to 2 and y from -1 to 1 in the world,
    // this one x from 1 to 6 and y from -3 to 2. What remains is x from 1 to 2 and y from -1 to 1,
    // which is 96 x 192 pixels.
    inner.Add<RectClip>().SetArea({0, -3, 5, 5});
    Box(4, &inner, {0.5f, 0.5f, 0});
    Box(2, &viewport, {0.9f, 0, 0});
    // Lies at x = 5.5 to 6.5 in the world, wholly outside the outer clip, so it does not appear in
    // the list at all.
    Box(3, &viewport, {5, 0, 0});
    Box(5);
    test.Frame();
    const auto& batches = renderer.Current().passes[0].batches;
    // 5 covers nothing drawn since 1, so it joins 1's batch.
    ASSERT_EQ(Drawn(), (std::vector<int>{1, 5, 4, 2}));
    // The screen is 1080 x 1920 at 96 pixels a unit, the world's origin in its middle.
    const PixelRect screen{0, 0, 1080, 1920};
    const PixelRect outer{540, 960 - 96, 192, 192};
    const PixelRect both{540 + 96, 960 - 96, 96, 192};
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].clip, screen);
    EXPECT_EQ(batches[1].clip, both);
    EXPECT_EQ(batches[2].clip, outer);
}

TEST_F(DrawListTest, TrianglesBatchByTextureInDrawOrder) {
    // A grid of 12 x 12 dots, one unit apart, from -5.5 to 5.5 both ways. They share one texture,
    // so they fit into one batch of 576 vertices and 288 triangles.
    for (int i = 0; i < 144; ++i) Dot("A", {(i % 12) - 5.5f, (i / 12) - 5.5f, 0});
    test.Frame();
    EXPECT_EQ(renderer.GetStats().drawCalls, 1);
    EXPECT_EQ(renderer.Current().passes[0].batches[0].vertexCount, 144u * 4);
    EXPECT_EQ(renderer.GetStats().triangles, 288);

    Dot("B", {0, 0, -1});
    // Lies over the B dot, so it cannot join the first A batch without being drawn beneath B. The
    // falling z values fix this order, and the plain box adds a batch with an empty texture name.
    Dot("A", {0, 0, -2});
    Box(1, nullptr, {0, 0, -3});
    test.Frame();
    std::vector<std::string> textures;
    for (const auto& batch : renderer.Current().passes[0].batches) textures.push_back(batch.texture);
    EXPECT_EQ(textures, (std::vector<std::string>{"A.png", "B.png", "A.png", ""}));
    EXPECT_EQ(renderer.GetStats().drawCalls, 4);
}

TEST_F(DrawListTest, AnUnchangedFrameIsNotPresentedAndAChangedOneIs) {
    auto& box = Box(1);
    test.Frame();
    EXPECT_EQ(Presents(), 1);
    test.Frames(5);
    EXPECT_EQ(Presents(), 1);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool presents;
    };
    // The steps build on one another, so their order matters. The second moves the box only 0.4 of
    // a pixel from the first, but 0.6 from what was last presented, and so it counts: slow
    // creeping is not lost by being split into small moves.
    const Step steps[] = {
        {"creep of a fifth of a pixel",
         [&] {
             box.GetObject().SetLocalPosition({0.2f * PIXEL, 0, 0});
         },
         false},
        {"creep past half a pixel",
         [&] {
             box.GetObject().SetLocalPosition({0.6f * PIXEL, 0, 0});
         },
         true},
        {"back by a sub-pixel step",
         [&] {
             box.GetObject().SetLocalPosition({0.55f * PIXEL, 0, 0});
         },
         false},
        {"a move",
         [&] {
             box.GetObject().SetLocalPosition({1, 0, 0});
         },
         true},
        {"a colour", [&] { box.SetColor(Rgba8(1, 0, 0, 128)); }, true},
        {"a fill creeping by a sliver of a texel", [&] { box.SetFill(FillMethod::Horizontal, 0.9996f); }, false},
        {"a fill shrinking by pixels", [&] { box.SetFill(FillMethod::Horizontal, 0.5f); }, true},
        {"z alone, order unchanged",
         [&] {
             box.GetObject().SetLocalPosition({1, 0, 3});
         },
         false},
        {"a new sprite",
         [&] {
             Box(2, nullptr, {3, 0, 0});
         },
         true},
        {"a hidden sprite", [&] { box.GetObject().SetActive(false); }, true},
        {"a window size", [&] { World().Service<Screen>().SetWindowSize(900, 1600); }, true},
        {"an invalidation", [&] { renderer.Invalidate(); }, true},
        {"nothing", [] {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const long before = Presents();
        step.change();
        test.Frame();
        // Compares with the count just before the step, so one wrong step does not make the later
        // ones fail.
        EXPECT_EQ(Presents() - before, step.presents ? 1 : 0);
    }
    // 1 first frame, 5 idle ones and 13 steps make 19: the list is built on each frame, even when
    // nothing is presented. A new step above must raise this number.
    EXPECT_EQ(renderer.GetStats().framesBuilt, 19);
}

TEST_F(DrawListTest, OnlyThePixelsOfWhatMovedAreDrawnAgain) {
    auto& still = Box(1);
    auto& moving = Box(2, nullptr, {2, 0, 0});
    test.Frame();
    // Taken by value, because the frames below change what Current returns and this list is
    // compared with them later.
    const DrawList before = renderer.Current();
    const auto pixelsOf = [&](const SpriteRenderer& sprite) {
        const DrawList& list = renderer.Current();
        for (const DrawBatch& batch : list.passes.at(0).batches)
            for (uint32_t i = 0; i < batch.vertexCount; i += 4)
                if (list.vertices[batch.firstVertex + i].color[0] == sprite.GetColor().r * 255) {
                    // Takes the smallest and greatest corner of the quad, so the result does not
                    // depend on the order of its vertices.
                    const DrawVertex* quad = &list.vertices[batch.firstVertex + i];
                    glm::vec2 lo = quad[0].position, hi = quad[0].position;
                    for (int corner = 1; corner < 4; ++corner)
                        lo = glm::min(lo, quad[corner].position), hi = glm::max(hi, quad[corner].position);
                    return PixelRect{static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(hi.x - lo.x),
                                     static_cast<int>(hi.y - lo.y)};
                }
        return PixelRect{};
    };
    // Has to be read before the move, as the next frame's list no longer holds the old position.
    const PixelRect was = pixelsOf(moving), stillAt = pixelsOf(still);
    moving.GetObject().SetLocalPosition({2, 0.5f, 0});
    test.Frame();
    const PixelRect now = pixelsOf(moving);

    const auto area = renderer.Current().ChangedArea(before);
    ASSERT_TRUE(area);
    // An intersection equal to the rectangle itself means that the changed area contains it
    // completely.
    EXPECT_EQ(area->Intersect(was), was) << "where it was";
    EXPECT_EQ(area->Intersect(now), now) << "where it is";
    EXPECT_TRUE(area->Intersect(stillAt).Empty()) << "not what stood still";
    // An empty rectangle and no value mean different things: the first says that nothing changed,
    // the second that the lists cannot be matched and the whole window must be redrawn.
    EXPECT_EQ(renderer.Current().ChangedArea(renderer.Current()), PixelRect{}) << "nothing changed";

    Box(3, nullptr, {-2, 0, 0});
    test.Frame();
    EXPECT_FALSE(renderer.Current().ChangedArea(before)) << "other triangles: the whole window";
}

TEST(CameraScaleModes, FitTheDesignScreenToEachShape) {
    testing_support::TestWorld test;
    auto& camera = test.World().CreateObject("camera").Add<Camera>();
    // Off the origin, so that the checks of the centre and of the corner would notice a conversion
    // that ignores the camera's position.
    camera.GetObject().SetLocalPosition({2, 1, 0});
    // The visible size is the screen divided by the pixels per unit. For 900 x 2100, fitting the
    // width gives 900 / 11.25 = 80 and a height of 2100 / 80 = 26.25, while fitting the height
    // gives 2100 / 20 = 105 and a width of 900 / 105 = 8.5714. FitVisible takes the smaller scale,
    // so the whole design screen shows, and Fill takes the larger.
    struct Case {
        glm::ivec2 window;
        ScaleMode mode;
        glm::vec2 visible;
    };
    // The design screen is 11.25 x 20 world units.
    const Case cases[] = {
        {{1080, 1920}, ScaleMode::FitWidth, {11.25f, 20}},
        {{1080, 1920}, ScaleMode::FitHeight, {11.25f, 20}},
        {{1080, 1920}, ScaleMode::FitVisible, {11.25f, 20}},
        {{1080, 1920}, ScaleMode::Fill, {11.25f, 20}},
        {{900, 2100}, ScaleMode::FitWidth, {11.25f, 26.25f}},
        {{900, 2100}, ScaleMode::FitHeight, {8.5714f, 20}},
        {{900, 2100}, ScaleMode::FitVisible, {11.25f, 26.25f}},
        {{900, 2100}, ScaleMode::Fill, {8.5714f, 20}},
        {{1440, 1920}, ScaleMode::FitWidth, {11.25f, 15}},
        {{1440, 1920}, ScaleMode::FitHeight, {15, 20}},
        {{1440, 1920}, ScaleMode::FitVisible, {15, 20}},
        {{1440, 1920}, ScaleMode::Fill, {11.25f, 15}},
        // Wider than 3:4, the screen stays 3:4 and the rest of the window is side bands.
        {{2560, 1440}, ScaleMode::FitVisible, {15, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << " x " << c.window.y << " mode " << static_cast<int>(c.mode));
        test.World().Service<Screen>().SetWindowSize(c.window.x, c.window.y);
        camera.SetMode(c.mode);
        EXPECT_NEAR(camera.VisibleSize().x, c.visible.x, 1e-3);
        EXPECT_NEAR(camera.VisibleSize().y, c.visible.y, 1e-3);
        const Rect extents = camera.ScreenExtents();
        EXPECT_NEAR(extents.Center().x, 2, 1e-4);
        EXPECT_NEAR(extents.Center().y, 1, 1e-4);
        // The top left pixel of the screen is the top left of the visible area, and back.
        const glm::vec3 corner = camera.ScreenToWorld({0, 0});
        EXPECT_NEAR(corner.x, extents.x, 1e-3);
        // World y runs up and pixel y runs down, so pixel row 0 matches the greatest y.
        EXPECT_NEAR(corner.y, extents.YMax(), 1e-3);
        const glm::vec2 pixel = camera.WorldToScreen({2.5f, -3, 0});
        const glm::vec3 back = camera.ScreenToWorld(pixel);
        EXPECT_NEAR(back.x, 2.5f, 1e-3);
        EXPECT_NEAR(back.y, -3, 1e-3);
    }
}

TEST_F(DrawListTest, APulledPictureThatChangesIsPresentedAgain) {
    uint64_t version = 1;
    std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    renderer.AddPictureSource("#page/", [&](std::string_view name) -> std::optional<Renderer::RuntimePicture> {
        // A source is asked by name and answers with no value for names it does not know.
        if (name != "#page/1") return std::nullopt;
        return Renderer::RuntimePicture{4, 4, pixels.data(), version};
    });
    auto quad = std::make_shared<Mesh>();
    quad->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    quad->uvs = {{0, 1}, {1, 1}, {0, 0}};
    quad->triangles = {0, 1, 2};
    quad->texture = "#page/1";
    World().CreateObject("glyphs").Add<MeshRenderer>().SetMesh(quad);
    test.Frames(2);
    EXPECT_EQ(Presents(), 1);
    // The bytes stay as they are and only the version moves, which is enough for one more present.
    // The second of the two frames that follow finds nothing new and adds none.
    version = 2;
    test.Frames(2);
    EXPECT_EQ(Presents(), 2);
}

TEST_F(DrawListTest, ACameraWithARootDrawsOnlyItsSubtree) {
    Object& screen = World().CreateObject("screen");
    Box(1);
    Box(2, &screen);
    // Both boxes lie on the same layer and in view, so only the root can keep box 1 out.
    camera->SetRoot(&screen);
    test.Frame();
    EXPECT_EQ(Drawn(), std::vector<int>{2});
}

TEST_F(DrawListTest, TrianglesJoinAnEarlierBatchOfTheirTextureOnlyWhenNothingBetweenCoversThem) {
    struct Case {
        const char* name;
        float between;  // x of the B between two A, which lie at -3 and 3
        std::vector<std::string> textures;
    };
    // Dots are one unit wide. The later A covers 2.5 to 3.5. With B at 2.5, covering 2 to 3, the
    // two overlap and A must stay after it in a batch of its own. With B at -2.5 only the earlier
    // A is touched, so the later one may join the first batch.
    const Case cases[] = {
        {"apart", 0, {"A.png", "B.png"}},
        {"overlapping the later A", 2.5f, {"A.png", "B.png", "A.png"}},
        // The later A may go before a B that covers only the earlier one.
        {"overlapping the earlier A", -2.5f, {"A.png", "B.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three share one z and sorting order, so the order in which they are created here is
        // the order in which they are drawn.
        Object* made[] = {&Dot("A", {-3, 0, 0}).GetObject(), &Dot("B", {c.between, 0, 0}).GetObject(),
                          &Dot("A", {3, 0, 0}).GetObject()};
        test.Frame();
        std::vector<std::string> textures;
        for (const auto& batch : renderer.Current().passes[0].batches) textures.push_back(batch.texture);
        EXPECT_EQ(textures, c.textures);
        for (Object* object : made) World().Destroy(*object);
        test.Frame();
    }
}
