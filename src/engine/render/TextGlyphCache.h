// Glyph atlases: the pictures that text draws from, rasterised in memory at the pixel size a text is shown
// at. Each font and pixel size has its own pages; a size that no text has drawn for a while is dropped.
//
// A page is a texture named TEXTURE_PREFIX and a number ("#glyphs/7"), which is not a content file: the
// cache hands its pixels to the renderer (Renderer::SetPicture) whenever glyphs were added, and an empty
// picture in its place when the page is dropped. Page names are never reused.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;

struct GlyphPage {
    int width = 0;
    int height = 0;
    // RGBA, 8 bits each, rows from the top, not premultiplied: white, with the coverage in alpha.
    std::vector<uint8_t> pixels;
    uint64_t version = 0;
};

// One rasterised glyph: where it lies in its page, and where its top left corner lies from the pen on the
// baseline, in pixels (x right, y up). Blank glyphs (a space) have no page.
struct GlyphImage {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;
    bool Blank() const { return page == 0; }
};

class GlyphCache {
public:
    static constexpr std::string_view TEXTURE_PREFIX = "#glyphs/";
    // A pixel size is dropped after this many frames without being drawn.
    static constexpr long UNUSED_FRAMES = 180;
    static constexpr int FIRST_PAGE_SIZE = 256;
    static constexpr int LARGEST_PAGE_SIZE = 2048;

    static std::string TextureName(int page);
    const GlyphPage* Page(std::string_view textureName) const;

    // The glyph at `pixels` per em (with an outline of `outlinePixels`, or 0), rasterised on first use. The
    // frame marks the size as used; sizes left unused are dropped at most once a frame.
    const GlyphImage& Glyph(FontFace& font, int pixels, int outlinePixels, char32_t codepoint, long frame);

    // Hands the pages changed since the last call, and those dropped, to the world's renderer.
    void Publish();

    // Sizes held now (font and pixels), for tests and diagnostics.
    size_t SizeCount() const { return sets.size(); }
    size_t PageCount() const { return pages.size(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int cursor = 0;
    };
    struct PagePacking {
        int id = 0;
        std::vector<Shelf> shelves;
    };
    struct Set {
        FontFace* font = nullptr;
        int pixels = 0;
        long lastUsed = 0;
        std::unordered_map<uint64_t, GlyphImage> glyphs;
        std::vector<PagePacking> pages;
    };
    using SetKey = std::tuple<const FontFace*, int>;

    void Sweep(long frame);
    GlyphImage Rasterise(Set& set, int outlinePixels, char32_t codepoint);
    bool Place(Set& set, int width, int height, int& page, int& x, int& y);
    bool PlaceOnPage(PagePacking& packing, int width, int height, int& x, int& y);

    std::map<SetKey, Set> sets;
    std::unordered_map<int, GlyphPage> pages;
    std::unordered_map<int, uint64_t> published;  // page and the version the renderer has
    int lastPage = 0;
    long lastSweep = -1;
};

}  // namespace engine
