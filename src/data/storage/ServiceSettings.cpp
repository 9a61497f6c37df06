/*
 * Merges two JSON files into one flat object and answers typed lookups from it. The constructor
 * feeds the shipped text and then the local one through Take, which writes key by key, so the
 * order of the two reads decides which wins. Take admits only text and 32-bit integers, and the
 * getters rely on that.
 */
#include "data/storage/ServiceSettings.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"

#include <limits>

namespace {

using Json = nlohmann::ordered_json;

bool IsInt(const Json& value) {
    if (!value.is_number_integer()) return false;
    // The library keeps non-negative numbers as unsigned, so they are compared before any signed
    // conversion: 2147483647 passes, 2147483648 does not.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
    const auto number = value.get<int64_t>();
    return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

}  // namespace

ServiceSettings::ServiceSettings() {
    engine::World& world = engine::World::Current();
    if (auto shipped = world.Service<engine::Content>().TryReadText(SHIPPED))
        Take(*shipped, SHIPPED);
    else
        engine::Log::Warningf("The service settings {} are missing", SHIPPED);
    // The local file is optional, so its absence gives no warning.
    if (auto local = world.Service<engine::Files>().Read(OVERRIDE)) Take(*local, OVERRIDE);
}

void ServiceSettings::Take(const std::string& text, std::string_view source) {
    const Json parsed = engine::ParseJson<Json>(text);
    if (!parsed.is_object()) {
        engine::Log::Warningf("The service settings {} are not a JSON object; passed over", source);
        return;
    }
    for (const auto& [key, value] : parsed.items()) {
        // A refused value leaves the key as it was, so a bad local entry does not hide the shipped
        // one.
        if (value.is_string() || IsInt(value))
            values[key] = value;
        else
            engine::Log::Warningf("The service setting {} in {} is neither text nor an integer; passed over", key,
                                  source);
    }
}

// A key that holds an integer answers the fallback; HasKey is still true for it.
std::string ServiceSettings::GetString(std::string_view key, std::string fallback) const {
    auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::move(fallback);
}

int ServiceSettings::GetInt(std::string_view key, int fallback) const {
    auto found = values.find(key);
    // The conversion cannot overflow, because Take let in 32-bit integers only.
    return found != values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

bool ServiceSettings::HasKey(std::string_view key) const { return values.contains(key); }

ServiceSettings& ServiceSettings::Get() { return engine::World::Current().Service<ServiceSettings>(); }
