/*
 * Loads the asset bundles listed for the running platform and serves assets from those that
 * opened. A loaded app configuration starts the chain: CoLoadConfig reads the bundle list,
 * TakeConfig picks the platform's entry, and CoPass walks its bundles twice, first the ones wanted
 * at start, then the rest in the background. CoDownload puts each opened bundle in
 * _dicAssetBundleData, which the asset lookups at the end read. Passes share _isDownloadingAsset,
 * which makes them take turns, and _isLoadAllAssetSuccess, which gathers their result. Progress
 * and outcomes go out through signals held by the world.
 */
#include "data/bundles/AssetsBundles.h"

#include "data/bundles/VrxConstants.h"
#include "data/bundles/VrxServices.h"
#include "data/storage/JsonFields.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/web/WebClient.h"

#include <fmt/format.h>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* STREAMING_PREFIX = "file://StreamingAssets";
constexpr const char* STREAMING_FOLDER = "StreamingAssets";
constexpr const char* JAR_PREFIX = "jar:";
constexpr const char* JAR_FILE_PREFIX = "jar:file://";
constexpr const char* ASSETS_MARK = "!/assets";
constexpr const char* FILE_URL_PREFIX = "file://";
constexpr const char* FILE_BACKSLASH_PREFIX = "file:\\\\";

// The log lines of a download pass: its start (with the platform name) and its two outcomes.
struct PassLog {
    const char* started;
    const char* completed;
    const char* failed;
};
constexpr PassLog FOREGROUND_LOG{"<color=blue>AsyncDownloadAssetBundle platformName: {}</color>",
                                 "<color=green>AsyncDownloadAllAsset OnLoadAllAssetCompleted</color>",
                                 "<color=red>AsyncDownloadAllAsset OnLoadAllAssetFailed</color>"};
constexpr PassLog BACKGROUND_LOG{"<color=blue>AsyncDownloadAllAssetInBackground platformName: {}</color>",
                                 "<color=green>AsyncDownloadAllAssetInBackground OnLoadAllAssetCompleted</color>",
                                 "<color=red>AsyncDownloadAllAssetInBackground OnLoadAllAssetFailed</color>"};

// Held as a world service rather than in the component, so connections made here do not go away
// when an AssetsBundles object is destroyed.
struct BundleEvents {
    engine::Signal<> downloadConfigCompleted;
    engine::Signal<> downloadAllAssetStart;
    engine::Signal<bool> downloadAllAssetCompleted;
    engine::Signal<const std::string&> downloadAssetStart;
    engine::Signal<const std::string&, bool> downloadAssetCompleted;
    engine::Signal<const std::string&, float> downloadAssetProgress;
};

BundleEvents& Events() { return engine::World::Current().Service<BundleEvents>(); }

void Debug(const std::string& text) { engine::Log::Write(engine::LogLevel::Debug, text); }

// Reads `key` of `json` into `out` when present; false when present with the wrong type.
template <class T>
bool Optional(const Json& json, const char* key, T& out) {
    // A missing key leaves `out` untouched, so the default already in the structure stands.
    auto found = json.find(key);
    return found == json.end() || json_fields::Take(*found, out);
}

// A text that may also be null (as none).
bool OptionalText(const Json& json, const char* key, std::string& out) {
    auto found = json.find(key);
    if (found == json.end() || found->is_null()) return true;
    return json_fields::Take(*found, out);
}

template <class E>
bool OptionalEnum(const Json& json, const char* key, E& out, int last) {
    // Starts from the present value, so a missing key passes the range test and writes the same
    // value back. `last` is the highest code accepted: with last 3, a 3 is taken while 4 and -1
    // refuse the entry. The test comes before the cast, which keeps unknown codes out of the enum.
    int code = static_cast<int>(out);
    if (!Optional(json, key, code) || code < 0 || code > last) return false;
    out = static_cast<E>(code);
    return true;
}

