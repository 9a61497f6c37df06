// A development tool that turns a picture into level files: the picture is cut into 6 x 5 blocks, and each
// block becomes one level in the daily form, every tile dealt at random. A dark colour marks the tiles; each
// found cell starts a 2 x 2 tile, and every layer repeats the same tiles.
// Files: <data folder>/Data/text/split/<pack>/<block>.txt, blocks numbered left to right, then top to bottom.
#pragma once

#include "board/import/Picture.h"
#include "board/tiles/Point.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace board {

class ImageToLevel {
public:
    static constexpr int DIVIDE_X_COUNT = 6;
    static constexpr int DIVIDE_Y_COUNT = 5;
    // Each block is scaled to this many pixels a side before it is read.
    static constexpr int BLOCK_PIXELS = 20;

    // Writes the 30 level files, then calls `done`; the number of files written.
    static int Generate(const Picture& wholeImage, const std::string& packName, int floorCount,
                        const std::filesystem::path& dataFolder, const std::function<void()>& done = {});
    // Every colour channel snapped to 0 or 255 (halves to even), alpha opaque.
    static Picture NormalizeColor(const Picture& picture);
    static std::vector<std::string> TextureToTileData(const Picture& picture, int floorCount);
    static bool IsContainLocation(const std::vector<Point>& positions, int w, int h);
    // A new picture holding a sprite's rectangle of its atlas ("Tiles0/tile_12"); none when the sprite or
    // its atlas picture cannot be found.
    static std::optional<Picture> KitSpriteToTexture2D(const std::string& sprite);
    static std::optional<Picture> ImageToTexture2D(const std::filesystem::path& imgPath) {
        return LoadPicture(imgPath);
    }
    // The block at (left, bottom) of the given size, scaled to `side` pixels by nearest neighbour.
    static Picture Block(const Picture& picture, int left, int bottom, int width, int height, int side);
};

}  // namespace board
