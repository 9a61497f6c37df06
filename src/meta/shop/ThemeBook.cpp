/*
 * Derives a theme's state from the sizes of two profile lists, and finds its neighbours and
 * preview picture. StateOf and NextDownload build on the same owned count, so a change to one must
 * be made to the other.
 */
#include "meta/shop/ThemeBook.h"

#include "meta/shop/ShopHooks.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameModel.h"
#include "data/remote/DataSprites.h"
#include "engine/core/World.h"

ShopHooks& ShopHooks::Get() { return engine::World::Current().Service<ShopHooks>(); }

int ThemeBook::Count() { return ShopHooks::Get().ThemeCount(); }

ThemeState ThemeBook::StateOf(int theme, const DataGameModel& profile) {
    // With 2 downloaded and 1 earned theme, owned is 6: themes 0 to 5 are owned, 6 can be
    // downloaded and 7 is locked.
    const int owned = static_cast<int>(profile.ListCountDaily.size()) + BUILT_IN;
    const int earned = static_cast<int>(profile.ListCountDailyDone.size());
    if (theme < owned) return ThemeState::Owned;
    if (earned > 0 && theme < owned + earned) return ThemeState::Downloadable;
    return ThemeState::Locked;
}

int ThemeBook::NextDownload(const DataGameModel& profile) {
    return static_cast<int>(profile.ListCountDaily.size()) + BUILT_IN;
}

int ThemeBook::Step(int theme, bool next) {
    const int count = Count();
    theme += next ? 1 : -1;
    if (theme < 0) return count - 1;
    if (theme >= count) return 0;
    return theme;
}

std::string ThemeBook::Preview(int theme) {
    if (DataSprites* sprites = DataSprites::Instance())
        if (theme >= 0 && theme < static_cast<int>(sprites->ListThumbnails.size()))
            return sprites->ListThumbnails[theme];
    // Reached without loaded sprites or for an index outside their thumbnail list; theme 5 then
    // gives "ThemePreview/preview_5".
    return "ThemePreview/preview_" + std::to_string(theme);
}

int ThemeBook::Selected() {
    Data::DataRoot* root = DataContainer::Root();
    return root ? root->gameData.record().themeId : 0;
}
