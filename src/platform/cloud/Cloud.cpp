#include "platform/cloud/Cloud.h"

#include "engine/core/Log.h"
#include "platform/cloud/HttpCloud.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace platform {

const char* NameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

// --- JsonLinesSink ---

JsonLinesSink::JsonLinesSink(engine::World& world, size_t capBytes) : world(world), cap(capBytes) {
    Load();
    hook = world.AddHook(engine::Phase::EndFrame, [this] { Write(); });
}

JsonLinesSink::~JsonLinesSink() {
    world.RemoveHook(hook);
    Write();
}

void JsonLinesSink::Load() {
    const auto text = world.Service<engine::Files>().Read(FILE_NAME);
    if (!text) return;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        // A line cut off or spoiled by hand is passed over; the rest is kept.
        if (line.empty() || !nlohmann::json::accept(line)) continue;
        bytes += line.size() + 1;
        lines.push_back(std::move(line));
    }
    while (bytes > cap && !lines.empty()) {
        bytes -= lines.front().size() + 1;
        lines.pop_front();
    }
}

void JsonLinesSink::Add(std::string record) {
    const size_t size = record.size() + 1;
    if (size > cap) return;  // a record larger than the whole file is never kept
    while (bytes + size > cap && !lines.empty()) {
        bytes -= lines.front().size() + 1;
        lines.pop_front();
    }
    bytes += size;
    lines.push_back(std::move(record));
    dirty = true;
}

void JsonLinesSink::Write() {
    if (!dirty) return;
    dirty = false;
    std::string text;
    text.reserve(bytes);
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    world.Service<engine::Files>().Write(FILE_NAME, std::move(text));
}

// --- LocalCloud ---

