/*
 * Answers the game's questions about the device and carries out its requests to the system:
 * language and country, screen size, alerts, store links, quitting and a lasting device
 * identifier. Most methods ask the engine's Device service or the native platform layer at each
 * call and keep nothing. The identifier is the exception: it is settled once, written to the
 * settings and read from there afterwards. Alerts go through one helper that sets the recover
 * point, and the screen measures share GetScreenDPI with its fallback.
 */
#include "core/platform/NativeInterface.h"

#include "core/platform/OrientationObserver.h"
#include "core/platform/Platform.h"
#include "core/platform/Profile.h"
#include "core/tasks/TaskManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "platform/native/Native.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string_view>
#include <utility>

namespace Korvane {
namespace {

engine::Device& TheDevice() { return engine::World::Current().Service<engine::Device>(); }

// Several codes may lead to one language, as "he" and "iw" both do to Hebrew, so the table cannot
// be read backwards for a single code.
struct LanguageCode {
    std::string_view iso;
    SystemLanguage language;
};

// ISO 639 codes of the languages; Chinese is told apart by its country below.
constexpr LanguageCode LANGUAGE_CODES[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// Looked up by language, first match first. The entry for Unknown must stay, because ToCountryCode
// falls back on it.
struct CountryCode {
    SystemLanguage language;
    const char* code;
};

// The country the game takes each language for.
constexpr CountryCode COUTRY_CODES[] = {
    {SystemLanguage::Afrikaans, "ZA"},
    {SystemLanguage::Arabic, "SA"},
    {SystemLanguage::Basque, "US"},
    {SystemLanguage::Belarusian, "BY"},
    {SystemLanguage::Bulgarian, "BG"},
    {SystemLanguage::Catalan, "ES"},
    {SystemLanguage::Chinese, "CN"},
    {SystemLanguage::ChineseSimplified, "CN"},
    {SystemLanguage::ChineseTraditional, "CN"},
    {SystemLanguage::Czech, "CZ"},
    {SystemLanguage::Danish, "DK"},
    {SystemLanguage::Dutch, "BE"},
    {SystemLanguage::English, "US"},
    {SystemLanguage::Estonian, "EE"},
    {SystemLanguage::Faroese, "FO"},
    {SystemLanguage::Finnish, "FI"},
    {SystemLanguage::French, "FR"},
    {SystemLanguage::German, "DE"},
    {SystemLanguage::Greek, "GR"},
    {SystemLanguage::Hebrew, "IL"},
    {SystemLanguage::Hungarian, "HU"},
    {SystemLanguage::Icelandic, "IS"},
    {SystemLanguage::Indonesian, "ID"},
    {SystemLanguage::Italian, "IT"},
    {SystemLanguage::Japanese, "JP"},
    {SystemLanguage::Korean, "KR"},
    {SystemLanguage::Latvian, "LV"},
    {SystemLanguage::Lithuanian, "LT"},
    {SystemLanguage::Norwegian, "NO"},
    {SystemLanguage::Polish, "PL"},
    {SystemLanguage::Portuguese, "PT"},
    {SystemLanguage::Romanian, "RO"},
    {SystemLanguage::Russian, "RU"},
    {SystemLanguage::SerboCroatian, "SP"},
    {SystemLanguage::Slovak, "SK"},
    {SystemLanguage::Slovenian, "SI"},
    {SystemLanguage::Spanish, "ES"},
    {SystemLanguage::Swedish, "SE"},
    {SystemLanguage::Thai, "TH"},
    {SystemLanguage::Turkish, "TR"},
    {SystemLanguage::Ukrainian, "UA"},
    {SystemLanguage::Vietnamese, "VN"},
    {SystemLanguage::Unknown, "US"},
};

// An advertising identifier with this text counts as missing, just like an empty one.
constexpr const char* ADVERTISING_ID_UNSET = "empty";
// Mixed into the seed so that this generator is not started from the bare world seed.
constexpr uint64_t IDENTIFIER_STREAM = 0x9E3779B97F4A7C15ull;

// Seeded from the world's seed and the calendar, so that two installations differ and a test repeats.
struct IdentifierSource {
    // The seed is computed once, when the source is made; later identifiers continue the same
    // sequence, so several made in the same instant still differ.
    std::mt19937_64 random{engine::World::Current().Config().seed ^ IDENTIFIER_STREAM ^
                           static_cast<uint64_t>(engine::World::Current().GetClock().Now().time_since_epoch().count())};
};

// The recover point is set before the alert is requested, so it is already in place while the
// alert is up.
void Alert(const char* recoverPoint, platform::AlertRequest request, std::function<void(bool)> callback) {
    Platform::SetRecoverPoint(recoverPoint);
    platform::Native::Get().Alerts().Show(request, std::move(callback));
}

}  // namespace

// Matches the language code exactly, so "EN" or "en-US" in the language field would give Unknown.
// The country matters for Chinese alone: "zh" with "HK" gives ChineseTraditional, with "SG"
// ChineseSimplified, and with a country not listed here plain Chinese.
SystemLanguage LanguageOf(const engine::Locale& locale) {
    for (const auto& entry : LANGUAGE_CODES) {
        if (entry.iso != locale.language) continue;
        if (entry.language != SystemLanguage::Chinese) return entry.language;
        if (locale.country == "CN" || locale.country == "SG") return SystemLanguage::ChineseSimplified;
        if (locale.country == "TW" || locale.country == "HK" || locale.country == "MO")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    return SystemLanguage::Unknown;
}

std::string NativeInterface::ToCountryCode(SystemLanguage language) {
    for (const auto& entry : COUTRY_CODES)
        if (entry.language == language) return entry.code;
    // Reached by a language without an entry. The call ends after one step because Unknown has its
    // own entry, "US"; without that entry it would call itself endlessly.
    return ToCountryCode(SystemLanguage::Unknown);
}

// Despite the name, the result is a country code derived from the language alone: a device set to
// English in Britain gives "US". The device's own country only helps to tell the Chinese variants
// apart, and those all map to "CN".
std::string NativeInterface::GetCurrentLocaleID() { return ToCountryCode(LanguageOf(TheDevice().SystemLanguage())); }

std::string NativeInterface::GetBundleVersion() { return TheDevice().AppVersion(); }
std::string NativeInterface::GetBundleIdentifier() { return TheDevice().AppIdentifier(); }

float NativeInterface::GetScreenDPI() {
    const float dpi = TheDevice().Dpi();
    // Callers divide by this value, so a zero or negative reading must not get through.
    if (dpi > 0) return dpi;
    engine::Log::Info("This device is not supported. Default DPI Return.");
    return DEFAULT_DPI;
}

// With an empty `positive` the request goes out with no button labels at all; otherwise the cancel
// and close labels are added beside it. SystemAlert differs in taking the negative label from the
// caller and in its recover point.
void NativeInterface::ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                                std::function<void(bool)> callback) {
    platform::AlertRequest request{title, message, {}, {}, {}};
    if (!positive.empty()) {
        request.positive = positive;
        request.negative = CANCEL_LABEL;
        request.neutral = CLOSE_LABEL;
    }
    Alert(Platform::RECOVER_SHOW_ALERT, std::move(request), std::move(callback));
}

void NativeInterface::SystemAlert(const std::string& title, const std::string& message, const std::string& positive,
                                  const std::string& negative, std::function<void(bool)> callback) {
    Alert(Platform::RECOVER_ALERT, {title, message, positive, negative, CLOSE_LABEL}, std::move(callback));
}

// The order matters: the broadcast comes first so that settings changed by its listeners are still
// saved, and the save comes before the process is ended. The method returns at once and the
// process ends only after QUIT_DELAY, so code after the call still runs.
void NativeInterface::ApplicationQuit() {
    Platform::BroadcastQuit();
    engine::World::Current().Service<engine::Settings>().Save();
    TaskManager::DoSecondsAfter(
        [] {
            engine::Log::Info("Application ProcessKill");
            platform::Native::Get().Process().End(0);
        },
        QUIT_DELAY);
}

void NativeInterface::OpenStore(const std::string& applicationId) {
    platform::Native::Get().Links().Open(STORE_LINK + applicationId);
}

// Passes on an identifier that stays the same between runs. The first call takes the device's
// advertising identifier, or makes one if there is none, and stores it; later calls return the
// stored one even if the device's has changed since. The callback runs before this method returns
// and may be empty, in which case the identifier is still settled and stored.
void NativeInterface::StaticAdvertiserIdentifier(std::function<void(const std::string&)> callback) {
    engine::Settings& stored = engine::World::Current().Service<engine::Settings>();
    if (stored.HasKey(Profile::KEY_DEVICE_UNIQUE_ID)) {
        if (callback) callback(stored.GetString(Profile::KEY_DEVICE_UNIQUE_ID));
        return;
    }
    engine::Device& device = TheDevice();
    std::string id = device.AdvertisingId();
    engine::Log::Infof("advertisingId {} {} {}", id, device.LimitAdTracking() ? "True" : "False", "");
    // The suffix marks an identifier made here, setting it apart from one the device supplied.
    if (id.empty() || id == ADVERTISING_ID_UNSET) id = NewGuid() + Profile::GUID_SUFFIX;
    stored.SetString(Profile::KEY_DEVICE_UNIQUE_ID, id);
    // Saved before the callback runs, so an identifier already handed out is not replaced by
    // another in the next run.
    stored.Save();
    if (callback) callback(id);
}

// Draws from the world's IdentifierSource and not from the world's own generator, so making an
// identifier does not shift the game's random draws.
std::string NativeInterface::NewGuid() {
    return engine::NewGuid(engine::World::Current().Service<IdentifierSource>().random);
}

bool NativeInterface::IsMobile() {
    const std::string_view platformName = SDL_GetPlatform();
    // These are the exact names SDL reports; desktop systems have others and give false.
    return platformName == "Android" || platformName == "iOS";
}

bool NativeInterface::HasBackKey() {
    const std::string_view platformName = SDL_GetPlatform();
    // True on everything but iOS, desktop systems included, so it does not imply IsMobile.
    return platformName != "iOS";
}

// A tablet is a mobile device that is large both in pixels and in inches. Pixels alone would let
// in a dense phone screen. The longer side is tested, so turning the device does not change the
// answer.
bool NativeInterface::IsTablet() {
    engine::Device& device = TheDevice();
    const float width = static_cast<float>(device.ScreenWidth());
    const float height = static_cast<float>(device.ScreenHeight());
    const float dpi = GetScreenDPI();
    // Pixels over dots per inch give inches, and the two sides give the diagonal: 2048 by 1536 at
    // 264 dpi is about 7.76 by 5.82 inches, so about 9.7 across.
    const float diagonal = std::sqrt(std::pow(width / dpi, 2.f) + std::pow(height / dpi, 2.f));
    return std::max(width, height) >= TABLET_MIN_PIXELS && IsMobile() && diagonal >= TABLET_MIN_INCHES;
}

// Measures how much of the main camera's world height a banner covers, given the banner's height
// in units of one pixel at DEFAULT_DPI. The result depends on the camera's current view, so it has
// to be asked for again when that changes. Without a main camera it is 0.
int NativeInterface::GetBannerHeightInPixel(float bannerHeight) {
    engine::Camera* camera = OrientationObserver::MainCamera();
    if (!camera) return 0;
    // On a screen with twice DEFAULT_DPI a height of 50 becomes 100 pixels; when the dpi is
    // unknown the fallback cancels out and it stays 50.
    const float pixels = GetScreenDPI() * bannerHeight / DEFAULT_DPI;
    // Both points share the same x, so only the height separates them on screen.
    const glm::vec3 top = camera->ScreenToWorld({1, pixels});
    const glm::vec3 bottom = camera->ScreenToWorld({1, 0});
    // The absolute value makes the result independent of which way the y axis runs; the cast drops
    // the fraction, so a distance below 1 gives 0.
    return static_cast<int>(std::fabs(top.y - bottom.y));
}

}  // namespace Korvane
