// What the remote-content layer needs of the cloud glue, which lives in a later room: set-up, anonymous
// sign-in, remote values and storage downloads. The glue registers itself here while it exists, so
// "the glue component exists" is Glue() answering one. Every callback runs later, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class IRemoteCloud {
public:
    using Bytes = std::optional<std::string>;

    virtual ~IRemoteCloud() = default;
    virtual bool CloudInitialized() const = 0;
    virtual void Init(std::function<void(bool)> OnComplete) = 0;
    virtual void SignInAnonymous(std::function<void()> onSuccess, std::function<void()> onFail) = 0;
    virtual bool IsSignIn() const = 0;
    // Offline, the callback never runs.
    virtual void FecthValue(std::function<void()> Oncomplete) = 0;
    virtual std::string RemoteGetValue(const std::string& key) const = 0;
    // `maxFileSize` counts KiB.
    virtual void DownloadFileFromPath(const std::string& path, int64_t maxFileSize,
                                      std::function<void(bool, Bytes)> callback) = 0;
};

class RemoteCloud {
public:
    static IRemoteCloud* Glue();
    static void Register(IRemoteCloud* glue);
    // Only the registered glue unregisters.
    static void Unregister(IRemoteCloud* glue);
};

struct RemoteCloudSlot {
    IRemoteCloud* glue = nullptr;
};
