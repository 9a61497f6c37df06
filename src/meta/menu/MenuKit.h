// What the menu screens share, written once: a screen under the game-scene root with its camera, a
// full-bleed background and a canvas fitted to any window; skin buttons placed freely on that canvas;
// the chapter titles; and the hooks that reach rooms above this one (the app connects them).
#pragma once

#include "ui/skin/View.h"

#include "engine/core/Any.h"
#include "engine/core/Signal.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace menu {

struct ScreenParts {
    engine::Object& root;    // the screen, named for the scene manager; add the handler here
    engine::Object& canvas;  // the fitted canvas, 1080 x 1920 units at the design size
};

// Builds a screen: "cam" (sees only this screen), the background picture behind it, "Canvas".
ScreenParts MakeScreen(engine::Object& gameSceneRoot, const std::string& name, const std::string& background);

// A skin button of any size on `parent`, its centre at `anchor` (fractions of the parent) moved by `at`
// units; it plays "click" and answers a press as the view builder's buttons do.
engine::Object& PlaceButton(engine::Object& parent, const ButtonSetup& setup, glm::vec2 size, glm::vec2 anchor,
                            glm::vec2 at, float labelSize = skin::TEXT_BUTTON);

// The chapter of each package; empty for a number outside the table (the title then stays as it is).
std::string ChapterTitle(int package);
inline constexpr int CHAPTER_COUNT = 11;
// The landscape on each chapter's card, true to its title.
std::string ChapterPicture(int package);

// Text with its inline sprite tags ("star", "coin", the boosters) turned into the game's icons.
std::string WithIcons(const std::string& text);

// Opens (or queues) a popup that another part of the game provides; a build without it logs that and
// opens nothing, and the close callback is not called.
bool ShowPopup(const std::string& name, const engine::Any& param = {},
               std::function<void(const engine::Any&)> onClose = {});
void QueuePopup(const std::string& name, const engine::Any& param = {},
                std::function<void(const engine::Any&)> onClose = {});

// What the menus need of the rooms above them.
struct MenuHooks {
    // The ready popup of the play scene offers no ad on the next level start.
    std::function<void()> suppressReadyAd;
    // A gift level whose gift is not yet received. Unconnected: a level of the active gift table.
    std::function<bool(int package, int level)> giftWaiting;

    MenuHooks();
    static MenuHooks& Get();
};

}  // namespace menu
