#include "board/import/ImageToLevel.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace board;

namespace {

nlohmann::ordered_json ReadLevel(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::ordered_json::parse(in);
}

// A picture of 6 x 5 blocks of 40 x 30 pixels, written as a PNG and read back: block 0 (top left) is all
// black, block 1 white, block 29 (bottom right) white with a black patch of 8 x 6 pixels at its foot.
Picture MakePicture() {
    Picture picture(240, 150);
    for (auto& pixel : picture.pixels) pixel = {255, 255, 255, 255};
    auto fill = [&](int left, int bottom, int w, int h, std::array<uint8_t, 4> colour) {
        for (int y = bottom; y < bottom + h; ++y)
            for (int x = left; x < left + w; ++x) picture.At(x, y) = colour;
    };
    fill(0, 120, 40, 30, {20, 10, 30, 255});
    fill(200, 0, 8, 6, {0, 0, 0, 255});
    return picture;
}

}  // namespace

TEST(ImageToLevel, APngBecomesThirtyLevelFiles) {
    testing_support::ScratchFolder folder;
    const auto png = folder.Path() / "shapes.png";
    ASSERT_TRUE(SavePicture(MakePicture(), png));
    const auto picture = ImageToLevel::ImageToTexture2D(png);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(ImageToLevel::ImageToTexture2D(folder.Path() / "missing.png"));

    bool called = false;
    EXPECT_EQ(ImageToLevel::Generate(*picture, "garden", 2, folder.Path(), [&] { called = true; }), 30);
    EXPECT_TRUE(called);
    const auto split = folder.Path() / "Data" / "text" / "split" / "garden";
    for (int n = 0; n < 30; ++n) ASSERT_TRUE(std::filesystem::exists(split / (std::to_string(n) + ".txt"))) << n;

    const auto dark = ReadLevel(split / "0.txt");
    EXPECT_EQ(dark.dump().rfind(R"({"index":0,"time":0,"tiles":[)", 0), 0u);
    ASSERT_EQ(dark["tiles"].size(), 200u);  // 10 x 10 tiles, on each of two layers
    EXPECT_EQ(dark["tiles"][0], "00000000");
    EXPECT_EQ(dark["tiles"][1], "00020000");
    EXPECT_EQ(dark["tiles"][100], "00000001");
    // All white: white is the darkest colour, so tiles everywhere.
    EXPECT_EQ(ReadLevel(split / "1.txt")["tiles"].size(), 200u);
    // A dark patch of 8 x 6 pixels at the foot of the block is 4 x 4 once scaled: 2 x 2 tiles a layer.
    const auto corner = ReadLevel(split / "29.txt")["tiles"];
    ASSERT_EQ(corner.size(), 8u);
    EXPECT_EQ(corner[0], "00000000");
    EXPECT_EQ(corner[1], "00020000");
}

TEST(ImageToLevel, PicturesAreSnappedAndTilesDoNotOverlap) {
    Picture picture(4, 2);
    for (auto& pixel : picture.pixels) pixel = {200, 127, 128, 10};
    const Picture snapped = ImageToLevel::NormalizeColor(picture);
    EXPECT_EQ(snapped.At(1, 1), (std::array<uint8_t, 4>{255, 0, 255, 255}));
    EXPECT_TRUE(ImageToLevel::IsContainLocation({{2, 3}}, 3, 4));
    EXPECT_FALSE(ImageToLevel::IsContainLocation({{2, 3}}, 4, 3));
    EXPECT_EQ(ImageToLevel::TextureToTileData(picture, 1), (std::vector<std::string>{"00000000", "00020000"}));
}

TEST(ImageToLevel, AWidthThatIsNotAMultipleOfSixLosesItsRightmostColumns) {
    Picture picture(64, 50);  // blocks of 10 x 10; columns 60 to 63 are never read
    for (auto& pixel : picture.pixels) pixel = {255, 255, 255, 255};
    for (int y = 0; y < 50; ++y)
        for (int x = 60; x < 64; ++x) picture.At(x, y) = {0, 0, 0, 255};
    testing_support::ScratchFolder folder;
    ImageToLevel::Generate(picture, "p", 1, folder.Path());
    const auto last = ReadLevel(folder.Path() / "Data" / "text" / "split" / "p" / "29.txt");
    EXPECT_EQ(last["tiles"].size(), 100u);  // all white
}

TEST(KitSpriteToTexture2DTest, CutsTheSpritesRectangleOutOfItsAtlas) {
    testing_support::TestWorld test;
    const auto tile = board::ImageToLevel::KitSpriteToTexture2D("Tiles0/tile_1");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->width, 175);
    EXPECT_EQ(tile->height, 246);
    // The face is opaque in its middle; the shadow's corner is clear.
    EXPECT_EQ(tile->At(tile->width / 3, tile->height / 2)[3], 255);
    EXPECT_EQ(tile->At(tile->width - 1, tile->height - 1)[3], 0);
    EXPECT_FALSE(board::ImageToLevel::KitSpriteToTexture2D("Tiles0/no_such_tile"));
}
