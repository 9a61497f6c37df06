// FpsDisplay: an on-screen frame-rate counter. Every `updateFrequency` seconds of game time it shows
// the frames drawn in that span divided by the real seconds it took, as "60 FPS".
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class TextRenderer;
}

class FpsDisplay : public Singleton<FpsDisplay> {
public:
    float updateFrequency = 1;
    engine::Handle<engine::TextRenderer> text;

    void Start() override;
    engine::Routine CoCount();

    // "{0:0.} FPS": rounded to a whole number.
    static std::string Format(double fps);
};
