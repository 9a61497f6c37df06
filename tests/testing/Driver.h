// Plays a TestWorld through real input, as a player would: presses controls by name, taps, drags,
// flicks, scrolls and goes back, each over real frames of the world's stepped clock (60 a second).
//
//   Driver driver(test);
//   driver.Press("PlayButton");     // down, a frame, up, a frame, at the button's centre on screen
//   driver.Advance(0.5s);
//
// A press that cannot happen (no such object, inactive, off every camera, or covered by something else)
// fails the test with a message that says why, naming what is on top.
#pragma once

#include "engine/input/Input.h"
#include "testing/TestWorld.h"

#include <glm/vec2.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace testing_support {

class Driver {
public:
    static constexpr double FLICK_SECONDS = 0.1;

    explicit Driver(TestWorld& test) : test(test) {}

    // Clicks the active object of that name at its centre; false (and a failed test) when it cannot.
    bool Press(std::string_view name);
    void TapAt(glm::vec2 pixel);
    // Down at `from`, moving evenly to `to` over `seconds` of frames, up at `to`.
    void Drag(glm::vec2 from, glm::vec2 to, double seconds = 0.5);
    // A quick drag that lets go while moving.
    void Flick(glm::vec2 from, glm::vec2 to) { Drag(from, to, FLICK_SECONDS); }
    // Escape down and up.
    void Back();
    // Mouse wheel notches at a point (y > 0 away from the user).
    void Wheel(glm::vec2 at, glm::vec2 notches);
    void Advance(std::chrono::duration<double> span) { test.Advance(span); }

    // The centre of an object on screen, through the topmost camera that draws it there.
    std::optional<glm::vec2> CentreOnScreen(const engine::Object& object) const;
    // Where a finger would touch the object: its centre if a tap there hits it, or else the point of a
    // grid over its area nearest the centre that does, as a player taps the part left in view.
    std::optional<glm::vec2> TouchPoint(const engine::Object& object) const;
    engine::Input& GetInput() { return test.World().Service<engine::Input>(); }

private:
    std::optional<glm::vec2> OnScreen(const engine::Object& object, glm::vec3 world) const;

    TestWorld& test;
};

}  // namespace testing_support