// Stops at the first field of the wrong type, which can leave `info` partly filled; the caller
// discards it on false. Keys not named here are ignored.
bool ReadBundle(const Json& json, VrxBundleInfo& info) {
    return json.is_object() && OptionalText(json, "asset_bundle_name", info.Name) &&
           OptionalText(json, "url_download", info.UrlDownload) &&
           OptionalText(json, "url_manifest", info.UrlManifest) &&
           OptionalEnum(json, "type", info.Type, static_cast<int>(ETypeAssetBundle::Data)) &&
           OptionalEnum(json, "sub_type", info.SubType, static_cast<int>(ESubTypeAssetBundle::Sound)) &&
           Optional(json, "version", info.Version) && Optional(json, "IsDownloadWhenStart", info.IsDownloadWhenStart);
}

bool ReadPlatform(const Json& json, TzvPlatformBundleInfo& info) {
    if (!json.is_object() || !OptionalText(json, "platform", info.PlatformName) ||
        !Optional(json, "IsUsingHashCodeInManifest", info.IsUsingHashCodeInManifest) ||
        !OptionalText(json, "url_server", info.UrlServer) || !Optional(json, "enable", info.Enable))
        return false;
    auto assets = json.find("assets");
    // No list, or a null one, means a platform without bundles and is accepted. One malformed
    // bundle, by contrast, refuses the platform, and through Parse the whole configuration, so a
    // configuration is taken entire or not at all.
    if (assets == json.end() || assets->is_null()) return true;
    if (!assets->is_array()) return false;
    for (const Json& one : *assets) {
        VrxBundleInfo bundle;
        if (!ReadBundle(one, bundle)) return false;
        info.BundleInfos.push_back(std::move(bundle));
    }
    return true;
}

}  // namespace

// On refusal returns nothing and says why in `reason`. A text without ListPlatformBundleInfo is
// still a valid configuration, with no platforms in it.
std::optional<VrxAssetBundleConfigInfo> VrxAssetBundleConfigInfo::Parse(std::string_view text, std::string& reason) {
    const auto parsed = json_fields::ParseObject(text, reason);
    if (!parsed) return std::nullopt;
    const Json& json = *parsed;
    VrxAssetBundleConfigInfo config;
    if (auto wait = json.find("TimeWaitConnect"); wait != json.end()) {
        if (!wait->is_number()) {
            reason = "TimeWaitConnect is not a number";
            return std::nullopt;
        }
        config.TimeWaitConnect = wait->get<float>();
    }
    auto list = json.find("ListPlatformBundleInfo");
    if (list == json.end() || list->is_null()) return config;
    if (!list->is_array()) {
        reason = "ListPlatformBundleInfo is not a list";
        return std::nullopt;
    }
    for (const Json& one : *list) {
        TzvPlatformBundleInfo platform;
        if (!ReadPlatform(one, platform)) {
            // The number of entries accepted so far is the zero-based index of the failing one:
            // after two good entries the message names entry 2, the third in the list.
            reason =
                fmt::format("platform entry {} is not of the expected shape", config.ListPlatformBundleInfo.size());
            return std::nullopt;
        }
        config.ListPlatformBundleInfo.push_back(std::move(platform));
    }
    return config;
}

engine::Signal<>& AssetsBundles::OnDownloadConfigCompleted() { return Events().downloadConfigCompleted; }
engine::Signal<>& AssetsBundles::OnDownloadAllAssetStart() { return Events().downloadAllAssetStart; }
engine::Signal<bool>& AssetsBundles::OnDownloadAllAssetCompleted() { return Events().downloadAllAssetCompleted; }
engine::Signal<const std::string&>& AssetsBundles::OnDownloadAssetStart() { return Events().downloadAssetStart; }
engine::Signal<const std::string&, bool>& AssetsBundles::OnDownloadAssetCompleted() {
    return Events().downloadAssetCompleted;
}
engine::Signal<const std::string&, float>& AssetsBundles::OnDownloadAssetProgress() {
    return Events().downloadAssetProgress;
}

