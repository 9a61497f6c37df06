// Objects kept in the stored settings as Base64 text. The stored form names the type it was written
// as, and the caller names the type it wants: a stored value of another type, text that is not strict
// Base64, or bytes that do not read as that type, load as none. Stored bytes never choose what gets
// built.
//
// T is a record of the data layer: `static constexpr const char* TYPE_NAME`, `ToJson() const` and
// `static std::optional<T> FromJson(const nlohmann::ordered_json&)`, so it is written field by field.
#pragma once

#include "data/storage/DataHelper.h"
#include "data/storage/EncryptionHelper.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

template <class T>
concept StoredSerializable = requires(const T& value, const nlohmann::ordered_json& json) {
    { T::TYPE_NAME } -> std::convertible_to<const char*>;
    { value.ToJson() } -> std::convertible_to<nlohmann::ordered_json>;
    { T::FromJson(json) } -> std::same_as<std::optional<T>>;
};

class StoredSettingsSerializer {
public:
    template <StoredSerializable T>
    static void Save(std::string_view prefKey, const T& serializableObject) {
        DataHelper::SetString(prefKey, Encode(serializableObject));
    }

    // None when the key is absent or holds anything but a T.
    template <StoredSerializable T>
    static std::optional<T> Load(std::string_view prefKey) {
        if (!DataHelper::HasKey(prefKey)) return std::nullopt;
        return Decode<T>(DataHelper::GetString(prefKey));
    }

    template <StoredSerializable T>
    static std::string Encode(const T& serializableObject) {
        nlohmann::ordered_json sealed;
        sealed["type"] = T::TYPE_NAME;
        sealed["value"] = serializableObject.ToJson();
        return EncryptionHelper::Base64Encode(sealed.dump());
    }

    template <StoredSerializable T>
    static std::optional<T> Decode(std::string_view serialized) {
        const auto value = Unseal(serialized, T::TYPE_NAME);
        if (!value) return std::nullopt;
        return T::FromJson(*value);
    }

    // Every type taken here is written field by field already, so this switch adds nothing; it is kept
    // for callers that set it.
    static void handleNonSerializable(bool value) { nonSerializable() = value; }
    static bool HandlesNonSerializable() { return nonSerializable(); }

    // The value stored for `typeName`; none for anything else.
    static std::optional<nlohmann::ordered_json> Unseal(std::string_view serialized, std::string_view typeName);

private:
    static bool& nonSerializable();
};
