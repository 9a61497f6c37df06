/*
 * Holds the settings as one flat JSON object in memory and goes through Files to read and store
 * it. The constructor loads once; getters look keys up through Find, setters store through Put,
 * and Save hands over the text of the whole object. `changed` stays set from the first change on,
 * while `unsaved` is cleared by each Save that goes through. `saveBlocked` stops saving when a bad
 * file is still in place.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The parser stores non-negative integers as unsigned, and is_number_integer() is true for those
// too, so unsigned comes first. 2147483647 passes and 2147483648 does not.
bool IsInt(const Json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
    if (!value.is_number_integer()) return false;
    const auto number = value.get<int64_t>();
    return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

// Why the text cannot be the settings, or none when it can.
std::optional<std::string> Check(const Json& parsed) {
    if (parsed.is_discarded()) return "it is not JSON";
    if (!parsed.is_object()) return "it is not an object of keys";
    for (const auto& [key, value] : parsed.items()) {
        // Booleans, null, arrays, nested objects and integers beyond 32 bits each fail the whole
        // file.
        if (!(IsInt(value) || value.is_number_float() || value.is_string()))
            return fmt::format("the value of \"{}\" is not an int, a float or a string", key);
    }
    return std::nullopt;
}

}  // namespace

Settings::Settings() : files(World::Current().Service<Files>()) { Load(); }

void Settings::Load() {
    // Read gives none both for a missing file and for one it cannot read; Exists tells the two
    // apart below.
    const auto text = files.Read(FILE_NAME);
    std::optional<std::string> problem;
    Json parsed;
    if (text) {
        parsed = engine::ParseJson<Json>(*text);
        problem = Check(parsed);
    } else if (files.Exists(FILE_NAME)) {
        problem = "it cannot be opened";
    }
    if (!problem) {
        // With no file, `values` stays the empty object it began as.
        if (text) values = std::move(parsed);
        return;
    }
    const std::filesystem::path file = files.PathOf(FILE_NAME);
    std::string error;
    const auto aside = files.SetAside(FILE_NAME, error);
    if (!aside) {
        saveBlocked = true;
        Log::Errorf("The settings in {} cannot be read ({}) nor set aside ({}); nothing is saved this run",
                    file.string(), *problem, error);
        return;
    }
    setAside = *aside;
    Log::Errorf("The settings in {} cannot be read ({}); set aside as {}, starting from none", file.string(), *problem,
                aside->filename().string());
}

// The pointer leads into `values` and holds only until the next change, as adding or erasing a key
// can move the entries.
const Json* Settings::Find(std::string_view key) const {
    auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

void Settings::Put(std::string_view key, Json value) {
    // A new key starts as null, which differs from any number or string, so it counts as a change.
    Json& slot = values[std::string(key)];
    // JSON values 1 and 1.0 compare equal, so the type is compared too. Otherwise SetFloat(1) over
    // a stored int 1 would be dropped, and GetFloat would go on giving its fallback.
    if (slot == value && slot.type() == value.type()) return;
    slot = std::move(value);
    unsaved = changed = true;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const Json* value = Find(key);
    return value && IsInt(*value) ? value->get<int>() : fallback;
}

// An int does not count as a float here. A whole float is written as 1.0, so it is still a float
// after reloading.
float Settings::GetFloat(std::string_view key, float fallback) const {
    const Json* value = Find(key);
    return value && value->is_number_float() ? static_cast<float>(value->get<double>()) : fallback;
}

std::string Settings::GetString(std::string_view key, std::string fallback) const {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::move(fallback);
}

void Settings::SetInt(std::string_view key, int value) { Put(key, Json(static_cast<int64_t>(value))); }

void Settings::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warningf("The setting {} cannot hold {}; it keeps its value", key, value);
        return;
    }
    // The shortest text that reads back as the same float, so that the file says 0.35 rather than
    // 0.3499999940395355.
    Put(key, Json(std::stod(fmt::format("{}", value))));
}

void Settings::SetString(std::string_view key, std::string value) { Put(key, Json(std::move(value))); }

bool Settings::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Settings::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) unsaved = changed = true;
}

void Settings::DeleteAll() {
    if (values.empty()) return;
    values = Json::object();
    unsaved = changed = true;
}

void Settings::Save() {
    if (!changed) return;
    if (saveBlocked) {
        Log::Warning("The settings are not saved: the unreadable file could not be set aside");
        return;
    }
    // With `replace`, bytes that are not valid UTF-8 become replacement characters; the default
    // handler would throw.
    files.Write(FILE_NAME, values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    unsaved = false;
}

}  // namespace engine