void AssetsBundles::Start() {
    // Must be set before a configuration arrives, because TakeConfig compares it with each
    // platform entry.
    _platformName = VrxConstants::GetPlatformName();
    configSubscription = VrxServices::OnLoadConfigCompleted().Connect(
        [this](const VrxCoreMobileInfo& info, bool) { OnConfigLoaded(info); });
}

void AssetsBundles::OnDestroy() {
    // The connected callback holds a bare `this`, so it has to be disconnected before the
    // component goes away.
    configSubscription.Reset();
    // The single-instance slot is left as it is: a handle to the destroyed component reads as none.
}

void AssetsBundles::OnConfigLoaded(const VrxCoreMobileInfo& info) {
    // An empty or absent address keeps the one already in _urlFileConfigBundle. This runs for each
    // configuration event, so a second chain may start while the first is still downloading;
    // CoPass makes the later pass wait.
    if (info.ConfigAppInfo && !info.ConfigAppInfo->UrlAssetBundle.empty())
        _urlFileConfigBundle = info.ConfigAppInfo->UrlAssetBundle;
    StartRoutine(CoLoadConfig(_urlFileConfigBundle));
}

engine::Routine AssetsBundles::CoLoadConfig(std::string address) {
    std::function<void(std::string)> take = [this](std::string text) { TakeConfig(text); };
    co_await VrxConstants::AsyncGetDataFromUrl(std::move(address), std::move(take));
    // Raised whether or not a configuration was accepted, so receivers cannot take it as a sign of
    // success. It comes before the download starts, and after TakeConfig has had its chance to
    // choose the platform entry.
    OnDownloadConfigCompleted()();
    DownloadAllAssetBundle();
}

// Tries the fetched text first, then the shipped one, and if neither parses keeps the
// configuration from an earlier load. The shipped text is also used when the fetched one is
// present but refused.
void AssetsBundles::TakeConfig(const std::string& fetched) {
    std::string reason;
    std::optional<VrxAssetBundleConfigInfo> read;
    if (!fetched.empty()) {
        read = VrxAssetBundleConfigInfo::Parse(fetched, reason);
        if (!read) engine::Log::Errorf("The bundle configuration from {} is refused: {}", _urlFileConfigBundle, reason);
    }
    if (!read && _textConfigLocal && !_textConfigLocal->empty()) {
        read = VrxAssetBundleConfigInfo::Parse(*_textConfigLocal, reason);
        if (!read) engine::Log::Errorf("The shipped bundle configuration is refused: {}", reason);
    }
    if (read) {
        // Parse does not read this flag from the text, so it is carried over from the
        // configuration being replaced. That has to happen before the move on the next line
        // overwrites the old value.
        read->EnableLogProgress = _assetBundleConfigInfo && _assetBundleConfigInfo->EnableLogProgress;
        _assetBundleConfigInfo = std::move(read);
    }
    if (!_assetBundleConfigInfo) return;
    for (const TzvPlatformBundleInfo& platform : _assetBundleConfigInfo->ListPlatformBundleInfo) {
        // The first entry with this platform's name wins and later duplicates are ignored. With no
        // match, _infoPlatformBundle keeps what it had, which is nothing on a first load.
        if (platform.PlatformName == _platformName) {
            _infoPlatformBundle = platform;
            break;
        }
    }
}

void AssetsBundles::DownloadAllAssetBundle() {
    if (!_infoPlatformBundle) {
        // Without a platform entry no pass runs, so the failure is reported here; otherwise
        // receivers waiting for completion would hear nothing. The start signal is not raised in
        // this case.
        OnDownloadAllAssetCompleted()(false);
        return;
    }
    StartRoutine(CoForegroundPass());
}

// The background pass starts only after the foreground pass has ended and released
// _isDownloadingAsset, so bundles wanted at start are tried first.
engine::Routine AssetsBundles::CoForegroundPass() {
    co_await CoPass(true);
    co_await engine::NextFrame();
    co_await CoBackgroundPass();
}

