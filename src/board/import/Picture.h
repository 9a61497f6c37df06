// A decoded picture for the level tools: 8-bit RGBA, row 0 at the bottom as the level grid has it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace board {

struct Picture {
    int width = 0;
    int height = 0;
    // width * height pixels, bottom row first.
    std::vector<std::array<uint8_t, 4>> pixels;

    Picture() = default;
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, {0, 0, 0, 0}) {}
    std::array<uint8_t, 4>& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const std::array<uint8_t, 4>& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The decoded file, or none (logged when it exists but cannot be read).
std::optional<Picture> LoadPicture(const std::filesystem::path& file);
// Writes a PNG; false (logged) on failure. For tools and tests.
bool SavePicture(const Picture& picture, const std::filesystem::path& file);

}  // namespace board
