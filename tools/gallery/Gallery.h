// The gallery's registry: each picture is a name and a function that builds its scene in a fresh world
// (cameras included). The gallery steps that world on a stepped clock for the picture's settling time,
// then captures the window as DIR/<name>.png. A picture of a state of a screen is named "<name>-<state>".
//
// Register from any source file of the gallery:
//   static const gallery::Register clearPopup("ClearPopup", BuildClearPopup);
#pragma once

#include "engine/core/World.h"

#include <functional>
#include <string>
#include <vector>

namespace gallery {

using Build = std::function<void(engine::World&)>;

struct Picture {
    std::string name;
    Build build;
    double settleSeconds;
};

// Every registered picture, in name order once the gallery starts.
std::vector<Picture>& Pictures();

struct Register {
    static constexpr double DEFAULT_SETTLE_SECONDS = 1.0;
    Register(std::string name, Build build, double settleSeconds = DEFAULT_SETTLE_SECONDS);
};

}  // namespace gallery
