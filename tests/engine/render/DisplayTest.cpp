// Drawing on a real display: the offscreen video driver that the tests run with.
#include "RenderFixture.h"

#include "engine/core/Object.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

using namespace engine;

namespace {

// 150 x 200 pixels: the design screen at 10 pixels a world unit.
constexpr int WIDTH = 150;
constexpr int HEIGHT = 200;

// Gives the tests a hidden window with two cameras: a backdrop that only clears to white, and the
// main camera above it. Pixels that the main camera leaves alone therefore read 255 in all
// channels, and the tests use that to tell drawn from untouched.
class DisplayTest : public render_testing::RenderTest {
protected:
    void SetUp() override {
        // A skip leaves SetUp at once, but TearDown still runs, which is why it checks the display
        // and the window for null.
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_HIDDEN);
        // Target textures are asked for because some tests draw into a render texture.
        display =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (!display) GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
        World().Service<Screen>().SetWindowSize(WIDTH, HEIGHT);
        World().Service<Renderer>().AttachDisplay(display);
        auto& backdrop = World().CreateObject("backdrop").Add<Camera>();
        backdrop.SetDepth(-1);
        backdrop.SetFillsWindow(true);
        // An empty mask makes this camera draw no objects. It only clears, and its depth of -1
        // puts that before the main camera's drawing.
        backdrop.SetCullingMask(0);
        backdrop.SetClear(true, Color(1, 1, 1, 1));
        camera = &World().CreateObject("camera").Add<Camera>();
        // The window is 3:4, so this mode shows 15 x 20 world units: 150 / 15 and 200 / 20 both
        // give 10 pixels a unit.
        camera->SetMode(ScaleMode::FitVisible);
    }

