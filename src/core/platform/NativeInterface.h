// Korvane::NativeInterface: facts of the device and the native calls, for any screen: the country of
// the system language, the app's version and identifier, the screen's dpi, alert dialogs, the
// advertising identifier, the tablet test, the banner height and the orderly exit.
//
// Alerts go to the platform's dialogs (platform::Native), which answer later on the main thread. Both
// set a recover point first, so the pause and resume the dialog causes are not taken for the player
// leaving the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
struct Locale;
}

namespace Korvane {

// The system languages whose country the game tells apart.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

// The language of a locale ("cs", "zh_TW", "nb"); Unknown for one outside the list.
SystemLanguage LanguageOf(const engine::Locale& locale);

class NativeInterface {
public:
    static constexpr float DEFAULT_DPI = 160;
    static constexpr float TABLET_MIN_PIXELS = 800;
    static constexpr float TABLET_MIN_INCHES = 6.5f;
    static constexpr const char* CANCEL_LABEL = "Cancel";
    static constexpr const char* CLOSE_LABEL = "Close";
    static constexpr const char* STORE_LINK = "market://details?id=";

    // The two-letter country of the language; "US" for one without an entry.
    static std::string ToCountryCode(SystemLanguage language);
    static std::string GetCurrentLocaleID();

    static std::string GetBundleVersion();
    static std::string GetBundleIdentifier();
    // 160 when the platform reports none.
    static float GetScreenDPI();

    static void ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                          std::function<void(bool)> callback);
    static void SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                            const std::string& negative, std::function<void(bool)> callback);

    // Every quit handler runs, the stored settings are saved, and 0.1 s of game time later the process
    // ends; the platform's own quit notification does not follow.
    static void ApplicationQuit();
    static constexpr float QUIT_DELAY = 0.1f;

    static void OpenStore(const std::string& applicationId);
    // The stored device identifier, or the advertising identifier made into one and stored.
    static void StaticAdvertiserIdentifier(std::function<void(const std::string&)> callback);
    // A new identifier in the 36-character hyphenated form, from a generator of its own, so that making
    // one leaves the world's random sequence (deals, shuffles) as it was.
    static std::string NewGuid();
    // A mobile device with a long side of 800 pixels or more and a diagonal of 6.5 inches or more.
    static bool IsTablet();
    // The main camera's world height of a banner `bannerHeight` dp high, truncated.
    static int GetBannerHeightInPixel(float bannerHeight);
    // Android and iOS; the desktop is neither (it has the back key, though; see HasBackKey).
    static bool IsMobile();
    // The platforms with a back key: Android, and the desktop, whose Escape is one.
    static bool HasBackKey();
};

}  // namespace Korvane
