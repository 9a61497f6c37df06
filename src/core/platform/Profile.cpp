#include "core/platform/Profile.h"

#include "core/CoreSignals.h"
#include "core/diagnostics/Debugger.h"
#include "core/helpers/Dates.h"
#include "core/platform/NativeInterface.h"
#include "core/platform/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/storage/Settings.h"

#include <fmt/format.h>

#include <cctype>
#include <numeric>

namespace Korvane {
namespace {

using Korvane::Diagnostics::Debugger;

constexpr const char* INSTALL_TIME_SUFFIX = " GMT";

ProfileState& State() { return engine::World::Current().Service<ProfileState>(); }
engine::Settings& Stored() { return engine::World::Current().Service<engine::Settings>(); }

const char* Bool(bool value) { return value ? "True" : "False"; }

std::string Today() { return Dates::UtcDay(Dates::Now()); }

}  // namespace

void Profile::EnsureLoaded() {
    ProfileState& state = State();
    if (state.loaded) return;
    state.loaded = true;
    SetUserLv(Stored().GetInt(KEY_USER_LV, DEFAULT_USER_LV));
}

int Profile::UserLv() {
    EnsureLoaded();
    return State().userLv;
}

void Profile::SetUserLv(int level) {
    // Called from the first use itself, so it does not call EnsureLoaded.
    State().loaded = true;
    if (level < 1) {
        engine::Log::Errorf("Profile.SetUserLv out of range set to default : {}", level);
        level = DEFAULT_USER_LV;
    }
    State().userLv = level;
    Stored().SetInt(KEY_USER_LV, level);
    Debugger::SetEnableLocalLog(IsLogLocal());
    Debugger::Log(fmt::format("Profile.SetUserLv: {}  {}", level, ToString()));
}

const std::string& Profile::UUID() {
    ProfileState& state = State();
    if (!state.uuid.empty()) return state.uuid;
    state.uuid = Stored().GetString(KEY_UUID);
    if (state.uuid.empty()) {
        state.uuid = NativeInterface::NewGuid() + GUID_SUFFIX;
        Stored().SetString(KEY_UUID, state.uuid);
        Stored().Save();
    }
    return state.uuid;
}

const std::string& Profile::ADID() {
    ProfileState& state = State();
    if (!state.adid.empty()) return state.adid;
    state.adid = Stored().GetString(KEY_DEVICE_UNIQUE_ID);
    if (state.adid.empty()) {
        Debugger::LogWarning("Profile.ADID not found using UUID");
        state.adid = UUID();
    }
    return state.adid;
}

std::string Profile::InstallVersion() {
    ProfileState& state = State();
    if (!state.installVersion.empty()) return state.installVersion;
    state.installVersion = Stored().GetString(KEY_INSTALL_VERSION);
    if (state.installVersion.empty()) SetInstallVersion(NativeInterface::GetBundleVersion());
    return state.installVersion;
}

void Profile::SetInstallVersion(const std::string& version) {
    State().installVersion = version;
    Stored().SetString(KEY_INSTALL_VERSION, version);
    Stored().Save();
}

void Profile::Init() {
    EnsureLoaded();
    ProfileState& state = State();
    const std::string install = InstallVersion();
    const std::string old = Stored().GetString(KEY_CURRENT_VERSION, install);
    const std::string current = NativeInterface::GetBundleVersion();
    state.oldVersion = old;
    state.currentVersion = current;
    if (old != current) {
        engine::Log::Infof("Profile.OnAppVersionChanged {} => {}", old, current);
        state.isVersionChanged = true;
        Platform::BroadcastMessage("OnAppVersionChanged", engine::Any(std::vector<std::string>{old, current}));
    }
    Stored().SetString(KEY_CURRENT_VERSION, current);
}

bool Profile::IsVersionChanged() { return State().isVersionChanged; }
const std::string& Profile::OldVersion() { return State().oldVersion; }
const std::string& Profile::CurrentVersion() { return State().currentVersion; }

Profile::TimePoint Profile::InstallTime() {
    ProfileState& state = State();
    if (state.hasInstallTime) return state.installTime;
    const std::string stored = Stored().GetString(KEY_INSTALL_TIME);
    std::optional<TimePoint> parsed;
    if (!stored.empty()) {
        parsed = Dates::ParseUtc(UrlUnescape(stored), INSTALL_TIME_SUFFIX);
        if (!parsed) engine::Log::Errorf("Profile.InstallTime parse Error : {}", stored);
    }
    state.installTime = parsed ? *parsed : Dates::Now();
    state.hasInstallTime = true;
    return state.installTime;
}

void Profile::SetInstallTime(TimePoint moment) {
    ProfileState& state = State();
    state.installTime = moment;
    state.hasInstallTime = true;
    Debugger::Log("Profile.InstallTime is set to " + Dates::FormatUtc(moment));
    Stored().SetString(KEY_INSTALL_TIME, InstallTimeStr());
    Stored().Save();
}

std::string Profile::InstallTimeStr() { return UrlEscape(Dates::FormatUtc(InstallTime()) + INSTALL_TIME_SUFFIX); }

int16_t Profile::DaysAfterInstall() {
    using namespace std::chrono;
    const auto from = floor<days>(InstallTime());
    const auto to = floor<days>(Dates::Now());
    return static_cast<int16_t>((to - from).count());
}

std::string Profile::LastStageName() { return Stored().GetString(KEY_LAST_STAGE, DEFAULT_STAGE); }

void Profile::SetLastStageName(const std::string& stage) {
    Stored().SetString(KEY_LAST_STAGE, stage);
    Stored().SetString(KEY_CLOUD_LAST_STAGE, stage);
    Stored().Save();
}

float Profile::ElapseTime() {
    const auto& elapsed = CoreSignals::Get().sessionElapsed;
    if (elapsed) return static_cast<float>(elapsed());
    return static_cast<float>(engine::World::Current().GetTime().TimeSinceStart());
}

float Profile::DailySessionTime() {
    const std::string today = Today();
    const float elapsed = ElapseTime();
    engine::Settings& stored = Stored();
    if (stored.GetString(KEY_DAILY_SESSION_DATE) == today) {
        const float total = stored.GetFloat(KEY_DAILY_SESSION_TIME, 0) + elapsed;
        stored.SetFloat(KEY_DAILY_SESSION_TIME, total);
        stored.Save();
        return total;
    }
    stored.SetString(KEY_DAILY_SESSION_DATE, today);
    stored.SetFloat(KEY_DAILY_SESSION_TIME, elapsed);
    stored.Save();
    return elapsed;
}

int Profile::DailySessionCount() {
    const std::string today = Today();
    engine::Settings& stored = Stored();
    if (stored.GetString(KEY_DAILY_SESSION_COUNT_DATE) == today) return stored.GetInt(KEY_DAILY_SESSION_COUNT, 0);
    stored.SetString(KEY_DAILY_SESSION_COUNT_DATE, today);
    stored.SetInt(KEY_DAILY_SESSION_COUNT, 0);
    stored.Save();
    return 0;
}

void Profile::SetDailySessionCount(int count) {
    Stored().SetInt(KEY_DAILY_SESSION_COUNT, count);
    Stored().Save();
}

float Profile::AccumSessionTime() {
    const float elapsed = ElapseTime();
    if (!Stored().HasKey(KEY_ACCUM_SESSION_TIME)) return elapsed;
    return Stored().GetFloat(KEY_ACCUM_SESSION_TIME, 0) + elapsed;
}

void Profile::SetAccumSessionTime(float seconds) {
    Stored().SetFloat(KEY_ACCUM_SESSION_TIME, seconds);
    Stored().Save();
}

int Profile::AccumSessionCount() { return Stored().GetInt(KEY_ACCUM_SESSION_COUNT, 0); }

void Profile::SetAccumSessionCount(int count) {
    Stored().SetInt(KEY_ACCUM_SESSION_COUNT, count);
    Stored().Save();
}

bool Profile::IsServerReportDate() {
    if (!Stored().HasKey(KEY_REPORT_TIME)) return true;
    const std::string stored = Stored().GetString(KEY_REPORT_TIME);
    auto due = Dates::ParseUtc(stored);
    if (!due) due = Dates::ParseDay(stored);
    if (!due) {
        Debugger::LogError("Profile.IsServerReportDate DateTime Parse error" + stored +
                           ", error message : not a date and time");
        return true;
    }
    return Dates::Now() > *due;
}

float Profile::FPS() {
    const auto& history = State().fpsHistory;
    if (history.empty()) return 0;
    return std::accumulate(history.begin(), history.end(), 0.f) / static_cast<float>(history.size());
}

void Profile::UpdateFPSHistory(float fps) {
    auto& history = State().fpsHistory;
    history.push_back(fps);
    if (history.size() > FPS_HISTORY_SIZE) history.pop_front();
}

const std::deque<float>& Profile::FpsHistory() { return State().fpsHistory; }

std::string Profile::ToString() {
    return fmt::format("SU({}) LL({}) LR({}) EC({}) AT({}) DA({}) EI({}) FQ({})", Bool(IsSuperUser()),
                       Bool(IsLogLocal()), Bool(IsLogRemote()), Bool(IsEnableCheat()), Bool(IsAdTest()),
                       Bool(IsDummyAD()), Bool(IsEchoInput()), AdFrequency());
}

std::string Profile::UrlEscape(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string Profile::UrlUnescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace Korvane
