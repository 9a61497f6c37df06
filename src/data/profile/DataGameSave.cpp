/*
 * Loads, holds and writes the player profile. The profile lives in a per-world state beside a flag
 * that says loading was tried, and the saving methods call CheckInit first, so they find a profile
 * whatever the order of calls. Reading goes from file bytes through decryption and JSON parsing to
 * the model, and saving takes the same path backwards after stamping the date.
 */
#include "data/profile/DataGameSave.h"

#include "data/storage/EncryptionHelper.h"
#include "data/storage/FileHelper.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/JsonText.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace {

struct ProfileState {
    std::optional<DataGameModel> data;
    bool isInitLocal = false;
};

ProfileState& State() { return engine::World::Current().Service<ProfileState>(); }

constexpr int64_t SECONDS_PER_DAY = 86400;

// The token is drawn here because GetToken finds no current profile yet. GetToken reads through
// data, which does not call CheckInit, so this does not loop back into loading.
DataGameModel NewProfile() {
    DataGameModel profile;
    profile.playFabToken = DataGameSave::GetToken();
    return profile;
}

// None stands for a failure at whichever stage: empty text, decryption, parsing or the shape of
// the model.
std::optional<DataGameModel> Read(const std::string& text) {
    if (text.empty()) return std::nullopt;
    auto plain = EncryptionHelper::Decrypt(text, true);
    if (!plain) return std::nullopt;
    const auto parsed = engine::ParseJson<nlohmann::ordered_json>(*plain);
    if (parsed.is_discarded()) return std::nullopt;
    return DataGameModel::FromJson(parsed);
}

}  // namespace

// Can be asked without a world and then gives null. The pointer leads into the state's own
// storage, so the caller must not delete it.
DataGameModel* DataGameSave::data() {
    auto* state = engine::World::CurrentOrNull() ? &State() : nullptr;
    return state && state->data ? &*state->data : nullptr;
}

bool DataGameSave::isInitLocal() { return State().isInitLocal; }

void DataGameSave::CheckInit() {
    ProfileState& state = State();
    if (state.isInitLocal) return;
    // Set before the work, because SaveToLocal and GetJson call CheckInit again; set later, a
    // missing file would recurse without end.
    state.isInitLocal = true;
    const std::string path = GetLocalFilePath(DATA_LOCAL_NAME);
    if (!FileHelper::Exists(path, true)) {
        state.data = NewProfile();
        SaveToLocal();
        return;
    }
    auto bytes = FileHelper::LoadFile(path, true);
    if (bytes) {
        if (auto profile = Read(*bytes)) {
            state.data = std::move(*profile);
            return;
        }
    }
    engine::Log::Error("Error");
    // When the file could not be loaded there are no bytes to keep.
    if (bytes) FileHelper::KeepUnreadableCopy(path, std::move(*bytes));
    state.data = NewProfile();
}

void DataGameSave::SaveToLocal() {
    CheckInit();
    DataGameModel& profile = *State().data;
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::World::Current().GetClock().Now());
    std::tm local{};
    localtime_r(&now, &local);
    profile.lastLogin.dayLogin = local.tm_mday;
    // tm_mon counts from 0 and tm_year from 1900, so March 2024 arrives as 2 and 124.
    profile.lastLogin.monthLogin = local.tm_mon + 1;
    profile.lastLogin.yearLogin = local.tm_year + 1900;
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    // The local date is counted as if it were UTC, so no zone shift enters. For 1970-01-02
    // 01:00:00 local time, days is 1 and Timeoff is 62135596800 + 86400 + 3600 = 62135686800.
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    profile.lastLogin.Timeoff =
        SECONDS_TO_1970 + days * SECONDS_PER_DAY + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    // GetJson runs after the stamp, so the written text carries the new date.
    FileHelper::SaveFile(GetJson(), GetLocalFilePath(DATA_LOCAL_NAME), true);
}

std::string DataGameSave::GetJson() {
    CheckInit();
    return EncryptionHelper::Encrypt(State().data->ToJson(), true);
}

std::string DataGameSave::GetToken() {
    const DataGameModel* current = data();
    // The empty result means "keep yours", so it must not be assigned over an existing token.
    if (current && current->playFabToken && !current->playFabToken->empty()) return {};
    const std::string_view alphabet = TOKEN_ALPHABET;
    engine::World& world = engine::World::Current();
    std::string token;
    for (int i = 0; i < TOKEN_LENGTH; ++i)
        token.push_back(alphabet[static_cast<size_t>(world.RandomRange(static_cast<int>(alphabet.size())))]);
    return token;
}

std::string DataGameSave::GetLocalFilePath(std::string_view fileName) { return FileHelper::GetWritablePath(fileName); }

void DataGameSave::ClearData() {
    ProfileState& state = State();
    // Marks loading as done, so the CheckInit inside SaveToLocal does not read the old file back
    // in.
    state.isInitLocal = true;
    state.data.emplace();
    FileHelper::DeleteFile(DATA_LOCAL_NAME, false);
    FileHelper::DeleteFile("save.json", false);
    FileHelper::DeleteFile("save", false);
    SaveToLocal();
    FileHelper::DeleteFile("avatar.png", false);
}
