// The cloud service the game talks to: its dependency check, anonymous sign-in, remote configuration,
// file storage, analytics and crash-report keys. One interface, and one local implementation that needs
// no set-up: a folder (shipped with the game, by default) holds the configuration and the files, and
// analytics go to a JSON-lines file in the writable folder, so nothing leaves the machine.
//
// Every answer comes later, on the main thread, as a real service's would: at the start of a coming
// frame. Tests can make the local service fail, answer some frames late, or be offline.
//
// A world service, `platform::Cloud::Get()`; the app hands in another implementation with SetService.
#pragma once

#include "engine/core/World.h"
#include "platform/ServiceSlot.h"

#include <cstdint>
#include <string_view>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdating,
    UnavailableOther
};
const char* NameOf(DependencyStatus status);

// One named parameter of an analytics event.
struct EventParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

class ICloud {
public:
    virtual ~ICloud() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Exactly one answer: the user id on success (which may be empty), none on failure.
    virtual void SignInAnonymous(std::function<void(std::optional<std::string> userId)> done) = 0;

    // Fetches the remote configuration; `done` gets whether the fetch succeeded. Fetched values become
    // the active ones only through Activate.
    virtual void FetchConfig(std::function<void(bool ok)> done) = 0;
    virtual void ActivateConfig() = 0;
    // The active value of a key; "" when there is none.
    virtual std::string ConfigValue(const std::string& key) const = 0;

    // The object at `path`, read with the limit enforced while reading; none on any failure.
    virtual void Download(const std::string& path, int64_t maxBytes,
                          std::function<void(std::optional<std::string> bytes)> done) = 0;

    // Writes the object at `path`, replacing it whole; `done` gets whether it was stored.
    virtual void Upload(const std::string& path, std::string bytes, std::function<void(bool ok)> done) = 0;
    // The address the object at `path` is read from; none for a path the storage refuses.
    virtual std::optional<std::string> AddressOf(const std::string& path) const = 0;

    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;
    virtual void CrashLog(const std::string& line) = 0;
};

// Analytics, user properties and crash keys as one JSON object a line, in a file whose size is capped:
// when a line would pass the cap, the oldest lines go first. The file is replaced whole, at most once a
// frame, so writing it never makes a frame late.
class JsonLinesSink {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr size_t DEFAULT_CAP_BYTES = 256 * 1024;

    explicit JsonLinesSink(engine::World& world, size_t capBytes = DEFAULT_CAP_BYTES);
    ~JsonLinesSink();
    JsonLinesSink(const JsonLinesSink&) = delete;
    JsonLinesSink& operator=(const JsonLinesSink&) = delete;

    // `record` is a JSON object as text, on one line.
    void Add(std::string record);
    const std::deque<std::string>& Lines() const { return lines; }
    // Writes now what is waiting (the frame hook does it otherwise).
    void Write();

private:
    void Load();

    engine::World& world;
    size_t cap;
    size_t bytes = 0;
    std::deque<std::string> lines;
    bool dirty = false;
    uint64_t hook = 0;
};

// The local cloud: a folder that holds "config.json" (a flat JSON object; its values are read as text)
// and the stored files under their paths. A path that would lead out of the folder is a missing object.
class LocalCloud final : public ICloud {
public:
    static constexpr const char* CONFIG_FILE = "config.json";
    static constexpr const char* LOCAL_USER_ID = "local-player";

    LocalCloud(engine::World& world, std::filesystem::path folder);
    ~LocalCloud() override;

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void SignInAnonymous(std::function<void(std::optional<std::string>)> done) override;
    void FetchConfig(std::function<void(bool)> done) override;
    void ActivateConfig() override;
    std::string ConfigValue(const std::string& key) const override;
    void Download(const std::string& path, int64_t maxBytes,
                  std::function<void(std::optional<std::string>)> done) override;
    void Upload(const std::string& path, std::string bytes, std::function<void(bool)> done) override;
    std::optional<std::string> AddressOf(const std::string& path) const override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCrashKey(const std::string& key, const std::string& value) override;
    void CrashLog(const std::string& line) override;

    // For tests: the check's answer, a failing service, answers held for some frames, the user id given.
    void SetDependencyStatus(DependencyStatus status) { dependency = status; }
    void SetFailing(bool value) { failing = value; }
    void SetDelayFrames(int frames) { delayFrames = frames; }
    void SetUserIdGiven(std::string id) { userIdGiven = std::move(id); }
    int Pending() const { return static_cast<int>(waiting.size()); }

    const std::unordered_map<std::string, std::string>& CrashKeys() const { return crashKeys; }
    JsonLinesSink& Sink() { return sink; }
    const std::filesystem::path& Folder() const { return folder; }

    // `relative` inside `folder`, or none when it is empty, absolute or climbs out of it.
    static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder,
                                                       const std::string& relative);

private:
    void Later(std::function<void()> answer);
    void Deliver();

    engine::World& world;
    std::filesystem::path folder;
    JsonLinesSink sink;
    DependencyStatus dependency = DependencyStatus::Available;
    bool failing = false;
    int delayFrames = 0;
    std::string userIdGiven = LOCAL_USER_ID;
    std::unordered_map<std::string, std::string> fetched;
    std::unordered_map<std::string, std::string> active;
    std::unordered_map<std::string, std::string> crashKeys;

    struct Waiting {
        int framesLeft;
        std::function<void()> answer;
    };
    std::vector<Waiting> waiting;
    uint64_t hook = 0;
};

// Whether the device can reach the network. The local services are always reachable; a setting of the
// app turns that off (and tests do).
class Reachability {
public:
    bool Reachable() const { return reachable; }
    void SetReachable(bool value) { reachable = value; }

private:
    bool reachable = true;
};

class Cloud {
public:
    // The folder of the local cloud when none is handed in: "Cloud" in the built content.
    static constexpr const char* DEFAULT_FOLDER = "Cloud";

    ICloud& Service();
    // The local cloud, when it is the one in use; else none.
    LocalCloud* Local();
    void SetService(std::unique_ptr<ICloud> value);
    bool HasService() const { return slot.IsSet(); }
    // Chooses the service by its address: empty, the shipped folder; "http://" or "https://", a web
    // base address; anything else, a folder (relative to the built content). `timeoutMs` bounds each
    // web request.
    void UseAddress(const std::string& address, long timeoutMs);
    Reachability& Network() { return network; }

    static Cloud& Get();

private:
    ServiceSlot<ICloud, LocalCloud> slot;
    Reachability network;
};

}  // namespace platform
