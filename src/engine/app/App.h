// The desktop program around a world: it finds the content, opens the window and its display, runs the
// frame loop at the world's target frame rate (sleeping between frames), and turns what happens outside
// (window events, SIGTERM and SIGINT) into the world's notifications.
//
// Who calls what:
//   main (or a tool) makes an App, calls Open, builds its first scene in GetWorld(), then Run.
//   Run: each turn waits for events until the next frame is due, hands every event to the input service
//   and to AppWindow's signal, reacts to the window ones (size, minimise = pause, focus, close), then steps
//   the world once.
//   Closing the window, a signal or World::RequestQuit ends the loop; then the quit steps run.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "engine/device/InstanceLock.h"

#include <glm/vec2.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The window as the world sees it (a world service): its events and its pixel density.
class AppWindow {
public:
    // Every event from the window system, in the order received, after the input service has had it and
    // before the app reacts to it.
    Signal<const SDL_Event&> events;

    // Window coordinates of events are in points; the screen is in pixels.
    float PixelsPerPoint() const { return pixelsPerPoint; }
    void SetPixelsPerPoint(float value) { pixelsPerPoint = value; }
    // An event's window position in pixels of the portrait screen (may lie outside it, in a side band).
    glm::vec2 ToScreenPixels(glm::vec2 windowPoint) const;

private:
    float pixelsPerPoint = 1;
};

struct AppConfig {
    std::string title = "Lumora Mahjong";
    std::filesystem::path contentFolder;   // empty: $LUMORA_CONTENT, else beside the program, else its prefix
    std::filesystem::path writableFolder;  // empty: the user's folder for the game
    glm::ivec2 windowSize{0};              // 0: the largest portrait 9:16 that fits the display
    bool hidden = false;                   // tools that only capture
    Clock* clock = nullptr;                // none: the system's
    uint64_t seed = 0;                     // 0: from the clock
};

class App {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;
    // With no input for QUIET_SECONDS and no animation for QUIET_SHOWN_SECONDS, frames come at
    // QUIET_FRAME_RATE, so that a player thinking costs the machine little. An animation is frames changed
    // one after another: two in a row at the full rate, three at the quiet one, where a ticker of up to ten
    // changes a second (a clock, a draining dial, a bar that creeps a pixel) also changes two frames in a
    // row now and then. Tickers leave the spell quiet; input or an animation brings the full rate back.
    static constexpr int QUIET_FRAME_RATE = 15;
    static constexpr double QUIET_SECONDS = 1;
    static constexpr double QUIET_SHOWN_SECONDS = 0.25;
    static constexpr float PORTRAIT_ASPECT = 9.0f / 16.0f;

    explicit App(AppConfig config);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    // Finds the content, opens the display and makes the world. On failure writes one line to stderr
    // and returns the exit status to end with (non-zero); none on success.
    std::optional<int> Open();

    World& GetWorld() { return *world; }
    SDL_Window* Window() const { return window; }
    SDL_Renderer* Display() const { return display; }

    // Runs until the window closes, a signal arrives or the world asks to quit, runs the quit steps and
    // returns the exit status.
    int Run();
    // One turn of the loop without waiting; false once the app is to end.
    bool Pump();

    // The content folder as Open finds it; none when there is none.
    static std::optional<std::filesystem::path> FindContentFolder(const std::filesystem::path& asked);

private:
    void Handle(const SDL_Event& event);
    void FitScreen();
    void PlaceWindow();
    void SetIcon();

    AppConfig config;
    std::unique_ptr<Clock> ownClock;
    std::unique_ptr<World> world;
    SDL_Window* window = nullptr;
    SDL_Window* drawingWindow = nullptr;  // hidden: the display's own
    SDL_Renderer* display = nullptr;
    bool sdlStarted = false;
    bool closing = false;
    // The last input, the last changed frame, and the count of presented frames then.
    std::chrono::steady_clock::time_point lastInput = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastAnimated = lastInput;  // last frames changed one after another
    long presentsSeen = -1;
    int shownInARow = 0;  // frames presented one after another
    bool quitSent = false;
    // One copy of the game per writable folder.
    std::optional<InstanceLock> instanceLock;
};

}  // namespace engine
