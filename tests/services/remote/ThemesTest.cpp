// Tile themes: the shipped ones, and themes 4 and 5 downloaded from the cloud folder shipped with the game.
#include "data/remote/DataSprites.h"
#include "data/remote/Downloads.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "services/cloud/CloudGlue.h"
#include "services/testing/ServicesFixture.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace {

// The base constructor has already installed a cloud over a scratch folder; this one swaps in the
// shipped folder, so these tests need the game's content to be present.
class Themes : public services_testing::ServicesFixture {
protected:
    Themes() {
        shippedCloud = test.World().Config().contentFolder / platform::Cloud::DEFAULT_FOLDER;
        platform::Cloud::Get().SetService(std::make_unique<platform::LocalCloud>(test.World(), shippedCloud));
        Carry<CloudGlue>("Cloud");
        Carry<Downloads>("Downloads");
        sprites = &Carry<DataSprites>("Sprites");
        // The service was swapped before these objects were made, so the first frames they live
        // through already see the shipped folder.
        test.Frames(3);
    }

    // Reads the disk directly and not through the cloud, so it still gives the shipped bytes after
    // a test has installed another service. A missing file gives an empty string.
    std::string ShippedBundle(int theme) {
        std::ifstream in(shippedCloud / DataSprites::StoragePath(theme), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Downloads theme `theme` and answers whether it succeeded.
    bool Download(int theme) {
        // Stays empty until one of the callbacks runs, which tells "no answer yet" from a failure.
        std::optional<bool> ok;
        sprites->DownloadAsset(
            theme, [&] { ok = true; }, [&] { ok = false; });
        // An answer given inside the call costs no frame. Without an answer after ten frames the
        // download counts as failed.
        for (int frame = 0; frame < 10 && !ok; ++frame) test.Frames(1);
        return ok.value_or(false);
    }

    engine::Files& Files() { return test.World().Service<engine::Files>(); }

    std::filesystem::path shippedCloud;
    DataSprites* sprites = nullptr;
};

TEST_F(Themes, ShippedSetsCoverTheFirstThemesAndClampBelow) {
    ASSERT_EQ(sprites->ListCollection.size(), 4u);
    for (const auto& set : sprites->ListCollection) ASSERT_NE(set, nullptr);
    for (const auto& background : sprites->ListBgPrefabs) ASSERT_NE(background, nullptr);
    EXPECT_EQ(sprites->GetTile(3)->contentAtlas, "Tiles3");
    EXPECT_EQ(sprites->GetTile(-1)->contentAtlas, "Tiles0");
    EXPECT_EQ(sprites->GetBg(2)->contentAtlas, "Background2");
    // Backgrounds do not clamp as tiles do: the same -1 that gave Tiles0 gives null here.
    EXPECT_EQ(sprites->GetBg(-1), nullptr);
    // Theme 4 is not on the device yet: nothing is cached, so a later call tries again.
    EXPECT_EQ(sprites->GetTile(4), nullptr);
    EXPECT_EQ(sprites->GetTile(4), nullptr);
    // Each of the two failed calls tried the bundle, hence 2; a remembered failure would leave the
    // count at 1.
    EXPECT_EQ(sprites->BundleOpens(), 2);
}

TEST_F(Themes, DownloadedThemeIsKeptOpenedOnceAndDrawsItsTiles) {
    ASSERT_TRUE(Download(4));
    ASSERT_TRUE(Download(5));
    const auto set = sprites->GetTile(4);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(sprites->GetTile(4), set);
    ASSERT_NE(sprites->GetBg(4), nullptr);
    EXPECT_EQ(sprites->GetBg(4), sprites->GetBg(4));
    EXPECT_EQ(sprites->BundleOpens(), 2);  // once for the set, once for the background
    // Asked for only after the count above, because theme 5 has not been opened until now.
    EXPECT_NE(sprites->GetTile(5), set);

    // The tile face's cell of the downloaded picture holds an opaque tile.
    const auto rect = set->Rect("tile_1");
    ASSERT_TRUE(rect.has_value());
    // The stream reads the set's own bytes without copying them, so the set has to outlive the
    // decoding. The 1 passed to IMG_Load_RW below makes it close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(set->picture->data(), static_cast<int>(set->picture->size()));
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order R, G, B, A on every platform, so index 3 is alpha
    // whatever format the picture was stored in.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The rect is x, y, width, height: {100, 40, 64, 64} would give the pixel (132, 72).
    const int x = (*rect)[0] + (*rect)[2] / 2, y = (*rect)[1] + (*rect)[3] / 2;
    // Rows are stepped by pitch, which counts bytes and may include padding; columns are four
    // bytes each.
    const auto* pixel = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
    EXPECT_EQ(pixel[3], 255);
    SDL_FreeSurface(picture);

    // Its sprites now draw from the downloaded picture, which the renderer holds.
    const auto frame = test.World().Service<engine::SpriteAtlases>().Find("Tiles4/tile_1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->texture, "#download/Tiles4");
    EXPECT_EQ(frame->rect.x, static_cast<float>((*rect)[0]));
    const auto background = test.World().Service<engine::SpriteAtlases>().Find("Background4/bg");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->texture, "#download/Background4");
}

TEST_F(Themes, ADownloadThatIsNoThemeLeavesTheGoodFile) {
    ASSERT_TRUE(Download(4));
    // A copy taken before the damaged downloads, to compare byte for byte after each one.
    const std::string good = *Files().Read(DataSprites::LocalFile(4));

    // The same cloud, now serving damaged copies.
    const auto damaged = test.Folder() / "damaged";
    const std::string bundle = ShippedBundle(4);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last case is a well-formed bundle, so a check of the format alone would let it through;
    // the theme number has to be checked too.
    const Case cases[] = {{"cut off", bundle.substr(0, bundle.size() / 2)},
                          {"not a bundle", "just some text"},
                          {"theme 5 under the name of 4", ShippedBundle(5)}};
    for (const auto& c : cases) {
        std::filesystem::create_directories((damaged / DataSprites::StoragePath(4)).parent_path());
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the cloud serves it. Each pass overwrites the copy of the pass before.
        std::ofstream(damaged / DataSprites::StoragePath(4), std::ios::binary) << c.bytes;
        platform::Cloud::Get().SetService(std::make_unique<platform::LocalCloud>(test.World(), damaged));
        EXPECT_FALSE(Download(4)) << c.what;
        EXPECT_EQ(*Files().Read(DataSprites::LocalFile(4)), good) << c.what;
    }
}

TEST_F(Themes, OfflineDownloadFailsAtOnce) {
    platform::Cloud::Get().Network().SetReachable(false);
    bool failed = false;
    // No frame runs between this call and the check, so the failure callback has to run inside
    // DownloadAsset.
    sprites->DownloadAsset(4, {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_FALSE(Files().Exists(DataSprites::LocalFile(4)));
}

TEST(ThemeBundle, UnpackedSizeIsLimitedWhileOpening) {
    // A small zip whose one entry unpacks far beyond the limit.
    testing_support::TestWorld test;
    const auto script = test.Folder() / "make.py";
    // Writes 80 MiB of zeros (80 << 20 bytes) as one deflated entry. Running it needs python3 on
    // the path.
    std::ofstream(script) << "import zipfile,sys\n"
                             "z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                             "z.writestr('C_Tiles4.png', b'\\0' * (80 << 20))\n"
                             "z.close()\n";
    const auto zip = test.Folder() / "bomb.zip";
    ASSERT_EQ(std::system(("python3 " + script.string() + " " + zip.string()).c_str()), 0);
    std::ifstream in(zip, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Deflate shrinks zeros about a thousandfold, to some 80 KB here, so the packed size gives no
    // hint of the unpacked one.
    ASSERT_LT(bytes.str().size(), size_t{1} << 20);
    std::string error;
    EXPECT_FALSE(DataSprites::IsTheme(bytes.str(), 4, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
