/*
 * Cuts a picture into blocks and writes each as a JSON level file; a separate helper copies a
 * sprite out of its atlas. Generate drives the cutting: Block scales a piece, NormalizeColor
 * reduces it to pure colours, TextureToTileData finds the tiles and WriteWhole stores the text.
 * Pixel rows count from the bottom throughout, while the blocks are numbered from the top row
 * down.
 */
#include "board/import/ImageToLevel.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

#include "board/level/TileString.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace board {

namespace {

constexpr uint8_t FULL = 255;

// Channels up to 127 become 0 and those from 128 become 255, which leaves eight possible colours.
uint8_t Snap(uint8_t channel) {
    return static_cast<uint8_t>(std::nearbyint(channel / static_cast<double>(FULL)) * FULL);
}

// Replaced whole or not at all: the text goes to a temporary file beside it, readable by the owner only,
// which is then renamed over it.
bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first makes a failed write, such as a full disk, show in the test below, so the
        // old file stays in place.
        out.flush();
        if (!out) return false;
    }
    std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 error);
    std::filesystem::rename(temporary, file, error);
    return !error;
}

}  // namespace

Picture ImageToLevel::NormalizeColor(const Picture& picture) {
    Picture snapped(picture.width, picture.height);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const auto& pixel = picture.pixels[i];
        snapped.pixels[i] = {Snap(pixel[0]), Snap(pixel[1]), Snap(pixel[2]), FULL};
    }
    return snapped;
}

// A tile at (3, 4) covers columns 3 and 4 and rows 4 and 5, so all four cells count as taken.
bool ImageToLevel::IsContainLocation(const std::vector<Point>& positions, int w, int h) {
    for (const Point& p : positions)
        if ((w == p.x || w == p.x + 1) && (h == p.y || h == p.y + 1)) return true;
    return false;
}

std::vector<std::string> ImageToLevel::TextureToTileData(const Picture& picture, int floorCount) {
    const Picture snapped = NormalizeColor(picture);
    std::array<uint8_t, 4> tileColour = {FULL, FULL, FULL, FULL};
    // One above the largest sum, 765, so the first pixel is always taken; on equal sums the
    // earlier pixel keeps its colour. A block of one colour, even white, is therefore tiles all
    // over.
    int darkest = 3 * FULL + 1;
    for (const auto& pixel : snapped.pixels) {
        const int sum = pixel[0] + pixel[1] + pixel[2];
        if (sum < darkest) darkest = sum, tileColour = pixel;
    }
    std::vector<Point> positions;
    // Greedy scan from the bottom left: a marked cell outside the tiles found so far starts a new
    // one. A full 20 x 20 block gives 100 tiles a layer.
    for (int row = 0; row < snapped.height; ++row)
        for (int column = 0; column < snapped.width; ++column)
            if (snapped.At(column, row) == tileColour && !IsContainLocation(positions, column, row))
                positions.emplace_back(column, row);
    std::vector<std::string> strings;
    for (int layer = 0; layer < floorCount; ++layer)
        for (const Point& p : positions) strings.push_back(TileString{0, false, p.x, p.y, layer}.Format(true));
    return strings;
}

// Multiplying before dividing keeps the samples spread: 100 pixels to 20 reads columns 0, 5 and so
// on up to 95, and the last index stays inside the block.
Picture ImageToLevel::Block(const Picture& picture, int left, int bottom, int width, int height, int side) {
    Picture block(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) block.At(x, y) = picture.At(left + x * width / side, bottom + y * height / side);
    return block;
}

int ImageToLevel::Generate(const Picture& wholeImage, const std::string& packName, int floorCount,
                           const std::filesystem::path& dataFolder, const std::function<void()>& done) {
    // Whole division: a picture 605 wide gives blocks of 100, and the 5 columns at the right are
    // not read; spare rows are left out at the bottom.
    const int blockWidth = wholeImage.width / DIVIDE_X_COUNT;
    const int blockHeight = wholeImage.height / DIVIDE_Y_COUNT;
    int written = 0;
    if (blockWidth < 1 || blockHeight < 1) {
        engine::Log::Errorf("ImageToLevel: a picture of {} x {} is too small to cut", wholeImage.width,
                            wholeImage.height);
    } else {
        const std::filesystem::path folder = dataFolder / "Data" / "text" / "split" / packName;
        for (int row = 0; row < DIVIDE_Y_COUNT; ++row)
            for (int column = 0; column < DIVIDE_X_COUNT; ++column) {
                const Picture block =
                    Block(wholeImage, column * blockWidth, wholeImage.height - blockHeight * (row + 1), blockWidth,
                          blockHeight, BLOCK_PIXELS);
                nlohmann::ordered_json level;
                level["index"] = 0;
                level["time"] = 0;
                level["tiles"] = TextureToTileData(NormalizeColor(block), floorCount);
                const int number = column + DIVIDE_X_COUNT * row;
                if (WriteWhole(folder / (std::to_string(number) + ".txt"), level.dump()))
                    ++written;
                else
                    engine::Log::Errorf("ImageToLevel: cannot write level {} of {}", number, packName);
            }
    }
    // Called even when the picture was too small or some files failed; only the returned number
    // tells.
    if (done) done();
    return written;
}

}  // namespace board

namespace board {

std::optional<Picture> ImageToLevel::KitSpriteToTexture2D(const std::string& sprite) {
    engine::World& world = engine::World::Current();
    auto frame = world.Service<engine::SpriteAtlases>().Find(sprite);
    if (!frame) return std::nullopt;
    const auto file = world.Service<engine::Content>().Resolve(frame->texture);
    if (!file) return std::nullopt;
    const std::optional<Picture> atlas = LoadPicture(*file);
    if (!atlas) return std::nullopt;
    const int left = static_cast<int>(frame->rect.x), width = static_cast<int>(frame->rect.width);
    const int height = static_cast<int>(frame->rect.height);
    // The atlas rectangle counts rows from the top; pictures here count them from the bottom.
    const int bottom = atlas->height - static_cast<int>(frame->rect.y) - height;
    // A rectangle reaching outside the atlas picture is refused, as At does no range check.
    if (left < 0 || bottom < 0 || left + width > atlas->width || bottom + height > atlas->height) return std::nullopt;
    Picture cut(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) cut.At(x, y) = atlas->At(left + x, bottom + y);
    return cut;
}

}  // namespace board
