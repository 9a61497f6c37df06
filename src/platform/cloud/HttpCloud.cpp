/*
 * Turns configuration and storage paths into web requests and answers them on a later frame. Get
 * checks the path, starts the request and parks it with its callback; Poll, hooked to the start of
 * each frame, takes out the finished ones and calls back with the body or with nothing.
 * Configuration goes through two maps: FetchConfig fills the first, and ConfigValue sees those
 * values only after ActivateConfig has copied them to the second. The remaining calls are passed
 * to a LocalCloud.
 */
#include "platform/cloud/HttpCloud.h"

#include "engine/core/Log.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace platform {

// The parameter has the same name as the member and has been moved from, hence this->base in the
// body. Every trailing slash is cut, so a base ending in "x//" ends in "x" and joins to a path
// with a single slash.
HttpCloud::HttpCloud(engine::World& world, std::string base, WebLimits limits)
    : world(world), base(std::move(base)), limits(limits), local(std::make_unique<LocalCloud>(world, "")) {
    while (!this->base.empty() && this->base.back() == '/') this->base.pop_back();
    hook = world.AddHook(engine::Phase::BeginFrame, [this] { Poll(); });
}

// The hook captures this, so it must be removed before the object goes. Callbacks still in waiting
// are dropped without being called.
HttpCloud::~HttpCloud() { world.RemoveHook(hook); }

bool HttpCloud::SafePath(const std::string& path) {
    if (path.empty()) return false;
    for (char c : path) {
        // With "?", "#", "%", ":" and the backslash refused, a path cannot add a query, an escape
        // or a scheme to the address.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '/';
        if (!plain) return false;
    }
    // "/a" and "a//b" each give an empty segment and are refused; "a..b" passes, since segments
    // are compared whole.
    std::istringstream segments(path);
    for (std::string segment; std::getline(segments, segment, '/');)
        if (segment.empty() || segment == "." || segment == "..") return false;
    // getline gives no empty segment after a final slash, so "a/" passes the loop as "a" and has
    // to be caught here.
    return path.back() != '/';
}

void HttpCloud::CheckDependencies(std::function<void(DependencyStatus)> done) {
    local->CheckDependencies(std::move(done));
}

void HttpCloud::SignInAnonymous(std::function<void(std::optional<std::string>)> done) {
    local->SignInAnonymous(std::move(done));
}

void HttpCloud::FetchConfig(std::function<void(bool)> done) {
    Get(LocalCloud::CONFIG_FILE, CONFIG_LIMIT_BYTES, [this, done](std::optional<std::string> body) {
        bool ok = false;
        if (body) {
            const auto parsed = engine::ParseJson(*body);
            if (parsed.is_object()) {
                // Cleared only once the body has proved to be an object, so a failed fetch keeps
                // the earlier values for ActivateConfig.
                fetched.clear();
                // A string is stored without its quotes and any other value as its JSON text, so
                // true becomes "true" and null becomes "null".
                for (const auto& [key, value] : parsed.items())
                    fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
                ok = true;
            } else {
                engine::Log::Warning("Remote configuration is not a JSON object");
            }
        }
        if (done) done(ok);
    });
}

void HttpCloud::ActivateConfig() { active = fetched; }

// An unknown key and a key with an empty value look the same to the caller.
std::string HttpCloud::ConfigValue(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? std::string() : found->second;
}

void HttpCloud::Download(const std::string& path, int64_t maxBytes,
                         std::function<void(std::optional<std::string>)> done) {
    Get(path, maxBytes, std::move(done));
}

void HttpCloud::Upload(const std::string& path, std::string, std::function<void(bool)> done) {
    engine::Log::Errorf("Cloud upload of {} refused: the web storage is read-only", path);
    local->Upload("", {}, std::move(done));
}

std::optional<std::string> HttpCloud::AddressOf(const std::string& path) const {
    if (!SafePath(path)) return std::nullopt;
    return base + "/" + path;
}

void HttpCloud::Get(const std::string& path, int64_t maxBytes, std::function<void(std::optional<std::string>)> done) {
    // A negative limit would turn into a huge one in the cast to size_t below.
    if (!SafePath(path) || maxBytes < 0) {
        engine::Log::Errorf("Cloud request refused for {}", path);
        // Answered later all the same, as every answer is.
        local->Download("", 0, std::move(done));
        return;
    }
    WebLimits request = limits;
    request.maxBytes = static_cast<size_t>(maxBytes);
    waiting.push_back({Web::Get().Fetch(base + "/" + path, request), std::move(done)});
}

void HttpCloud::Poll() {
    if (waiting.empty()) return;
    std::vector<Waiting> due;
    std::vector<Waiting> keep;
    // Callbacks wait until the list has been rebuilt, because one may call Get, which appends to
    // waiting.
    for (auto& item : waiting) (item.request->IsDone() ? due : keep).push_back(std::move(item));
    waiting = std::move(keep);
    for (auto& item : due) {
        std::optional<std::string> body;
        if (item.request->Ok())
            body = item.request->Body();
        else
            engine::Log::Errorf("Cloud request for {} failed: {}", item.request->Url(), item.request->Error());
        if (item.done) item.done(std::move(body));
    }
}

void HttpCloud::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    local->LogEvent(name, parameters);
}
void HttpCloud::SetUserId(const std::string& id) { local->SetUserId(id); }
void HttpCloud::SetUserProperty(const std::string& name, const std::string& value) {
    local->SetUserProperty(name, value);
}
void HttpCloud::SetCrashKey(const std::string& key, const std::string& value) { local->SetCrashKey(key, value); }
void HttpCloud::CrashLog(const std::string& line) { local->CrashLog(line); }

}  // namespace platform
