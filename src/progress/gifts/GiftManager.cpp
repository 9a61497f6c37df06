#include "progress/gifts/GiftManager.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/World.h"

namespace {

struct GiftTable {
    std::vector<GiftManager::Gift> active;
};

GiftTable& Table() { return engine::World::Current().Service<GiftTable>(); }

}  // namespace

void GiftManager::Initialize() {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return;
    for (size_t package = 0; package < root->packages.size(); ++package)
        Table().active.push_back({static_cast<int>(package), LAST_LEVEL_GIFT_INDEX, "coin", LAST_LEVEL_GIFT_COINS});
}

const std::vector<GiftManager::Gift>& GiftManager::ActiveGifts() { return Table().active; }