engine::Routine AssetsBundles::CoBackgroundPass() { co_await CoPass(false); }

// One walk over the platform's bundles; `foreground` selects which of them CoLoadBundle takes, the
// log texts and the spacing. The result begins as false and becomes true only for an enabled
// platform, after which any failing bundle turns it back to false. An enabled platform with an
// empty list therefore succeeds, while a disabled one fails without a start signal.
engine::Routine AssetsBundles::CoPass(bool foreground) {
    const PassLog& passLog = foreground ? FOREGROUND_LOG : BACKGROUND_LOG;
    // The format text is picked at run time, so fmt cannot check it while compiling and needs
    // fmt::runtime to accept it.
    Debug(fmt::format(fmt::runtime(passLog.started), _platformName));
    if (_isDownloadingAsset) {
        std::function<bool()> idle = [this] { return !_isDownloadingAsset; };
        co_await engine::Until(std::move(idle));
    }
    _isDownloadingAsset = true;
    _isLoadAllAssetSuccess = false;
    if (_infoPlatformBundle && _infoPlatformBundle->Enable) {
        _isLoadAllAssetSuccess = true;
        OnDownloadAllAssetStart()();
        if (_downloadAssetBundleMethod == EDownloadAssetBundleMethod::LoadFromCacheOrDownload) {
            // A copy: the entry may be replaced by a later configuration while the pass runs.
            const std::vector<VrxBundleInfo> bundles = _infoPlatformBundle->BundleInfos;
            for (const VrxBundleInfo& bundle : bundles) {
                co_await CoLoadBundle(bundle, foreground);
                // The wait follows each entry, even one CoLoadBundle skipped: five entries in the
                // background cost five spacings, however many were really loaded.
                if (foreground)
                    co_await engine::NextFrame();
                else
                    co_await engine::Seconds(BACKGROUND_SPACING_SECONDS);
            }
        } else {
            co_await engine::NextFrame();
        }
    }
    co_await engine::NextFrame();
    Debug(_isLoadAllAssetSuccess ? passLog.completed : passLog.failed);
    // Only the foreground pass reports to receivers; the background result goes to the log alone.
    // The signal is raised while this pass still holds _isDownloadingAsset, which is released
    // last.
    if (foreground) OnDownloadAllAssetCompleted()(_isLoadAllAssetSuccess);
    _isDownloadingAsset = false;
}

// Joins parts with single slashes and skips empty ones. A part that begins with a slash discards
// what came before it. For example \"srv\", \"\", \"web\", \"a\" gives \"srv/web/a\", while
// \"srv\", \"/a\" gives \"/a\". The result is empty only when there is no part with text in it.
std::string AssetsBundles::CombinePath(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (part.front() == '/' || out.empty()) {
            out = part;
        } else {
            if (out.back() != '/') out += '/';
            out += part;
        }
    }
    return out;
}

// An UrlDownload with a recognised prefix is used as it stands; any other value is ignored and the
// address is built from server, platform and bundle name.
std::string AssetsBundles::AddressOf(const VrxBundleInfo& info, const std::string& urlServer,
                                     const std::string& platformName) {
    const std::string& explicitUrl = info.UrlDownload;
    const bool isExplicit = explicitUrl.starts_with("http") || explicitUrl.starts_with(FILE_URL_PREFIX) ||
                            explicitUrl.starts_with(FILE_BACKSLASH_PREFIX);
    std::string address = isExplicit ? explicitUrl : CombinePath({urlServer, platformName, info.Name});
    if (address.starts_with(STREAMING_PREFIX)) {
        const std::string dataPath = engine::World::Current().Service<engine::Content>().Root().string();
        address = JAR_PREFIX + address;
        address.replace(address.find(STREAMING_FOLDER), std::string_view(STREAMING_FOLDER).size(),
                        dataPath + ASSETS_MARK);
    }
    return address;
}