namespace {

nlohmann::json ValueOf(const EventParameter& parameter) {
    return std::visit([](const auto& value) { return nlohmann::json(value); }, parameter.value);
}

std::string Record(const char* kind, nlohmann::ordered_json fields) {
    nlohmann::ordered_json record;
    record["kind"] = kind;
    for (auto& [key, value] : fields.items()) record[key] = value;
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

LocalCloud::LocalCloud(engine::World& world, std::filesystem::path folder)
    : world(world), folder(std::move(folder)), sink(world) {
    hook = world.AddHook(engine::Phase::BeginFrame, [this] { Deliver(); });
}

LocalCloud::~LocalCloud() { world.RemoveHook(hook); }

std::optional<std::filesystem::path> LocalCloud::Inside(const std::filesystem::path& folder,
                                                        const std::string& relative) {
    if (relative.empty() || relative.find('\0') != std::string::npos) return std::nullopt;
    const std::filesystem::path path(relative);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return std::nullopt;
    for (const auto& part : path)
        if (part == "..") return std::nullopt;
    return folder / path.lexically_normal();
}

void LocalCloud::Later(std::function<void()> answer) {
    // An answer is never given inside the call that asked for it.
    waiting.push_back({delayFrames, std::move(answer)});
}

void LocalCloud::Deliver() {
    if (waiting.empty()) return;
    std::vector<Waiting> due;
    std::vector<Waiting> keep;
    for (auto& item : waiting) {
        if (item.framesLeft <= 0)
            due.push_back(std::move(item));
        else {
            --item.framesLeft;
            keep.push_back(std::move(item));
        }
    }
    waiting = std::move(keep);
    // Answers may ask again; those wait for a later frame.
    for (auto& item : due) {
        try {
            item.answer();
        } catch (const std::exception& error) {
            engine::Log::Errorf("Cloud answer failed: {}", error.what());
        }
    }
}

void LocalCloud::CheckDependencies(std::function<void(DependencyStatus)> done) {
    const DependencyStatus status = failing ? DependencyStatus::UnavailableOther : dependency;
    Later([done = std::move(done), status] {
        if (done) done(status);
    });
}

void LocalCloud::SignInAnonymous(std::function<void(std::optional<std::string>)> done) {
    std::optional<std::string> user;
    if (!failing) user = userIdGiven;
    Later([done = std::move(done), user] {
        if (done) done(user);
    });
}

void LocalCloud::FetchConfig(std::function<void(bool)> done) {
    bool ok = false;
    if (!failing) {
        std::ifstream in(folder / CONFIG_FILE, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto parsed = engine::ParseJson(text.str());
        if (in && parsed.is_object()) {
            fetched.clear();
            for (const auto& [key, value] : parsed.items())
                fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
            ok = true;
        } else {
            engine::Log::Warningf("Cloud configuration unreadable in {}", folder.string());
        }
    }
    Later([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void LocalCloud::ActivateConfig() { active = fetched; }

std::string LocalCloud::ConfigValue(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? std::string() : found->second;
}

void LocalCloud::Download(const std::string& path, int64_t maxBytes,
                          std::function<void(std::optional<std::string>)> done) {
    std::optional<std::string> bytes;
    const auto target = Inside(folder, path);
    if (failing) {
        engine::Log::Error("Cloud download failed: the service is failing");
    } else if (!target) {
        engine::Log::Errorf("Cloud download refused: {} leads out of the storage", path);
    } else {
        std::ifstream in(*target, std::ios::binary);
        if (!in) {
            engine::Log::Errorf("Cloud download failed: no object at {}", path);
        } else {
            // The limit holds while reading: a larger object is never read whole.
            std::string data;
            char buffer[16 * 1024];
            while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
                data.append(buffer, static_cast<size_t>(in.gcount()));
                if (static_cast<int64_t>(data.size()) > maxBytes) break;
            }
            if (static_cast<int64_t>(data.size()) > maxBytes)
                engine::Log::Errorf("Cloud download failed: {} is larger than {} bytes", path, maxBytes);
            else
                bytes = std::move(data);
        }
    }
    Later([done = std::move(done), bytes = std::move(bytes)]() mutable {
        if (done) done(std::move(bytes));
    });
}

void LocalCloud::Upload(const std::string& path, std::string bytes, std::function<void(bool)> done) {
    bool ok = false;
    const auto target = Inside(folder, path);
    if (failing || !target) {
        engine::Log::Errorf("Cloud upload refused for {}", path);
    } else {
        std::error_code made;
        std::filesystem::create_directories(target->parent_path(), made);
        std::string error;
        ok = engine::Files::WriteWhole(*target, bytes, error);
        if (!ok) engine::Log::Errorf("Cloud upload of {} failed: {}", path, error);
    }
    Later([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

std::optional<std::string> LocalCloud::AddressOf(const std::string& path) const {
    const auto target = Inside(folder, path);
    if (!target) return std::nullopt;
    return "file://" + target->string();
}

void LocalCloud::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) values[parameter.name] = ValueOf(parameter);
    sink.Add(Record("event", {{"name", name}, {"parameters", values}}));
}

void LocalCloud::SetUserId(const std::string& id) { sink.Add(Record("user_id", {{"value", id}})); }

void LocalCloud::SetUserProperty(const std::string& name, const std::string& value) {
    sink.Add(Record("user_property", {{"name", name}, {"value", value}}));
}

void LocalCloud::SetCrashKey(const std::string& key, const std::string& value) {
    crashKeys[key] = value;
    sink.Add(Record("crash_key", {{"key", key}, {"value", value}}));
}

void LocalCloud::CrashLog(const std::string& line) { sink.Add(Record("crash_log", {{"line", line}})); }

// --- Cloud ---

ICloud& Cloud::Service() {
    return slot.Get([] {
        engine::World& world = engine::World::Current();
        return std::make_unique<LocalCloud>(world, world.Config().contentFolder / DEFAULT_FOLDER);
    });
}

LocalCloud* Cloud::Local() {
    Service();
    return slot.Local();
}

void Cloud::SetService(std::unique_ptr<ICloud> value) { slot.Set(std::move(value)); }

void Cloud::UseAddress(const std::string& address, long timeoutMs) {
    engine::World& world = engine::World::Current();
    const std::string_view text(address);
    if (text.starts_with("http://") || text.starts_with("https://")) {
        WebLimits limits;
        if (timeoutMs > 0) limits.timeoutMs = timeoutMs;
        SetService(std::make_unique<HttpCloud>(world, address, limits));
        engine::Log::Infof("Cloud at {}", address);
        return;
    }
    const std::filesystem::path folder =
        address.empty() ? std::filesystem::path(DEFAULT_FOLDER) : std::filesystem::path(address);
    SetService(std::make_unique<LocalCloud>(world, world.Config().contentFolder / folder));
    engine::Log::Infof("Cloud is the local folder {}", (world.Config().contentFolder / folder).string());
}

Cloud& Cloud::Get() { return engine::World::Current().Service<Cloud>(); }

}  // namespace platform
