/*
 * Answers platform, language and scene requests, fetches text from the web and formats numbers and
 * strings, keeping no changing state here. Code lookups go through LookUp over constant tables and
 * give UNKNOWN_CODE when no key matches. Content, device, scene and signal services are taken from
 * the current world at each call, so a world must be current by then. The coroutines take their
 * arguments by value, since the caller's own may be gone when they resume, and report through a
 * callback that may be empty.
 */
#include "data/bundles/VrxConstants.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "platform/web/WebClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// These folder names become part of what GetPlatformForAssetBundles returns to callers, so they
// must match the names used where bundles are stored.
constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 6> PLATFORM_FOLDERS = {{
    {RuntimePlatform::OSXPlayer, "OSX"},
    {RuntimePlatform::WindowsPlayer, "Windows"},
    {RuntimePlatform::IPhonePlayer, "iOS"},
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::WebGLPlayer, "WebGL"},
    {RuntimePlatform::LinuxPlayer, "Linux"},
}};

// Keys are lower case because GetLanguageName lowers its argument before the lookup.
constexpr std::array<Pair, 17> LANGUAGE_NAMES = {{
    {"id", "Indonesia"},
    {"ta", "Tamil"},
    {"te", "Telugu"},
    {"in", "Hindi"},
    {"ko", "Korean"},
    {"bn", "Bengali"},
    {"es", "Spanish"},
    {"it", "Italy"},
    {"tr", "Turkish"},
    {"ru", "Russian"},
    {"za", "Swahili"},
    {"pa", "Punjabi"},
    {"mr", "Marathi"},
    {"fr", "French"},
    {"de", "Germany"},
    {"jp", "Japanese"},
    {"pt", "Portguese"},
}};

// Keys are upper case because the argument is raised first, while the values are lower case. "IN"
// gives "hi" and "ID" gives "in", so the same two letters differ in meaning between the columns.
constexpr std::array<Pair, 17> LANGUAGE_OF_COUNTRY = {{
    {"TA", "ta"},
    {"TE", "te"},
    {"KO", "ko"},
    {"BN", "bn"},
    {"ES", "es"},
    {"TR", "tr"},
    {"ZA", "sw"},
    {"PA", "pa"},
    {"MR", "mr"},
    {"DE", "de"},
    {"JP", "ja"},
    {"PT", "pt"},
    {"ID", "in"},
    {"IN", "hi"},
    {"IT", "it"},
    {"RU", "ru"},
    {"FR", "fr"},
}};

// Here the key is a language: "HI" gives "IN", and "IN" gives "ID".
constexpr std::array<Pair, 18> COUNTRY_OF_LANGUAGE = {{
    {"TA", "TA"},
    {"TE", "TE"},
    {"KO", "KO"},
    {"BN", "BN"},
    {"ES", "ES"},
    {"TR", "TR"},
    {"SW", "ZA"},
    {"PA", "PA"},
    {"MR", "MR"},
    {"DE", "DE"},
    {"JA", "JP"},
    {"PT", "PT"},
    {"IN", "ID"},
    {"HI", "IN"},
    {"IT", "it"},
    {"RU", "RU"},
    {"FR", "FR"},
    {"EN", "EN"},
}};

// Scans from the top and returns the first exact match, so the case of the key must already suit
// the table. The size is a template parameter because the tables differ in length.
template <size_t N>
std::string LookUp(const std::array<Pair, N>& table, std::string_view key) {
    for (const auto& [from, to] : table)
        if (from == key) return std::string(to);
    return VrxConstants::UNKNOWN_CODE;
}

std::string Cased(std::string_view text, int (*change)(int)) {
    std::string out(text);
    // The character functions accept only unsigned char values and EOF, hence the cast. They work
    // byte by byte, which suits the ASCII codes used as keys.
    for (char& c : out) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return out;
}

