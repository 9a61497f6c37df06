/*
 * Brings config tables, songs and raw files from cloud storage to the device. At start it logs in;
 * when that first sets up the cloud, it also fetches the remote values, compares each table's
 * published version with the stored one, and downloads those that differ. Table and song requests
 * meet in DownloadTo, which keeps the list of running downloads, checks names and tables, and
 * writes the file. Answers can arrive late, so callbacks carry the component's serial and test it
 * before they touch the object.
 */
#include "data/remote/Downloads.h"

#include "data/config/DataConfig.h"
#include "data/config/MyCSV.h"
#include "data/remote/RemoteCloud.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "platform/cloud/Cloud.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace {

// Cells a row of the general table must have; the last one, at index 3, must read as an integer.
constexpr size_t GENERAL_CELLS = 4;

engine::World& World() { return engine::World::Current(); }
engine::Settings& Stored() { return World().Service<engine::Settings>(); }
bool Reachable() { return platform::Cloud::Get().Network().Reachable(); }

// Callers may pass no callback, and calling an empty std::function would throw.
void Run(const std::function<void()>& action) {
    if (action) action();
}

// The three tables, in the order they are examined.
struct TableEntry {
    const char* storageName;
    const char* localName;
    // Serves twice: as the key of the published version in the remote values and as the key of the
    // stored version in the settings.
    const char* versionKey;
    // A pointer to member, so the default is read from the component at the time of the check.
    std::string Downloads::*defaultVersion;
};
// StartUpCheck waits for TABLE_COUNT completions, so that constant must match the number of rows
// here.
const TableEntry TABLES[] = {
    {Downloads::remote_config_ver_general, DataConfig::GENERAL_TABLE, "general_", &Downloads::keyDefault_general},
    {Downloads::remote_config_ver_itemconfig, DataConfig::ITEM_TABLE, "itemconfig_", &Downloads::keyDefault_itemconfig},
    {Downloads::remote_config_ver_level, DataConfig::LEVEL_TABLE, "level_", &Downloads::keyDefault_level},
};

// A name that is not in the table list is kept as it is.
std::string LocalNameOf(const std::string& storageName) {
    for (const auto& table : TABLES)
        if (storageName == table.storageName) return table.localName;
    return storageName;
}

// Whether the Downloads component that asked still exists when a late answer comes.
bool Alive(engine::Serial serial) { return engine::ResolveComponent(serial) != nullptr; }

}  // namespace

// Both callbacks are empty: a failed login at start is not reported to anyone.
void Downloads::Start() { Login({}, {}); }

// Names become parts of file and storage paths, so separators, colons, control characters and the
// two dot names are refused. Dots inside a name are fine: "a..b" passes.
bool Downloads::SafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative,
        // count as below 0x20 and refuse an accented name.
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

// Parses the bytes with the same readers that DataConfig offers, into containers that are thrown
// away, so only the verdict and the error text remain. A table of another name needs just one row
// or more.
bool Downloads::ValidTable(const std::string& table, const std::string& bytes, std::string& error) {
    const auto rows = MyCSV::ReadTable(bytes);
    if (rows.empty()) {
        error = "no rows";
        return false;
    }
    if (table == DataConfig::ITEM_TABLE) {
        DataConfig::ItemLists lists;
        return DataConfig::ReadItems(rows, lists, error);
    }
    if (table == DataConfig::LEVEL_TABLE) {
        nlohmann::ordered_map<std::string, LevelConfig> levels;
        return DataConfig::ReadLevels(rows, levels, true, error);
    }
    if (table == DataConfig::GENERAL_TABLE) {
        for (const auto& [name, cells] : rows)
            if (cells.size() < GENERAL_CELLS || !DataConfig::ParseInt(cells[GENERAL_CELLS - 1])) {
                error = fmt::format("the row {} is cut off", name);
                return false;
            }
    }
    return true;
}

