/*
 * Fetches the core configuration, reads it from JSON and tells listeners the outcome. Init starts
 * a routine that waits, requests the text and hands it to OnFetched, which parses it, turns to the
 * shipped text when that yields nothing, applies the log switch and then announces. The signal and
 * the installed-app query live in one service of the current world, so the static accessors and
 * the objects here share them.
 */
#include "data/bundles/VrxServices.h"

#include "data/bundles/VrxConstants.h"
#include "data/storage/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <array>
#include <exception>

namespace {

using Json = nlohmann::ordered_json;

struct ServiceEvents {
    engine::Signal<const VrxCoreMobileInfo&, bool> loadConfigCompleted;
    VrxPlugin::AppQuery systems;
};

ServiceEvents& Events() { return engine::World::Current().Service<ServiceEvents>(); }

// False means that a key holds the wrong type, and info may then be partly filled, so Parse reads
// into a local and keeps it only on success. For the six plain texts, null counts as an absent
// key.
bool ReadAppInfo(const Json& json, VrxConfigAppInfo& info) {
    if (!json.is_object()) return false;
    struct Field {
        const char* key;
        std::string VrxConfigAppInfo::*member;
    };
    static const std::array<Field, 6> FIELDS = {{
        {"IdOrNameApp", &VrxConfigAppInfo::IdOrNameApp},
        {"UrlAssetBundle", &VrxConfigAppInfo::UrlAssetBundle},
        {"UrlConfigInAppPurchase", &VrxConfigAppInfo::UrlConfigInAppPurchase},
        {"UrlConfigAds", &VrxConfigAppInfo::UrlConfigAds},
        {"UrlConfigSms", &VrxConfigAppInfo::UrlConfigSms},
        {"UrlConfigWebView", &VrxConfigAppInfo::UrlConfigWebView},
    }};
    for (const Field& field : FIELDS) {
        auto found = json.find(field.key);
        if (found != json.end() && !found->is_null() && !json_fields::Take(*found, info.*field.member)) return false;
    }
    if (auto found = json.find("UrlConfigSocial"); found != json.end())
        return json_fields::Take(*found, info.UrlConfigSocial);
    return true;
}

}  // namespace

std::optional<VrxCoreMobileInfo> VrxCoreMobileInfo::Parse(std::string_view text, std::string& reason) {
    const auto parsed = json_fields::ParseObject(text, reason);
    if (!parsed) return std::nullopt;
    const Json& json = *parsed;
    VrxCoreMobileInfo info;
    // Only a missing key keeps the default here. A null is handed to Take like any other value,
    // while a null ConfigAppInfo below is passed over.
    if (auto found = json.find("IsEnableLog"); found != json.end() && !json_fields::Take(*found, info.IsEnableLog)) {
        reason = "IsEnableLog is not true or false";
        return std::nullopt;
    }
    if (auto found = json.find("ConfigAppInfo"); found != json.end() && !found->is_null()) {
        VrxConfigAppInfo app;
        if (!ReadAppInfo(*found, app)) {
            reason = "ConfigAppInfo is not an object of texts";
            return std::nullopt;
        }
        info.ConfigAppInfo = std::move(app);
    }
    return info;
}

engine::Signal<const VrxCoreMobileInfo&, bool>& VrxServices::OnLoadConfigCompleted() {
    return Events().loadConfigCompleted;
}

void VrxServices::Init() {
    try {
        CoreKitSignals::Get().runInBackground(_isRunInBackground);
        // An exception caught here still ends in Setup and Announce(false), so listeners get an
        // answer with the configuration already in force.
        StartRoutine(CoLoad());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("VrxServices Init") + error.what());
        Setup();
        Announce(false);
    }
}

void VrxServices::Setup() {
    logEnabled = _coreMobileInfo.IsEnableLog;
    CoreKitSignals::Get().logSwitched(logEnabled);
}

engine::Routine VrxServices::CoLoad() {
    co_await engine::Seconds(FETCH_DELAY_SECONDS);
    // The declared type picks the overload that delivers text. It passes an empty string for a
    // failed request or an empty address, so OnFetched still runs and can use the shipped text.
    std::function<void(std::string)> handler = [this](std::string text) { OnFetched(text); };
    co_await VrxConstants::AsyncGetDataFromUrl(_urlCoreConfig, std::move(handler));
    co_await engine::NextFrame();
}

void VrxServices::OnFetched(const std::string& fetched) {
    std::string reason;
    std::optional<VrxCoreMobileInfo> read;
    if (!fetched.empty()) {
        read = VrxCoreMobileInfo::Parse(fetched, reason);
        if (!read) engine::Log::Errorf("The core configuration from {} is refused: {}", _urlCoreConfig, reason);
    }
    if (!read && _textAssetCoreConfig && !_textAssetCoreConfig->empty()) {
        read = VrxCoreMobileInfo::Parse(*_textAssetCoreConfig, reason);
        if (!read) engine::Log::Errorf("The shipped core configuration is refused: {}", reason);
    }
    if (read) _coreMobileInfo = std::move(*read);
    Setup();
    // True also when only the shipped text could be read. Setup comes first, so listeners find the
    // log switch already applied.
    Announce(read.has_value());
}

void VrxServices::Announce(bool success) { OnLoadConfigCompleted()(_coreMobileInfo, success); }

VrxPlugin::AppQuery& VrxPlugin::Systems() { return Events().systems; }

void VrxPlugin::Start() {
    // Fills in the default only when no query is set, so one handed in before Start stays.
    if (!Systems()) Systems() = [](const std::string&) { return false; };
}

bool VrxPlugin::IsAppInstalled(const std::string& packageName) const {
    return Systems() ? Systems()(packageName) : false;
}
