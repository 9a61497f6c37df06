/*
 * Loads the data model once per held tree and hands the same pointer to later callers until
 * Unload. A new tree is parsed, moved to its lasting place, dated and then registered in the pool.
 */
#include "data/model/DataContainer.h"

#include "data/model/DailyCalendar.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/JsonText.h"

namespace {

struct HeldTree {
    std::unique_ptr<Data::DataRoot> instance;
};

HeldTree& Held() { return engine::World::Current().Service<HeldTree>(); }

}  // namespace

Data::DataRoot* DataContainer::Root() {
    HeldTree& held = Held();
    if (held.instance) return held.instance.get();
    // Clearing comes before the read, so a failed load leaves an empty pool.
    ContextPool::Reset();
    auto text = engine::World::Current().Service<engine::Content>().ReadText(ASSET);
    if (!text) return nullptr;
    const auto parsed = engine::ParseJson<Data::Json>(*text);
    std::string error;
    auto tree = parsed.is_discarded() ? std::nullopt : Data::DataRoot::FromJson(parsed, error);
    if (!tree) {
        engine::Log::Errorf("The data model {} cannot be read: {}", ASSET, parsed.is_discarded() ? "not JSON" : error);
        return nullptr;
    }
    held.instance = std::make_unique<Data::DataRoot>(std::move(*tree));
    DateDailyPacks(*held.instance, CurrentLocalYear());
    // Registration comes last because the pool keeps addresses, which the move and the trimming of
    // daily packs above would make stale.
    for (IContextHolder* holder : held.instance->Holders()) ContextPool::Add(*holder);
    return held.instance.get();
}

void DataContainer::Unload() {
    Held().instance.reset();
    ContextPool::Reset();
}