// Sets up the cloud if needed, then signs in anonymously. Without a cloud object onFail runs at
// once.
void Downloads::Login(std::function<void()> onSuccess, std::function<void()> onFail) {
    IRemoteCloud* glue = RemoteCloud::Glue();
    if (!glue) {
        Run(onFail);
        return;
    }
    auto signIn = [onSuccess, onFail] {
        // The cloud object is looked up again because this may run much later, after Init. If it
        // is gone by then, neither callback runs.
        if (IRemoteCloud* current = RemoteCloud::Glue()) current->SignInAnonymous(onSuccess, onFail);
    };
    // The config check belongs to the first setup only, so a later login does not repeat it.
    if (glue->CloudInitialized()) {
        signIn();
        return;
    }
    const engine::Serial self = Id();
    glue->Init([this, self, signIn, onFail](bool ok) {
        // Must come before any use of this, which may already be destroyed.
        if (!Alive(self)) return;
        if (!ok) {
            Run(onFail);
            return;
        }
        signIn();
        // Does not wait for the sign-in to finish; DownloadTable logs in by itself when it finds
        // no one signed in.
        CheckConfigs();
    });
}

void Downloads::CheckConfigs() {
    IRemoteCloud* glue = RemoteCloud::Glue();
    if (!glue) return;
    const engine::Serial self = Id();
    // The version comparison needs the fetched values, so it starts in the callback.
    glue->FecthValue([this, self] {
        if (Alive(self)) StartUpCheck();
    });
}

void Downloads::StartUpCheck() {
    // Held in a shared pointer because downloads finish after this method has returned.
    auto settled = std::make_shared<int>(0);
    auto onComplete = [settled] {
        // Refreshes once, when the last table settles. With two tables current and one downloaded,
        // the first two count at once and the third triggers the refresh after its file is
        // written. A failed table does not count, so the dictionary is then left alone.
        if (++*settled != TABLE_COUNT) return;
        if (DataConfig* reader = DataConfig::Instance()) reader->RefreshDictionary();
    };
    for (const auto& table : TABLES)
        DownloadConfig(table.storageName, table.versionKey, this->*table.defaultVersion, onComplete);
    CopyRemoteIntegers();
}

void Downloads::CopyRemoteIntegers() {
    IRemoteCloud* glue = RemoteCloud::Glue();
    if (!glue) return;
    for (const char* key : REMOTE_INTEGERS) {
        // An empty or broken value leaves the stored copy alone; the others are still copied.
        if (auto value = DataConfig::ParseInt(glue->RemoteGetValue(key))) Stored().SetInt(key, *value);
    }
    // One save after the loop covers all the copied values.
    Stored().Save();
}

void Downloads::DownloadConfig(const std::string& configName, const std::string& keySaved,
                               const std::string& keyDefault, std::function<void()> onComplete) {
    // The storage name and the local name differ for the three known tables, so LocalNameOf
    // translates between them.
    DownloadTable(DownloadType::Config, configName, LocalNameOf(configName), keySaved, keyDefault,
                  std::move(onComplete));
}

void Downloads::DownloadConfigTxt(const std::string& configName, const std::string& keySaved,
                                  const std::string& keyDefault, std::function<void()> onComplete) {
    // Keeps one name on both sides, and DownloadTo stores this type without a table check.
    DownloadTable(DownloadType::ConfigTxt, configName, configName, keySaved, keyDefault, std::move(onComplete));
}

void Downloads::DownloadTable(DownloadType type, const std::string& configName, const std::string& localName,
                              const std::string& keySaved, const std::string& keyDefault,
                              std::function<void()> onComplete) {
    IRemoteCloud* glue = RemoteCloud::Glue();
    // Without a cloud object the published version is empty and the method returns below, so glue
    // is not null further down.
    const std::string published = glue ? glue->RemoteGetValue(keySaved) : std::string();
    const std::string stored = Stored().GetString(keySaved, keyDefault);
    // Versions are compared as text for equality only, so a published version that is lower than
    // the stored one is downloaded as well. Nothing published, or no difference, counts as
    // complete.
    if (published.empty() || published == stored) {
        Run(onComplete);
        return;
    }
    auto success = [configName, keySaved, keyDefault, published, onComplete] {
        engine::Log::Errorf("{} : old_ver : {}\t----new_ver : {}", configName, Stored().GetString(keySaved, keyDefault),
                            published);
        // The version is stored only after the file was written. Storing it earlier would make a
        // failed download look current, and it would not be tried again. The value is the one
        // compared at the start, even if the remote value has changed since.
        Stored().SetString(keySaved, published);
        Stored().Save();
        Run(onComplete);
    };
    // Only logs; onComplete is not called, so the caller's count does not advance.
    auto failure = [] { engine::Log::Error(FAILURE_TEXT); };
    if (!SafeName(configName) || !SafeName(localName)) {
        failure();
        return;
    }
    // Ends silently with the stored version untouched, so the next check tries again.
    if (!Reachable()) return;
    if (glue->IsSignIn()) {
        DownloadTo(type, configName, localName, GetTypeMaxSize(type), success, failure);
        return;
    }
    const engine::Serial self = Id();
    Login(
        [this, self, type, configName, localName, success, failure] {
            if (Alive(self)) DownloadTo(type, configName, localName, GetTypeMaxSize(type), success, failure);
        },
        failure);
}

