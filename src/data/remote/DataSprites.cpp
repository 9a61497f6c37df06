/*
 * Finds the atlases of a theme by number, from shipped content or from a downloaded bundle. Start
 * fills the shipped lists; higher numbers go through OpenLocal and AtlasFrom on first request, are
 * handed to the renderer and the sprite atlases, and are then served from the maps. DownloadAsset
 * only checks and stores the file, so a new theme is opened when GetTile or GetBg asks for it.
 * Both sources pass the same index check, on which ThemeAtlas::Rect relies.
 */
#include "data/remote/DataSprites.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "data/bundles/ContentBundle.h"
#include "data/remote/Downloads.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"

#include <algorithm>

namespace {

// The eight bytes that open a PNG file. None is zero, so the view built from the literal covers
// them all.
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

// Requires at least one sprite, and four integers in each rect. Rect reads those four without
// checks of its own, so loosening this test would let it throw or read past the array.
bool ReadsAsIndex(const nlohmann::json& index) {
    if (!index.is_object() || !index.contains("sprites") || !index["sprites"].is_object() || index["sprites"].empty())
        return false;
    for (const auto& [name, sprite] : index["sprites"].items()) {
        // On a value that is not an object find returns end, so a sprite given as a plain number
        // is refused here instead of throwing.
        const auto rect = sprite.find("rect");
        if (rect == sprite.end() || !rect->is_array() || rect->size() != 4) return false;
        for (const auto& number : *rect)
            if (!number.is_number_integer()) return false;
    }
    return true;
}

// A missing index gives null silently, while one that is present but unreadable is also logged.
// The picture stays unset, which later tells a shipped atlas from a downloaded one.
std::shared_ptr<const ThemeAtlas> Shipped(const std::string& atlas, int theme) {
    auto text = engine::World::Current().Service<engine::Content>().TryReadText(atlas + ".json");
    if (!text) return nullptr;
    auto index = engine::ParseJson(*text);
    if (!ReadsAsIndex(index)) {
        engine::Log::Errorf("The atlas {} does not read", atlas);
        return nullptr;
    }
    auto made = std::make_shared<ThemeAtlas>();
    made->theme = theme;
    made->contentAtlas = atlas;
    made->index = std::move(index);
    return made;
}

}  // namespace

bool ThemeAtlas::Has(const std::string& sprite) const { return Rect(sprite).has_value(); }

std::optional<std::array<int, 4>> ThemeAtlas::Rect(const std::string& sprite) const {
    // A default-made atlas has a null index; find then returns end and the answer is none.
    const auto sprites = index.find("sprites");
    if (sprites == index.end()) return std::nullopt;
    const auto found = sprites->find(sprite);
    if (found == sprites->end()) return std::nullopt;
    const auto& rect = (*found)["rect"];
    return std::array<int, 4>{rect[0].get<int>(), rect[1].get<int>(), rect[2].get<int>(), rect[3].get<int>()};
}

void DataSprites::Awake() {
    Singleton<DataSprites>::Awake();
    // With four shipped themes this makes six names, preview_0 to preview_5. They are appended, so
    // a second Awake would list them twice.
    for (int theme = 0; theme < SHIPPED_THEMES + 2; ++theme)
        ListThumbnails.push_back("ThemePreview/preview_" + std::to_string(theme));
}

void DataSprites::Start() { LoadShipped(); }

void DataSprites::LoadShipped() {
    ListCollection.clear();
    ListBgPrefabs.clear();
    for (int theme = 0; theme < SHIPPED_THEMES; ++theme) {
        // A theme that fails to load still takes its slot as null, because the position is the
        // theme number: without Tiles1, Tiles2 must stay at 2.
        ListCollection.push_back(Shipped("Tiles" + std::to_string(theme), theme));
        ListBgPrefabs.push_back(Shipped("Background" + std::to_string(theme), theme));
    }
}

std::shared_ptr<const ThemeAtlas> DataSprites::AtlasFrom(const ContentBundle& bundle, const std::string& name,
                                                         int theme) {
    const auto index = bundle.Find(name + ".json");
    const auto picture = bundle.Find(name + ".png");
    // Only the signature is tested here; decoding waits for HandToEngine, so a picture damaged
    // further in still passes.
    if (!index || !picture || !picture->bytes->starts_with(PNG_SIGNATURE)) return nullptr;
    auto parsed = engine::ParseJson(*index->bytes);
    if (!ReadsAsIndex(parsed)) return nullptr;
    auto made = std::make_shared<ThemeAtlas>();
    made->theme = theme;
    made->index = std::move(parsed);
    // Shares ownership of the bytes, so the atlas can outlive the bundle it came from.
    made->picture = picture->bytes;
    return made;
}

// Looks at the tile set alone. A bundle without a background still passes, and GetBg then answers
// null for it.
bool DataSprites::IsTheme(const std::string& bytes, int theme, std::string& error) {
    const auto bundle = ContentBundle::Open(bytes, error, MAX_UNPACKED_BYTES);
    if (!bundle) return false;
    if (!AtlasFrom(*bundle, TILE_PREFIX + std::to_string(theme), theme)) {
        error = "the bundle holds no tile set of the theme";
        return false;
    }
    return true;
}

