// Strict reading of the game's JSON records: a key that is absent keeps the field's default, a key that
// is present must hold the field's type (a 32-bit int for an int, true or false for a bool, text or null
// for a nullable text), or the whole record is refused. Callers read into a scratch record and take it
// only when every field passed, so nothing half-read replaces what is held.
#pragma once

#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace json_fields {

using Json = nlohmann::ordered_json;
using NullableString = std::optional<std::string>;

inline bool IsInt32(const Json& value) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
    const auto number = value.get<int64_t>();
    return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

inline bool Take(const Json& value, int& out) {
    if (!IsInt32(value)) return false;
    out = value.get<int>();
    return true;
}

inline bool Take(const Json& value, int64_t& out) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
    out = value.get<int64_t>();
    return true;
}

inline bool Take(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

inline bool Take(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

// The text as a JSON object; none, with the reason, when it is not JSON or not an object.
inline std::optional<Json> ParseObject(std::string_view text, std::string& reason) {
    Json json = engine::ParseJson<Json>(text);
    if (json.is_discarded()) {
        reason = "not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    return json;
}

inline bool Take(const Json& value, NullableString& out) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

template <class T>
bool Take(const Json& value, std::vector<T>& out) {
    if (!value.is_array()) return false;
    std::vector<T> read;
    read.reserve(value.size());
    for (const Json& element : value) {
        T one{};
        if (!Take(element, one)) return false;
        read.push_back(std::move(one));
    }
    out = std::move(read);
    return true;
}

inline bool Take(const Json& value, std::vector<bool>& out) {
    if (!value.is_array()) return false;
    std::vector<bool> read;
    for (const Json& element : value) {
        if (!element.is_boolean()) return false;
        read.push_back(element.get<bool>());
    }
    out = std::move(read);
    return true;
}

// A map that keeps the order its keys were added in, as the stored form does.
template <class T>
using OrderedMap = nlohmann::ordered_map<std::string, T>;

template <class T>
bool Take(const Json& value, OrderedMap<T>& out) {
    if (!value.is_object()) return false;
    OrderedMap<T> read;
    for (const auto& [key, element] : value.items()) {
        T one{};
        if (!Take(element, one)) return false;
        read[key] = std::move(one);
    }
    out = std::move(read);
    return true;
}

// The field under `key` of an object, when present.
template <class T>
bool Field(const Json& object, const char* key, T& out) {
    auto found = object.find(key);
    return found == object.end() || Take(*found, out);
}

inline Json Put(const NullableString& text) { return text ? Json(*text) : Json(nullptr); }

}  // namespace json_fields
