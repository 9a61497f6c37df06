#include "services/cloud/CloudGlue.h"

#include "core/platform/Platform.h"
#include "core/platform/Profile.h"
#include "data/storage/ServiceSettings.h"
#include "engine/core/Log.h"
#include "services/links/OSHelper.h"

namespace {

platform::ICloud& Service() { return platform::Cloud::Get().Service(); }

// Whether the glue still exists when a late answer arrives.
bool Alive(engine::Serial serial) { return engine::ResolveComponent(serial) != nullptr; }

}  // namespace

void CloudGlue::Awake() {
    Singleton<CloudGlue>::Awake();
    if (Instance() != this) return;
    RemoteCloud::Register(this);
    // A service handed in by the app or a test stays; else the settings choose.
    const auto& settings = ServiceSettings::Get();
    auto& cloud = platform::Cloud::Get();
    if (!cloud.HasService())
        cloud.UseAddress(settings.GetString(SETTING_ADDRESS), settings.GetInt(SETTING_TIMEOUT_MS, 0));
    cloud.Network().SetReachable(settings.GetInt(SETTING_REACHABLE, 1) != 0);
}

void CloudGlue::OnDestroy() {
    Singleton<CloudGlue>::OnDestroy();
    RemoteCloud::Unregister(this);
}

void CloudGlue::Init(std::function<void(bool)> OnComplete) {
    if (cloudInitialized && cloudInitializing) return;
    cloudInitializing = true;
    const engine::Serial self = Id();
    try {
        Service().CheckDependencies([this, self, OnComplete](platform::DependencyStatus status) {
            if (!Alive(self)) return;
            Finish(status, OnComplete);
        });
    } catch (const std::exception& error) {
        cloudInitialized = false;
        if (OnComplete) OnComplete(false);
        engine::Log::Errorf("Cloud set-up could not start: {}", error.what());
        Korvane::Platform::SetFinishedCheckCloud(true);
        Korvane::Platform::SetCheckAndFixedCloud(false);
    }
}

void CloudGlue::Finish(platform::DependencyStatus status, const std::function<void(bool)>& OnComplete) {
    dependencyStatus = status;
    if (status != platform::DependencyStatus::Available) {
        cloudInitialized = false;
        cloudInitializing = false;
        if (OnComplete) OnComplete(false);
        engine::Log::Errorf("Could not resolve all cloud dependencies: {}", platform::NameOf(status));
        Korvane::Platform::SetFinishedCheckCloud(true);
        Korvane::Platform::SetCheckAndFixedCloud(false);
        return;
    }
    engine::Log::Info("Enabling data collection.");
    SetUpServices();
    cloudInitialized = true;
    cloudInitializing = false;
    Korvane::Platform::SetFinishedCheckCloud(true);
    Korvane::Platform::SetCheckAndFixedCloud(true);
    if (OnComplete) OnComplete(true);
}

void CloudGlue::SetUpServices() {
    // Analytics: the device's identifier names the player; the service keeps its own session rules.
    Service().SetUserId(Korvane::Profile::ADID());
    Service().SetUserProperty("session_timeout_minutes", std::to_string(SESSION_TIMEOUT_MINUTES));
    // Messages from the service reach no screen here; the topic is only subscribed.
    engine::Log::Infof("Cloud messaging subscribed to topic {}", topic);
}

void CloudGlue::SignInAnonymous(std::function<void()> onSuccess, std::function<void()> onFail) {
    const engine::Serial self = Id();
    Service().SignInAnonymous([this, self, onSuccess, onFail](std::optional<std::string> userId) {
        if (!Alive(self)) return;
        if (!userId) {
            engine::Log::Error("Anonymous sign-in failed");
            if (onFail) onFail();
            return;
        }
        user = std::move(userId);
        if (onSuccess) onSuccess();
    });
}

void CloudGlue::FecthValue(std::function<void()> Oncomplete) {
    if (!OSHelper::Reachable()) return;
    const engine::Serial self = Id();
    Service().FetchConfig([self, Oncomplete](bool ok) {
        if (!Alive(self)) return;
        if (ok)
            Service().ActivateConfig();
        else
            engine::Log::Warning("Remote configuration fetch failed; the values in force stay");
        if (Oncomplete) Oncomplete();
    });
}

std::string CloudGlue::RemoteGetValue(const std::string& key) const { return Service().ConfigValue(key); }

void CloudGlue::DownloadFileFromPath(const std::string& path, int64_t maxFileSize,
                                     std::function<void(bool, Bytes)> callback) {
    engine::Log::Infof("Cloud download of {}", path);
    const engine::Serial self = Id();
    Service().Download(path, maxFileSize * KIB, [self, callback](Bytes bytes) {
        if (!Alive(self) || !callback) return;
        const bool ok = bytes.has_value();
        callback(ok, std::move(bytes));
    });
}

void CloudGlue::UpdateLevelCrashReport(const std::string& currentLevel) {
    Service().SetCrashKey(CRASH_KEY_LEVEL, currentLevel);
}

void CloudGlue::SetCustomKey(const std::string& key, const std::string& value) {
    engine::Log::Infof("Crash report key {} = {}", key, value);
    Service().SetCrashKey(key, value);
}

void CloudGlue::SetUserIdCrashReport(const std::string& id) {
    engine::Log::Infof("Crash report user {}", id);
    Service().SetCrashKey("user_id", id);
}

void CloudGlue::WriteCustomLog(const std::string& s) {
    engine::Log::Info(s);
    Service().CrashLog(s);
}