int Downloads::Download(DownloadType type, const std::string& id, std::function<void()> onComplete,
                        std::function<void()> onFail) {
    // The result code is the whole answer here and for an unreachable network: neither callback
    // runs.
    if (type == DownloadType::Song && IsSongDownloaded(id)) return ALREADY_HERE;
    if (!Reachable()) return UNREACHABLE;
    IRemoteCloud* glue = RemoteCloud::Glue();
    const int limit = GetTypeMaxSize(type);
    if (glue && glue->IsSignIn())
        return DownloadAsset(type, id, limit, std::move(onComplete), onFail, true) ? STARTED : IN_FLIGHT;
    const engine::Serial self = Id();
    Login(
        [this, self, type, id, limit, onComplete, onFail] {
            if (Alive(self)) DownloadAsset(type, id, limit, onComplete, onFail, true);
        },
        onFail);
    const DownloadObject wanted{type, id};
    return std::find(downloadings.begin(), downloadings.end(), wanted) != downloadings.end() ? IN_FLIGHT : STARTED;
}

bool Downloads::DownloadAsset(DownloadType type, const std::string& id, int sizeMB, std::function<void()> onComplete,
                              std::function<void()> onFail, bool isSaveLocal) {
    // Only tables are renamed on the device; other types keep their id.
    const std::string localName = (type == DownloadType::Config) ? LocalNameOf(id) : id;
    if (!isSaveLocal) {
        // Nothing asks for a download that is not kept; it is then only checked to arrive.
        return DownloadTo(type, id, "", sizeMB, std::move(onComplete), std::move(onFail));
    }
    return DownloadTo(type, id, localName, sizeMB, std::move(onComplete), std::move(onFail));
}

// False means the same type and id is already running, and this call's callbacks are dropped. True
// means the request was taken or was refused with onFail already run.
bool Downloads::DownloadTo(DownloadType type, const std::string& id, const std::string& localName, int sizeMB,
                           std::function<void()> onComplete, std::function<void()> onFail) {
    const DownloadObject entry{type, id};
    if (std::find(downloadings.begin(), downloadings.end(), entry) != downloadings.end()) return false;
    IRemoteCloud* glue = RemoteCloud::Glue();
    if (!glue || !SafeName(id) || (!localName.empty() && !SafeName(localName)) || GetServerPath(type).empty()) {
        Run(onFail);
        return true;
    }
    // Entered before the request goes out, so that an answer arriving at once finds its entry to
    // remove.
    downloadings.push_back(entry);
    const engine::Serial self = Id();
    // The server file is named after id and the local one after localName, which differ for
    // tables.
    const std::string path = GetServerPath(type) + GetFilename(type, id);
    glue->DownloadFileFromPath(
        path, int64_t{sizeMB} * MEGABYTE_KIB,
        [this, self, entry, type, localName, onComplete, onFail](bool ok, IRemoteCloud::Bytes bytes) {
            if (!Alive(self)) return;
            // Removed before the callbacks run, so a callback may start the same download again.
            std::erase(downloadings, entry);
            if (!ok || !bytes) {
                Run(onFail);
                return;
            }
            if (localName.empty()) {
                Run(onComplete);
                return;
            }
            std::string error;
            // Tested before the write, so a cut-off table cannot replace the one on the device.
            if (type == DownloadType::Config && !ValidTable(localName, *bytes, error)) {
                engine::Log::Errorf("Downloads: {} is no whole table ({}); the copy held stays", entry.id, error);
                Run(onFail);
                return;
            }
            const std::string relative = GetLocalPath(type, localName);
            std::error_code made;
            // The error code form does not throw when the folder cannot be made, and an existing
            // folder is no error.
            std::filesystem::create_directories(GetWritablePath(relative).parent_path(), made);
            World().Service<engine::Files>().Write(relative, std::move(*bytes));
            engine::Log::Errorf("Downloads: save file: {}", GetWritablePath(relative).string());
            Run(onComplete);
        });
    return true;
}