    void TearDown() override {
        // The renderer's textures go with the display.
        if (display) World().Service<Renderer>().AttachDisplay(nullptr);
        // The renderer goes before the window it belongs to, and SDL itself shuts down last.
        if (display) SDL_DestroyRenderer(display);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // A 64 x 64 picture: an opaque white square of 32 in the middle, transparent black around it.
    void WriteSquareAtlas() {
        // Zero is transparent black. Filtering at the square's edge mixes these texels with the
        // white ones, which is what could produce a dark fringe.
        std::vector<uint32_t> pixels(64 * 64, 0);
        for (int y = 16; y < 48; ++y)
            for (int x = 16; x < 48; ++x) pixels[y * 64 + x] = 0xFFFFFFFFu;
        // The surface uses the vector's memory without copying it, so the vector must outlive the
        // surface.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 64, 64, 32, 64 * 4, SDL_PIXELFORMAT_RGBA32);
        std::filesystem::create_directories(test.Folder() / "content");
        ASSERT_EQ(IMG_SavePNG(surface, (test.Folder() / "content" / "Pic.png").string().c_str()), 0);
        SDL_FreeSurface(surface);
        WriteContent("Pic.json", R"({"size": [64, 64], "sprites": {"Square": {"rect": [0, 0, 64, 64]}}})");
    }

    std::vector<uint8_t> Pixels() {
        int width = 0, height = 0;
        auto pixels = World().Service<Renderer>().ReadScreen(width, height);
        EXPECT_EQ(width, WIDTH);
        EXPECT_EQ(height, HEIGHT);
        return pixels;
    }

    // Rows lie one after another with four bytes a pixel: (75, 100) starts at byte (100 * 150 +
    // 75) * 4 = 60300. The pointer is valid only as long as the vector it points into.
    static const uint8_t* At(const std::vector<uint8_t>& pixels, int x, int y) {
        return pixels.data() + (static_cast<size_t>(y) * WIDTH + x) * 4;
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* display = nullptr;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(DisplayTest, SpritesAtHalfSizeHaveNoDarkFringes) {
    WriteSquareAtlas();
    auto& sprite = World().CreateObject("sprite").Add<SpriteRenderer>();
    sprite.SetSprite("Pic/Square");
    // 64 texels over 32 pixels, half a pixel off the grid, tinted red over white.
    sprite.SetSize({3.2f, 3.2f});
    sprite.GetObject().SetLocalPosition({0.05f, 0.05f, 0});
    sprite.SetColor({1, 0, 0, 1});
    test.Frame();
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto pixels = Pixels();
    ASSERT_FALSE(pixels.empty());
    int solid = 0, blended = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const uint8_t* pixel = At(pixels, x, y);
            // Red over white keeps full red wherever it is partly covered; a fringe would darken it.
            ASSERT_GE(pixel[0], 250) << x << ", " << y;
            // Green shows the coverage: the red tint has none and the white backdrop has 255.
            // Below 10 the pixel is fully covered, from 245 up it is practically untouched, and in
            // between it is an edge.
            if (pixel[1] < 10) ++solid;
            if (pixel[1] >= 10 && pixel[1] < 245) ++blended;
        }
    // The opaque square is 32 texels, which is 16 pixels at half size. The bounds allow for edge
    // pixels that count as blended or solid because of the half-pixel offset.
    EXPECT_GE(solid, 14 * 14);
    EXPECT_LE(solid, 17 * 17);
    EXPECT_GT(blended, 0);
}

TEST_F(DisplayTest, RenderTexturesAreDrawnIntoAndShownAndCapturesAreWritten) {
    // The camera gets only the address of this texture, so it has to live through the frame and
    // the capture below.
    RenderTexture texture(32, 32);
    auto& offscreen = World().CreateObject("offscreen").Add<Camera>();
    offscreen.SetTarget(&texture);
    offscreen.SetCullingMask(1u << 4);
    offscreen.GetObject().SetLocalPosition({100, 0, 0});
    // The main camera cannot see layer 4. Blue in the middle of the screen can therefore come only
    // through the texture on the quad.
    camera->SetCullingMask(1u << 0);
    Object& blue = World().CreateObject("blue");
    blue.SetLayer(4);
    blue.SetLocalPosition({100, 0, 0});
    auto& box = blue.Add<SpriteRenderer>();
    box.SetSize({40, 40});
    box.SetColor({0, 0, 1, 1});

    auto quad = std::make_shared<Mesh>();
    quad->vertices = {{-2, -2, 0}, {2, -2, 0}, {-2, 2, 0}, {2, 2, 0}};
    // v runs downwards: the lower corners have 1 and the upper ones 0, so the picture's first row
    // is at the top.
    quad->uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    quad->triangles = {0, 1, 3, 0, 3, 2};
    quad->texture = texture.TextureName();
    World().CreateObject("shown").Add<MeshRenderer>().SetMesh(quad);
    test.Frame();

    const auto pixels = Pixels();
    ASSERT_FALSE(pixels.empty());
    const uint8_t* middle = At(pixels, WIDTH / 2, HEIGHT / 2);
    EXPECT_LE(middle[0], 5);
    EXPECT_GE(middle[2], 250);
    // The quad is 4 units wide, 40 pixels around the middle, so (5, 5) lies well outside it and
    // shows the backdrop.
    const uint8_t* outside = At(pixels, 5, 5);
    EXPECT_GE(outside[0], 250);

    const auto screenFile = test.Folder() / "screen.png";
    const auto textureFile = test.Folder() / "texture.png";
    ASSERT_TRUE(World().Service<Renderer>().CaptureScreen(screenFile));
    ASSERT_TRUE(World().Service<Renderer>().CaptureTexture(texture, textureFile));
    SDL_Surface* screen = IMG_Load(screenFile.string().c_str());
    SDL_Surface* shot = IMG_Load(textureFile.string().c_str());
    ASSERT_TRUE(screen && shot);
    EXPECT_EQ(screen->w, WIDTH);
    EXPECT_EQ(screen->h, HEIGHT);
    EXPECT_EQ(shot->w, 32);
    SDL_FreeSurface(screen);
    SDL_FreeSurface(shot);
    EXPECT_FALSE(World().Service<Renderer>().CaptureScreen(test.Folder() / "no" / "such" / "folder.png"));
}

TEST_F(DisplayTest, AMissingPictureIsAnErrorNamingItAndDrawsNothing) {
    WriteContent("Gone.json", R"({"size": [8, 8], "sprites": {"Dot": {"rect": [0, 0, 8, 8]}}})");
    auto& sprite = World().CreateObject("sprite").Add<SpriteRenderer>();
    sprite.SetSprite("Gone/Dot");
    sprite.SetSize({5, 5});
    // Three frames and one error: the missing file is reported once, not again on each frame that
    // wants it.
    test.Frames(3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Gone.png"), std::string::npos) << errors[0];
    const auto pixels = Pixels();
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(At(pixels, WIDTH / 2, HEIGHT / 2)[1], 255);
}

TEST_F(DisplayTest, PulledPicturesAreUploadedAgainWhenTheirVersionChanges) {
    uint64_t version = 1;
    std::vector<uint8_t> pixels(8 * 8 * 4);
    // Repaints the same buffer in place. The pointer handed to the renderer stays the same, so the
    // version is what tells it that the content is new.
    auto paint = [&](uint8_t r, uint8_t g, uint8_t b) {
        for (size_t i = 0; i < pixels.size(); i += 4)
            pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = b, pixels[i + 3] = 255;
    };
    paint(255, 0, 0);
    // The callback refers to the local buffer and version, so both must be alive whenever a frame
    // is drawn.
    World().Service<Renderer>().AddPictureSource("#page/", [&](std::string_view) {
        return std::optional<Renderer::RuntimePicture>({8, 8, pixels.data(), version});
    });
    auto quad = std::make_shared<Mesh>();
    quad->vertices = {{-3, -3, 0}, {3, -3, 0}, {-3, 3, 0}, {3, 3, 0}};
    quad->uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    quad->triangles = {0, 1, 3, 0, 3, 2};
    quad->texture = "#page/1";
    World().CreateObject("page").Add<MeshRenderer>().SetMesh(quad);
    test.Frame();
    // The temporary vector lives until the end of the full expression, which is long enough to
    // read one byte through the pointer.
    EXPECT_EQ(At(Pixels(), WIDTH / 2, HEIGHT / 2)[0], 255);
    paint(0, 255, 0);
    version = 2;
    test.Frame();
    const auto after = Pixels();
    EXPECT_EQ(At(after, WIDTH / 2, HEIGHT / 2)[0], 0);
    EXPECT_EQ(At(after, WIDTH / 2, HEIGHT / 2)[1], 255);
}

TEST_F(DisplayTest, ADisabledCameraDrawsIntoItsTextureOnlyWhenAsked) {
    RenderTexture texture(16, 16);
    auto& once = World().CreateObject("once").Add<Camera>();
    once.SetTarget(&texture);
    once.SetEnabled(false);
    auto& box = World().CreateObject("box").Add<SpriteRenderer>();
    box.SetSize({40, 40});
    box.SetColor({0, 1, 0, 1});
    test.Frame();
    auto& renderer = World().Service<Renderer>();
    // The two passes are the backdrop and the main camera. The disabled camera adds none until
    // RenderOnce is called for it.
    EXPECT_EQ(renderer.Current().passes.size(), 2u);
    renderer.RenderOnce(once);
    const auto file = test.Folder() / "once.png";
    ASSERT_TRUE(renderer.CaptureTexture(texture, file));
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr);
    // A loaded PNG may come in another pixel layout, so it is converted before single channels are
    // read.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    // Pixel (8, 8) of the 16 x 16 picture. The pitch is the row length in bytes and may be more
    // than 16 * 4, so it is used instead of the width.
    const auto* pixel = static_cast<const uint8_t*>(rgba->pixels) + 8 * rgba->pitch + 8 * 4;
    EXPECT_EQ(pixel[0], 0);
    EXPECT_EQ(pixel[1], 255);
    EXPECT_EQ(pixel[3], 255);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}

TEST_F(DisplayTest, PushedPicturesSurviveANewDisplayAndChangeWhenPushedAgain) {
    auto& renderer = World().Service<Renderer>();
    // The pixels are gone when this returns, yet later frames draw them and a new display gets
    // them again. That relies on the renderer keeping its own copy.
    auto push = [&](uint8_t r, uint8_t g) {
        std::vector<uint8_t> pixels(4 * 4 * 4, 255);
        for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = 0;
        renderer.SetPicture("#pushed/1", 4, 4, pixels.data());
    };
    push(255, 0);
    auto quad = std::make_shared<Mesh>();
    quad->vertices = {{-3, -3, 0}, {3, -3, 0}, {-3, 3, 0}, {3, 3, 0}};
    quad->uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    quad->triangles = {0, 1, 3, 0, 3, 2};
    quad->texture = "#pushed/1";
    World().CreateObject("page").Add<MeshRenderer>().SetMesh(quad);
    test.Frame();
    EXPECT_EQ(At(Pixels(), WIDTH / 2, HEIGHT / 2)[0], 255);

    // The display's textures are lost (a device reset); the picture is uploaded again.
    renderer.AttachDisplay(display);
    test.Frame();
    EXPECT_EQ(At(Pixels(), WIDTH / 2, HEIGHT / 2)[0], 255);

    const long presents = renderer.GetStats().presents;
    // The quad does not change, so the new picture alone must cause the one extra present counted
    // below.
    push(0, 255);
    test.Frame();
    EXPECT_EQ(renderer.GetStats().presents, presents + 1);
    EXPECT_EQ(At(Pixels(), WIDTH / 2, HEIGHT / 2)[1], 255);
    EXPECT_EQ(At(Pixels(), WIDTH / 2, HEIGHT / 2)[0], 0);

    // An empty picture removes it; the quad then draws nothing over the white.
    renderer.SetPicture("#pushed/1", 0, 0, nullptr);
    test.Frame();
    // Both pushed pictures have no blue, so 255 here can only be the backdrop.
    EXPECT_EQ(At(Pixels(), WIDTH / 2, HEIGHT / 2)[2], 255);
}
