// Helpers of the core service kit: platform folder names, the streaming folder's address, the network
// test, language and country code tables, web GET routines with and without a fallback text, scene
// loading, short number texts and two small sequence helpers.
//
// The GET routines run on whatever component starts them and wait for the answer frame by frame; an
// answer with an error, or no network, reads as the empty text.
#pragma once

#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class WebRequest;
}

enum class RuntimePlatform {
    OSXPlayer,
    WindowsPlayer,
    IPhonePlayer,
    Android,
    WebGLPlayer,
    LinuxPlayer,
    OSXEditor,
    WindowsEditor,
    LinuxEditor,
};

enum class LoadSceneMode { Single, Additive };

// What the kit asks of the rooms above it; the app connects them.
struct CoreKitSignals {
    // The app keeps running while in the background, or not.
    engine::Signal<bool> runInBackground;
    // The engine log is wanted on, or off.
    engine::Signal<bool> logSwitched;
    // An address to hand to the system.
    engine::Signal<const std::string&> openUrl;

    static CoreKitSignals& Get();
};

class VrxConstants {
public:
    static constexpr const char* DEFINE_MOBILEADS = "DEFINE_MOBILEADS";
    static constexpr const char* DEFINE_AD_NATIVE = "DEFINE_AD_NATIVE";
    static constexpr const char* DEFINE_FACEBOOK_ADS = "DEFINE_FACEBOOK_ADS";
    static constexpr const char* DEFINE_CLOUD_ANALYTIC = "DEFINE_CLOUD_ANALYTIC";
    static constexpr const char* DEFINE_CLOUD_CRASHREPORT = "DEFINE_CLOUD_CRASHREPORT";
    static constexpr const char* DEFINE_CLOUD_MESSAGING = "DEFINE_CLOUD_MESSAGING";
    static constexpr const char* DEFINE_CLOUD_AUTH = "DEFINE_CLOUD_AUTH";
    static constexpr const char* DEFINE_CLOUD_STORAGE = "DEFINE_CLOUD_STORAGE";
    static constexpr const char* DEFINE_CLOUD_REMOTECONFIG = "DEFINE_CLOUD_REMOTECONFIG";
    static constexpr const char* DEFINE_IAP = "DEFINE_IAP";
    static constexpr const char* DEFINE_GAMESERVICES = "DEFINE_GAMESERVICES";
    static constexpr const char* DEFINE_FACEBOOK_SDK = "DEFINE_FACEBOOK_SDK";
    static constexpr const char* DEFINE_EXTRA_ADS = "DEFINE_EXTRA_ADS";
    static constexpr const char* KeySoundGame = "KeySound";
    static constexpr const char* KeyMusicGame = "KeyMusic";
    static constexpr const char* KeyVibrate = "KeyVibrate";
    static constexpr const char* KeyRemoveAds = "KeyRemoveAds";
    static constexpr const char* MusicMenuGame = "Lounge Game1";
    static constexpr const char* SoundButtonClick = "Button Click";
    static constexpr const char* PathFolderData = "Data";
    static constexpr const char* KeyCoreDataInfo = "KeyCoreDataInfo";
    static constexpr const char* DATABASE_USER = "UserProfile";
    static constexpr const char* UNKNOWN_CODE = "NA";

    // The platform this build runs on.
    static RuntimePlatform CurrentPlatform();
    // The folder name of a platform's bundles; empty for the editors.
    static std::string GetPlatformForAssetBundles(RuntimePlatform platform);
    static std::string GetPlatformName() { return GetPlatformForAssetBundles(CurrentPlatform()); }
    // "jar:file://" + the content folder + "!/assets".
    static std::string GetStreamingAssetsPath();
    static void OpenURL(const std::string& url);
    static bool IsInternetAvailable();

    static std::string GetLanguageName(std::string_view languageCode);
    static std::string LanguageCodeFromCountryCode(std::string_view FlagTag);
    static std::string CountryCodeFromLanguageCode(std::string_view CountryCode);

    // Makes the folder and every missing parent; false when it cannot be made.
    static bool CreateDirectory(const std::filesystem::path& path);

    // The request itself, at once after sending; nothing for an empty address.
    static engine::Routine AsyncGetDataFromUrl(std::string url,
                                               std::function<void(std::shared_ptr<platform::WebRequest>)> callBack);
    // The answer's text, empty when the request failed; at once for an empty address.
    static engine::Routine AsyncGetDataFromUrl(std::string url, std::function<void(std::string)> callBack);
    // As above, an empty answer replaced by the fallback text when there is one.
    static engine::Routine AsyncGetDataFromUrl(std::string url, std::optional<std::string> textAssetDefault,
                                               std::function<void(std::string)> callBack);

    static void LoadScene(const std::string& sceneName, LoadSceneMode sceneMode);
    static engine::Routine AsyncLoadScene(std::string sceneName, LoadSceneMode sceneMode,
                                          std::function<void()> callBack);

    // Decimal digits; shortened, with a unit K, M or B and at most two decimals ("1.5K", "1.25M").
    static std::string ToString(int64_t a, bool isShortened);

    // The elements of both, taken in turn, then the rest of the longer; one alone when the other is none.
    template <class T>
    static std::optional<std::vector<T>> ShuffleArraySequence(const std::optional<std::vector<T>>& array1,
                                                              const std::optional<std::vector<T>>& array2);
    // Pieces of at most `len` characters (UTF-8 characters, never split); `len` below 1 is an
    // invalid_argument.
    static std::vector<std::string> SubStringLimitLenght(std::string_view target, int len);
};

template <class T>
std::optional<std::vector<T>> VrxConstants::ShuffleArraySequence(const std::optional<std::vector<T>>& array1,
                                                                 const std::optional<std::vector<T>>& array2) {
    if (!array1) return array2;
    if (!array2) return array1;
    const size_t shorter = std::min(array1->size(), array2->size());
    std::vector<T> out;
    out.reserve(array1->size() + array2->size());
    for (size_t i = 0; i < shorter; ++i) {
        out.push_back((*array1)[i]);
        out.push_back((*array2)[i]);
    }
    const auto& longer = array1->size() > shorter ? *array1 : *array2;
    for (size_t i = shorter; i < longer.size(); ++i) out.push_back(longer[i]);
    return out;
}
