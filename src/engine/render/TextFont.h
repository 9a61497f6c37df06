// TrueType fonts from content. Layout reads size-independent metrics (in ems, from one large reference
// size), so that a text breaks its lines the same at every window size; drawing asks for the font at the
// pixel size it is shown at, with or without an outline.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace engine {

class FontFace {
public:
    // The size metrics are read at; large, so that whole-pixel rounding costs little.
    static constexpr int REFERENCE_PIXELS = 256;
    static constexpr float MAX_KERNING = 0.5f;  // ems

    FontFace(std::string contentPath, std::vector<uint8_t> bytes, _TTF_Font* reference);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    const std::string& Path() const { return path; }

    // In ems: height above the baseline, depth below it (negative), baseline to baseline.
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }
    float LineSkip() const { return lineSkip; }
    float Advance(char32_t codepoint);
    float Kerning(char32_t left, char32_t right);

    // The font at `pixels` per em, with an outline of `outlinePixels` (0 for the plain glyphs).
    _TTF_Font* Sized(int pixels, int outlinePixels);
    // Closes what was opened at that pixel size.
    void Release(int pixels);

private:
    int MeasuredWidth(const std::string& text);
    static std::string Utf8(char32_t codepoint);

    std::string path;
    std::vector<uint8_t> bytes;  // SDL_ttf reads the file from here for as long as a font is open
    _TTF_Font* reference;
    std::map<std::pair<int, int>, _TTF_Font*> sized;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, float> kernings;
    float ascent = 0;
    float descent = 0;
    float lineSkip = 0;
};

// The world's fonts by content path, opened once. Works without a display.
class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // None for a missing or broken font, reported once with its path.
    FontFace* Find(const std::string& contentPath);

private:
    std::unordered_map<std::string, std::unique_ptr<FontFace>> faces;
    bool ready = false;
};

}  // namespace engine
