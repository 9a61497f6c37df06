#include "ui/layout/CanvasFit.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

void CanvasFit::Update() {
    if (GetWorld().Service<engine::Screen>().Version() != fittedVersion) Fit();
}

void CanvasFit::Fit() {
    auto* canvas = GetObject().Get<engine::Canvas>();
    if (!canvas) return;
    fittedVersion = GetWorld().Service<engine::Screen>().Version();
    const engine::Camera* camera = canvas->GetCamera();
    const glm::vec2 pixels = camera ? camera->PixelSize() : glm::vec2(0);
    if (pixels.x <= 0 || pixels.y <= 0) return;
    canvas->SetMatch(pixels.x / pixels.y > DESIGN_ASPECT ? engine::Canvas::MATCH_HEIGHT : engine::Canvas::MATCH_WIDTH);
}
