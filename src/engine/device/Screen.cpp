/*
 * Fits the portrait screen into the window, raising the version only when a size really changes.
 */
#include "engine/device/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Screen::SetWindowSize(int windowWidthPixels, int windowHeightPixels) {
    const int newWindowWidth = std::max(1, windowWidthPixels);
    const int newWindowHeight = std::max(1, windowHeightPixels);
    // A 1920 by 1080 window gives 810 by 1080, with OffsetX() 555.
    const int widest = static_cast<int>(std::floor(newWindowHeight * WIDEST_ASPECT));
    const int newWidth = std::min(newWindowWidth, std::max(1, widest));
    if (newWidth == width && newWindowHeight == height && newWindowWidth == windowWidth) return;
    windowWidth = newWindowWidth;
    windowHeight = newWindowHeight;
    width = newWidth;
    height = newWindowHeight;
    ++version;
}

}  // namespace engine
