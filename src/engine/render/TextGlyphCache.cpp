/*
 * Rasterises glyphs on demand and packs them into square RGBA pages that the renderer draws from.
 * Glyph first sweeps out the sizes unused for too long, then returns the stored image or has
 * Rasterise draw it, trim it to its ink and copy it to the spot that Place finds. Pages live in
 * one map shared by all sets, while each set keeps the packing of its own pages. A change to a
 * page raises its version, and Publish sends the pages whose version differs from the one last
 * recorded.
 */
#include "engine/render/TextGlyphCache.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextFont.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace engine {

namespace {

// Transparent pixels around each glyph, so that filtering never reads a neighbour.
constexpr int PADDING = 1;

// An outline of 2 pixels and the letter A (0x41) give 0x0000000200000041, so the plain and
// outlined forms of a glyph never share an entry.
uint64_t GlyphKey(int outlinePixels, char32_t codepoint) {
    return (static_cast<uint64_t>(outlinePixels) << 32) | static_cast<uint64_t>(codepoint);
}

}  // namespace

std::string GlyphCache::TextureName(int page) { return std::string(TEXTURE_PREFIX) + std::to_string(page); }

const GlyphPage* GlyphCache::Page(std::string_view textureName) const {
    if (!textureName.starts_with(TEXTURE_PREFIX)) return nullptr;
    textureName.remove_prefix(TEXTURE_PREFIX.size());
    int id = 0;
    const auto [end, error] = std::from_chars(textureName.data(), textureName.data() + textureName.size(), id);
    // The whole rest of the name must be a number: "#glyphs/7" finds page 7, while "#glyphs/7x"
    // and "#glyphs/" find nothing.
    if (error != std::errc() || end != textureName.data() + textureName.size()) return nullptr;
    auto found = pages.find(id);
    return found == pages.end() ? nullptr : &found->second;
}

void GlyphCache::Publish() {
    World* world = World::CurrentOrNull();
    Renderer* renderer = world ? world->FindService<Renderer>() : nullptr;
    // Sweep takes dropped pages out of the page map but leaves them in published; that difference
    // is how they are recognised here.
    for (auto at = published.begin(); at != published.end();) {
        if (pages.contains(at->first)) {
            ++at;
            continue;
        }
        if (renderer) renderer->SetPicture(TextureName(at->first), 0, 0, nullptr);
        at = published.erase(at);
    }
    for (const auto& [id, page] : pages) {
        // A new entry is sent whatever its version. A changed page goes out whole, so it pays to
        // call this once after a run of glyphs, not after each.
        auto [known, added] = published.try_emplace(id, 0);
        if (!added && known->second == page.version) continue;
        known->second = page.version;
        if (renderer) renderer->SetPicture(TextureName(id), page.width, page.height, page.pixels.data());
    }
}

const GlyphImage& GlyphCache::Glyph(FontFace& font, int pixels, int outlinePixels, char32_t codepoint, long frame) {
    // Sweeping comes before the lookup, as it may erase the very set asked for, which is then
    // built afresh. Doing it later would leave a reference to an erased set.
    Sweep(frame);
    Set& set = sets[SetKey(&font, pixels)];
    set.font = &font;
    set.pixels = pixels;
    set.lastUsed = frame;
    const uint64_t key = GlyphKey(outlinePixels, codepoint);
    if (auto found = set.glyphs.find(key); found != set.glyphs.end()) return found->second;
    // Blank results are stored too, so a space or a failed glyph is not rasterised again. The map
    // doesn't move its elements when it grows, so the returned reference lasts until the set is
    // dropped.
    return set.glyphs.emplace(key, Rasterise(set, outlinePixels, codepoint)).first->second;
}

void GlyphCache::Sweep(long frame) {
    if (frame == lastSweep) return;
    lastSweep = frame;
    for (auto at = sets.begin(); at != sets.end();) {
        Set& set = at->second;
        // A set last used in frame 100 is still kept in frame 280 and goes in frame 281.
        if (frame - set.lastUsed <= UNUSED_FRAMES) {
            ++at;
            continue;
        }
        for (const PagePacking& page : set.pages) pages.erase(page.id);
        // There is one set per font and pixel size, covering every outline width, so closing the
        // fonts of that size takes nothing from another set.
        set.font->Release(set.pixels);
        at = sets.erase(at);
    }
}

