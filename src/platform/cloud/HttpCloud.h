// The cloud read from an http(s) base address: the remote configuration is "<base>/config.json" and a
// stored object is "<base>/<path>", fetched through the web client (off the main thread, with its
// time-outs, size limit while reading and certificate checks). Set-up and sign-in need no server: the
// check is available and the player is the local one. Analytics stay on the machine, in the JSON-lines
// file, as with the local cloud.
#pragma once

#include "platform/cloud/Cloud.h"
#include "platform/web/WebClient.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class HttpCloud final : public ICloud {
public:
    static constexpr const char* LOCAL_USER_ID = "local-player";
    static constexpr int64_t CONFIG_LIMIT_BYTES = 256 * 1024;

    // `base` without a trailing "/"; `limits` gives the time-outs (its byte limit is set per request).
    HttpCloud(engine::World& world, std::string base, WebLimits limits = {});
    ~HttpCloud() override;

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void SignInAnonymous(std::function<void(std::optional<std::string>)> done) override;
    void FetchConfig(std::function<void(bool)> done) override;
    void ActivateConfig() override;
    std::string ConfigValue(const std::string& key) const override;
    void Download(const std::string& path, int64_t maxBytes,
                  std::function<void(std::optional<std::string>)> done) override;
    // A web base address is read-only: an upload fails.
    void Upload(const std::string& path, std::string bytes, std::function<void(bool)> done) override;
    std::optional<std::string> AddressOf(const std::string& path) const override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCrashKey(const std::string& key, const std::string& value) override;
    void CrashLog(const std::string& line) override;

    // A storage path safe to put in an address: letters, digits, "-", "_", "." and "/" only, and no
    // segment that is empty, "." or "..".
    static bool SafePath(const std::string& path);
    // The machine-side part, where analytics and crash keys go.
    LocalCloud& Machine() { return *local; }

private:
    void Get(const std::string& path, int64_t maxBytes, std::function<void(std::optional<std::string>)> done);
    void Poll();

    engine::World& world;
    std::string base;
    WebLimits limits;
    std::unique_ptr<LocalCloud> local;  // the machine-side part: analytics and crash keys
    std::unordered_map<std::string, std::string> fetched;
    std::unordered_map<std::string, std::string> active;

    struct Waiting {
        std::shared_ptr<WebRequest> request;
        std::function<void(std::optional<std::string>)> done;
    };
    std::vector<Waiting> waiting;
    uint64_t hook = 0;
};

}  // namespace platform
