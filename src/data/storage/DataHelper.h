// Get and set over the stored settings (engine::Settings of the running world). Booleans are stored as
// the integer 1 or 0 and read as true when the stored integer is not 0. Nothing here flushes to disk.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Settings;
}

class DataHelper {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string defaultValue = {});
    static void SetString(std::string_view key, std::string value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key);
    // Hands the stored settings to the file writer.
    static void Flush();

    static engine::Settings& Store();
};

// A record's text in the stored settings, by the record holder's key.
class ResourceFileSystem {
public:
    // The empty text when nothing is stored under the key.
    static std::string LoadContext(std::string_view key);
    static void SaveContext(std::string_view key, std::string content);
};
