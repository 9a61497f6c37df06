/*
 * Converts text to Base64 and back, splits query texts and matches wildcards. Base64Encode first
 * turns the UTF-8 input into the bytes of the chosen encoding, then packs them; Base64Decode
 * unpacks and converts in the reverse order. Base64 and FromBase64 do the packing on raw bytes and
 * know nothing of encodings. The functions share no state beyond constants.
 */
#include "core/helpers/StringExt.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Korvane {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PAD = '=';
constexpr size_t MAX_PADDING = 3;

// The reverse of ALPHABET, so the ranges must follow its order: 'a' is 26, '0' is 52. Any other
// character, the pad included, gives -1.
int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Narrows the view without copying. Whitespace inside the text stays, and FromBase64 throws on it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// UTF-8 to UTF-16 little-endian bytes, and back; ASCII keeps seven bits and turns the rest into "?".
std::string Encode(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::UTF8) return std::string(text);
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow; the input is expected to be
        // well-formed UTF-8.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte, and each continuation byte adds six
        // more. For E2 82 AC the point grows from 2 to 0x82 to 0x20AC.
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3F);
        points.push_back(point);
        i += static_cast<size_t>(extra) + 1;
    }
    std::string bytes;
    for (char32_t point : points) {
        if (encoding == TextEncoding::ASCII) {
            // One "?" stands for a whole code point, not for each of its UTF-8 bytes.
            bytes += point < 0x80 ? static_cast<char>(point) : '?';
            continue;
        }
        auto unit = [&bytes](uint32_t u) {
            bytes += static_cast<char>(u & 0xFF);
            bytes += static_cast<char>((u >> 8) & 0xFF);
        };
        // Points beyond 16 bits become a surrogate pair, the high half first: 0x1F600 less 0x10000
        // is 0xF600, which gives 0xD83D and 0xDE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            unit(0xD800 + (point >> 10));
            unit(0xDC00 + (point & 0x3FF));
        } else {
            unit(point);
        }
    }
    return bytes;
}

// Picks the shortest form: one byte holds 7 bits, two hold 11, three hold 16. The lead byte
// carries the length mark, each later byte six bits under 0x80.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

std::string Decode(const std::string& bytes, TextEncoding encoding) {
    // Only UTF-16 needs converting; for the other encodings the bytes are returned unchanged.
    if (encoding != TextEncoding::Unicode) return bytes;
    std::string text;
    // Takes two bytes at a time; an odd byte at the end is ignored.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t unit = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low =
                static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            // Together with the loop's own step this moves past all four bytes of the pair.
            i += 2;
        }
        AppendUtf8(text, unit);
    }
    return text;
}

// The cast matters because std::tolower is undefined for negative values other than EOF, and char
// may be signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::string StringExt::Base64(std::string_view bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes fill 24 bits, read out as four groups of six. Bytes past the end count as
        // zero bits and their places are padded: "Ma" makes 0x4D6100, the groups 19, 22 and 4, and
        // so "TWE=".
        uint32_t block = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) block |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) block |= static_cast<unsigned char>(bytes[i + 2]);
        out += ALPHABET[(block >> 18) & 63];
        out += ALPHABET[(block >> 12) & 63];
        out += i + 1 < bytes.size() ? ALPHABET[(block >> 6) & 63] : PAD;
        out += i + 2 < bytes.size() ? ALPHABET[block & 63] : PAD;
    }
    return out;
}

std::string StringExt::FromBase64(std::string_view text) {
    text = Trimmed(text);
    if (text.size() % 4 != 0) throw std::invalid_argument("Base64 text of a length that is no multiple of 4");
    std::string out;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t block = 0;
        int pads = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const bool last = i + 4 == text.size();
            // A pad is accepted only as the third or fourth character of the last group; elsewhere
            // it falls through to ValueOf and throws.
            if (c == PAD && last && k >= 2) {
                ++pads;
                // The shift still happens for a pad, so the first byte always ends up in bits 16
                // to 23.
                block <<= 6;
                continue;
            }
            const int value = ValueOf(c);
            // The second test refuses data after a pad, as in "TW=E".
            if (value < 0 || pads > 0) throw std::invalid_argument("not Base64 text");
            block = (block << 6) | static_cast<uint32_t>(value);
        }
        out += static_cast<char>((block >> 16) & 0xFF);
        if (pads < 2) out += static_cast<char>((block >> 8) & 0xFF);
        if (pads < 1) out += static_cast<char>(block & 0xFF);
    }
    return out;
}

std::string StringExt::Base64Encode(std::string_view text, TextEncoding encoding) {
    return Base64(Encode(text, encoding));
}

std::string StringExt::Base64Decode(std::string_view text, TextEncoding encoding) {
    return Decode(FromBase64(text), encoding);
}

// Looks at the shape without decoding: alphabet characters, then nothing but pads up to the end.
// Empty or blank text passes.
bool StringExt::IsBase64String(std::string_view text) {
    text = Trimmed(text);
    if (text.size() % 4 != 0) return false;
    size_t body = 0;
    while (body < text.size() && ValueOf(text[body]) >= 0) ++body;
    const size_t pads = text.size() - body;
    if (pads > MAX_PADDING) return false;
    for (size_t i = body; i < text.size(); ++i)
        if (text[i] != PAD) return false;
    return true;
}

std::map<std::string, std::string> StringExt::parseQueryString(std::string_view text) {
    std::vector<std::string> parts;
    size_t from = 0;
    // Splits at every "&" and keeps empty parts, so "a&" is the key "a" with an empty value. Empty
    // text is one empty part, an odd count, and throws below.
    for (;;) {
        const size_t at = text.find('&', from);
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    if (parts.size() % 2 != 0) throw std::invalid_argument("query text with a key and no value");
    std::map<std::string, std::string> table;
    for (size_t i = 0; i < parts.size(); i += 2) table[parts[i]] = parts[i + 1];
    return table;
}

bool StringExt::Like(std::string_view text, std::string_view pattern) {
    // Greedy matching with one point to come back to: the last "*".
    size_t t = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(text[t]))) {
            ++t, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for nothing; `resume` remembers where in the text its run
            // ends.
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching restarts just
            // after it. With "abcbd" and "a*bd", the first "b" fails at "c", the star grows to
            // "bc", and "bd" then matches. `resume` only moves forward, so the loop ends.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The text is used up, so what is left of the pattern may only be stars, skipped just above.
    return p == pattern.size();
}

}  // namespace Korvane
