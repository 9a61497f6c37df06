// Looks per theme. A registry ("Config/ThemeSettings") lists the theme names, each with its sprite
// collections (atlases, paired by index across themes), and holds the current name. Themed components sit
// on elements and carry, per theme name, whether the element shows, its colour, an offset, and for sprites
// the collection and sprite. They register when enabled (and take the current theme at once), leave only
// when destroyed, and all switch, in registration order, when the name changes.
//
// ThemeManager holds one MahjongTheme per package: title colour, package-scene and play-scene colours, a
// play-scene decoration and the reward sprite naming the package's collection reward.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/core/ColorHolder.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class KitUIColorUpDown;
class ThemeBase;

struct ThemeInfo {
    std::string themeName;
    std::vector<std::string> collections;
};

class Theme {
public:
    static constexpr const char* themeSettingsAssetName = "Config/ThemeSettings";

    // Loaded on first use; a missing or unreadable asset gives an empty registry.
    static Theme& Instance();

    const std::string& ThemeName() const { return currentThemeName; }
    void SetThemeName(const std::string& name);
    void Change(const std::string& name);
    void Register(ThemeBase& component);
    void Unregister(ThemeBase& component);
    bool ContainsTheme(const std::string& name) const;
    // The collection of `themeName` paired with `current`; `current` itself when there is none.
    std::string GetCollection(const std::string& themeName, const std::string& current) const;
    size_t RegisteredCount() const { return themeItems.size(); }

    std::string currentThemeName;
    std::optional<std::vector<ThemeInfo>> themeInfos;

    // From the asset's JSON text: {"currentThemeName": "…", "themeInfos": [{"themeName": "…",
    // "collections": ["Tiles0", …]}, …]}. None when it does not read.
    static std::optional<Theme> Parse(const std::string& json);

private:
    std::vector<engine::Handle<ThemeBase>> themeItems;
};

class ThemeHelper {
public:
    static std::string ThemeName() { return Theme::Instance().ThemeName(); }
    static void SetThemeName(const std::string& name) { Theme::Instance().SetThemeName(name); }
    static bool ContainsTheme(const std::string& name) { return Theme::Instance().ContainsTheme(name); }
};

struct ThemeItem {
    std::string themeName;
    bool enabled = true;
    engine::Color color{1, 1, 1, 1};
    glm::vec2 offset{0};
    virtual ~ThemeItem() = default;
};

struct ThemeItemColorUpDown : ThemeItem {
    engine::Color downColor{1, 1, 1, 1};
};

struct ThemeItemSprite : ThemeItem {
    std::string collection;
    std::string spriteName;
};

class ThemeBase : public engine::Component {
public:
    bool useOffset = false;
    glm::vec3 orgPos{0};
    const std::string& ThemeName() const { return themeName; }

    virtual std::vector<const ThemeItem*> ThemeItems() const = 0;
    virtual engine::Color GetColor() const { return {0, 0, 0, 0}; }
    virtual void SetColor(const engine::Color& /*color*/) {}
    virtual bool Change(const std::string& name);
    void ResetTheme();
    const ThemeItem* GetThemeItem(const std::string& name) const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string themeName;
};

class ThemeDefault : public ThemeBase {
public:
    std::vector<ThemeItem> themeItems;
    std::vector<const ThemeItem*> ThemeItems() const override;
};

class ThemeSprite : public ThemeBase {
public:
    std::vector<ThemeItemSprite> themeItems;
    bool dontChangeSprite = false;
    std::vector<const ThemeItem*> ThemeItems() const override;
    engine::Color GetColor() const override;
    void SetColor(const engine::Color& color) override;
    bool Change(const std::string& name) override;
};

class ThemeColorUpDown : public ThemeBase {
public:
    std::vector<ThemeItemColorUpDown> themeItems;
    std::vector<const ThemeItem*> ThemeItems() const override;
    bool Change(const std::string& name) override;
};

// Text colours; ThemeKitText is the same kind under its other name.
class ThemeText : public ThemeBase {
public:
    std::vector<ThemeItem> themeItems;
    std::vector<const ThemeItem*> ThemeItems() const override;
    engine::Color GetColor() const override;
    void SetColor(const engine::Color& color) override;
};
using ThemeKitText = ThemeText;

class MahjongTheme : public engine::Component {
public:
    struct PackageColorSet {
        engine::Color bg, layer1, layer2, layer3, layer4, layer5, layer6, pinLight1, pinLight2;
    };
    struct PlayColorSet {
        engine::Color outerBG, bg1, bg2, bg3, bg4, glassSet1, glassSet2;
    };

    engine::Color titleTextColor{1, 1, 1, 1};
    PackageColorSet packageColorSet{};
    PlayColorSet playColorSet{};
    engine::ObjectRef playSceneObject;
    std::string reward;  // the reward sprite's name: "<prefix>_<character item>_…"

    engine::Color TitleTextColor() const { return titleTextColor; }
    std::array<engine::Color, 9> PackageSceneColors() const;
    std::array<engine::Color, 7> PlaySceneColors() const;
    engine::Object* PlaySceneObject() const { return playSceneObject.Get(); }
    // The name of the character item the package's collection rewards (the piece after the first "_"),
    // when the data root has it.
    std::optional<std::string> CollectionReward() const;
};

class ThemeManager : public Singleton<ThemeManager> {
public:
    std::vector<engine::Handle<MahjongTheme>> themes;
    std::vector<std::string> rewardArray;

    static void Initialize() {}
    // Hides every package's play-scene decoration, then gives the theme of that package.
    static MahjongTheme* GetTheme(int packageIndex);
};
