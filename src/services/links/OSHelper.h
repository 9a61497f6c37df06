// Leaving the game towards the system: the game's store page, the developer's page, the maker's social
// page, a support mail with device facts, and sharing a screenshot (the share sheet of a desktop is the
// folder of the saved picture). Every address is a service setting, empty by default; an empty link opens
// nothing, and a screen hides the button of an empty link (HasLink).
//
// It also holds the online flag that the simple analytics events test: true at start, refreshed from the
// platform's reachability at every focus gain.
#pragma once

#include "engine/routine/Routine.h"

#include <functional>
#include <optional>
#include <string>

class OSHelper {
public:
    static constexpr const char* LINK_STORE_PAGE = "Links.StorePage";
    static constexpr const char* LINK_DEVELOPER_PAGE = "Links.DeveloperPage";
    static constexpr const char* LINK_SOCIAL_APP = "Links.SocialApp";
    static constexpr const char* LINK_SOCIAL_WEB = "Links.SocialWeb";
    static constexpr const char* LINK_SOCIAL_SUPPORT = "Links.SocialSupport";
    static constexpr const char* LINK_SUPPORT_MAIL = "Links.SupportMail";
    static constexpr const char* SCREENSHOT_FILE = "screenshot.png";
    static constexpr int SHARE_WAIT_FRAMES = 5;
    static constexpr double SHARE_WAIT_SECONDS = 2;

    static bool IsInternetAvailable();
    static void SetIsInternetAvailable(bool value);
    // Whether the device can reach the network now.
    static bool Reachable();

    // Whether the setting holds an address.
    static bool HasLink(const char* key);
    // Each opens its setting's address; false when it is empty or could not be handed to the system.
    static bool OpenAppstore();
    static bool OpenDeveloperApp();
    static bool OpenFacebookStudio();
    // The support page; the game notes that it went there, so that coming back is known as a return.
    static bool SendFeedback();
    static bool Mail(const std::string& sender, const std::string& content);
    // The "mailto:" address Mail opens; empty without a support address.
    static std::string MailAddress(const std::string& sender, const std::string& content);
    static std::string MyEscapeURL(const std::string& url);

    // The PNG of the screen, from the app's renderer; none without a display.
    using ScreenCapture = std::function<std::optional<std::string>()>;
    static void SetScreenCapture(ScreenCapture capture);
    static engine::Routine ShareScreenshot(std::function<void()> callbackFinish);
};

struct OSHelperState {
    bool isInternetAvailable = true;
    OSHelper::ScreenCapture capture;
};
