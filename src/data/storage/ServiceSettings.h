// Addresses, ids and pass phrases of the outside services: the shipped "Config/Services.json", with a
// "services.json" in the writable folder overriding it key by key. Both are flat JSON objects of
// strings and integers. A world service, read once when first used; a file that is missing or not such
// an object is passed over with a warning, and so is a value of another type.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

class ServiceSettings {
public:
    static constexpr const char* SHIPPED = "Config/Services.json";
    static constexpr const char* OVERRIDE = "services.json";

    // Keys of this room.
    static constexpr const char* PROFILE_PASS_PHRASE = "Profile.PassPhrase";
    static constexpr const char* FILES_SALT = "Files.Salt";

    ServiceSettings();

    std::string GetString(std::string_view key, std::string fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;

    static ServiceSettings& Get();

private:
    void Take(const std::string& text, std::string_view source);

    nlohmann::ordered_json values = nlohmann::ordered_json::object();
};
