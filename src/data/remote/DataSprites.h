// The tile set and the play-scene background of each theme number. The first themes ship with the game
// as content atlases ("Tiles<N>", "Background<N>"); further themes are downloaded as one bundle each
// (the file "tile<N>" in the writable folder), opened in memory on first use and kept for the run.
//
// A theme bundle holds "C_Tiles<N>.json" with "C_Tiles<N>.png" (the tile set) and "<N>.json" with
// "<N>.png" (the background). A download is checked as a theme before it replaces an earlier file: a
// bundle that does not open within its unpacked limit, or holds no readable tile set, is a failed
// download and nothing is written.
#pragma once

#include "core/singleton/Singleton.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ContentBundle;

// One atlas of a theme: its sprite index and, for a downloaded theme, the picture's bytes.
struct ThemeAtlas {
    int theme = 0;
    // The content atlas a shipped theme draws from ("Tiles2"); empty for a downloaded one.
    std::string contentAtlas;
    // {"size": [w, h], "sprites": {name: {"rect": [x, y, w, h], ...}}}
    nlohmann::json index;
    // The PNG of a downloaded theme; none for a shipped one (the renderer loads that by its path).
    std::shared_ptr<const std::string> picture;

    bool Has(const std::string& sprite) const;
    // x, y, w, h in the atlas picture; none for a sprite it lacks.
    std::optional<std::array<int, 4>> Rect(const std::string& sprite) const;
};

class DataSprites : public Singleton<DataSprites> {
public:
    static constexpr int SHIPPED_THEMES = 4;
    static constexpr const char* TILE_PREFIX = "C_Tiles";
    static constexpr const char* STORAGE_PREFIX = "assetbundle/Android/tile";
    static constexpr const char* LOCAL_PREFIX = "tile";
    static constexpr size_t MAX_UNPACKED_BYTES = size_t{64} << 20;

    using TileSet = std::shared_ptr<const ThemeAtlas>;
    using Background = std::shared_ptr<const ThemeAtlas>;

    std::vector<TileSet> ListCollection;
    std::map<int, TileSet> ListCollectionAssetBundle;
    std::vector<Background> ListBgPrefabs;
    std::map<int, Background> ListBgAssetBundle;
    // The preview picture of each theme: a sprite of the "ThemePreview" atlas.
    std::vector<std::string> ListThumbnails;

    void Awake() override;
    void Start() override;

    // Theme `Id`'s tile set, or none (a negative id gives set 0).
    TileSet GetTile(int Id);
    // Theme `Id`'s background, or none.
    Background GetBg(int Id);
    void DownloadAsset(int Id, std::function<void()> OnDone, std::function<void()> OnFail);

    // Whether the bytes are a bundle of theme `theme`: it opens within the limit and holds a tile set
    // whose index reads and whose picture is a PNG.
    static bool IsTheme(const std::string& bytes, int theme, std::string& error);
    static std::string LocalFile(int Id) { return LOCAL_PREFIX + std::to_string(Id); }
    static std::string StoragePath(int Id) { return STORAGE_PREFIX + std::to_string(Id); }
    // How often a theme file was opened (the cache opens each once).
    int BundleOpens() const { return bundleOpens; }

private:
    std::shared_ptr<const ContentBundle> OpenLocal(int Id);
    static std::shared_ptr<const ThemeAtlas> AtlasFrom(const ContentBundle& bundle, const std::string& name, int theme);
    void LoadShipped();

    int bundleOpens = 0;
};
