// Remote content at start-up: brings up the cloud through the glue (RemoteCloud), signs in anonymously,
// fetches the remote configuration, downloads each configuration table whose published version differs
// from the stored one, has the table reader re-read the tables once all three are settled, and copies
// three pacing numbers into the stored settings. It also offers typed downloads (songs, tables) and the
// raw download of a storage object (tile themes).
//
// Offline, or when any step fails, the game keeps the tables it has. A download is checked before it
// replaces anything: a table must pass its reader in full, or it is a failed download (the old copy and
// its stored version stay). An id from outside never leads a path out of its folder.
#pragma once

#include "core/singleton/Singleton.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class DownloadType { Song = 0, Config = 1, ConfigTxt = 2, EventImage = 3 };

struct DownloadObject {
    DownloadType type;
    std::string id;
    bool operator==(const DownloadObject&) const = default;
};

struct DownloadData {
    std::string url;
    std::string local;
};

class Downloads : public Singleton<Downloads> {
public:
    static constexpr const char* song_file_extension = ".ogg";
    static constexpr const char* config_file_extension = ".csv";
    static constexpr const char* config_file_extension_Txt = ".txt";
    static constexpr const char* EventImage_file_extension_Txt = ".png";
    static constexpr const char* remote_config_ver_itemconfig = "ver_itemconfig";
    static constexpr const char* remote_config_ver_level = "ver_level";
    static constexpr const char* remote_config_ver_general = "ver_general";
    static constexpr const char* FAILURE_TEXT = "a123212sdd";
    static constexpr const char* SONG_FOLDER = "songs";
    static constexpr const char* CONFIG_FOLDER = "config";
    static constexpr int64_t MEGABYTE_KIB = 1024;
    static constexpr int64_t RAW_LIMIT_KIB = 20480;
    static constexpr int TABLE_COUNT = 3;

    // The remote integers copied into stored settings under their own names.
    static constexpr const char* REMOTE_INTEGERS[] = {"number_level_show_rating", "number_level_show_interstitialads",
                                                      "number_second_show_interstitial"};

    // The versions assumed for tables the device holds no version of.
    std::string keyDefault_itemconfig = "1";
    std::string keyDefault_level = "1";
    std::string keyDefault_general = "1";

    // Result codes of Download.
    static constexpr int STARTED = 0;
    static constexpr int IN_FLIGHT = 2;
    static constexpr int ALREADY_HERE = 3;
    static constexpr int UNREACHABLE = 4;

    void Start() override;

    void Login(std::function<void()> onSuccess, std::function<void()> onFail);
    void CheckConfigs();
    void DownloadConfig(const std::string& configName, const std::string& keySaved, const std::string& keyDefault,
                        std::function<void()> onComplete);
    void DownloadConfigTxt(const std::string& configName, const std::string& keySaved, const std::string& keyDefault,
                           std::function<void()> onComplete);
    int Download(DownloadType type, const std::string& id, std::function<void()> onComplete,
                 std::function<void()> onFail);
    bool DownloadAsset(DownloadType type, const std::string& id, int sizeMB, std::function<void()> onComplete,
                       std::function<void()> onFail, bool isSaveLocal);
    // The object at `path` (at most 20 MiB); offline, `onFail` runs at once.
    void DownloadAsset(const std::string& path, std::function<void(std::string)> onSuccess,
                       std::function<void()> onFail);
    void DownloadImage(const std::string& path, std::function<void()> onSuccess, std::function<void()> onFail);

    static bool IsSongDownloaded(const std::string& song_id);
    static bool IsConfigDownloaded(const std::string& configName);
    static bool IsConfigDownloadedTxt(const std::string& configName);
    static bool IsDownloaded(DownloadType type, const std::string& id);
    static int GetTypeMaxSize(DownloadType type);

    static std::filesystem::path GetWritablePath(const std::string& relativeFilePath);
    static std::filesystem::path LocalConfigPath() { return GetWritablePath(CONFIG_FOLDER); }
    static std::filesystem::path LocalSongPath() { return GetWritablePath(SONG_FOLDER); }
    // Empty for a name that would lead out of its folder (see SafeName).
    static std::string GetLocalFullSongPath(const std::string& song_id);
    static std::string GetLocalFullConfigPath(const std::string& configName);
    static std::string GetLocalFullConfigPathTxt(const std::string& configName);
    static std::string GetLocalPath(DownloadType type, const std::string& id);
    static std::string GetServerPath(DownloadType type);
    static std::string GetFilename(DownloadType type, const std::string& id);
    static std::string GetSongFullName(const std::string& name) { return name + song_file_extension; }
    static std::string GetConfigFullName(const std::string& name) { return name + config_file_extension; }
    static std::string GetConfigFullNameTxt(const std::string& name) { return name + config_file_extension_Txt; }

    // A file name from outside: not empty, no separator, no "." or "..", no control character.
    static bool SafeName(const std::string& name);
    // Whether the bytes are a whole table the reader takes: the item, level and general tables pass
    // their readers, anything else must at least read as rows.
    static bool ValidTable(const std::string& table, const std::string& bytes, std::string& error);

    const std::vector<DownloadObject>& InFlight() const { return downloadings; }

private:
    void StartUpCheck();
    void CopyRemoteIntegers();
    void DownloadTable(DownloadType type, const std::string& configName, const std::string& localName,
                       const std::string& keySaved, const std::string& keyDefault, std::function<void()> onComplete);
    bool DownloadTo(DownloadType type, const std::string& id, const std::string& localName, int sizeMB,
                    std::function<void()> onComplete, std::function<void()> onFail);

    std::vector<DownloadObject> downloadings;
};