// Turns a local address back into a path below the content root and reads it, returning nothing
// and filling `error` on failure. The order of the prefix tests does not matter, since no address
// can match two of them.
std::optional<std::string> AssetsBundles::ReadLocal(const std::string& address, std::string& error) const {
    auto& content = GetWorld().Service<engine::Content>();
    const std::filesystem::path root = std::filesystem::weakly_canonical(content.Root());
    std::string path;
    if (address.starts_with(JAR_FILE_PREFIX)) {
        path = address.substr(std::string_view(JAR_FILE_PREFIX).size());
        const size_t mark = path.find(ASSETS_MARK);
        // Undoes the mark AddressOf put in: /game!/assets/web/a becomes /game/web/a.
        if (mark != std::string::npos) path.replace(mark, std::string_view(ASSETS_MARK).size(), "");
    } else if (address.starts_with(FILE_URL_PREFIX)) {
        path = address.substr(std::string_view(FILE_URL_PREFIX).size());
    } else if (address.starts_with(FILE_BACKSLASH_PREFIX)) {
        path = address.substr(std::string_view(FILE_BACKSLASH_PREFIX).size());
    }
    // Only what lies inside the shipped content, after every link and ".." is followed.
    const std::filesystem::path file = std::filesystem::weakly_canonical(path);
    // With a root of /game, the file /game/web/a gives web/a, while /other/a gives ../other/a and
    // is refused for its first part. Both sides are made canonical first, so the comparison is
    // between real locations, not spellings.
    const std::filesystem::path relative = file.lexically_relative(root);
    // The path is still empty when the address has none of the three prefixes, as with one built
    // from an empty server address; that is refused here too.
    if (path.empty() || relative.empty() || *relative.begin() == "..") {
        error = "the address " + address + " lies outside the shipped content";
        return std::nullopt;
    }
    auto bytes = content.TryReadText(relative.generic_string());
    if (!bytes) error = "the shipped content has no " + relative.generic_string();
    return bytes;
}

engine::Routine AssetsBundles::CoLoadBundle(VrxBundleInfo info, bool foreground) {
    // Skips a bundle that is already open or belongs to the other pass, with no signals and no
    // effect on the pass result. The first test goes by name alone: an open bundle stays in use
    // even if a later configuration lists a different version.
    if (_dicAssetBundleData.count(info.Name) > 0 || info.IsDownloadWhenStart != foreground) {
        co_await engine::NextFrame();
        co_return;
    }
    const std::string address =
        AddressOf(info, _infoPlatformBundle ? _infoPlatformBundle->UrlServer : std::string(), _platformName);
    bool success = false;
    if (address.empty()) {
        engine::Log::Errorf("The bundle {} has no address", info.Name);
    } else {
        Debug("<color=yellow> Start download asset NAME:" + info.Name + "</color>");
        Debug("<color=blue>at url: " + address + "</color>");
        OnDownloadAssetStart()(info.Name);
        co_await CoDownload(info, address, &success);
    }
    // Bundles only ever lower the shared result, so a later success cannot hide an earlier
    // failure.
    if (!success) _isLoadAllAssetSuccess = false;
    if (success)
        Debug("<color=green>Load Asset " + info.Name + " Success!</color>");
    else
        Debug("<color=red>Load Asset " + info.Name + " Failed!</color>");
    // Raised for a bundle without an address as well, although that one had no start signal;
    // receivers should not count on the two coming in pairs.
    OnDownloadAssetCompleted()(info.Name, success);
    co_await engine::NextFrame();
}

// The results come back through pointers because the routine itself returns no value. They point
// at locals of the awaiting coroutine, which stay alive until this one ends.
engine::Routine AssetsBundles::CoOpen(std::string bytes, std::shared_ptr<ContentBundle>* bundle, std::string* error) {
    BundleOpening opening(std::move(bytes));
    co_await engine::WaitFor(opening);
    *bundle = opening.Take(*error);
}

