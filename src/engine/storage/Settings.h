// The stored settings: ints, floats and strings by key, like a phone's preferences store, kept in one
// JSON file in the writable folder and read on first use. A world service: `world.Service<Settings>()`.
//
// Changes stay in memory until Save(), which hands a snapshot to the file writer (see Files): saving
// often is cheap, and never makes a frame late. A getter of a key that holds another type, or no
// value, answers its fallback.
//
// A file that cannot be read (not JSON, not an object, or a value that is not an int, a float or a
// string) is checked in full before anything is taken from it; when it fails, it is set aside under
// "settings.json.unreadable-<time>" and play starts from no settings, so the next save cannot overwrite
// it. When even setting it aside fails, nothing is saved this run.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Files;

class Settings {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    Settings();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string_view key, int value);
    // A value that is not finite is refused (JSON has no way to hold it).
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Hands the settings to the writer, unless they have not changed since they were read (so that a
    // save after a failed write tries again).
    void Save();
    bool Unsaved() const { return unsaved; }
    // Where an unreadable file was set aside at the start of this run; empty when none was.
    const std::filesystem::path& SetAside() const { return setAside; }

private:
    void Load();
    const nlohmann::ordered_json* Find(std::string_view key) const;
    void Put(std::string_view key, nlohmann::ordered_json value);

    Files& files;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    std::filesystem::path setAside;
    bool unsaved = false;
    bool changed = false;
    bool saveBlocked = false;
};

}  // namespace engine
