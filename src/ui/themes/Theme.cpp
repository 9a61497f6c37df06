/*
 * Loads the registry of looks on first use and pushes the current name to the components that have
 * registered. SetThemeName stores a name, then Change hands it to each component, whose own Change
 * picks the matching entry and applies visibility, colour and offset. The sprite and up/down
 * colour kinds run that base step first and go on only if it succeeds. ThemeManager is a separate
 * path that picks a package's MahjongTheme by index.
 */
#include "ui/themes/Theme.h"

#include "ui/UiServices.h"
#include "ui/buttons/PressFeedback.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

struct ThemeState {
    std::unique_ptr<Theme> instance;
};

}  // namespace

// ---- registry ----

std::optional<Theme> Theme::Parse(const std::string& json) {
    const auto data = engine::ParseJson(json);
    if (data.is_discarded() || !data.is_object()) return std::nullopt;
    Theme theme;
    if (auto name = data.find("currentThemeName"); name != data.end() && name->is_string())
        theme.currentThemeName = *name;
    // Without an array here themeInfos stays unset; an empty array sets it to an empty list, and
    // GetCollection warns differently for the two.
    if (auto infos = data.find("themeInfos"); infos != data.end() && infos->is_array()) {
        std::vector<ThemeInfo> list;
        for (const auto& entry : *infos) {
            if (!entry.is_object()) return std::nullopt;
            const auto name = entry.find("themeName");
            const auto collections = entry.find("collections");
            // A missing key is allowed and leaves the field empty, but a key of the wrong type
            // rejects the entire asset.
            if ((name != entry.end() && !name->is_string()) || (collections != entry.end() && !collections->is_array()))
                return std::nullopt;
            ThemeInfo info;
            if (name != entry.end()) info.themeName = *name;
            if (collections != entry.end())
                for (const auto& collection : *collections)
                    if (collection.is_string()) info.collections.push_back(collection);
            list.push_back(std::move(info));
        }
        theme.themeInfos = std::move(list);
    }
    // The first theme is current when the asset names none.
    if (theme.currentThemeName.empty() && theme.themeInfos && !theme.themeInfos->empty())
        theme.currentThemeName = theme.themeInfos->front().themeName;
    return theme;
}

// A failed read stores a default Theme, so the asset is not tried again and later calls return
// that same object.
Theme& Theme::Instance() {
    ThemeState& state = engine::World::Current().Service<ThemeState>();
    if (!state.instance) {
        const auto text = engine::World::Current().Service<engine::Content>().TryReadText(
            std::string(themeSettingsAssetName) + ".json");
        std::optional<Theme> parsed = text ? Parse(*text) : std::nullopt;
        state.instance = std::make_unique<Theme>(parsed ? std::move(*parsed) : Theme());
    }
    return *state.instance;
}

void Theme::SetThemeName(const std::string& name) {
    if (name == currentThemeName) return;
    // Stored before the pass, so a component that registers while it runs already takes the new
    // name.
    currentThemeName = name;
    Change(name);
}

void Theme::Change(const std::string& name) {
    // Switching an object on can run OnEnable, whose Register may grow themeItems; walking a copy
    // keeps the loop's iterators valid.
    const auto registered = themeItems;
    for (const auto& item : registered)
        if (ThemeBase* themed = item.Get()) themed->Change(name);
}

// Disabling does not unregister, so a second OnEnable finds its handle and adds no duplicate, yet
// the current theme is applied again.
void Theme::Register(ThemeBase& component) {
    const engine::Handle<ThemeBase> handle(&component);
    if (std::find(themeItems.begin(), themeItems.end(), handle) == themeItems.end()) themeItems.push_back(handle);
    if (!currentThemeName.empty()) component.Change(currentThemeName);
}

void Theme::Unregister(ThemeBase& component) {
    const engine::Handle<ThemeBase> handle(&component);
    std::erase_if(themeItems, [&](const auto& item) { return item == handle || !item; });
}

bool Theme::ContainsTheme(const std::string& name) const {
    if (!themeInfos) return false;
    return std::any_of(themeInfos->begin(), themeInfos->end(),
                       [&](const ThemeInfo& info) { return info.themeName == name; });
}

// The first theme that lists `current` supplies the index. With A holding A0, A1 and B holding B0,
// B1, asking for B with A1 finds index 1 and gives B1; if B held just B0, index 1 would be out of
// range and A1 would come back.
std::string Theme::GetCollection(const std::string& themeName, const std::string& current) const {
    if (!themeInfos) {
        engine::Log::Warning("Can't find theme item.");
        return current;
    }
    for (const ThemeInfo& info : *themeInfos) {
        const auto at = std::find(info.collections.begin(), info.collections.end(), current);
        if (at == info.collections.end()) continue;
        const size_t index = static_cast<size_t>(at - info.collections.begin());
        for (const ThemeInfo& wanted : *themeInfos)
            if (wanted.themeName == themeName)
                return index < wanted.collections.size() ? wanted.collections[index] : current;
        return current;
    }
    engine::Log::Warning("Can't find pair theme collection.");
    return current;
}

// ---- themed components ----

void ThemeBase::Awake() { orgPos = GetObject().LocalPosition(); }
void ThemeBase::OnEnable() { Theme::Instance().Register(*this); }
// Not done on disable: an entry with enabled false hides the object, and it must stay registered
// for a later theme to show it again.
void ThemeBase::OnDestroy() { Theme::Instance().Unregister(*this); }

const ThemeItem* ThemeBase::GetThemeItem(const std::string& name) const {
    for (const ThemeItem* item : ThemeItems())
        if (item && item->themeName == name) return item;
    return nullptr;
}