// Gets the bytes from shipped content, the cache or the network, and opens them. `error` also
// steers the flow: the network is used only while there is neither a bundle nor an error, so a
// step that must prevent a fetch sets it and one that wants a fetch clears it.
engine::Routine AssetsBundles::CoDownload(VrxBundleInfo info, std::string address, bool* success) {
    std::string error;
    std::shared_ptr<ContentBundle> bundle;
    if (!address.starts_with("http")) {
        if (auto bytes = ReadLocal(address, error)) co_await CoOpen(std::move(*bytes), &bundle, &error);
    } else {
        const std::string cacheName = BundleCache::CacheName(info.Name);
        const std::string strHash = std::to_string(info.Version);
        // Used for the log lines only; the cache calls take the plain version. Version 26 prints
        // as thirty zeros followed by 1a.
        const std::string hash = fmt::format("{:032x}", static_cast<uint32_t>(info.Version));
        Debug("<color=blue> strHash:" + strHash + "</color>");
        Debug("<color=blue> hash:" + hash + "</color>");
        const bool cached = cache.IsCached(cacheName, info.Version);
        Debug("<color=red>hash:" + hash + (cached ? " is cached </color>" : " isn't cached </color>"));
        if (!BundleCache::FileOf(cacheName, info.Version)) {
            error = "the bundle has no name to cache it under";
        } else if (cached) {
            std::optional<std::string> bytes = cache.Read(cacheName, info.Version);
            if (bytes) co_await CoOpen(std::move(*bytes), &bundle, &error);
            // Reached both when the cached file could not be read and when its bytes did not open.
            // The entry is removed and the error cleared, which lets the fetch below run and store
            // a new copy.
            if (!bundle) {
                engine::Log::Warningf("The cached bundle {} is damaged ({}); fetching it again", info.Name, error);
                cache.Remove(cacheName, info.Version);
                error.clear();
            }
        }
        if (!bundle && error.empty()) {
            // Bounds the fetch in size and time, as the pass waits here and the remaining bundles
            // wait behind it.
            platform::WebLimits limits;
            limits.maxBytes = MAX_BUNDLE_BYTES;
            limits.timeoutMs = BUNDLE_TIMEOUT_MS;
            std::shared_ptr<platform::WebRequest> request = platform::Web::Get().Fetch(address, limits);
            co_await engine::WaitFor(*request);
            if (!request->Ok()) {
                error = request->Error();
            } else {
                co_await CoOpen(request->Body(), &bundle, &error);
                // Stored only after the bytes have opened, so a download that does not open is not
                // written to the cache and is fetched again next time.
                if (bundle) cache.Store(cacheName, info.Version, request->Body());
            }
        }
    }
    if (bundle) {
        // The bundle's description is kept beside it because the lookups by type and subtype
        // filter on it.
        _dicAssetBundleData[info.Name] = VrxAssetBundleData{info, bundle};
        *success = true;
    } else {
        engine::Log::Errorf("The bundle {} did not load: {}", info.Name, error);
    }
}

// Null means the bundle is not loaded. A request without an asset means the bundle is there but
// has no such asset, or its name does not end with `type`: with \".png\", icon.png is kept and
// icon.txt is dropped.
std::shared_ptr<AssetBundleRequest> AssetsBundles::GetAssetBundleRequest(const std::string& assetBundleName,
                                                                         const std::string& assetName,
                                                                         const std::string& type) {
    auto found = _dicAssetBundleData.find(assetBundleName);
    if (found == _dicAssetBundleData.end()) return nullptr;
    std::optional<BundleAsset> asset = found->second.assetBundle->Find(assetName);
    if (asset && !type.empty() && !asset->name.ends_with(type)) asset.reset();
    return std::make_shared<AssetBundleRequest>(std::move(asset));
}

