/*
 * Lends views out by name and takes them back for reuse, copying a template only when no listed
 * view is free. A request lower-cases its name, makes sure a template is registered in molds, then
 * takes the first prepared view from that name's list in pools or makes a copy. A returned view
 * goes from ABANDONED through prepareQueue to PREPARED, the last step being made by the CoRecycle
 * routine. Instance finds the current world's pool and gets that routine running.
 */
#include "core/pool/AppPool.h"

#include "core/tasks/TaskManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, which is what bytes above 127 become where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

AppPool::AppPool() {
    auto& content = engine::World::Current().Service<engine::Content>();
    if (auto text = content.TryReadText(POOL_SETTINGS_ASSET_NAME)) {
        const auto settings = engine::ParseJson(*text);
        if (settings.is_object()) {
            templatePath = settings.value("templatePath", "");
            // A listed name is its own template name, without templatePath: "TileUI" gives
            // molds["tileui"] = "TileUI". CheckMold builds a path only for names not registered
            // here.
            if (settings.contains("templates") && settings["templates"].is_array())
                for (const auto& name : settings["templates"])
                    if (name.is_string() && !name.get<std::string>().empty())
                        AddTemplate(name.get<std::string>(), name.get<std::string>());
        } else {
            engine::Log::Errorf("{} is not a pool settings object", POOL_SETTINGS_ASSET_NAME);
        }
    }
}

AppPool& AppPool::Instance() {
    AppPool& pool = engine::World::Current().Service<AppPool>();
    pool.Initialize();
    return pool;
}

void AppPool::Initialize() {
    if (initialized) return;
    // When StartRoutine returns 0 the flag stays false, so the next Instance() call tries again.
    initialized = TaskManager::StartRoutine(CoRecycle()) != 0;
}

engine::Routine AppPool::CoRecycle() {
    while (true) {
        co_await engine::NextFrame();
        // One pass drains the whole queue. A view destroyed while it waited leaves an empty
        // handle, which is simply dropped.
        while (!prepareQueue.empty()) {
            if (GameRecycleBin* view = prepareQueue.front().Get()) view->SetState(RECYCLE_STATE::PREPARED);
            prepareQueue.pop_front();
        }
    }
}

bool AppPool::AddTemplate(const std::string& name, const std::string& templateName) {
    const std::string lower = Lower(name);
    if (molds.count(lower)) {
        engine::Log::Errorf("A pool template named {} exists already", name);
        return false;
    }
    molds[lower] = templateName;
    // Tested before pools[lower] creates the entry; after that line the name would be found every
    // time and never reach order.
    if (!pools.count(lower)) order.push_back(lower);
    pools[lower];
    return true;
}

// Has to succeed before MakeCopy runs, whose molds.at throws for an unregistered name. With
// templatePath "Views", an unlisted "Mission" arrives as "mission" and is registered as
// "Views/mission". A failed lookup registers nothing, so a later request looks and logs again.
bool AppPool::CheckMold(const std::string& lowerName) {
    if (molds.count(lowerName)) return true;
    const std::string path = templatePath.empty() ? lowerName : templatePath + "/" + lowerName;
    if (!engine::World::Current().Service<engine::Templates>().Has(path)) {
        engine::Log::Errorf("No pooled view template {}", path);
        return false;
    }
    return AddTemplate(lowerName, path);
}

engine::Object* AppPool::MakeCopy(const std::string& lowerName, const std::string& objectName) {
    engine::Object* copy = engine::World::Current().Service<engine::Templates>().Instantiate(molds.at(lowerName));
    if (!copy) return nullptr;
    GameRecycleBin* bin = copy->Get<GameRecycleBin>();
    if (!bin) {
        engine::Log::Errorf("The pooled view {} has no GameRecycleBin", objectName);
        copy->Destroy();
        return nullptr;
    }
    copy->SetName(objectName);
    pools[lowerName].emplace_back(bin);
    return copy;
}

bool AppPool::_Contains(const std::string& name) const { return molds.count(Lower(name)) > 0; }

void AppPool::_WarmUpItem(const std::string& name, int count) {
    const std::string lower = Lower(name);
    if (!CheckMold(lower)) return;
    // The list's whole length counts, views in use included: with 2 listed and a count of 5, three
    // copies are made, with the suffixes _0 to _2. A copy starts out PREPARED, so deactivating it
    // through Release is enough to make it free without a recycling pass.
    for (int made = static_cast<int>(pools[lower].size()), index = 0; made < count; ++made, ++index) {
        engine::Object* copy = MakeCopy(lower, name + "_" + std::to_string(index));
        if (!copy) return;
        copy->Get<GameRecycleBin>()->Release();
    }
}

