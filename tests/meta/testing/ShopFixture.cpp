/*
 * Builds the shop in a test world, with the game's own managers and popups over a local cloud, and
 * drives it through presses. The constructor runs Start, and Restart saves the settings and runs
 * it again on a new world, so a test can check what was kept. The helpers press or open something,
 * let time pass and leave the screen ready to be read. The builder of extra screens is kept from
 * one world to the next, while the records of coin offers and chosen themes start over.
 */
#include "meta/testing/ShopFixture.h"
#include "meta/testing/Lookup.h"

#include "meta/settings/SettingsViews.h"
#include "meta/shop/ShopHooks.h"
#include "meta/shop/StorePopupHandler.h"

#include "app/Catalogue.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/remote/DataSprites.h"
#include "data/remote/Downloads.h"
#include "data/storage/ServiceSettings.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/cloud/CloudGlue.h"
#include "services/purchases/IAPManager.h"
#include "services/views/ServiceViews.h"
#include "ui/messages/Toast.h"
#include "ui/skin/PopupFrame.h"

#include <fstream>

using namespace std::chrono_literals;

namespace meta_testing {
namespace {

struct QuietScene : SceneHandler {
    void OnEnterScene(const engine::Any&) override {}
};

// Only reports that it was opened, through a callback that may be left unset.
struct NeedCoin : PopupHandler {
    std::function<void()> heard;
    void OnEnterPopup(const engine::Any&) override {
        if (heard) heard();
    }
};

}  // namespace

// The member is set before the body runs, so Start, which reads it, sees the moved builder and not
// the emptied parameter.
ShopFixture::ShopFixture(ScreenBuilder moreScreens) : moreScreens(std::move(moreScreens)) { Start(); }

void ShopFixture::Start(const StoreCatalogue& catalogue) {
    engine::World& world = test.World();
    platform::Cloud::Get().SetService(
        std::make_unique<platform::LocalCloud>(world, world.Config().contentFolder / platform::Cloud::DEFAULT_FOLDER));
    // The tables, then the store's catalogue, before the wallet loads what it counts.
    Carry<DataConfig>("Config");
    app::MakeStoreConfig(world);
    Carry<CloudGlue>("Cloud");
    Carry<Downloads>("Downloads");
    Carry<DataSprites>("Sprites");
    Carry<CoinManager>("CoinManager");
    Carry<AnalyticsManager>("Tracking");
    Carry<AdManager>("Ads");
    Carry<IAPManager>("IAP").IsDebug = false;
    Carry<ServicePresenter>("ServicePresenter");
    DataGameSave::CheckInit();

    engine::Object& main = world.CreateObject("MainScene");
    engine::Object& scenes = world.CreateObject("GameScene", &main);
    world.CreateObject("PopupWnd", &main);
    world.CreateObject("UIOverlay", &main);
    engine::Object& play = world.CreateObject("PlayScene", &scenes);
    play.Add<QuietScene>();
    auto& camera = world.CreateObject("cam", &play).Add<engine::Camera>();
    camera.SetRoot(&play);
    // An empty builder adds nothing. It is called, not consumed, so Restart can use it again.
    if (moreScreens) moreScreens(scenes);

    auto need = PopupFrame::Make(StorePopupHandler::NEED_COIN_POPUP, "Need coins?");
    need.root.Add<NeedCoin>().heard = [this] { ++needCoinOpenings; };
    MakeStorePopup(catalogue);
    MakeSuccessPopup();
    MakeSettingsAndDialogs();
    ShopHooks::Get().themeChosen.ConnectForever([this](int theme) { chosenThemes.push_back(theme); });

    // PlayScene is entered only after the screens and popups exist, and the half second lets the
    // change finish.
    Korvane::Scene::ChangeTo("PlayScene");
    Korvane::Scene::SetEnableAndroidEscapeEvent(true);
    test.Advance(0.5s);
}

void ShopFixture::Restart(const StoreCatalogue& catalogue) {
    // Saved first, because the new world can only load what reached storage.
    Stored().Save();
    test.Restart();
    // The fixture outlives the world, so its records would otherwise carry over from before the
    // restart.
    needCoinOpenings = 0;
    chosenThemes.clear();
    UseLocalCloud();
    Start(catalogue);
}

void ShopFixture::SetServiceSetting(const std::string& key, const std::string& value) {
    nlohmann::json settings = nlohmann::json::object();
    const auto path = test.Folder() / ServiceSettings::OVERRIDE;
    // A missing file leaves the empty object, so the first setting creates it; an existing file
    // keeps its other keys. The reader is closed at the end of the if, before the same path is
    // opened for writing.
    if (std::ifstream in(path); in) settings = nlohmann::json::parse(in, nullptr, false);
    settings[key] = value;
    std::ofstream(path) << settings.dump();
}

void ShopFixture::Open(const std::string& popup, Korvane::PopupCallback onClose) {
    ASSERT_TRUE(Korvane::Scene::ShowPopup(popup, {}, std::move(onClose)));
    test.Advance(1s);
}

engine::Object* ShopFixture::Find(const std::string& name) { return meta_testing::FindActive(test.World(), name); }

std::string ShopFixture::TextOf(const std::string& name) { return meta_testing::TextOf(test.World(), name); }

std::string ShopFixture::SpriteOf(const std::string& name) { return meta_testing::SpriteOf(test.World(), name); }

// Also false when no active object has the name or it has no TouchItem, so pair it with Find when
// the difference matters.
bool ShopFixture::Interactable(const std::string& name) {
    engine::Object* object = Find(name);
    auto* item = object ? object->Get<TouchItem>() : nullptr;
    return item && item->Interactable();
}

// The leading :: names the class, which this method's own name hides here. The text is given only
// while IsStop() is true; otherwise the result is empty, as with no toast at all.
std::string ShopFixture::Toast() {
    ::Toast* toast = ::Toast::Instance();
    return toast && toast->IsStop() ? toast->Content() : "";
}

void ShopFixture::WaitOutToast() {
    test.Advance(3s);
    if (::Toast* toast = ::Toast::Instance(); toast && !toast->IsStop()) toast->GetObject().SetActive(false);
}

// Buy and Cancel are on the sheet, so it has to be open before either is pressed; the last second
// lets the outcome and its toast arrive. A failed ASSERT returns from here only, and the test goes
// on.
void ShopFixture::BuyThroughSheet(const std::string& button, bool confirm) {
    ASSERT_TRUE(driver.Press(button));
    test.Advance(1s);
    ASSERT_TRUE(IsOpen(ServiceViews::STORE_SHEET_POPUP));
    ASSERT_TRUE(driver.Press(confirm ? "Buy" : "Cancel"));
    test.Advance(1s);
}

int ShopFixture::Count(const std::string& item) { return Korvane::Wallet::GetItemCount(item); }

DataGameModel& ShopFixture::Profile() { return *DataGameSave::data(); }

}  // namespace meta_testing