std::shared_ptr<const ContentBundle> DataSprites::OpenLocal(int Id) {
    // Counts attempts, so a missing or unreadable file counts too.
    ++bundleOpens;
    const auto bytes = engine::World::Current().Service<engine::Files>().Read(LocalFile(Id));
    // This text is logged when nothing was read; otherwise Open receives the variable to report
    // its own reason.
    std::string error = "no such file";
    std::shared_ptr<const ContentBundle> bundle;
    if (bytes) bundle = ContentBundle::Open(*bytes, error, MAX_UNPACKED_BYTES);
    if (!bundle) engine::Log::Errorf("Failed to load AssetBundle! ({}: {})", LocalFile(Id), error);
    return bundle;
}

namespace {

// Hands a downloaded atlas to the engine under `atlasName`, so that its sprites draw from the download:
// the picture goes to the renderer as a run-time picture, the index to the sprite atlases.
void HandToEngine(const ThemeAtlas& atlas, const std::string& atlasName) {
    if (!atlas.picture) return;
    // SDL reads straight from the atlas's bytes without copying them, so they must stay alive
    // until decoding ends. The PNG loader leaves the source open, hence the separate close.
    SDL_RWops* source = SDL_RWFromConstMem(atlas.picture->data(), static_cast<int>(atlas.picture->size()));
    SDL_Surface* decoded = source ? IMG_LoadPNG_RW(source) : nullptr;
    if (source) SDL_RWclose(source);
    if (!decoded) {
        engine::Log::Errorf("The picture of {} cannot be decoded: {}", atlasName, IMG_GetError());
        return;
    }
    // On a little-endian machine this format lays the bytes out as R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return;
    const std::string picture = "#download/" + atlasName;
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Rows are copied one by one because SDL may pad them. A picture 3 pixels wide needs 12 bytes
    // a row, while pitch may be larger; one single copy would then shear the image.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(pixels.data() + static_cast<size_t>(row) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    engine::World& world = engine::World::Current();
    world.Service<engine::Renderer>().SetPicture(picture, rgba->w, rgba->h, pixels.data());
    // The atlas refers to the picture by its name, so both calls must use the same string.
    world.Service<engine::SpriteAtlases>().Add(atlasName, atlas.index.dump(), picture);
    SDL_FreeSurface(rgba);
}

}  // namespace

DataSprites::TileSet DataSprites::GetTile(int Id) {
    // Numbers below the list's size stay in the shipped list, and clamping turns -3 into 0. The
    // list can be empty here only for a negative Id, since 0 is not below a size of 0.
    if (Id < static_cast<int>(ListCollection.size()))
        return ListCollection.empty() ? nullptr : ListCollection[std::clamp(Id, 0, int(ListCollection.size()) - 1)];
    if (auto found = ListCollectionAssetBundle.find(Id); found != ListCollectionAssetBundle.end()) return found->second;
    const auto bundle = OpenLocal(Id);
    if (!bundle) return nullptr;
    auto set = AtlasFrom(*bundle, TILE_PREFIX + std::to_string(Id), Id);
    // A failure is not remembered, so the next request opens the file again and can succeed after
    // a new download.
    if (!set) {
        engine::Log::Error("ngon");
        return nullptr;
    }
    HandToEngine(*set, "Tiles" + std::to_string(Id));
    ListCollectionAssetBundle[Id] = set;
    return set;
}

DataSprites::Background DataSprites::GetBg(int Id) {
    // Unlike GetTile, a negative number gives no background instead of the first one.
    if (Id < 0) return nullptr;
    if (Id < static_cast<int>(ListBgPrefabs.size())) return ListBgPrefabs[Id];
    if (auto found = ListBgAssetBundle.find(Id); found != ListBgAssetBundle.end()) return found->second;
    const auto bundle = OpenLocal(Id);
    // A bundle that did not open is not remembered, so a file downloaded later in the run is still
    // found.
    if (!bundle) return nullptr;
    auto background = AtlasFrom(*bundle, std::to_string(Id), Id);
    if (!background) engine::Log::Error("Object null");
    if (background) HandToEngine(*background, "Background" + std::to_string(Id));
    // A missing background is remembered, so the file is not opened for it again.
    ListBgAssetBundle[Id] = background;
    return background;
}

void DataSprites::DownloadAsset(int Id, std::function<void()> OnDone, std::function<void()> OnFail) {
    engine::Log::Error("Bắt đầu");
    Downloads* downloads = Downloads::Instance();
    auto fail = [OnFail] {
        engine::Log::Error("Fail");
        if (OnFail) OnFail();
    };
    // Shipped themes have no download, so asking for one fails at once.
    if (!downloads || Id < SHIPPED_THEMES) {
        fail();
        return;
    }
    // The parameter hides the method of the same name, hence this->. The serial lets a late answer
    // notice that the component is gone; neither callback runs then.
    const engine::Serial self = this->Id();
    downloads->DownloadAsset(
        StoragePath(Id),
        [self, Id, OnDone, fail](std::string bytes) {
            if (!engine::ResolveComponent(self)) return;
            std::string error;
            // The check comes before the write, so a bad download cannot replace a working file.
            if (!IsTheme(bytes, Id, error)) {
                engine::Log::Errorf("Theme {} download is no theme ({}); the file held stays", Id, error);
                fail();
                return;
            }
            engine::Log::Error("Done");
            engine::World::Current().Service<engine::Files>().Write(LocalFile(Id), std::move(bytes));
            // Called after the write, so the callback may ask GetTile for the theme straight away.
            if (OnDone) OnDone();
        },
        fail);
}
