// Connects the game to the cloud service (platform::Cloud): the dependency check and the set-up after
// it, anonymous sign-in, remote configuration, storage downloads and crash-report keys. A persistent
// single-instance component; every result comes back through a callback on the main thread.
//
// Who calls what: the remote-content layer drives Init, SignInAnonymous, FecthValue and the downloads at
// launch; the play scene sets the crash key; analytics waits for Korvane::Platform's readiness flags,
// which every finished check sets (finished, and usable).
#pragma once

#include "core/singleton/Singleton.h"
#include "data/remote/Downloads.h"
#include "data/remote/RemoteCloud.h"
#include "engine/core/Signal.h"
#include "platform/cloud/Cloud.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CloudGlue : public Singleton<CloudGlue>, public IRemoteCloud {
public:
    static constexpr const char* DEFAULT_TOPIC = "TestTopic";
    static constexpr const char* CRASH_KEY_LEVEL = "Level";
    static constexpr int SESSION_TIMEOUT_MINUTES = 30;
    static constexpr int64_t KIB = 1024;
    // Service settings: where the cloud is, how long a web request may take, and whether the network
    // counts as reachable (1) or not (0).
    static constexpr const char* SETTING_ADDRESS = "Cloud.Address";
    static constexpr const char* SETTING_TIMEOUT_MS = "Cloud.TimeoutMs";
    static constexpr const char* SETTING_REACHABLE = "Network.Reachable";

    void Awake() override;
    void OnDestroy() override;

    // Starts a check unless one has already succeeded and another is running; each call is answered.
    void Init(std::function<void(bool)> OnComplete) override;
    bool IsInit() const { return cloudInitialized; }
    bool CloudInitialized() const override { return cloudInitialized; }

    // Exactly one of the two runs, on the main thread.
    void SignInAnonymous(std::function<void()> onSuccess, std::function<void()> onFail) override;
    // A user is held and its id is not empty.
    bool IsSignIn() const override { return user && !user->empty(); }
    std::optional<std::string> GetUserId() const { return user; }
    void SignOut() { user.reset(); }

    // Without network reachability nothing happens and the callback never runs; else the callback runs
    // once the fetch has finished. A fetched configuration is activated, not awaited.
    void FecthValue(std::function<void()> Oncomplete) override;
    // The active value; "" is no remote value.
    std::string RemoteGetValue(const std::string& key) const override;

    // `maxFileSize` counts KiB. True with the bytes, or false with nothing, on the main thread.
    void DownloadFileFromPath(const std::string& path, int64_t maxFileSize,
                              std::function<void(bool, Bytes)> callback) override;

    // The key "Level" of the crash report.
    void UpdateLevelCrashReport(const std::string& currentLevel);
    void SetCustomKey(const std::string& key, const std::string& value);
    void SetUserIdCrashReport(const std::string& id);
    void WriteCustomLog(const std::string& s);

    // Storage and user data.
    static constexpr int64_t USER_DATA_LIMIT_BYTES = 1 << 20;
    static constexpr const char* LOADING_SCENE = "Loading";
    // Answers "" at once; the address follows through the callback.
    std::string GetUrlFromPath(const std::string& path, std::function<void(bool, std::string)> callback);
    void GetUrlFromPath(const std::string& path, std::function<void(bool, std::optional<DownloadData>)> callback);
    void UploadFileFromPath(const std::string& path, std::string newFile, std::function<void(bool)> callback);
    // Not while the loading scene runs, and only signed in: under "<path>/<user id>".
    void UploadUserDataFromPath(const std::string& path, std::string newFile, std::function<void(bool)> callback);
    void GetUserStorage(const std::string& databaseName, std::function<void(bool, Bytes)> callBack);
    void GetUserDataFromStorage(const std::string& path, const std::string& uid,
                                std::function<void(bool, Bytes)> callback);
    // Signed out: false; signed in, the user record has no reader here and nothing follows.
    void GetUserData(const std::string& databaseName, std::function<void(bool, Bytes)> callBack);

    // The social network's sign-in. There is no social network here, so a token never signs in.
    engine::Signal<bool> OnLoginFacebookCompleted;
    engine::Signal<bool> OnLogoutFacebookCompleted;
    void SignInWithFacebook(const std::string& accessToken, bool callDelegate, std::function<void()> OnCompleteSync);
    void LogoutWithFacebook();

    // Analytics wrappers over the service's events.
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, int64_t value);
    void LogEvent(const std::string& name, const std::string& parameter, int value);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    void LogEvent(const std::string& name, const std::string& parameter, double value);
    void LogEvent(const std::string& name, const std::vector<platform::EventParameter>& parameters);
    void AnalyticsLogin();
    void AnalyticsAppOpen();
    void AnalyticSceneOpen(const std::string& sceneName);
    void AnalyticsScore(int score);
    void AnalyticsLevelUp(int level, const std::string& parameterCharacter);
    void ResetAnalyticsData();

    // Crash-report test helpers.
    void LogCaughtException();
    [[noreturn]] void ThrowUncaughtException();

    // Messaging: token registration at start-up, and whether a messaging task completed.
    enum class TaskOutcome { Completed, Cancelled, Faulted };
    void ToggleTokenOnInit();
    bool TokenOnInit() const { return tokenOnInit; }
    static bool LogTaskCompletion(TaskOutcome outcome, const std::string& operation,
                                  const std::vector<std::string>& errors = {});
    virtual void OnMessageReceived(const std::string& title, const std::string& body);
    virtual void OnTokenReceived();

    const std::string& Topic() const { return topic; }
    platform::DependencyStatus LastStatus() const { return dependencyStatus; }
    bool Initializing() const { return cloudInitializing; }

private:
    void Finish(platform::DependencyStatus status, const std::function<void(bool)>& OnComplete);
    void SetUpServices();

    std::string topic = DEFAULT_TOPIC;
    std::optional<std::string> user;
    bool tokenOnInit = false;
    bool cloudInitialized = false;
    bool cloudInitializing = false;
    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
};
