/*
 * Loads and saves pictures through SDL, turning the rows over on the way in and out, because SDL
 * stores the top row first and Picture the bottom one. Each function frees the surfaces it makes
 * before it returns.
 */
#include "board/import/Picture.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace board {

std::optional<Picture> LoadPicture(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is an ordinary answer and is not logged: the level loader probes numbered
    // layer pictures until one is absent.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        engine::Log::Errorf("Picture: cannot read {}: {}", file.string(), IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on every machine, so the
    // bytes can be read by index.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        engine::Log::Errorf("Picture: cannot convert {}: {}", file.string(), SDL_GetError());
        return std::nullopt;
    }
    Picture picture(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        const uint8_t* line = bytes + static_cast<size_t>(rgba->h - 1 - row) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            picture.At(x, row) = {line[4 * x], line[4 * x + 1], line[4 * x + 2], line[4 * x + 3]};
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

bool SavePicture(const Picture& picture, const std::filesystem::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_LockSurface(surface);
    auto* bytes = static_cast<uint8_t*>(surface->pixels);
    for (int row = 0; row < picture.height; ++row) {
        uint8_t* line = bytes + static_cast<size_t>(picture.height - 1 - row) * surface->pitch;
        for (int x = 0; x < picture.width; ++x)
            for (int c = 0; c < 4; ++c) line[4 * x + c] = picture.At(x, row)[c];
    }
    SDL_UnlockSurface(surface);
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) engine::Log::Errorf("Picture: cannot write {}: {}", file.string(), IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace board