// A failure returns the image as it was made, with page 0, which callers see as blank and skip.
GlyphImage GlyphCache::Rasterise(Set& set, int outlinePixels, char32_t codepoint) {
    GlyphImage image;
    _TTF_Font* font = set.font->Sized(set.pixels, outlinePixels);
    if (!font) return image;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return image;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return image;
    if (surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) {
        SDL_FreeSurface(surface);
        return image;
    }
    // Blended glyphs are 32-bit pixels, white, with the coverage in the alpha channel.
    const uint32_t alphaMask = surface->format->Amask;
    const int alphaShift = surface->format->Ashift;

    // SDL_ttf draws the glyph in a line-high picture: the pen sits at x = max(0, -minX) and the baseline at
    // the ascent, both moved in by the outline.
    const int penX = std::max(0, -minX) + outlinePixels;
    _TTF_Font* plain = outlinePixels > 0 ? set.font->Sized(set.pixels, 0) : font;
    if (!plain) return image;
    const int baseline = TTF_FontAscent(plain) + outlinePixels;

    // Keep only the inked part.
    const auto* rows = static_cast<const uint8_t*>(surface->pixels);
    auto alphaAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(rows + y * surface->pitch);
        return static_cast<uint8_t>((row[x] & alphaMask) >> alphaShift);
    };
    // The bounds start inside out so that the first inked pixel sets all four; inkRight still at
    // -1 afterwards means there was no ink.
    int inkLeft = surface->w, inkRight = -1, inkTop = surface->h, inkBottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
            inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
        }
    }
    if (inkRight < 0) {
        SDL_FreeSurface(surface);
        return image;
    }
    // Ink in columns 4 to 13 is 10 wide and takes 12 with the padding on both sides.
    const int width = inkRight - inkLeft + 1 + 2 * PADDING;
    const int height = inkBottom - inkTop + 1 + 2 * PADDING;
    int pageId = 0, x = 0, y = 0;
    if (!Place(set, width, height, pageId, x, y)) {
        SDL_FreeSurface(surface);
        return image;
    }
    // Looked up only after Place, which may have added the page or replaced its pixels with a
    // larger buffer.
    GlyphPage& page = pages[pageId];
    for (int row = inkTop; row <= inkBottom; ++row) {
        // The padding is skipped rather than written: pages start filled with zeros, so it is
        // already transparent.
        uint8_t* to = page.pixels.data() + ((y + PADDING + row - inkTop) * page.width + x + PADDING) * 4;
        for (int column = 0; column <= inkRight - inkLeft; ++column) {
            to[column * 4 + 0] = 255, to[column * 4 + 1] = 255, to[column * 4 + 2] = 255;
            to[column * 4 + 3] = alphaAt(inkLeft + column, row);
        }
    }
    ++page.version;
    SDL_FreeSurface(surface);

    image.page = pageId;
    image.x = x, image.y = y, image.width = width, image.height = height;
    // The padding belongs to the image, so both offsets reach one pixel beyond the ink. With ink
    // from column 4 and the pen at 5, left is -2; with the baseline at row 32 and ink from row 10,
    // top is 23.
    image.left = inkLeft - PADDING - penX;
    image.top = baseline - (inkTop - PADDING);
    return image;
}

// Only the newest page is tried before a new one is started; gaps in earlier pages stay unused. A
// glyph larger than the largest page is refused and ends up blank.
bool GlyphCache::Place(Set& set, int width, int height, int& page, int& x, int& y) {
    if (width > LARGEST_PAGE_SIZE || height > LARGEST_PAGE_SIZE) return false;
    if (!set.pages.empty() && PlaceOnPage(set.pages.back(), width, height, x, y)) {
        page = set.pages.back().id;
        return true;
    }
    PagePacking packing;
    // Counting up before use makes the first id 1, which leaves 0 free to mean blank.
    packing.id = ++lastPage;
    GlyphPage& fresh = pages[packing.id];
    // Doubles from the first size until the glyph fits, so one 300 pixels wide starts a page of
    // 512.
    fresh.width = fresh.height = FIRST_PAGE_SIZE;
    while (fresh.width < width || fresh.height < height) fresh.width *= 2, fresh.height *= 2;
    fresh.pixels.assign(static_cast<size_t>(fresh.width) * fresh.height * 4, 0);
    set.pages.push_back(packing);
    page = packing.id;
    return PlaceOnPage(set.pages.back(), width, height, x, y);
}

// Packs in rows: the first shelf that is tall enough and has width left takes the glyph, otherwise
// a new shelf as tall as the glyph opens below the last. If neither fits, the page doubles and the
// search starts over, since wider pages also give the old shelves more room. The outputs are set
// only on success.
bool GlyphCache::PlaceOnPage(PagePacking& packing, int width, int height, int& x, int& y) {
    GlyphPage& page = pages[packing.id];
    for (;;) {
        for (Shelf& shelf : packing.shelves) {
            if (shelf.height >= height && shelf.cursor + width <= page.width) {
                x = shelf.cursor, y = shelf.y;
                shelf.cursor += width;
                return true;
            }
        }
        const int nextY = packing.shelves.empty() ? 0 : packing.shelves.back().y + packing.shelves.back().height;
        if (nextY + height <= page.height && width <= page.width) {
            packing.shelves.push_back({nextY, height, width});
            x = 0, y = nextY;
            return true;
        }
        // Testing the width is enough because pages are square.
        if (page.width >= LARGEST_PAGE_SIZE) return false;
        // Twice the size, the glyphs placed so far staying where they are (their places are in pixels).
        const int oldWidth = page.width, oldHeight = page.height;
        // Rows are copied one by one because each is twice as long in the new buffer; a single
        // block copy would shear the picture.
        std::vector<uint8_t> grown(static_cast<size_t>(oldWidth) * 2 * oldHeight * 2 * 4, 0);
        for (int row = 0; row < oldHeight; ++row)
            std::memcpy(grown.data() + static_cast<size_t>(row) * oldWidth * 2 * 4,
                        page.pixels.data() + static_cast<size_t>(row) * oldWidth * 4,
                        static_cast<size_t>(oldWidth) * 4);
        page.pixels = std::move(grown);
        page.width = oldWidth * 2, page.height = oldHeight * 2;
        // The larger picture counts as a change of its own, so Publish sends it with the new size.
        ++page.version;
    }
}

}  // namespace engine
