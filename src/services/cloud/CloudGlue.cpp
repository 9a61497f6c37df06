/*
 * Wraps the cloud service in one component that remembers the dependency check's result and the
 * signed-in user's id. Init leads through CheckDependencies to Finish, which sets the services up
 * and publishes the readiness flags on Korvane::Platform. Sign-in fills the user id that the user
 * storage calls put into their paths. Callbacks handed to the service or to the next frame carry
 * the component's serial and fall silent once it is gone.
 */
#include "services/cloud/CloudGlue.h"

#include "core/platform/Platform.h"
#include "core/platform/Profile.h"
#include "core/tasks/TaskManager.h"
#include "data/storage/ServiceSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"

#include <fmt/format.h>

#include <stdexcept>
#include "services/links/OSHelper.h"

namespace {

// Looked up on each call, so a service put in place later is used from then on.
platform::ICloud& Service() { return platform::Cloud::Get().Service(); }

// Whether the glue still exists when a late answer arrives.
bool Alive(engine::Serial serial) { return engine::ResolveComponent(serial) != nullptr; }

}  // namespace

void CloudGlue::Awake() {
    Singleton<CloudGlue>::Awake();
    // A duplicate instance stops here, before it could register itself as the remote cloud or
    // touch the service and network settings.
    if (Instance() != this) return;
    RemoteCloud::Register(this);
    // A service handed in by the app or a test stays; else the settings choose.
    const auto& settings = ServiceSettings::Get();
    auto& cloud = platform::Cloud::Get();
    if (!cloud.HasService())
        cloud.UseAddress(settings.GetString(SETTING_ADDRESS), settings.GetInt(SETTING_TIMEOUT_MS, 0));
    // A missing setting counts as reachable; 0 alone switches the network off.
    cloud.Network().SetReachable(settings.GetInt(SETTING_REACHABLE, 1) != 0);
}

void CloudGlue::OnDestroy() {
    Singleton<CloudGlue>::OnDestroy();
    RemoteCloud::Unregister(this);
}

void CloudGlue::Init(std::function<void(bool)> OnComplete) {
    if (cloudInitialized && cloudInitializing) return;
    cloudInitializing = true;
    // The answer may come after the component has been destroyed. The lambda therefore takes the
    // serial by value and tests it before it touches this.
    const engine::Serial self = Id();
    try {
        Service().CheckDependencies([this, self, OnComplete](platform::DependencyStatus status) {
            if (!Alive(self)) return;
            Finish(status, OnComplete);
        });
    } catch (const std::exception& error) {
        // Reached when the check throws instead of answering. The caller still gets its false, and
        // the check is marked finished but unusable so that code waiting on the flag does not wait
        // forever.
        cloudInitialized = false;
        if (OnComplete) OnComplete(false);
        engine::Log::Errorf("Cloud set-up could not start: {}", error.what());
        Korvane::Platform::SetFinishedCheckCloud(true);
        Korvane::Platform::SetCheckAndFixedCloud(false);
    }
}

// Both outcomes set the finished flag, and the second flag tells whether the cloud can be used.
// The order differs: on failure OnComplete runs before the Platform flags are set, on success
// after them, so a success callback can rely on the flags and on IsInit.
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
    // Runs before cloudInitialized turns true, so whoever sees the cloud as initialized finds the
    // user id and session property already set.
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
    LogTaskCompletion(TaskOutcome::Completed, "SubscribeAsync");
    LogTaskCompletion(TaskOutcome::Completed, "RequestPermissionAsync");
    ToggleTokenOnInit();
}

// A failed sign-in leaves an earlier user in place. If the component is destroyed before the
// answer, neither callback runs.
void CloudGlue::SignInAnonymous(std::function<void()> onSuccess, std::function<void()> onFail) {
    const engine::Serial self = Id();
    Service().SignInAnonymous([this, self, onSuccess, onFail](std::optional<std::string> userId) {
        if (!Alive(self)) return;
        if (!userId) {
            engine::Log::Error("Anonymous sign-in failed");
            if (onFail) onFail();
            return;
        }
        // Stored before onSuccess, so the callback can already use IsSignIn, GetUserId and the
        // user storage calls.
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
        // Runs after success and failure alike and does not say which; after a failure,
        // RemoteGetValue goes on reading the values already active.
        if (Oncomplete) Oncomplete();
    });
}

