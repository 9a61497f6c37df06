// A layer of its own above every screen, for what must show whatever is open (toasts, busy indicators):
// a root object with a camera at `depth` that sees only this layer, and a canvas fitted to any window.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace overlay {

// Depths above every screen and popup: toasts, then the busy indicator, then the curtain.
inline constexpr float TOAST_DEPTH = 900;
inline constexpr float INDICATOR_DEPTH = 950;
inline constexpr float CURTAIN_DEPTH = 1000;

// The layer's canvas object, made once per name; it lives across scene loads.
engine::Object& Layer(const std::string& name, float depth);

}  // namespace overlay
