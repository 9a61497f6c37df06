// The core service configuration: a JSON text fetched from an address, with a shipped fallback text,
// that switches the engine log and gives the addresses of the app's other configurations (the content
// bundles' among them). Init fetches it; OnLoadConfigCompleted announces it, once per Init.
//
// A fetched text that is not JSON of the configuration's shape is logged and counts as a failed fetch:
// the fallback text is read instead, and with neither the configuration in force stays.
//
// VrxPlugin answers whether another app is installed; on the desktop nothing is, unless the app
// hands in a query of its own.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <optional>
#include <string>

struct VrxConfigAppInfo {
    std::string IdOrNameApp;
    std::string UrlAssetBundle;
    std::string UrlConfigInAppPurchase;
    std::string UrlConfigAds;
    std::optional<std::string> UrlConfigSocial;
    std::string UrlConfigSms;
    std::string UrlConfigWebView;
};

struct VrxCoreMobileInfo {
    bool IsEnableLog = false;
    std::optional<VrxConfigAppInfo> ConfigAppInfo;

    // A configuration read from JSON text; none (with the reason) when the text is not JSON, or not an
    // object whose known keys hold their types. Absent keys keep their defaults; unknown keys are passed over.
    static std::optional<VrxCoreMobileInfo> Parse(std::string_view text, std::string& reason);
};

class VrxServices : public Singleton<VrxServices> {
public:
    static constexpr double FETCH_DELAY_SECONDS = 1.0;

    // The module switches of the build; nothing reads them while the game runs.
    struct Defines {
        bool MobileAds = false;
        bool AdNative = false;
        bool IAP = false;
        bool FacebookSDK = false;
        bool GameServices = false;
        bool CloudAnalytic = false;
        bool CloudCrashReport = false;
        bool CloudMessaging = false;
        bool CloudAuth = false;
        bool CloudStorage = false;
        bool CloudRemoteConfig = false;
    };

    // The configuration in force and whether a configuration text was read.
    static engine::Signal<const VrxCoreMobileInfo&, bool>& OnLoadConfigCompleted();

    void Init();
    // Applies the configuration's log switch.
    void Setup();

    const Defines& DefineSwitches() const { return defines; }
    void SetDefineSwitches(const Defines& value) { defines = value; }
    const std::string& UrlCoreConfig() const { return _urlCoreConfig; }
    void SetUrlCoreConfig(std::string value) { _urlCoreConfig = std::move(value); }
    const std::optional<std::string>& TextAssetCoreConfig() const { return _textAssetCoreConfig; }
    void SetTextAssetCoreConfig(std::optional<std::string> value) { _textAssetCoreConfig = std::move(value); }
    bool IsRunInBackground() const { return _isRunInBackground; }
    void SetIsRunInBackground(bool value) { _isRunInBackground = value; }
    const VrxCoreMobileInfo& CoreMobileInfo() const { return _coreMobileInfo; }
    void SetCoreMobileInfo(VrxCoreMobileInfo value) { _coreMobileInfo = std::move(value); }
    // Whether the engine log is on, as the last Setup left it.
    bool LogEnabled() const { return logEnabled; }

private:
    engine::Routine CoLoad();
    void OnFetched(const std::string& text);
    void Announce(bool success);

    Defines defines;
    std::string _urlCoreConfig;
    std::optional<std::string> _textAssetCoreConfig;
    bool _isRunInBackground = true;
    VrxCoreMobileInfo _coreMobileInfo;
    bool logEnabled = false;
};

class VrxPlugin : public Singleton<VrxPlugin> {
public:
    using AppQuery = std::function<bool(const std::string& packageName)>;

    void Start() override;
    bool IsAppInstalled(const std::string& packageName) const;

    // The query in place of the native plug-in; the desktop's answers false.
    static AppQuery& Systems();
};