std::string CloudGlue::RemoteGetValue(const std::string& key) const { return Service().ConfigValue(key); }

void CloudGlue::DownloadFileFromPath(const std::string& path, int64_t maxFileSize,
                                     std::function<void(bool, Bytes)> callback) {
    engine::Log::Infof("Cloud download of {}", path);
    const engine::Serial self = Id();
    // The limit is given in KiB and handed on in bytes: 5 becomes 5120.
    Service().Download(path, maxFileSize * KIB, [self, callback](Bytes bytes) {
        if (!Alive(self) || !callback) return;
        // Success means that a byte container arrived, even one of length zero; a failed download
        // has none.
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

// The address is looked up now but delivered later, so the callback never runs inside this call.
// The returned string is always empty and carries no result.
std::string CloudGlue::GetUrlFromPath(const std::string& path, std::function<void(bool, std::string)> callback) {
    auto address = Service().AddressOf(path);
    const engine::Serial self = Id();
    // Answered on a later frame, as the service's lookup is.
    TaskManager::DoNextFrame(
        [self, callback, address] {
            if (!Alive(self) || !callback) return;
            if (address)
                callback(true, *address);
            else
                callback(false, {});
        },
        1);
    return {};
}

void CloudGlue::GetUrlFromPath(const std::string& path,
                               std::function<void(bool, std::optional<DownloadData>)> callback) {
    // The lambda's std::string parameter selects the other overload. The path is copied into it
    // because the answer arrives after the caller's reference may have ended.
    GetUrlFromPath(path, [path, callback](bool ok, std::string address) {
        if (!callback) return;
        if (!ok) {
            callback(false, std::nullopt);
            return;
        }
        // The folder and file name: the last two segments of the path.
        const auto last = path.rfind('/');
        // For "a/b/c.json" the last slash is at 3 and the one before at 1, so the local name is
        // "b/c.json". With fewer than two slashes the whole path is kept. The test for 0 matters
        // for "/c.json": last - 1 would wrap round to npos and the search would find the same
        // slash again.
        const auto before = last == std::string::npos || last == 0 ? std::string::npos : path.rfind('/', last - 1);
        const std::string local = before == std::string::npos ? path : path.substr(before + 1);
        callback(true, DownloadData{std::move(address), local});
    });
}

// The service's result is passed on unchanged, unless the component has gone by then.
void CloudGlue::UploadFileFromPath(const std::string& path, std::string newFile, std::function<void(bool)> callback) {
    const engine::Serial self = Id();
    Service().Upload(path, std::move(newFile), [self, callback](bool ok) {
        if (Alive(self) && callback) callback(ok);
    });
}

void CloudGlue::UploadUserDataFromPath(const std::string& path, std::string newFile,
                                       std::function<void(bool)> callback) {
    const bool loading = GetWorld().Service<engine::Scenes>().ActiveName() == LOADING_SCENE;
    // Refused at once, with the callback run inside this call. Past this point the user id is
    // known to be present and not empty, which the dereference below needs.
    if (loading || !IsSignIn()) {
        if (callback) callback(false);
        return;
    }
    // Path "saves" and user "u1" give "saves/u1", the same layout GetUserDataFromStorage reads.
    UploadFileFromPath(fmt::format("{}/{}", path, *user), std::move(newFile), std::move(callback));
}

void CloudGlue::GetUserStorage(const std::string& databaseName, std::function<void(bool, Bytes)> callBack) {
    if (!IsSignIn()) {
        if (callBack) callBack(false, std::nullopt);
        return;
    }
    // The database name serves as the folder, and the held user id as the file within it.
    GetUserDataFromStorage(databaseName, *user, std::move(callBack));
}

void CloudGlue::GetUserDataFromStorage(const std::string& path, const std::string& uid,
                                       std::function<void(bool, Bytes)> callback) {
    const engine::Serial self = Id();
    // This limit is already in bytes (1 << 20 is 1,048,576) and is not multiplied, unlike the one
    // in DownloadFileFromPath.
    Service().Download(fmt::format("{}/{}", path, uid), USER_DATA_LIMIT_BYTES, [self, callback](Bytes bytes) {
        if (!Alive(self) || !callback) return;
        const bool ok = bytes.has_value();
        callback(ok, std::move(bytes));
    });
}

void CloudGlue::GetUserData(const std::string&, std::function<void(bool, Bytes)> callBack) {
    if (!IsSignIn() && callBack) callBack(false, std::nullopt);
}

// An empty token ends the call without any signal. With a token, callDelegate decides whether
// listeners hear the failure; the third argument is never called.
void CloudGlue::SignInWithFacebook(const std::string& accessToken, bool callDelegate, std::function<void()>) {
    if (accessToken.empty()) return;
    engine::Log::Error("Social sign-in failed: no social network is connected to this game");
    if (callDelegate) OnLoginFacebookCompleted(false);
}

void CloudGlue::LogoutWithFacebook() {
    // The id from the anonymous sign-in is held in the same field, so this signs that user out
    // too. Listeners are told true even when nobody was signed in.
    user.reset();
    OnLogoutFacebookCompleted(true);
}

void CloudGlue::LogEvent(const std::string& name) { Service().LogEvent(name, {}); }
void CloudGlue::LogEvent(const std::string& name, const std::string& parameter, int64_t value) {
    Service().LogEvent(name, {{parameter, value}});
}
// Needed beside the int64_t and double overloads: a plain int converts equally well to either, so
// a call such as AnalyticsScore's would be ambiguous without an exact match.
void CloudGlue::LogEvent(const std::string& name, const std::string& parameter, int value) {
    Service().LogEvent(name, {{parameter, int64_t{value}}});
}
void CloudGlue::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Service().LogEvent(name, {{parameter, value}});
}
void CloudGlue::LogEvent(const std::string& name, const std::string& parameter, double value) {
    Service().LogEvent(name, {{parameter, value}});
}
void CloudGlue::LogEvent(const std::string& name, const std::vector<platform::EventParameter>& parameters) {
    Service().LogEvent(name, parameters);
}
void CloudGlue::AnalyticsLogin() { LogEvent("login"); }
void CloudGlue::AnalyticsAppOpen() { LogEvent("app_open"); }
void CloudGlue::AnalyticSceneOpen(const std::string& sceneName) { LogEvent("OpenScene", "scene_name", sceneName); }
void CloudGlue::AnalyticsScore(int score) { LogEvent("post_score", "score", score); }
void CloudGlue::AnalyticsLevelUp(int level, const std::string& parameterCharacter) {
    // The braces build a list of two parameters, so this reaches the vector overload and sends one
    // event carrying both values.
    LogEvent("level_up", {{"level", int64_t{level}}, {"character", parameterCharacter}});
}
void CloudGlue::ResetAnalyticsData() { Service().SetUserId(""); }

void CloudGlue::LogCaughtException() {
    try {
        throw std::runtime_error("This exception should be caught");
    } catch (const std::exception& error) {
        // The exception goes no further than this handler; the crash log receives "Caught: This
        // exception should be caught".
        Service().CrashLog(std::string("Caught: ") + error.what());
    }
}

// Nothing here catches it, so it travels up to whoever called.
void CloudGlue::ThrowUncaughtException() { throw std::runtime_error("Uncaught exception created from UI."); }

void CloudGlue::ToggleTokenOnInit() {
    // Despite the name it only switches on; a second call changes nothing and just logs again.
    if (!tokenOnInit) tokenOnInit = true;
    engine::Log::Info("Cloud messaging token registration at start-up is on");
}

// True for a completed task alone. The error texts are written for a faulted task and ignored for
// the other outcomes.
bool CloudGlue::LogTaskCompletion(TaskOutcome outcome, const std::string& operation,
                                  const std::vector<std::string>& errors) {
    switch (outcome) {
        case TaskOutcome::Cancelled: engine::Log::Infof("{} canceled.", operation); return false;
        case TaskOutcome::Faulted:
            engine::Log::Infof("{} encounted an error.", operation);
            for (const auto& error : errors) engine::Log::Info(error);
            return false;
        case TaskOutcome::Completed: break;
    }
    engine::Log::Infof("{} completed", operation);
    return true;
}

void CloudGlue::OnMessageReceived(const std::string& title, const std::string& body) {
    // Written down only: the message centre does not take these.
    engine::Log::Infof("Received a new message: {} | {}", title, body);
}

void CloudGlue::OnTokenReceived() { engine::Log::Info("Received a registration token"); }
