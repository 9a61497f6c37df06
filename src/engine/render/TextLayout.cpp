/*
 * Turns text into pieces, then pieces into placed glyphs and sprites. ParseText decodes UTF-8 and
 * resolves tags, so the later steps see one piece per character or sprite. LayOutText has Measure
 * work out piece widths once in ems, which do not depend on the font size, and calls Break again
 * for each size it tries. Multiplying by the chosen size happens at the end, when lines are
 * aligned in the box. Pieces are referred to by index throughout, so the vector must stay
 * unchanged during a layout.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/TextFont.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
// Slack for comparing widths that were summed in a different order.
constexpr float FIT_SLACK = 1e-3f;
constexpr int BEST_FIT_STEPS = 14;

// Decodes one UTF-8 sequence at `at`, advancing it; a broken sequence reads as one replacement character.
char32_t DecodeUtf8(std::string_view text, size_t& at) {
    // The caller guarantees that at is inside the text. The cast matters where char is signed: a
    // byte of 0x80 or more would otherwise be negative and pass as ASCII.
    const auto first = static_cast<unsigned char>(text[at++]);
    if (first < 0x80) return first;
    int extra = 0;
    char32_t value = 0;
    // The lead byte's high bits give the number of continuation bytes and its low bits start the
    // value. E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
    if ((first & 0xE0) == 0xC0)
        extra = 1, value = first & 0x1F;
    else if ((first & 0xF0) == 0xE0)
        extra = 2, value = first & 0x0F;
    else if ((first & 0xF8) == 0xF0)
        extra = 3, value = first & 0x07;
    else
        return REPLACEMENT;
    // A sequence cut off by the end of the text uses up what is left, so the tail gives one
    // replacement, not one per byte.
    if (at + extra > text.size()) {
        at = text.size();
        return REPLACEMENT;
    }
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at]);
        // The offending byte is not consumed, so decoding picks up again at it: C3 41 gives a
        // replacement character and then "A".
        if ((next & 0xC0) != 0x80) return REPLACEMENT;
        value = (value << 6) | (next & 0x3F);
        ++at;
    }
    return value;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255 and is overwritten only by an eight-digit colour: "ff8000" gives 255,
    // 128, 0, 255.
    int channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        auto high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (!high || !low) return std::nullopt;
        channels[i / 2] = *high * 16 + *low;
    }
    return Rgba8(channels[0], channels[1], channels[2], channels[3]);
}

// The length test keeps a lone quote from counting as both the opening and the closing one.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

struct Tag {
    enum Kind { OpenColor, CloseColor, Sprite } kind;
    Color color{1};
    std::string sprite;
};

// The tag between '<' and '>' (both excluded), or none when it is not one of ours.
std::optional<Tag> ParseTag(std::string_view inside) {
    if (inside == "/color") return Tag{Tag::CloseColor};
    if (inside.starts_with("color=")) {
        std::string_view value = Unquote(inside.substr(6));
        // Refusing a value here makes ParseText show the whole tag as plain text.
        if (!value.starts_with("#")) return std::nullopt;
        auto color = ParseHexColor(value.substr(1));
        if (!color) return std::nullopt;
        return Tag{Tag::OpenColor, *color};
    }
    if (inside.starts_with("sprite ")) {
        // Attributes key=value or key="value", separated by spaces; only the name matters.
        std::string_view rest = inside.substr(7);
        std::string name;
        for (;;) {
            const size_t start = rest.find_first_not_of(' ');
            if (start == std::string_view::npos) break;
            rest.remove_prefix(start);
            const size_t equals = rest.find('=');
            if (equals == 0 || equals == std::string_view::npos) return std::nullopt;
            const std::string_view key = rest.substr(0, equals);
            rest.remove_prefix(equals + 1);
            std::string_view value;
            if (rest.starts_with("\"")) {
                const size_t quote = rest.find('"', 1);
                if (quote == std::string_view::npos) return std::nullopt;
                value = rest.substr(1, quote - 1);
                rest.remove_prefix(quote + 1);
            } else {
                // find returns npos for the last attribute, and min turns that into the rest of
                // the string.
                const size_t space = std::min(rest.find(' '), rest.size());
                value = rest.substr(0, space);
                rest.remove_prefix(space);
            }
            // A space inside the key means a stray word came before the attribute: "foo name=x"
            // yields the key "foo name", and the tag is rejected.
            if (key.find(' ') != std::string_view::npos) return std::nullopt;
            // Other attributes are parsed and dropped; if name is repeated, the last one counts.
            if (key == "name") name = std::string(value);
        }
        if (name.empty()) return std::nullopt;
        Tag tag{Tag::Sprite};
        tag.sprite = std::move(name);
        return tag;
    }
    return std::nullopt;
}

struct Line {
    std::vector<std::pair<size_t, float>> items;  // piece, x in ems from the line's start
    float width = 0;                              // ems, without trailing spaces
    // Set once a word is placed. Break wraps only after that, so a word wider than the box still
    // gets a line and overflows it.
    bool hasWord = false;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

// Holds the width of each piece in ems and breaks them into lines. It keeps references to the font
// and the pieces, so both must outlive it.
class Measure {
public:
    Measure(FontFace& font, const std::vector<TextPiece>& pieces, const SpriteAspect& spriteAspect)
        : font(font), pieces(pieces) {
        widths.resize(pieces.size(), 0);
        // Descent is negative below the baseline, so subtracting it gives the full line height:
        // 0.8 and -0.2 make 1 em, and a sprite of aspect 1.5 is then 1.5 ems wide.
        const float spriteHeight = font.Ascent() - font.Descent();
        for (size_t i = 0; i < pieces.size(); ++i) {
            const TextPiece& piece = pieces[i];
            if (piece.codepoint == 0) {
                auto aspect = spriteAspect ? spriteAspect(piece.sprite) : std::nullopt;
                widths[i] = aspect ? *aspect * spriteHeight : -1;  // a missing sprite takes no room
            } else if (piece.codepoint != '\n') {
                widths[i] = font.Advance(piece.codepoint);
                // Kerning moves the next glyph of the same word.
                const bool glyphFollows = i + 1 < pieces.size() && pieces[i + 1].codepoint > 0 &&
                                          pieces[i + 1].codepoint != '\n' && !IsSpace(pieces[i + 1].codepoint);
                // The pair's kerning is stored in the first glyph's width. This holds for any
                // wrapping width, because words are never split between lines.
                if (glyphFollows && !IsSpace(piece.codepoint))
                    widths[i] += font.Kerning(piece.codepoint, pieces[i + 1].codepoint);
            }
        }
    }

    // Lines in ems for a wrapping width in ems (infinite for none).
    std::vector<Line> Break(float maxWidth) const {
        // Starting with one line means empty input still yields a line, and a newline at the end
        // yields an empty last one.
        std::vector<Line> lines(1);
        size_t at = 0;
        while (at < pieces.size()) {
            if (pieces[at].codepoint == '\n') {
                lines.emplace_back();
                ++at;
                continue;
            }
            // Spaces, then a word.
            float gap = 0;
            const size_t spacesStart = at;
            while (at < pieces.size() && IsSpace(pieces[at].codepoint)) gap += widths[at++];
            // A word runs to the next space or newline, so a sprite touching letters wraps
            // together with them.
            const size_t wordStart = at;
            float word = 0;
            while (at < pieces.size() && pieces[at].codepoint != '\n' && !IsSpace(pieces[at].codepoint))
                word += std::max(0.f, widths[at++]);
            Line* line = &lines.back();
            const float lineEnd = LineEnd(*line);
            if (wordStart > spacesStart && wordStart == at) {
                // Trailing spaces: they keep the pen moving but never make the line wider or break it.
                AddRange(*line, spacesStart, wordStart, lineEnd);
                continue;
            }
            // With a limit of 10, a line ending at 7, a gap of 0.25 and a word of 3 come to 10.25,
            // so the word starts a new line at 0 and the gap is dropped.
            if (line->hasWord && lineEnd + gap + word > maxWidth + FIT_SLACK) {
                lines.emplace_back();
                line = &lines.back();
                AddRange(*line, wordStart, at, 0);
            } else {
                AddRange(*line, spacesStart, at, lineEnd);
            }
            line->hasWord = true;
        }
        // The width is the furthest right edge of a piece that is not a space. Leading spaces
        // still count, since they push the first word to the right.
        for (Line& line : lines) {
            float width = 0;
            for (auto [piece, x] : line.items)
                if (!IsSpace(pieces[piece].codepoint)) width = std::max(width, x + std::max(0.f, widths[piece]));
            line.width = width;
        }
        return lines;
    }

    float Width(size_t piece) const { return widths[piece]; }

private:
    // The pen position after the last item, trailing spaces included, which is where the next
    // range begins.
    float LineEnd(const Line& line) const {
        if (line.items.empty()) return 0;
        const auto [piece, x] = line.items.back();
        return x + std::max(0.f, widths[piece]);
    }
    void AddRange(Line& line, size_t from, size_t to, float x) const {
        for (size_t i = from; i < to; ++i) {
            // Pieces marked -1 are left out here, so no line ever refers to a missing sprite.
            if (widths[i] < 0) continue;
            line.items.emplace_back(i, x);
            x += widths[i];
        }
    }

    FontFace& font;
    const std::vector<TextPiece>& pieces;
    std::vector<float> widths;
};

}  // namespace

std::vector<TextPiece> ParseText(std::string_view text, bool rich) {
    std::vector<TextPiece> pieces;
    // Colours of the tags still open, innermost last. With none open, a piece's colour stays
    // unset.
    std::vector<Color> colors;
    auto add = [&](char32_t codepoint) {
        TextPiece piece;
        piece.codepoint = codepoint;
        if (!colors.empty()) piece.color = colors.back();
        pieces.push_back(std::move(piece));
    };
    size_t at = 0;
    while (at < text.size()) {
        if (rich && text[at] == '<') {
            const size_t close = text.find('>', at + 1);
            const size_t reopen = text.find('<', at + 1);
            // A '<' that meets another '<' before any '>' is plain text, so in "a < b
            // <color=#ff0000>" the second one still opens a tag. With no further '<', reopen is
            // npos and compares greater than any position.
            if (close != std::string_view::npos && close < reopen) {
                if (auto tag = ParseTag(text.substr(at + 1, close - at - 1))) {
                    if (tag->kind == Tag::OpenColor) {
                        colors.push_back(tag->color);
                        at = close + 1;
                        continue;
                    }
                    // A closing tag with no colour open falls through and is shown as text.
                    if (tag->kind == Tag::CloseColor && !colors.empty()) {
                        colors.pop_back();
                        at = close + 1;
                        continue;
                    }
                    if (tag->kind == Tag::Sprite) {
                        TextPiece piece;
                        piece.sprite = std::move(tag->sprite);
                        pieces.push_back(std::move(piece));
                        at = close + 1;
                        continue;
                    }
                }
            }
        }
        // Also reached by a '<' that began no valid tag: just that character is taken, and
        // scanning goes on right behind it.
        add(DecodeUtf8(text, at));
    }
    return pieces;
}

TextLayout LayOutText(FontFace& font, const std::vector<TextPiece>& pieces, const TextStyle& style,
                      const SpriteAspect& spriteAspect) {
    const Measure measure(font, pieces, spriteAspect);
    const float lineAdvance = font.LineSkip() * style.lineSpacing;
    const float lineHeight = font.Ascent() - font.Descent();
    const bool wraps = style.wrap && style.box.x > 0;

    struct Fit {
        std::vector<Line> lines;
        glm::vec2 block{0};  // ems
    };
    auto layOut = [&](float size) {
        Fit fit;
        const float maxWidth = wraps ? style.box.x / size : std::numeric_limits<float>::infinity();
        fit.lines = measure.Break(maxWidth);
        for (const Line& line : fit.lines) fit.block.x = std::max(fit.block.x, line.width);
        // Line advance counts between baselines, so three lines with an advance of 1.2 and a
        // height of 1 take 3.4 ems. Without pieces the height stays 0, although Break returned a
        // line.
        if (!pieces.empty()) fit.block.y = (fit.lines.size() - 1) * lineAdvance + lineHeight;
        return fit;
    };
    // A box side of 0 is open and limits nothing.
    auto fits = [&](const Fit& fit, float size) {
        if (style.box.x > 0 && fit.block.x * size > style.box.x * (1 + FIT_SLACK)) return false;
        if (style.box.y > 0 && fit.block.y * size > style.box.y * (1 + FIT_SLACK)) return false;
        return true;
    };

    float size = std::max(style.fontSize, 0.f);
    Fit fit = layOut(size);
    if (style.bestFit && size > 0 && !fits(fit, size)) {
        // The largest size that fits, to a fraction of a percent; the minimum when none does.
        float low = std::min(style.bestFitMin, size), high = size;
        Fit lowFit = layOut(low);
        if (fits(lowFit, low)) {
            // Bisection in which low always fits and high does not, so stopping at any step leaves
            // a usable size. Lines are broken again at each size, since a smaller font gets more
            // ems into the box. From 10 to 40, 14 halvings narrow the range to about 0.002.
            for (int step = 0; step < BEST_FIT_STEPS; ++step) {
                const float middle = (low + high) / 2;
                Fit middleFit = layOut(middle);
                if (fits(middleFit, middle))
                    low = middle, lowFit = std::move(middleFit);
                else
                    high = middle;
            }
        }
        size = low;
        fit = std::move(lowFit);
    }

    TextLayout layout;
    layout.fontSize = size;
    layout.blockSize = fit.block * size;
    const float width = style.box.x > 0 ? style.box.x : layout.blockSize.x;
    const float height = style.box.y > 0 ? style.box.y : layout.blockSize.y;
    layout.rect = Rect{-style.pivot.x * width, -style.pivot.y * height, width, height};
    if (pieces.empty()) return layout;

    // Local y grows upwards, so lines are placed from the top down. In a box 100 high, a block of
    // 60 aligned to the middle starts 20 below the top.
    float blockTop = layout.rect.YMax();
    if (style.vAlign == VAlign::Middle)
        blockTop -= (height - layout.blockSize.y) / 2;
    else if (style.vAlign == VAlign::Bottom)
        blockTop = layout.rect.y + layout.blockSize.y;
    for (size_t index = 0; index < fit.lines.size(); ++index) {
        const Line& line = fit.lines[index];
        const float lineWidth = line.width * size;
        layout.lineWidths.push_back(lineWidth);
        float left = layout.rect.x;
        if (style.hAlign == HAlign::Center)
            left += (width - lineWidth) / 2;
        else if (style.hAlign == HAlign::Right)
            left += width - lineWidth;
        // The first baseline lies one ascent below the block's top and each further one a line
        // advance lower.
        const float baseline = blockTop - (font.Ascent() + index * lineAdvance) * size;
        for (auto [piece, x] : line.items) {
            const TextPiece& source = pieces[piece];
            const glm::vec2 pen{left + x * size, baseline};
            if (source.codepoint == 0) {
                // The rect starts at the descent below the baseline and is a full line high, so
                // the sprite covers the same span as the tallest and lowest glyphs.
                layout.sprites.push_back({source.sprite, Rect{pen.x, baseline + font.Descent() * size,
                                                              measure.Width(piece) * size, lineHeight * size}});
            } else if (!IsSpace(source.codepoint)) {
                // Spaces have moved the pen by now and produce no glyph of their own.
                layout.glyphs.push_back({source.codepoint, pen, source.color});
            }
        }
    }
    return layout;
}

}  // namespace engine
