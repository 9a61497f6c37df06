// One pool of views keyed by name ("TileUI", "ScoreBox", "Mission"). A view given back becomes free again
// only at the pool's next recycling pass, which runs once per frame after every component's Update, so
// a view released during a frame's updates is never handed out again within them.
//
// Names are looked up lower-cased. The settings "Config/PoolSettings.json" ({"templates": [names],
// "templatePath": "Views"}) list the templates registered at start; any other name is looked up as the
// template templatePath + "/" + lower-cased name (engine::Templates).
#pragma once

#include "core/pool/GameRecycleBin.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class RectTransform;
}

class AppPool {
public:
    static constexpr const char* POOL_SETTINGS_ASSET_NAME = "Config/PoolSettings.json";

    AppPool();

    static bool Contains(const std::string& name);
    static void WarmUpItem(const std::string& name, int count);
    // A free view of the name, active under `parent`; made from the template when none is free.
    // None (and an error) when no template has that name.
    static engine::Object* GetItem(const std::string& name, engine::Object* parent);
    template <class T>
    static T* GetItem(const std::string& name, engine::Object* parent);
    // The same under a canvas rectangle, laid out against it.
    static engine::Object* GetItemWithRect(const std::string& name, engine::RectTransform* parent);
    // Views of the name (every name when empty) that are not free.
    static std::vector<engine::Object*> GetUsingItems(const std::string& name = "");
    static bool IsOccupied(engine::Object& view);
    static void Abandon(engine::Object& view);
    // Destroys every view and forgets every template / keeps the templates.
    static void Clear();
    static void ClearPool();

    bool _Contains(const std::string& name) const;
    void _WarmUpItem(const std::string& name, int count);
    engine::Object* _GetItem(const std::string& name, engine::Object* parent);
    std::vector<engine::Object*> _GetUsingItems(const std::string& name) const;
    void _Abandon(GameRecycleBin& view);
    void _Clear();
    void _ClearPool();
    // Registers a template under a name; false when the name is taken (ignoring case).
    bool AddTemplate(const std::string& name, const std::string& templateName);
    // The template registered for a name, registering templatePath + "/" + name when it is not yet; empty
    // when there is none.
    std::string GetMold(const std::string& name);

private:
    static AppPool& Instance();
    void Initialize();
    engine::Routine CoRecycle();
    bool CheckMold(const std::string& lowerName);
    engine::Object* MakeCopy(const std::string& lowerName, const std::string& objectName);

    std::string templatePath;
    std::unordered_map<std::string, std::string> molds;  // lower-cased name -> template
    std::unordered_map<std::string, std::vector<engine::Handle<GameRecycleBin>>> pools;
    std::vector<std::string> order;  // names in the order first seen
    std::deque<engine::Handle<GameRecycleBin>> prepareQueue;
    bool initialized = false;
};

template <class T>
T* AppPool::GetItem(const std::string& name, engine::Object* parent) {
    engine::Object* view = GetItem(name, parent);
    return view ? view->template Get<T>() : nullptr;
}
