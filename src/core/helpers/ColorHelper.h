// ColorHelper: colours from hexadecimal text, "#FF8000", "0xFF8000", "00FF0080" (with alpha).
#pragma once

#include "engine/core/ColorHolder.h"

#include <string_view>

class ColorHelper {
public:
    // "0x" and "#" are dropped; red, green and blue are the first three digit pairs, alpha the fourth
    // when exactly four remain, else opaque. Fewer than six digits, or other characters, throw
    // std::invalid_argument.
    static engine::Color HexToColor(std::string_view text);
};