// Bytes in the UTF-8 character that begins with `lead`.
size_t CharacterLength(unsigned char lead) {
    // Tested from the highest lead byte down, since each lower bound also admits the longer forms.
    // 0xE2 fails the first test and gives 3. A stray continuation byte (0x80 to 0xBF) counts as a
    // character of one byte.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

struct ShortUnit {
    double size;
    const char* letter;
};
// Largest first: ToString takes the first unit the value reaches, so with "K" on top a million
// would never become "M".
constexpr std::array<ShortUnit, 3> SHORT_UNITS = {{{1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};

// At most two decimals, trailing zeros dropped.
std::string TwoDecimals(double value) {
    // The fixed two decimals guarantee a point, which stops the stripping of zeros before the
    // whole part: 100 goes from "100.00" to "100." and then "100", and 1.5 from "1.50" to "1.5".
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

CoreKitSignals& CoreKitSignals::Get() { return engine::World::Current().Service<CoreKitSignals>(); }

// Settled at compile time; a target that matches none of the tests counts as Linux.
RuntimePlatform VrxConstants::CurrentPlatform() {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(__ANDROID__)
    return RuntimePlatform::Android;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

std::string VrxConstants::GetPlatformForAssetBundles(RuntimePlatform platform) {
    for (const auto& [known, folder] : PLATFORM_FOLDERS)
        if (known == platform) return std::string(folder);
    // An unlisted platform gives an empty string, not UNKNOWN_CODE.
    return {};
}

std::string VrxConstants::GetStreamingAssetsPath() {
    return "jar:file://" + engine::World::Current().Service<engine::Content>().Root().string() + "!/assets";
}

void VrxConstants::OpenURL(const std::string& url) {
    // The address is only passed on by raising a signal; opening it is up to whoever receives
    // that.
    if (!url.empty()) CoreKitSignals::Get().openUrl(url);
}

bool VrxConstants::IsInternetAvailable() {
    return engine::World::Current().Service<engine::Device>().NetworkReachable();
}

std::string VrxConstants::GetLanguageName(std::string_view languageCode) {
    return LookUp(LANGUAGE_NAMES, Cased(languageCode, ::tolower));
}

std::string VrxConstants::LanguageCodeFromCountryCode(std::string_view FlagTag) {
    return LookUp(LANGUAGE_OF_COUNTRY, Cased(FlagTag, ::toupper));
}

std::string VrxConstants::CountryCodeFromLanguageCode(std::string_view CountryCode) {
    // Unlike the two lookups above, this one leaves the case alone, so the code must match a key
    // exactly: "JA" gives "JP".
    return LookUp(COUNTRY_OF_LANGUAGE, CountryCode);
}

bool VrxConstants::CreateDirectory(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) engine::Log::Warningf("The folder {} could not be made: {}", path.string(), error.message());
    // The result of create_directories is not used, because it is false for a folder that already
    // exists. Checking the path itself makes that case a success.
    return !error && std::filesystem::is_directory(path);
}

engine::Routine VrxConstants::AsyncGetDataFromUrl(std::string url,
                                                  std::function<void(std::shared_ptr<platform::WebRequest>)> callBack) {
    // With an empty address the callback is not called at all, unlike in the text overloads below.
    if (url.empty()) co_return;
    std::shared_ptr<platform::WebRequest> request = platform::Web::Get().Fetch(url);
    // The request is handed over without waiting for it to finish, so the receiver can follow its
    // progress and must check for completion itself.
    if (callBack) callBack(request);
    co_await engine::NextFrame();
}

engine::Routine VrxConstants::AsyncGetDataFromUrl(std::string url, std::function<void(std::string)> callBack) {
    // The typed empty optional selects the overload with a default text, here meaning that there
    // is none.
    std::optional<std::string> none;
    co_await AsyncGetDataFromUrl(std::move(url), std::move(none), std::move(callBack));
}

engine::Routine VrxConstants::AsyncGetDataFromUrl(std::string url, std::optional<std::string> textAssetDefault,
                                                  std::function<void(std::string)> callBack) {
    std::string result;
    if (!url.empty()) {
        std::shared_ptr<platform::WebRequest> request = platform::Web::Get().Fetch(url);
        co_await engine::WaitFor(*request);
        co_await engine::NextFrame();
        if (request->Ok())
            result = request->Body();
        else
            engine::Log::Warningf("GET {} failed: {}", url, request->Error());
    }
    // The default covers an empty address, a failed request and a successful reply with an empty
    // body alike. Without a default the callback still runs, with an empty string.
    if (result.empty() && textAssetDefault) result = *textAssetDefault;
    if (callBack) callBack(result);
    co_await engine::NextFrame();
}

void VrxConstants::LoadScene(const std::string& sceneName, LoadSceneMode sceneMode) {
    auto& scenes = engine::World::Current().Service<engine::Scenes>();
    if (sceneMode == LoadSceneMode::Additive)
        scenes.LoadAdditive(sceneName);
    else
        scenes.Load(sceneName);
}

engine::Routine VrxConstants::AsyncLoadScene(std::string sceneName, LoadSceneMode sceneMode,
                                             std::function<void()> callBack) {
    co_await engine::NextFrame();
    std::shared_ptr<engine::SceneLoad> load =
        engine::World::Current().Service<engine::Scenes>().LoadAsync(sceneName, sceneMode == LoadSceneMode::Additive);
    // Without a load there is nothing to wait for, and the callback runs straight away, so its
    // call alone does not prove that the scene loaded.
    if (load) {
        load->SetAllowActivation(true);
        co_await engine::WaitFor(*load);
    }
    if (callBack) callBack();
}

// When shortened, 1500 gives "1.5K" and 2000000 gives "2M"; values below 1000, negative ones
// included, are written in full.
std::string VrxConstants::ToString(int64_t a, bool isShortened) {
    if (!isShortened) return std::to_string(a);
    const auto value = static_cast<double>(a);
    for (const ShortUnit& unit : SHORT_UNITS)
        if (value >= unit.size) return TwoDecimals(value / unit.size) + unit.letter;
    return std::to_string(a);
}

std::vector<std::string> VrxConstants::SubStringLimitLenght(std::string_view target, int len) {
    // A length below 1 could never equal the count, which is at least 1 when compared, so the text
    // would come back uncut.
    if (len < 1)
        throw std::invalid_argument("SubStringLimitLenght needs a length of at least 1, not " + std::to_string(len));
    std::vector<std::string> pieces;
    std::string piece;
    int count = 0;
    for (size_t at = 0; at < target.size();) {
        // The minimum keeps a character cut off at the end of the text from reaching past it.
        const size_t bytes = std::min(CharacterLength(static_cast<unsigned char>(target[at])), target.size() - at);
        piece.append(target.substr(at, bytes));
        at += bytes;
        // A full piece is stored here only if more text follows; the last one is left to the line
        // after the loop. "abcdef" with a length of 4 gives "abcd" and "ef", and "abcd" gives one
        // piece with no empty one after it.
        if (++count == len && at < target.size()) {
            pieces.push_back(std::move(piece));
            // A moved-from string has unspecified content, so it is cleared before being filled
            // again.
            piece.clear();
            count = 0;
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}
