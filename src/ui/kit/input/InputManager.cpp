/*
 * Turns raw pointer and back-key state into shared events once per frame, and recognises figures
 * drawn over a three-by-three grid. The pattern manager listens to the pointer events, collects
 * the digits of the cells passed and, on release, runs the action registered for that string.
 */
#include "ui/kit/input/InputManager.h"

#include "engine/input/Input.h"

#include <cmath>

namespace {

glm::vec3 Flat(glm::vec2 pixel) { return {pixel.x, pixel.y, 0}; }

}  // namespace

InputEvents& InputManager::Events() { return engine::World::Current().Service<InputEvents>(); }

void InputManager::Update() {
    // While time stands still, neither pointer nor back-key events are sent.
    if (GetWorld().GetTime().TimeScale() <= 0) return;
    PressStep();
    KeyStep();
}

// Restarts the waiting interval, so a back key released within it is ignored.
void InputManager::ResetAndroidEscapeKeyState() { timeEscape = GetWorld().GetTime().RealTimeSinceStart(); }

// Down, up and hold are tested in this order, so a tap within one frame gives both its events and
// no press after the release.
void InputManager::PressStep() {
    auto& input = GetWorld().Service<engine::Input>();
    // A finger that lifted this frame still counts for its release.
    if (!input.PointerPresent() && !input.PointerWentUp()) return;
    auto& events = Events();
    const glm::vec3 at = Flat(input.PointerPosition());
    if (input.PointerWentDown() && !buttonDown) {
        buttonDown = true;
        mousePosition = at;
        events.onMouseDown(at);
    }
    if (input.PointerWentUp() && buttonDown) {
        buttonDown = false;
        mousePosition = at;
        events.onMouseUp(at);
    }
    if (input.PointerHeld() && buttonDown) {
        // Listeners of the press get the previous position, and a drag follows when the pointer
        // has moved.
        const glm::vec3 before = mousePosition;
        events.onMousePress(before);
        mousePosition = at;
        if (before != at) events.onMouseDrag(at);
    }
}

// The desktop has a back key (Escape), as the phones do.
void InputManager::KeyStep() {
    auto& input = GetWorld().Service<engine::Input>();
    const double now = GetWorld().GetTime().RealTimeSinceStart();
    if (!input.BackReleased() || now - timeEscape <= timeEscapeInterval) return;
    timeEscape = now;
    Events().onEscape();
}

InputPatternManager::Figures& InputPatternManager::Registered() { return engine::World::Current().Service<Figures>(); }

void InputPatternManager::RegisterPattern(const std::string& figure, Action action) {
    // The pattern recorded always has at least one digit, so an empty figure could not match.
    if (figure.empty() || !action || !*action) return;
    Registered().map.emplace(figure, std::move(action));
}

void InputPatternManager::UnRegisterPattern(const std::string& figure, const Action& action) {
    auto& map = Registered().map;
    // Another owner's action under the same figure is left in place.
    if (auto found = map.find(figure); found != map.end() && found->second == action) map.erase(found);
}

void InputPatternManager::Start() {
    auto& events = InputManager::Events();
    down = events.onMouseDown.Connect([this](glm::vec3 at) { OnDown(at); });
    move = events.onMouseDrag.Connect([this](glm::vec3 at) { OnMove(at); });
    up = events.onMouseUp.Connect([this](glm::vec3 at) { OnUp(at); });
}

engine::Camera* InputPatternManager::ViewCamera() const {
    if (auto* camera = viewCamera.Get()) return camera;
    engine::Object* main = GetWorld().FindObject("Main Camera");
    return main ? main->Get<engine::Camera>() : nullptr;
}

// Numbers the cells 1 to 9 from the lowest left, 5 in the middle. With half sizes 3 and 6, the
// point (-2, -4) is column -1, row -1, so -1 - 3 + 5 = 1. Points 0.9 or more from the cell's
// centre, (3 + 6) / 10, count as no cell, which lets a diagonal stroke pass between neighbours.
int InputPatternManager::CellOf(glm::vec3 pixel) const {
    engine::Camera* camera = ViewCamera();
    if (!camera) return NO_CELL;
    const glm::vec3 world = camera->ScreenToWorld(glm::vec2(pixel));
    const glm::vec3 centre = camera->GetObject().WorldPosition();
    const glm::vec2 point(world.x - centre.x, world.y - centre.y);
    const float w = camera->VisibleSize().x / 2, h = camera->VisibleSize().y / 2;
    const int column = point.x < -w / 3 ? -1 : (point.x <= w / 3 ? 0 : 1);
    const int row = point.y < -h / 3 ? -1 : (point.y <= h / 3 ? 0 : 1);
    const glm::vec2 cellCentre(static_cast<float>(column) * 2 * w / 3, static_cast<float>(row) * 2 * h / 3);
    if (glm::length(point - cellCentre) >= (w + h) / 10) return NO_CELL;
    return column + 3 * row + 5;
}

void InputPatternManager::OnDown(glm::vec3 pixel) {
    patternIndex = CellOf(pixel);
    if (patternIndex >= 0) pattern = std::to_string(patternIndex);
}

void InputPatternManager::OnMove(glm::vec3 pixel) {
    if (patternIndex < 0) return;
    const int cell = CellOf(pixel);
    // Gaps and repeats within one cell add nothing, so 1, gap, 1, 2 is recorded as "12".
    if (cell < 0 || cell == patternIndex) return;
    patternIndex = cell;
    pattern += std::to_string(cell);
}

void InputPatternManager::OnUp(glm::vec3 pixel) {
    if (patternIndex < 0 || CellOf(pixel) < 0) return;
    auto& map = Registered().map;
    if (auto found = map.find(pattern); found != map.end()) {
        // The copy stays usable if the action unregisters its own figure.
        const Action action = found->second;
        (*action)();
    }
}
