// The shop's world with the quest manager, the quest banner, the achievement list, the collection pieces
// and the data sync popups added as the main scene adds them.
#pragma once

#include "meta/testing/ShopFixture.h"

#include "meta/collections/CollectionViews.h"
#include "meta/quests/AchievementPopupHandler.h"
#include "meta/quests/QuestBanner.h"
#include "meta/sync/DataSyncPopups.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "progress/quests/Quest.h"

namespace meta_testing {

class ExtrasFixture : public ShopFixture {
protected:
    explicit ExtrasFixture(ScreenBuilder moreScreens = {}) : ShopFixture(std::move(moreScreens)) { Furnish(); }

    void Furnish() {
        Carry<Korvane::Quest::QuestManager>("QuestManager");
        MakeQuestBanner();
        MakeAchievementPopup();
        MakeCollections();
        MakeDataSyncPopups();
        test.Advance(std::chrono::milliseconds(200));
    }
    void RestartAll() {
        Restart();
        Furnish();
    }
    Data::DataRoot& Model() { return *DataContainer::Root(); }
    template <class H>
    H* HandlerOf(const std::string& popup) {
        for (engine::Object* root : test.World().Roots())
            if (engine::Object* found = root->FindInDescendants(popup)) return found->Get<H>();
        return nullptr;
    }
};

}  // namespace meta_testing