// True means the entry was found and the object is switched on, which is what the overrides wait
// for before adding their own changes.
bool ThemeBase::Change(const std::string& name) {
    themeName = name;
    const ThemeItem* item = GetThemeItem(name);
    if (!item) return false;
    GetObject().SetActive(item->enabled);
    if (!GetObject().ActiveSelf()) return false;
    SetColor(item->color);
    // Measured from orgPos, saved in Awake, so repeated changes do not add up: orgPos.x 2 with
    // offset.x 3 gives 5 every time.
    if (useOffset) GetObject().SetLocalPosition({orgPos.x + item->offset.x, orgPos.y + item->offset.y, orgPos.z});
    return true;
}

void ThemeBase::ResetTheme() {
    if (themeName.empty()) {
        engine::Log::Info("ThemeName is null.");
        return;
    }
    Change(themeName);
}

// A vector of derived items does not convert to base pointers, so the list is built here. The
// pointers lead into the caller's vector and hold until it changes or goes away.
template <class T>
std::vector<const ThemeItem*> AsBase(const std::vector<T>& items) {
    std::vector<const ThemeItem*> out;
    for (const T& item : items) out.push_back(&item);
    return out;
}

std::vector<const ThemeItem*> ThemeDefault::ThemeItems() const { return AsBase(themeItems); }
std::vector<const ThemeItem*> ThemeSprite::ThemeItems() const { return AsBase(themeItems); }
std::vector<const ThemeItem*> ThemeColorUpDown::ThemeItems() const { return AsBase(themeItems); }
std::vector<const ThemeItem*> ThemeText::ThemeItems() const { return AsBase(themeItems); }

engine::Color ThemeSprite::GetColor() const {
    auto* sprite = GetObject().Get<engine::SpriteRenderer>();
    return sprite ? sprite->GetColor() : engine::Color(0, 0, 0, 0);
}

void ThemeSprite::SetColor(const engine::Color& color) {
    if (auto* sprite = GetObject().Get<engine::SpriteRenderer>()) sprite->SetColor(color);
}

bool ThemeSprite::Change(const std::string& name) {
    if (!ThemeBase::Change(name)) return false;
    const auto* item = dynamic_cast<const ThemeItemSprite*>(GetThemeItem(name));
    if (!item) return false;
    if (dontChangeSprite) return true;
    auto* sprite = GetObject().Get<engine::SpriteRenderer>();
    if (!sprite) return false;
    // A sprite is "Collection/name": the entry's name or the one shown, from the entry's collection.
    std::string shown = sprite->SpriteName();
    // With "Tiles0/a" shown, collection "Tiles1" and no spriteName, the cut leaves "a" and the
    // result is "Tiles1/a".
    if (const size_t slash = shown.find('/'); slash != std::string::npos) shown = shown.substr(slash + 1);
    sprite->SetSprite(item->collection + "/" + (item->spriteName.empty() ? shown : item->spriteName));
    return true;
}

bool ThemeColorUpDown::Change(const std::string& name) {
    if (!ThemeBase::Change(name)) return false;
    const auto* item = dynamic_cast<const ThemeItemColorUpDown*>(GetThemeItem(name));
    if (!item) return false;
    // This class does not override SetColor, so the base step colours nothing and the entry's
    // colour arrives through KitUIColorUpDown.
    if (auto* colorUpDown = GetObject().Get<KitUIColorUpDown>()) {
        colorUpDown->SetUpColor(item->color);
        colorUpDown->downColor = item->downColor;
    }
    // Sent after both colours are in place, so a handler that reads them sees the new ones.
    GetObject().Send("OnChangeTheme", {}, engine::Delivery::Optional);
    return true;
}

engine::Color ThemeText::GetColor() const {
    auto* text = GetObject().Get<engine::TextRenderer>();
    return text ? text->GetColor() : engine::Color(0, 0, 0, 0);
}

void ThemeText::SetColor(const engine::Color& color) {
    if (auto* text = GetObject().Get<engine::TextRenderer>()) text->SetColor(color);
}

// ---- package themes ----

std::array<engine::Color, 9> MahjongTheme::PackageSceneColors() const {
    const auto& c = packageColorSet;
    return {c.bg, c.layer1, c.layer2, c.layer3, c.layer4, c.layer5, c.layer6, c.pinLight1, c.pinLight2};
}

std::array<engine::Color, 7> MahjongTheme::PlaySceneColors() const {
    const auto& c = playColorSet;
    return {c.outerBG, c.bg1, c.bg2, c.bg3, c.bg4, c.glassSet1, c.glassSet2};
}

std::optional<std::string> MahjongTheme::CollectionReward() const {
    const size_t first = reward.find('_');
    if (first == std::string::npos) return std::nullopt;
    // For "reward_panda_gold" the marks are at 6 and 12, giving the five letters "panda"; with no
    // second mark the rest of the string is taken.
    const size_t second = reward.find('_', first + 1);
    std::string name = reward.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    const UiServices& services = UiServices::Get();
    if (services.hasCharacterItem && !services.hasCharacterItem(name)) return std::nullopt;
    return name;
}

// The hiding runs before the index is checked, so even an index out of range, which returns null,
// hides the decorations.
MahjongTheme* ThemeManager::GetTheme(int packageIndex) {
    ThemeManager* manager = Instance();
    if (!manager) return nullptr;
    for (const auto& theme : manager->themes)
        if (MahjongTheme* each = theme.Get())
            if (engine::Object* decoration = each->PlaySceneObject()) decoration->SetActive(false);
    if (packageIndex < 0 || static_cast<size_t>(packageIndex) >= manager->themes.size()) return nullptr;
    return manager->themes[static_cast<size_t>(packageIndex)].Get();
}
