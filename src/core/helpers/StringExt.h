// Korvane::StringExt: Base64 of text in an encoding, the Base64 shape test, "a&1&b&2" query texts, and
// wildcard matching (* any run, ? one character, ignoring case).
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Korvane {

enum class TextEncoding { UTF8, ASCII, Unicode };  // Unicode: UTF-16, little end first

class StringExt {
public:
    static std::string Base64Encode(std::string_view text, TextEncoding encoding = TextEncoding::UTF8);
    // Throws std::invalid_argument for text that is not Base64.
    static std::string Base64Decode(std::string_view text, TextEncoding encoding = TextEncoding::UTF8);
    static bool IsBase64String(std::string_view text);
    // The parts between "&", taken pairwise as key and value (a later key wins); an odd count of parts
    // throws std::invalid_argument.
    static std::map<std::string, std::string> parseQueryString(std::string_view text);
    static bool Like(std::string_view text, std::string_view pattern);

    static std::string Base64(std::string_view bytes);
    static std::string FromBase64(std::string_view text);
};

}  // namespace Korvane
