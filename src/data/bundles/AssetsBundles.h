// Keeps the game's content bundles up to date. When the core service configuration has loaded, it
// fetches the bundle configuration (JSON, with a shipped fallback text), picks the entry of the running
// platform, and loads every bundle listed there: from the bundle cache when the cached copy has the
// listed version, else from the web (and then cached). Bundles marked for download at start load in a
// foreground pass, the others in a background pass right after it. Loaded bundles are held by name; their
// assets load by bundle name, by bundle type, or by type and subtype. Events report the progress.
//
// What is refused, and logged: a configuration text that is not JSON of the configuration's shape (it
// counts as a failed fetch: the fallback text is read instead); a local address outside the shipped
// content; a cached copy that no longer opens (it is removed and fetched again); a bundle that is not a
// whole zip within the size limits.
#pragma once

#include "core/singleton/Singleton.h"
#include "data/bundles/ContentBundle.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct VrxCoreMobileInfo;

namespace platform {
class WebRequest;
}

enum class ETypeAssetBundle { None = 0, Object = 1, Scene = 2, Data = 3 };
enum class ESubTypeAssetBundle { None = 0, Prefab = 1, Music = 2, Sound = 3 };
enum class EDownloadAssetBundleMethod {
    LoadFromMemoryAsync = 0,
    LoadFromFile = 1,
    LoadFromCacheOrDownload = 2,
    WebRequest = 3
};

struct VrxBundleInfo {
    std::string Name;
    std::string UrlDownload;
    std::string UrlManifest;
    ETypeAssetBundle Type = ETypeAssetBundle::Object;
    ESubTypeAssetBundle SubType = ESubTypeAssetBundle::None;
    int32_t Version = 0;
    bool IsDownloadWhenStart = true;
};

struct TzvPlatformBundleInfo {
    std::string PlatformName;
    bool IsUsingHashCodeInManifest = false;
    std::string UrlServer;
    bool Enable = true;
    std::vector<VrxBundleInfo> BundleInfos;
};

struct VrxAssetBundleConfigInfo {
    std::vector<TzvPlatformBundleInfo> ListPlatformBundleInfo;
    float TimeWaitConnect = 10;
    // Never taken from the JSON.
    bool EnableLogProgress = false;

    // None, with the reason, when the text is not JSON or a key holds the wrong type.
    static std::optional<VrxAssetBundleConfigInfo> Parse(std::string_view text, std::string& reason);
};

struct VrxAssetBundleData {
    VrxBundleInfo bundleInfo;
    std::shared_ptr<ContentBundle> assetBundle;
};

struct VrxObjectBundleInfo {
    std::string Name;
    std::string Url;
};

// An asset load from a loaded bundle; bundles are held in memory, so it is done when made.
class AssetBundleRequest {
public:
    explicit AssetBundleRequest(std::optional<BundleAsset> asset) : asset(std::move(asset)) {}
    bool IsDone() const { return true; }
    float Progress() const { return 1; }
    // None when the bundle has no such asset.
    const std::optional<BundleAsset>& Asset() const { return asset; }

private:
    std::optional<BundleAsset> asset;
};

class AssetsBundles : public Singleton<AssetsBundles> {
public:
    static constexpr const char* DEFAULT_CONFIG_URL = "URL Config Asset Bundle";
    static constexpr double BACKGROUND_SPACING_SECONDS = 0.25;
    static constexpr size_t MAX_BUNDLE_BYTES = size_t{64} << 20;
    static constexpr long BUNDLE_TIMEOUT_MS = 120000;
    static constexpr int64_t TOTAL_REQUIRED_FILE_SIZE = 100;

    // Loaded bundles in the order they loaded.
    using BundleMap = nlohmann::ordered_map<std::string, VrxAssetBundleData>;
    using Assets = std::vector<BundleAsset>;
    using OnAssets = std::function<void(Assets)>;

    // Raising one with no receiver does nothing.
    static engine::Signal<>& OnDownloadConfigCompleted();
    static engine::Signal<>& OnDownloadAllAssetStart();
    static engine::Signal<bool>& OnDownloadAllAssetCompleted();
    static engine::Signal<const std::string&>& OnDownloadAssetStart();
    static engine::Signal<const std::string&, bool>& OnDownloadAssetCompleted();
    static engine::Signal<const std::string&, float>& OnDownloadAssetProgress();

    void Start() override;
    void OnDestroy() override;

