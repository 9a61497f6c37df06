/*
 * Opens fonts from content bytes with SDL_ttf and keeps everything it has opened or measured.
 * FontLibrary starts SDL_ttf and holds one FontFace per content path, or a null entry for a path
 * that failed. A FontFace owns the file's bytes and one large reference font, from which it
 * answers advances and kerning in ems, each measured once. For drawing, Sized opens further fonts
 * over the same bytes, one per pixel size and outline, until Release closes those of a size.
 */
#include "engine/render/TextFont.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>

namespace engine {

namespace {

// SDL does not copy the bytes, so they must outlive the font. The 1 hands the stream to SDL_ttf,
// which closes it with the font or when opening fails.
_TTF_Font* OpenFromMemory(const std::vector<uint8_t>& bytes, int pixels) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    return TTF_OpenFontRW(source, 1, pixels);
}

}  // namespace

// Takes over the reference font, which must have been opened over the buffer of fontBytes: moving
// the vector keeps that buffer in place, where a copy would not. An ascent of 192 pixels becomes
// 192/256 = 0.75 ems.
FontFace::FontFace(std::string contentPath, std::vector<uint8_t> fontBytes, _TTF_Font* reference)
    : path(std::move(contentPath)), bytes(std::move(fontBytes)), reference(reference) {
    const float em = REFERENCE_PIXELS;
    ascent = TTF_FontAscent(reference) / em;
    descent = TTF_FontDescent(reference) / em;
    lineSkip = TTF_FontLineSkip(reference) / em;
}

FontFace::~FontFace() {
    for (auto& [key, font] : sized) TTF_CloseFont(font);
    TTF_CloseFont(reference);
}

float FontFace::Advance(char32_t codepoint) {
    if (auto found = advances.find(codepoint); found != advances.end()) return found->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // A glyph that cannot be measured counts as having no width, and that answer is remembered
    // too.
    if (TTF_GlyphMetrics32(reference, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
    const float ems = static_cast<float>(advance) / REFERENCE_PIXELS;
    advances.emplace(codepoint, ems);
    return ems;
}

float FontFace::Kerning(char32_t left, char32_t right) {
    // The left glyph fills the upper 32 bits, so a pair and its reverse are separate entries.
    const uint64_t pair = (static_cast<uint64_t>(left) << 32) | right;
    if (auto found = kernings.find(pair); found != kernings.end()) return found->second;
    // The font's own spacing of the pair as SDL_ttf shapes it (which reads the positioning tables that
    // TTF_GetFontKerningSizeGlyphs32 does not), against the two glyphs measured apart.
    float ems = 0;
    const int together = MeasuredWidth(Utf8(left) + Utf8(right));
    // If the pair measures 250 pixels and its glyphs 130 each, the kerning is (250 - 260) / 256,
    // about -0.04 ems.
    const int apart = MeasuredWidth(Utf8(left)) + MeasuredWidth(Utf8(right));
    if (together > 0 && apart > 0) ems = static_cast<float>(together - apart) / REFERENCE_PIXELS;
    // Anything larger is not spacing but a ligature or a measuring fault.
    if (std::abs(ems) > MAX_KERNING) ems = 0;
    kernings.emplace(pair, ems);
    return ems;
}

int FontFace::MeasuredWidth(const std::string& text) {
    int width = 0, height = 0;
    // Zero stands for a failed measurement, which Kerning takes as no kerning.
    return TTF_SizeUTF8(reference, text.c_str(), &width, &height) == 0 ? width : 0;
}

std::string FontFace::Utf8(char32_t codepoint) {
    std::string bytes;
    if (codepoint < 0x80) {
        bytes += static_cast<char>(codepoint);
    } else if (codepoint < 0x800) {
        bytes += static_cast<char>(0xC0 | (codepoint >> 6));
        bytes += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else if (codepoint < 0x10000) {
        // For example U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        bytes += static_cast<char>(0xE0 | (codepoint >> 12));
        bytes += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (codepoint >> 18));
        bytes += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codepoint & 0x3F));
    }
    return bytes;
}

// The outline is a setting of the opened font, so each width gets a font of its own rather than
// switching a shared one. A failure is stored as null and so logged once, until Release forgets
// it. The face keeps ownership of the returned font.
_TTF_Font* FontFace::Sized(int pixels, int outlinePixels) {
    const auto key = std::make_pair(pixels, outlinePixels);
    if (auto found = sized.find(key); found != sized.end()) return found->second;
    _TTF_Font* font = OpenFromMemory(bytes, pixels);
    if (font && outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
    if (!font) Log::Errorf("Font {} could not be opened at {} pixels: {}", path, pixels, TTF_GetError());
    sized.emplace(key, font);
    return font;
}

void FontFace::Release(int pixels) {
    for (auto at = sized.begin(); at != sized.end();) {
        // The key's first half is the pixel size, so the plain font and all outlined ones of that
        // size go together.
        if (at->first.first == pixels) {
            if (at->second) TTF_CloseFont(at->second);
            at = sized.erase(at);
        } else {
            ++at;
        }
    }
}

FontLibrary::FontLibrary() {
    ready = TTF_Init() == 0;
    if (!ready) Log::Errorf("The font library could not start: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Faces close their fonts when destroyed, which has to happen while SDL_ttf is still running;
    // left to the member's own destruction, it would come after TTF_Quit.
    faces.clear();
    if (ready) TTF_Quit();
}

FontFace* FontLibrary::Find(const std::string& contentPath) {
    if (auto found = faces.find(contentPath); found != faces.end()) return found->second.get();
    std::unique_ptr<FontFace> face;
    if (ready) {
        // ReadBytes names the path when the file is missing.
        if (auto bytes = World::Current().Service<Content>().ReadBytes(contentPath)) {
            if (_TTF_Font* reference = OpenFromMemory(*bytes, FontFace::REFERENCE_PIXELS)) {
                face = std::make_unique<FontFace>(contentPath, std::move(*bytes), reference);
            } else {
                Log::Errorf("Font {} is not a font that can be read: {}", contentPath, TTF_GetError());
            }
        }
    }
    // Taken before the move empties face. A null face is stored as well, so a bad path is read and
    // reported only once.
    FontFace* raw = face.get();
    faces.emplace(contentPath, std::move(face));
    return raw;
}

}  // namespace engine
