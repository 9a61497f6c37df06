// The screen the game sees: always portrait, in pixels. A window wider than the widest portrait shape
// shows this screen centred, with the window's full size available to backgrounds that fill it.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Screen {
public:
    // The widest shape the game lays out for (width / height); wider windows get side bands.
    static constexpr float WIDEST_ASPECT = 3.0f / 4.0f;
    static constexpr int DESIGN_WIDTH = 1080;
    static constexpr int DESIGN_HEIGHT = 1920;

    int Width() const { return width; }
    int Height() const { return height; }
    float Aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.f; }
    float Dpi() const { return dpi; }
    // The window in the same pixels, and where the screen's left edge lies in it.
    int WindowWidth() const { return windowWidth; }
    int WindowHeight() const { return windowHeight; }
    int OffsetX() const { return (windowWidth - width) / 2; }

    // Fits the portrait screen into a window of that size.
    void SetWindowSize(int windowWidthPixels, int windowHeightPixels);
    void SetDpi(float value) { dpi = value; }
    // Bumped on every change of size, so that layouts know to fit again.
    int Version() const { return version; }

private:
    int width = DESIGN_WIDTH;
    int height = DESIGN_HEIGHT;
    int windowWidth = DESIGN_WIDTH;
    int windowHeight = DESIGN_HEIGHT;
    float dpi = 160;
    int version = 0;
};

}  // namespace engine
