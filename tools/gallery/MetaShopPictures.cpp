// The shop, the counters, settings, the system dialogs and the consent screens, each over a board of
// theme 0 with the game's data loaded: StorePopup.png (coins), StorePopup-themes.png (the browser on the
// theme in use), StorePopup-download.png (an earned theme to download), StorePopup-locked.png,
// StorePopup-items.png (a catalogue with boosters and bundles), StorePopup-removed.png (ads removed),
// SuccessPopup.png, SettingPopup.png, SettingPopup-links.png (every link set), ExitPopup.png,
// UpdatePopup.png, FeedbackPopup.png, HavingFunPopup.png, ConsentWorld.png, ConsentTargetingAds.png and
// Counters.png.
#include "Gallery.h"
#include "GalleryScreens.h"

#include "meta/counters/CoinViewItem.h"
#include "meta/counters/StarViewItem.h"
#include "meta/settings/SettingsViews.h"
#include "meta/shop/StorePopupHandler.h"
#include "meta/shop/StorePopupView.h"

#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/remote/DataSprites.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "services/consent/Consent.h"
#include "services/purchases/IAPConfig.h"
#include "services/purchases/IAPManager.h"
#include "ui/skin/PopupFrame.h"
#include "ui/skin/View.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>

namespace {

using engine::Object;
using engine::World;

// Builds the pictures of the shop, settings, dialogs, consent and counters. Scene prepares the
// data, services, a wallet with coins and the popups, shaped by a Setup; OpenShop and OpenPopup
// call it and then queue the popup through OpenLater. The shop is driven further by a second
// queued step that picks a tab and a theme once it is open. The consent screens are started
// through Consent instead of by popup name, and the counters get a hand-built card.
constexpr int OPEN_AFTER_FRAMES = 3;
constexpr int COINS = 1250;

// What a picture may change before the popups are made. The defaults leave the catalogue plain,
// the save untouched and the links unset. Designated initialisers must name the fields in this
// order.
struct Setup {
    StoreCatalogue catalogue;
    std::function<void(DataGameModel&)> profile;
    bool links = false;
};

// The game's data and services, the play scene behind with a few rows of tiles, and every popup of ours.
Object& Scene(World& world, const Setup& setup = {}) {
    if (setup.links) {
        // Written before the data objects are created, so the file is there when they start. The
        // stream is a temporary, so it is flushed and closed by the end of the statement that
        // writes it.
        const nlohmann::json links = {{"Links.StorePage", "https://store.example/lumora"},
                                      {"Links.DeveloperPage", "https://store.example/korvane"},
                                      {"Links.SocialWeb", "https://social.example/lumora"},
                                      {"Links.SocialSupport", "https://social.example/lumora/help"}};
        std::ofstream(world.Config().writableFolder / "services.json") << links.dump();
    }
    world.CreateObject("Config").Add<DataConfig>();
    world.CreateObject("IAPConfig").Add<IAPConfig>();
    world.CreateObject("Sprites").Add<DataSprites>();
    world.CreateObject("CoinManager").Add<CoinManager>();
    world.CreateObject("IAP").Add<IAPManager>().IsDebug = false;
    DataGameSave::CheckInit();
    // Runs after CheckInit, since it edits the loaded save, and before the popups are made. The
    // test matters: calling an empty std::function throws.
    if (setup.profile) setup.profile(*DataGameSave::data());
    // Adds to whatever the wallet holds, after the profile hook has had its turn.
    Korvane::Wallet::Gain("coin", COINS, "");

    Object& play = gallery::PlaySceneBehind(world, 3);
    MakeStorePopup(setup.catalogue);
    MakeSuccessPopup();
    MakeSettingsAndDialogs();
    Korvane::Scene::ChangeTo("PlayScene");
    return play;
}

void OpenLater(std::function<void()> open, int frames = OPEN_AFTER_FRAMES) {
    TaskManager::DoNextFrame(std::move(open), frames);
}

// Null when no popup is open or when the current one is not the shop, so callers must test the
// result.
StorePopupHandler* Shop() {
    Object* popup = Korvane::Scene::CurrentPopup();
    return popup ? popup->Get<StorePopupHandler>() : nullptr;
}

// Opens the shop, then shows a tab and browses `steps` themes back from the one in use.
void OpenShop(World& world, const Setup& setup, int tab, int steps) {
    Scene(world, setup);
    OpenLater([] { Korvane::Scene::ShowPopup(StorePopupHandler::NAME); });
    // Queued for frame 53, fifty frames after the shop is asked for, so it is open and settled by
    // then. The shop is looked up inside the closure because it is not the current popup before
    // that.
    OpenLater(
        [tab, steps] {
            if (StorePopupHandler* shop = Shop()) {
                shop->ShowTab(tab);
                // One call goes one theme back: with steps = 2 it runs twice, and with 0 the
                // browser stays on the theme in use.
                for (int i = 0; i < steps; ++i) shop->ChangeTheme(false);
            }
        },
        OPEN_AFTER_FRAMES + 50);
}

void OpenPopup(World& world, const char* name, const Setup& setup = {}) {
    Scene(world, setup);
    // Only the pointer is captured; the callers pass string literals, which live as long as the
    // program.
    OpenLater([name] { Korvane::Scene::ShowPopup(name); });
}

// Gives the counters' card the handler a popup needs, without any action on entry.
class QuietPopup : public PopupHandler {
public:
    void OnEnterPopup(const engine::Any&) override {}
};

// Shared by the three theme pictures, which then differ only in how far back they browse: 0, 1 or
// 2 steps.
void EarnedOne(DataGameModel& profile) { profile.ListCountDailyDone = {1}; }

// The counters as a screen shows them, on a card of their own.
void BuildCounters(World& world) {
    Scene(world);
    Data::DataRoot* root = DataContainer::Root();
    // Stars run 1, 2, 3 and repeat, so the twelve levels add up to 24. They are recorded before
    // the star counter is attached.
    for (int level = 0; level < 12; ++level) root->packages[0].levels[level].record().earnedStar = 1 + level % 3;
    auto frame = PopupFrame::Make("CountersCard", "Counters", 700);
    frame.root.Add<QuietPopup>();
    frame.view.Counter("CoinCounter", "Icons/Coin", "0");
    // Attach takes the row just added, so it must directly follow its Counter call; the "0" is
    // only the text the row starts with.
    CoinViewItem::Attach(frame.view.Last());
    frame.view.Counter("StarCounter", "Icons/star_on", "0");
    StarViewItem::Attach(frame.view.Last());
    OpenLater([] { Korvane::Scene::ShowPopup("CountersCard"); });
}

const gallery::Register shop(
    "StorePopup", [](World& world) { OpenShop(world, {}, 0, 0); }, 2.0);
const gallery::Register themes(
    "StorePopup-themes", [](World& world) { OpenShop(world, {.profile = EarnedOne}, 1, 0); }, 2.0);
const gallery::Register download(
    "StorePopup-download", [](World& world) { OpenShop(world, {.profile = EarnedOne}, 1, 2); }, 2.0);
const gallery::Register locked(
    "StorePopup-locked", [](World& world) { OpenShop(world, {.profile = EarnedOne}, 1, 1); }, 2.0);
// Tab 2 holds what this catalogue adds, so both flags are switched on together with it.
const gallery::Register items(
    "StorePopup-items", [](World& world) { OpenShop(world, {.catalogue = {.boosters = true, .bundles = true}}, 2, 0); },
    2.0);
// Ads are marked as removed through the profile hook, so the shop is already built for such a
// player.
const gallery::Register removed(
    "StorePopup-removed",
    [](World& world) { OpenShop(world, {.profile = [](DataGameModel& p) { p.isRemoveAds = true; }}, 0, 0); }, 2.0);
const gallery::Register success(
    "SuccessPopup",
    [](World& world) {
        Scene(world);
        // Set after Scene and before the popup opens, so that the popup finds the chosen tile on
        // entry.
        GameStatics::Get().IdTileSelectTemp = 4;
        OpenLater([] { Korvane::Scene::ShowPopup(StorePopupHandler::SUCCESS_POPUP); });
    },
    1.5);
const gallery::Register settings(
    "SettingPopup", [](World& world) { OpenPopup(world, "SettingPopup"); }, 1.5);
const gallery::Register settingsLinks(
    "SettingPopup-links", [](World& world) { OpenPopup(world, "SettingPopup", {.links = true}); }, 1.5);
const gallery::Register exitPopup(
    "ExitPopup", [](World& world) { OpenPopup(world, "ExitPopup"); }, 1.5);
const gallery::Register updatePopup(
    "UpdatePopup", [](World& world) { OpenPopup(world, "UpdatePopup"); }, 1.5);
const gallery::Register feedback(
    "FeedbackPopup", [](World& world) { OpenPopup(world, "FeedbackPopup"); }, 1.5);
const gallery::Register havingFun(
    "HavingFunPopup", [](World& world) { OpenPopup(world, "HavingFunPopup"); }, 1.5);
const gallery::Register consentWorld(
    "ConsentWorld",
    [](World& world) {
        Scene(world);
        // Queued like a popup, so the screen appears over a scene that is already in place.
        OpenLater([] { Consent::Begin({}); });
    },
    1.0);
const gallery::Register consentAds(
    "ConsentTargetingAds",
    [](World& world) {
        Scene(world);
        OpenLater([] { Consent::ShowOptOutAdsSetting({}); });
    },
    1.0);
const gallery::Register counters("Counters", BuildCounters, 1.0);

}  // namespace