// Hands the bytes to the caller and writes nothing. The path is used as given, slashes included,
// and is not entered in the running list, so two equal requests both go out.
void Downloads::DownloadAsset(const std::string& path, std::function<void(std::string)> onSuccess,
                              std::function<void()> onFail) {
    IRemoteCloud* glue = RemoteCloud::Glue();
    if (!Reachable() || !glue) {
        Run(onFail);
        return;
    }
    const engine::Serial self = Id();
    glue->DownloadFileFromPath(path, RAW_LIMIT_KIB, [self, onSuccess, onFail](bool ok, IRemoteCloud::Bytes bytes) {
        if (!Alive(self)) return;
        if (ok && bytes) {
            if (onSuccess) onSuccess(std::move(*bytes));
        } else {
            Run(onFail);
        }
    });
}

void Downloads::DownloadImage(const std::string&, std::function<void()>, std::function<void()>) {}

bool Downloads::IsSongDownloaded(const std::string& song_id) {
    // A refused name gives an empty path, which counts as not downloaded.
    const std::string path = GetLocalFullSongPath(song_id);
    return !path.empty() && std::filesystem::exists(path);
}

bool Downloads::IsConfigDownloaded(const std::string& configName) {
    const std::string path = GetLocalFullConfigPath(configName);
    return !path.empty() && World().Service<engine::Files>().Exists(path);
}

bool Downloads::IsConfigDownloadedTxt(const std::string& configName) {
    const std::string path = GetLocalFullConfigPathTxt(configName);
    return !path.empty() && World().Service<engine::Files>().Exists(path);
}

// Answers for songs only. Tables are judged by their version instead, so they report false even
// when a file exists.
bool Downloads::IsDownloaded(DownloadType type, const std::string& id) {
    return type == DownloadType::Song && IsSongDownloaded(id);
}

// In megabytes: 1 for tables, 3 for the other types, text configs included.
int Downloads::GetTypeMaxSize(DownloadType type) { return type == DownloadType::Config ? 1 : 3; }

std::filesystem::path Downloads::GetWritablePath(const std::string& relativeFilePath) {
    // Joining with an absolute path would discard the folder, so the argument has to be relative.
    return World().Config().writableFolder / relativeFilePath;
}

std::string Downloads::GetLocalFullSongPath(const std::string& song_id) {
    return SafeName(song_id) ? (LocalSongPath() / GetSongFullName(song_id)).string() : std::string();
}

std::string Downloads::GetLocalFullConfigPath(const std::string& configName) {
    return SafeName(configName) ? (LocalConfigPath() / GetConfigFullName(configName)).string() : std::string();
}

std::string Downloads::GetLocalFullConfigPathTxt(const std::string& configName) {
    return SafeName(configName) ? (LocalConfigPath() / GetConfigFullNameTxt(configName)).string() : std::string();
}

// Gives the path relative to the writable folder, the form DownloadTo passes to the file service.
// It is empty for a refused name and for event images, which have no folder.
std::string Downloads::GetLocalPath(DownloadType type, const std::string& id) {
    if (!SafeName(id)) return {};
    switch (type) {
        case DownloadType::Song: return std::string(SONG_FOLDER) + "/" + GetSongFullName(id);
        case DownloadType::Config: return std::string(CONFIG_FOLDER) + "/" + GetConfigFullName(id);
        case DownloadType::ConfigTxt: return std::string(CONFIG_FOLDER) + "/" + GetConfigFullNameTxt(id);
        case DownloadType::EventImage: break;
    }
    return {};
}

// An empty result makes DownloadTo refuse the type, so a request for an event image ends in
// onFail. Both config types share one folder and are told apart by file name.
std::string Downloads::GetServerPath(DownloadType type) {
    switch (type) {
        case DownloadType::Song: return "music/";
        case DownloadType::Config:
        case DownloadType::ConfigTxt: return "config/";
        case DownloadType::EventImage: break;
    }
    return {};
}

// Uses the same name builders as the local paths, so a change to one of them affects both the
// server name and the device name.
std::string Downloads::GetFilename(DownloadType type, const std::string& id) {
    switch (type) {
        case DownloadType::Song: return GetSongFullName(id);
        case DownloadType::Config: return GetConfigFullName(id);
        case DownloadType::ConfigTxt: return GetConfigFullNameTxt(id);
        case DownloadType::EventImage: break;
    }
    return {};
}