engine::Object* AppPool::_GetItem(const std::string& name, engine::Object* parent) {
    const std::string lower = Lower(name);
    if (!CheckMold(lower)) return nullptr;
    GameRecycleBin* view = nullptr;
    for (const auto& held : pools[lower]) {
        GameRecycleBin* candidate = held.Get();
        if (candidate && candidate->IsPrepared()) {
            view = candidate;
            break;
        }
    }
    if (!view) {
        engine::Object* copy = MakeCopy(lower, name);
        if (!copy) return nullptr;
        view = copy->Get<GameRecycleBin>();
    }
    // The parent is set first so that Reset activates the view in its new place. With a null
    // parent a reused view stays where it was.
    if (parent) view->GetObject().SetParent(parent);
    view->Reset();
    view->SetState(RECYCLE_STATE::OCCUPIED);
    return &view->GetObject();
}

// Views given back but still waiting for the recycling pass are included, since IsPrepared is
// false for them. An unknown name gives an empty list and, unlike _GetItem, registers nothing.
std::vector<engine::Object*> AppPool::_GetUsingItems(const std::string& name) const {
    std::vector<engine::Object*> using_;
    auto collect = [&](const std::string& lower) {
        auto found = pools.find(lower);
        if (found == pools.end()) return;
        for (const auto& held : found->second)
            if (GameRecycleBin* view = held.Get(); view && !view->IsPrepared()) using_.push_back(&view->GetObject());
    };
    if (name.empty()) {
        // Walks order because the iteration sequence of an unordered_map is unspecified.
        for (const auto& lower : order) collect(lower);
    } else if (_Contains(name)) {
        collect(Lower(name));
    }
    return using_;
}

// The ABANDONED state is what keeps _GetItem from picking the view, which is already inactive
// after Release. Queuing it twice in a frame does no more than set PREPARED twice.
void AppPool::_Abandon(GameRecycleBin& view) {
    view.SetState(RECYCLE_STATE::ABANDONED);
    prepareQueue.emplace_back(&view);
    view.Release();
}

void AppPool::_ClearPool() {
    for (auto& [name, views] : pools) {
        for (const auto& held : views)
            if (GameRecycleBin* view = held.Get()) view->GetObject().Destroy();
        views.clear();
    }
}

void AppPool::_Clear() {
    // The views are destroyed first, while pools still holds the handles that lead to them. The
    // settings are read in the constructor alone, so a name listed there is afterwards resolved
    // through templatePath like any other, unless it is added again.
    _ClearPool();
    pools.clear();
    molds.clear();
    order.clear();
}

bool AppPool::Contains(const std::string& name) { return Instance()._Contains(name); }
void AppPool::WarmUpItem(const std::string& name, int count) { Instance()._WarmUpItem(name, count); }
engine::Object* AppPool::GetItem(const std::string& name, engine::Object* parent) {
    return Instance()._GetItem(name, parent);
}
std::vector<engine::Object*> AppPool::GetUsingItems(const std::string& name) { return Instance()._GetUsingItems(name); }

engine::Object* AppPool::GetItemWithRect(const std::string& name, engine::RectTransform* parent) {
    engine::Object* view = GetItem(name, parent ? &parent->GetObject() : nullptr);
    if (view && parent)
        if (auto* rect = view->Get<engine::RectTransform>()) rect->Refresh();
    return view;
}

std::string AppPool::GetMold(const std::string& name) {
    const std::string lower = Lower(name);
    if (!CheckMold(lower)) return {};
    return molds.at(lower);
}

bool AppPool::IsOccupied(engine::Object& view) {
    auto* bin = view.Get<GameRecycleBin>();
    if (!bin) {
        engine::Log::Errorf("This object cannot be managed by the pool: {}", view.Name());
        return false;
    }
    return bin->State() == RECYCLE_STATE::OCCUPIED;
}

void AppPool::Abandon(engine::Object& view) {
    auto* bin = view.Get<GameRecycleBin>();
    if (!bin) {
        engine::Log::Errorf("This object cannot be managed by the pool: {}", view.Name());
        return;
    }
    Instance()._Abandon(*bin);
}

void AppPool::Clear() { Instance()._Clear(); }

void AppPool::ClearPool() {
    // Uses FindService instead of Instance(), so nothing happens when there is no pool, and the
    // recycling routine is not started just to empty one.
    if (auto* pool = engine::World::Current().FindService<AppPool>()) pool->_ClearPool();
}