engine::Routine AssetsBundles::AsyncLoadAllAssets(std::string assetBundleName, std::string type, OnAssets onComplete) {
    auto found = _dicAssetBundleData.find(assetBundleName);
    if (found == _dicAssetBundleData.end()) {
        // For a bundle that is not loaded, onComplete is not called; the caller only sees the
        // routine end. Do not wait on the callback alone.
        co_await engine::NextFrame();
        co_return;
    }
    Assets assets = found->second.assetBundle->All(type);
    if (onComplete) onComplete(std::move(assets));
}

engine::Routine AssetsBundles::AsyncLoadAllAssets(std::string assetBundleName, OnAssets onComplete) {
    co_await AsyncLoadAllAssets(std::move(assetBundleName), std::string(), std::move(onComplete));
}

// Does the same as the overload above: all assets of one bundle, with no type given.
engine::Routine AssetsBundles::AsyncLoadAllAssetsByName(std::string assetBundleName, OnAssets onComplete) {
    co_await AsyncLoadAllAssets(std::move(assetBundleName), std::string(), std::move(onComplete));
}

// Gathers from the bundles open at this moment; those still downloading are left out. Unlike the
// lookup by bundle name, a callback that is set gets called even when nothing matched, with an
// empty list, and before the frame wait.
engine::Routine AssetsBundles::AsyncLoadAllAssets(ETypeAssetBundle typeAsset, OnAssets onComplete) {
    Assets all;
    for (const auto& [name, data] : _dicAssetBundleData) {
        if (data.bundleInfo.Type != typeAsset) continue;
        for (BundleAsset& asset : data.assetBundle->All()) all.push_back(std::move(asset));
    }
    if (onComplete) onComplete(std::move(all));
    co_await engine::NextFrame();
}

engine::Routine AssetsBundles::AsyncLoadAllAssets(ETypeAssetBundle typeAsset, ESubTypeAssetBundle subTypeAsset,
                                                  OnAssets onComplete) {
    Assets all;
    for (const auto& [name, data] : _dicAssetBundleData) {
        // Both type and subtype must match for a bundle to contribute.
        if (data.bundleInfo.Type != typeAsset || data.bundleInfo.SubType != subTypeAsset) continue;
        for (BundleAsset& asset : data.assetBundle->All()) all.push_back(std::move(asset));
    }
    if (onComplete) onComplete(std::move(all));
    co_await engine::NextFrame();
}

engine::Routine AssetsBundles::WatchDownloadingProgress(std::string bundleName,
                                                        std::shared_ptr<platform::WebRequest> www) {
    for (;;) {
        if (!www || www->IsDone()) {
            // A missing request counts as finished, so receivers still get a final 1.0. That value
            // says the waiting is over, not that the download succeeded.
            OnDownloadAssetProgress()(bundleName, 1.0f);
            Debug("<color=green>WatchDownloadingProgress " + bundleName + " is complete</color>");
            co_return;
        }
        const float progress = www->Progress();
        OnDownloadAssetProgress()(bundleName, progress);
        // The flag governs the log only; the progress signal above goes out each frame regardless.
        if (_assetBundleConfigInfo && _assetBundleConfigInfo->EnableLogProgress)
            Debug(fmt::format("<color=green>WatchDownloadingProgress {}: {}</color>", bundleName, progress));
        co_await engine::NextFrame();
    }
}

// Reports to the log only, with no signal. Holding the request by shared pointer keeps it alive
// for as long as it is watched.
engine::Routine AssetsBundles::WatchRequestingProgress(std::string bundleName,
                                                       std::shared_ptr<AssetBundleRequest> request) {
    for (;;) {
        if (!request || request->IsDone()) {
            Debug("<color=green>WatchRequestingProgress " + bundleName + " is complete</color>");
            co_return;
        }
        if (_assetBundleConfigInfo && _assetBundleConfigInfo->EnableLogProgress)
            Debug(fmt::format("WatchRequestingProgress {}: {}", bundleName, request->Progress()));
        co_await engine::NextFrame();
    }
}
