/*
 * Provides local versions of alerts, the activity indicator, links and process end, and lets
 * Native hold the one in use for each. Alerts are logged and answered with a preset choice at the
 * start of a coming frame, and the indicator only logs and keeps its state. Links are checked by
 * scheme and recorded before SDL opens them. Native starts with the four local versions, and its
 * setters replace them one at a time.
 */
#include "platform/native/Native.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"

namespace platform {

// The world is taken once, here, so the destructor removes the hook from the world it was added
// to, whichever is current by then.
LocalAlerts::LocalAlerts() : world(engine::World::Current()) {
    hook = world.AddHook(engine::Phase::BeginFrame, [this] { Deliver(); });
}

LocalAlerts::~LocalAlerts() { world.RemoveHook(hook); }

void LocalAlerts::Show(const AlertRequest& request, std::function<void(bool)> answer) {
    engine::Log::Infof("Alert (local, answered {}): {} | {} [{} / {}]", answerWith ? "yes" : "no", request.title,
                       request.message, request.positive, request.negative);
    shown.push_back(request);
    // The choice is stored with the alert, so changing answerWith later affects only alerts shown
    // after that.
    waiting.push_back({std::move(answer), answerWith});
}

void LocalAlerts::Deliver() {
    if (waiting.empty()) return;
    // Answers given now may open further alerts; those wait for the next frame.
    auto due = std::move(waiting);
    waiting.clear();
    for (auto& item : due)
        if (item.answer) item.answer(item.choice);
}

// Starts are not counted: a second one only replaces the style, and a single Stop hides the
// indicator.
void LocalActivityIndicator::Start(IndicatorStyle value) {
    engine::Log::Info("Activity indicator shown (local)");
    style = value;
    showing = true;
}

void LocalActivityIndicator::Stop() {
    if (showing) engine::Log::Info("Activity indicator hidden (local)");
    showing = false;
}

bool LocalLinks::Open(const std::string& address) {
    // An unset link opens nothing; only web, mail and local folder addresses are handed to the desktop.
    static constexpr std::string_view SCHEMES[] = {"https://", "http://", "mailto:", "file://"};
    if (address.empty()) return false;
    // May be null: web and mail links open without a world, while content pages need one for its
    // folder.
    engine::World* world = engine::World::CurrentOrNull();
    if (address.rfind(CONTENT_SCHEME, 0) == 0) {
        if (!world) return false;
        const std::string_view relative = std::string_view(address).substr(std::string_view(CONTENT_SCHEME).size());
        const std::filesystem::path page = (world->Config().contentFolder / relative).lexically_normal();
        // Checks that the page lies under the content folder. With the folder "data/content", the
        // path "help/../../x" normalises to "data/x", which is "../x" seen from the folder, and is
        // refused for its leading "..".
        const auto inside = page.lexically_relative(world->Config().contentFolder.lexically_normal());
        std::error_code error;
        if (relative.empty() || inside.empty() || *inside.begin() == ".." ||
            !std::filesystem::is_regular_file(page, error)) {
            engine::Log::Warningf("Link not opened, no such page in the content: {}", address);
            return false;
        }
        return Open("file://" + std::filesystem::absolute(page, error).generic_string());
    }
    const bool known = std::any_of(std::begin(SCHEMES), std::end(SCHEMES),
                                   [&](std::string_view scheme) { return address.rfind(scheme, 0) == 0; });
    if (!known) {
        engine::Log::Warningf("Link not opened, not a web, mail or folder address: {}", address);
        return false;
    }
    // Recorded before the attempt, so opened also holds links that SDL then fails to open.
    opened.push_back(address);
    if (world && world->Config().headless) {
        engine::Log::Infof("Link (no window, not opened): {}", address);
        return true;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        engine::Log::Warningf("Link {} could not be opened: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

void LocalProcess::End(int status) { engine::World::Current().Service<engine::Device>().EndProcess(status); }

// LocalAlerts hooks into the current world as it is built, so there must be one by now.
Native::Native()
    : alerts(std::make_unique<LocalAlerts>()),
      indicator(std::make_unique<LocalActivityIndicator>()),
      links(std::make_unique<LocalLinks>()),
      process(std::make_unique<LocalProcess>()) {}

// Null is ignored, here and in the setters below, so the version in use stays. Replacing
// LocalAlerts drops the answers it still holds.
void Native::SetAlerts(std::unique_ptr<IAlerts> value) {
    if (value) alerts = std::move(value);
}
void Native::SetIndicator(std::unique_ptr<IActivityIndicator> value) {
    if (value) indicator = std::move(value);
}
void Native::SetLinks(std::unique_ptr<ILinks> value) {
    if (value) links = std::move(value);
}
void Native::SetProcess(std::unique_ptr<IProcess> value) {
    if (value) process = std::move(value);
}

Native& Native::Get() { return engine::World::Current().Service<Native>(); }

}  // namespace platform
