// Keeps a canvas whole on any window: on shapes at least as tall as the design (9:16 and taller) the
// canvas matches the width, on wider ones its height, so that the 1080 x 1920 layout always fits and
// stays centred. The canvas keeps within the portrait screen when its camera fills a wider window. It fits
// again whenever the screen changes.
#pragma once

#include "engine/core/Component.h"

class CanvasFit : public engine::Component {
public:
    static constexpr float DESIGN_ASPECT = 1080.f / 1920.f;

    void OnEnable() override { Fit(); }
    void Update() override;
    void Fit();

private:
    int fittedVersion = -1;
};
