/*
 * Matches the canvas to its height when the camera's view is wider than DESIGN_ASPECT and to its
 * width otherwise, again after each change of the screen's version.
 */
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
    // Stored only once a canvas is found, so Update keeps trying until then; the later returns
    // wait for the next screen change.
    fittedVersion = GetWorld().Service<engine::Screen>().Version();
    const engine::Camera* camera = canvas->GetCamera();
    if (!camera) return;
    const auto& screen = GetWorld().Service<engine::Screen>();
    glm::vec2 pixels = camera->PixelSize();
    if (camera->FillsWindow()) pixels = glm::min(pixels, glm::vec2(screen.Width(), screen.Height()));
    if (pixels.x <= 0 || pixels.y <= 0) return;
    if (!canvas->WithinScreen()) canvas->SetWithinScreen(true);
    canvas->SetMatch(pixels.x / pixels.y > DESIGN_ASPECT ? engine::Canvas::MATCH_HEIGHT : engine::Canvas::MATCH_WIDTH);
}
