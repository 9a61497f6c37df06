/*
 * Gathers what the game can ask about its machine and process. The constructor reads model, system
 * name and language once, while screen size and stored settings are asked of the world's services
 * on each call. The advertising identifier is made lazily and cached in the object. Ending runs in
 * two steps: EndProcess records a status and asks the world to quit, then Finish does the closing
 * work once and returns that status.
 */
#include "engine/device/Device.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

constexpr const char* DMI_PRODUCT = "/sys/devices/virtual/dmi/id/product_name";
constexpr const char* UNKNOWN_MODEL = "Desktop";
const Locale FALLBACK_LANGUAGE{"en", "US"};
// The environment variables that name the language of messages, strongest first.
constexpr const char* LANGUAGE_VARIABLES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// The casts to unsigned char matter, since isspace is undefined for negative chars. Text of blanks
// only becomes empty in the first erase, and the second then has nothing to remove.
std::string Trimmed(std::string text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

std::string ReadModel() {
    std::ifstream in(DMI_PRODUCT);
    std::string line;
    // A file that is absent, unreadable or blank falls through to the default name.
    if (in && std::getline(in, line) && !Trimmed(line).empty()) return Trimmed(line);
    return UNKNOWN_MODEL;
}

std::string ReadSystem() {
    std::string name = SDL_GetPlatform();
    utsname info{};
    if (::uname(&info) == 0) name += std::string(" ") + info.release;
    return name;
}

Locale ReadLanguage() {
    // The locale strings belong to SDL's array, so they are copied and parsed before SDL_free, and
    // the return waits until after it. Only the first entry counts.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::optional<Locale> first;
        if (locales[0].language) {
            std::string text = locales[0].language;
            if (locales[0].country) text += std::string("_") + locales[0].country;
            first = ParseLocale(text);
        }
        SDL_free(locales);
        if (first) return *first;
    }
    for (const char* variable : LANGUAGE_VARIABLES) {
        const char* value = std::getenv(variable);
        // A variable that is unset or does not parse, such as "C", passes the choice on to the
        // next one.
        if (auto parsed = value ? ParseLocale(value) : std::nullopt) return *parsed;
    }
    return FALLBACK_LANGUAGE;
}

}  // namespace

// Cuts the encoding and modifier first, then splits: "pt_BR@euro" becomes "pt_BR", then "pt" and
// "BR". Without a separator the country stays empty.
std::optional<Locale> ParseLocale(std::string_view text) {
    const size_t end = text.find_first_of(".@");
    text = text.substr(0, end);
    const size_t split = text.find_first_of("_-");
    std::string language(text.substr(0, split));
    std::string country(split == std::string_view::npos ? std::string_view{} : text.substr(split + 1));
    if (language.empty() || language == "C" || language == "POSIX") return std::nullopt;
    if (!std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c); }))
        return std::nullopt;
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) { return std::tolower(c); });
    std::transform(country.begin(), country.end(), country.begin(), [](unsigned char c) { return std::toupper(c); });
    return Locale{language, country};
}

std::string NewGuid(std::mt19937_64& random) {
    uint8_t bytes[16];
    for (int half = 0; half < 2; ++half) {
        // Two draws fill the sixteen bytes, low byte first by shifting, so a given generator state
        // yields the same text on any byte order.
        const uint64_t draw = random();
        for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<uint8_t>(draw >> (8 * i));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

Device::Device() : world(World::Current()), model(ReadModel()), system(ReadSystem()), language(ReadLanguage()) {}

int Device::ScreenWidth() const { return world.Service<Screen>().Width(); }
int Device::ScreenHeight() const { return world.Service<Screen>().Height(); }
float Device::Dpi() const { return world.Service<Screen>().Dpi(); }

const std::string& Device::AdvertisingId() {
    // Empty means not loaded yet; a new identifier is drawn only when the settings hold none.
    if (!advertisingId.empty()) return advertisingId;
    Settings& settings = world.Service<Settings>();
    advertisingId = settings.GetString(ADVERTISING_ID_KEY);
    if (advertisingId.empty()) {
        advertisingId = NewGuid(world.Random());
        settings.SetString(ADVERTISING_ID_KEY, advertisingId);
        settings.Save();
    }
    return advertisingId;
}

bool Device::NetworkReachable() const { return world.Service<Settings>().GetInt(REACHABLE_KEY, 1) != 0; }

void Device::SetNetworkReachable(bool on) { world.Service<Settings>().SetInt(REACHABLE_KEY, on ? 1 : 0); }

void Device::EndProcess(int status) {
    ended = true;
    exitStatus = status;
    world.RequestQuit();
}

int Device::Finish() {
    // A second call returns the same status without repeating the steps below.
    if (finished) return exitStatus;
    finished = true;
    if (!ended) world.NotifyQuit();
    // The save comes before the flush so that the wait covers its write too.
    world.Service<Settings>().Save();
    world.Service<Files>().Flush();
    return exitStatus;
}

}  // namespace engine