    // Starts the foreground pass (then the background pass); reports failure at once with no platform entry.
    void DownloadAllAssetBundle();
    // Forgets the loaded bundles.
    void Init() { _dicAssetBundleData.clear(); }

    // An asset of a loaded bundle by name, of the given extension (any for empty); none for a bundle not loaded.
    std::shared_ptr<AssetBundleRequest> GetAssetBundleRequest(const std::string& assetBundleName,
                                                              const std::string& assetName,
                                                              const std::string& type = {});
    engine::Routine AsyncLoadAllAssets(std::string assetBundleName, std::string type, OnAssets onComplete);
    engine::Routine AsyncLoadAllAssets(std::string assetBundleName, OnAssets onComplete);
    engine::Routine AsyncLoadAllAssetsByName(std::string assetBundleName, OnAssets onComplete);
    engine::Routine AsyncLoadAllAssets(ETypeAssetBundle typeAsset, OnAssets onComplete);
    engine::Routine AsyncLoadAllAssets(ETypeAssetBundle typeAsset, ESubTypeAssetBundle subTypeAsset,
                                       OnAssets onComplete);
    engine::Routine WatchDownloadingProgress(std::string bundleName, std::shared_ptr<platform::WebRequest> www);
    engine::Routine WatchRequestingProgress(std::string bundleName, std::shared_ptr<AssetBundleRequest> request);

    // The address a bundle loads from, for a platform entry's server and folder name.
    static std::string AddressOf(const VrxBundleInfo& info, const std::string& urlServer,
                                 const std::string& platformName);
    // Joins address parts: a part beginning with "/" replaces what precedes it.
    static std::string CombinePath(const std::vector<std::string>& parts);

    const std::string& UrlFileConfigBundle() const { return _urlFileConfigBundle; }
    void SetUrlFileConfigBundle(std::string value) { _urlFileConfigBundle = std::move(value); }
    const std::optional<std::string>& TextConfigLocal() const { return _textConfigLocal; }
    void SetTextConfigLocal(std::optional<std::string> value) { _textConfigLocal = std::move(value); }
    const std::optional<VrxAssetBundleConfigInfo>& AssetBundleConfigInfo() const { return _assetBundleConfigInfo; }
    void SetAssetBundleConfigInfo(std::optional<VrxAssetBundleConfigInfo> value) {
        _assetBundleConfigInfo = std::move(value);
    }
    EDownloadAssetBundleMethod DownloadAssetBundleMethod() const { return _downloadAssetBundleMethod; }
    void SetDownloadAssetBundleMethod(EDownloadAssetBundleMethod value) { _downloadAssetBundleMethod = value; }
    const std::optional<TzvPlatformBundleInfo>& InfoPlatformBundle() const { return _infoPlatformBundle; }
    const std::string& PlatformName() const { return _platformName; }
    bool IsDownloadingAsset() const { return _isDownloadingAsset; }
    const BundleMap& LoadedBundles() const { return _dicAssetBundleData; }

private:
    void OnConfigLoaded(const VrxCoreMobileInfo& info);
    engine::Routine CoLoadConfig(std::string address);
    void TakeConfig(const std::string& fetched);
    engine::Routine CoForegroundPass();
    engine::Routine CoBackgroundPass();
    engine::Routine CoPass(bool foreground);
    engine::Routine CoLoadBundle(VrxBundleInfo info, bool foreground);
    engine::Routine CoDownload(VrxBundleInfo info, std::string address, bool* success);
    // A local address's file in the shipped content; none (with the reason) for any other.
    std::optional<std::string> ReadLocal(const std::string& address, std::string& error) const;

    std::optional<VrxAssetBundleConfigInfo> _assetBundleConfigInfo;
    std::string _urlFileConfigBundle = DEFAULT_CONFIG_URL;
    std::optional<std::string> _textConfigLocal;
    EDownloadAssetBundleMethod _downloadAssetBundleMethod = EDownloadAssetBundleMethod::LoadFromCacheOrDownload;
    std::optional<TzvPlatformBundleInfo> _infoPlatformBundle;
    std::string _platformName;
    bool _isDownloadingAsset = false;
    BundleMap _dicAssetBundleData;
    int64_t TotalRequiredFileSize = TOTAL_REQUIRED_FILE_SIZE;
    bool _isLoadAllAssetSuccess = false;
    engine::Subscription configSubscription;
    BundleCache cache;
};
