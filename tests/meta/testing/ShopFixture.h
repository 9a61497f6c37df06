// The shop, the counters and the settings in a world built as the game builds its main scene: the tables,
// the store's catalogue and wallet, the purchase flow with the local store and its confirmation sheet,
// the tile themes with the cloud folder shipped with the game, the profile, and the three screen roots
// with a stand-in "PlayScene" and a stand-in "NeedCoinPopup" that records its openings.
#pragma once

#include "services/testing/ServicesFixture.h"
#include "testing/Driver.h"

#include "meta/shop/StorePopupView.h"

#include "core/screens/Scene.h"
#include "data/profile/DataGameModel.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/buttons/TouchItem.h"

#include <functional>
#include <string>
#include <vector>

namespace meta_testing {

class ShopFixture : public services_testing::ServicesFixture {
protected:
    // Builds further screens beside the stand-in play screen, before the scene manager first looks for them.
    using ScreenBuilder = std::function<void(engine::Object& screens)>;

    explicit ShopFixture(ScreenBuilder moreScreens = {});

    // Builds the main scene and enters the play scene; `catalogue` is what the shop lists.
    void Start(const StoreCatalogue& catalogue = {});
    // As the scene manager does at every screen change, the stored settings are written first; nothing
    // else is, so what survives was saved when it changed.
    void Restart(const StoreCatalogue& catalogue = {});
    // Sets a service setting for the next start.
    void SetServiceSetting(const std::string& key, const std::string& value);

    // Opens a popup through the scene manager and waits for its entrance.
    void Open(const std::string& popup, Korvane::PopupCallback onClose = {});
    bool IsOpen(const std::string& popup) { return Korvane::Scene::IsPopupOpen(popup); }
    // The object of that name that is active, or none.
    engine::Object* Find(const std::string& name);
    std::string TextOf(const std::string& name);
    std::string SpriteOf(const std::string& name);
    bool Interactable(const std::string& name);
    // The toast on screen, or empty.
    std::string Toast();
    // Waits until the toast has gone. A toast that has faded still takes the taps where it was, so
    // this also puts it away, as closing it should.
    void WaitOutToast();
    // Buys through the store's sheet: presses the button, then the sheet's "Buy" or "Cancel".
    void BuyThroughSheet(const std::string& button, bool confirm);
    int Count(const std::string& item);
    DataGameModel& Profile();

    testing_support::Driver driver{test};
    int needCoinOpenings = 0;
    std::vector<int> chosenThemes;

private:
    ScreenBuilder moreScreens;
};

}  // namespace meta_testing
