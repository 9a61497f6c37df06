/*
 * Opens the Base64 JSON wrapper that Encode writes and releases the inner value only if the type
 * name matches; Decode then hands that value to the type's FromJson. The switch for
 * non-serializable types is kept in a service of the current world, so reaching it needs a world.
 */
#include "data/snapshot/StoredSettingsSerializer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/JsonText.h"

namespace {
struct SerializerState {
    bool nonSerializable = false;
};
}  // namespace

bool& StoredSettingsSerializer::nonSerializable() {
    return engine::World::Current().Service<SerializerState>().nonSerializable;
}

std::optional<nlohmann::ordered_json> StoredSettingsSerializer::Unseal(std::string_view serialized,
                                                                       std::string_view typeName) {
    const auto bytes = EncryptionHelper::Base64Decode(serialized);
    if (!bytes) {
        engine::Log::Warning("A stored object is not Base64; it is ignored");
        return std::nullopt;
    }
    auto sealed = engine::ParseJson<nlohmann::ordered_json>(*bytes);
    // The order matters: the members are looked up only once this is known to be an object, and
    // the string test keeps the get below from throwing.
    if (!sealed.is_object() || !sealed.contains("type") || !sealed["type"].is_string() || !sealed.contains("value"))
        return std::nullopt;
    if (sealed["type"].get<std::string>() != typeName) {
        engine::Log::Warningf("A stored object of type {} was asked for as {}; it is ignored",
                              sealed["type"].get<std::string>(), typeName);
        return std::nullopt;
    }
    return std::move(sealed["value"]);
}
