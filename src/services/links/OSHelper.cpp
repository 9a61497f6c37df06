/*
 * Turns service settings into addresses and hands them to the platform's link opener, with an
 * empty address stopped in one shared helper before the platform is asked. The online flag and the
 * screen capture function live in a world service, so they belong to the current world. Sharing a
 * screenshot is a routine: it writes the picture, waits, and looks for the file before it opens
 * the folder.
 */
#include "services/links/OSHelper.h"

#include "core/platform/NativeInterface.h"
#include "core/platform/Platform.h"
#include "data/storage/ServiceSettings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "platform/cloud/Cloud.h"
#include "platform/native/Native.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace {

OSHelperState& State() { return engine::World::Current().Service<OSHelperState>(); }

std::string Link(const char* key) { return ServiceSettings::Get().GetString(key); }

bool Open(const std::string& address) {
    if (address.empty()) return false;
    return platform::Native::Get().Links().Open(address);
}

}  // namespace

bool OSHelper::IsInternetAvailable() { return State().isInternetAvailable; }
void OSHelper::SetIsInternetAvailable(bool value) { State().isInternetAvailable = value; }
bool OSHelper::Reachable() { return platform::Cloud::Get().Network().Reachable(); }

bool OSHelper::HasLink(const char* key) { return !Link(key).empty(); }
bool OSHelper::OpenAppstore() { return Open(Link(LINK_STORE_PAGE)); }
bool OSHelper::OpenDeveloperApp() { return Open(Link(LINK_DEVELOPER_PAGE)); }

bool OSHelper::OpenFacebookStudio() {
    // The web page stands in when the app link cannot be opened.
    return Open(Link(LINK_SOCIAL_APP)) || Open(Link(LINK_SOCIAL_WEB));
}

bool OSHelper::SendFeedback() {
    // The recover point is set before the link is tried, so it is already in place when the
    // support page opens.
    Korvane::Platform::SetRecoverPoint(Korvane::Platform::RECOVER_SUPPORT);
    return Open(Link(LINK_SOCIAL_SUPPORT));
}

std::string OSHelper::MyEscapeURL(const std::string& url) {
    std::string escaped;
    // The unsigned type keeps bytes above 127 within the range std::isalnum accepts; UTF-8 text is
    // escaped byte by byte.
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += static_cast<char>(c);
        else if (c == ' ')
            escaped += "+";
        else
            escaped += fmt::format("%{:02X}", c);
    }
    std::string spaced;
    // A plus sign here can only stand for a space, because a plus in the input was already written
    // as %2B. For example "a+b c" becomes "a%2Bb+c" and then "a%2Bb%20c".
    for (char c : escaped) spaced += c == '+' ? std::string("%20") : std::string(1, c);
    return spaced;
}

std::string OSHelper::MailAddress(const std::string& sender, const std::string& content) {
    const std::string address = Link(LINK_SUPPORT_MAIL);
    if (address.empty()) return {};
    const std::string subject = MyEscapeURL("[Lumora] " + sender);
    const std::string body =
        MyEscapeURL(fmt::format("Ver: {}\nModel: {}\nOS: {}\n\n{}", Korvane::NativeInterface::GetBundleVersion(),
                                "Desktop", SDL_GetPlatform(), content));
    return "mailto:" + address + "?subject=" + subject + "&body=" + body;
}

bool OSHelper::Mail(const std::string& sender, const std::string& content) {
    return Open(MailAddress(sender, content));
}

void OSHelper::SetScreenCapture(ScreenCapture capture) { State().capture = std::move(capture); }

engine::Routine OSHelper::ShareScreenshot(std::function<void()> callbackFinish) {
    auto& files = engine::World::Current().Service<engine::Files>();
    std::optional<std::string> picture;
    if (State().capture) picture = State().capture();
    if (picture) files.Write(SCREENSHOT_FILE, std::move(*picture));
    // Gives the file time to appear before it is looked for; the callback is a value parameter, so
    // it lives through the waits.
    for (int frame = 0; frame < SHARE_WAIT_FRAMES; ++frame) co_await engine::NextFrame();
    co_await engine::Seconds(SHARE_WAIT_SECONDS);
    const bool exists = files.Exists(SCREENSHOT_FILE);
    engine::Log::Infof("Screenshot {}", exists ? "saved" : "missing");
    // The desktop's share sheet: the folder that holds the picture.
    if (exists) platform::Native::Get().Links().Open("file://" + files.Root().string());
    // Runs whether or not a picture was found.
    if (callbackFinish) callbackFinish();
}
