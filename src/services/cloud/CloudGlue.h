// Connects the game to the cloud service (platform::Cloud): the dependency check and the set-up after
// it, anonymous sign-in, remote configuration, storage downloads and crash-report keys. A persistent
// single-instance component; every result comes back through a callback on the main thread.
//
// Who calls what: the remote-content layer drives Init, SignInAnonymous, FecthValue and the downloads at
// launch; the play scene sets the crash key; analytics waits for Korvane::Platform's readiness flags,
// which every finished check sets (finished, and usable).
#pragma once

#include "core/singleton/Singleton.h"
#include "data/remote/RemoteCloud.h"
#include "platform/cloud/Cloud.h"

#include <functional>
#include <optional>
#include <string>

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

    const std::string& Topic() const { return topic; }
    platform::DependencyStatus LastStatus() const { return dependencyStatus; }
    bool Initializing() const { return cloudInitializing; }

private:
    void Finish(platform::DependencyStatus status, const std::function<void(bool)>& OnComplete);
    void SetUpServices();

    std::string topic = DEFAULT_TOPIC;
    std::optional<std::string> user;
    bool cloudInitialized = false;
    bool cloudInitializing = false;
    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
};
