/*
 * Builds the main scene in one pass: the backdrop, the service objects, then the screens, overlays
 * and popups, and last the objects that run the game. Services creates one named object per
 * service, in start-up order, because later ones read what earlier ones set up. The screens and
 * the menu overlay are built under roots passed to them, while the popup makers take no parent.
 * Backdrop is shared with the loading scene and brings its own camera and layer, apart from the
 * interface.
 */
#include "app/MainScene.h"

#include "app/Catalogue.h"

#include "data/config/DataConfig.h"
#include "data/remote/DataSprites.h"
#include "data/remote/Downloads.h"
#include "data/wallet/CoinManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "meta/collections/CollectionViews.h"
#include "meta/daily/DailySceneView.h"
#include "meta/gifts/GiftPopupView.h"
#include "meta/levels/LevelSceneHandler.h"
#include "meta/levels/LevelSceneView.h"
#include "meta/menu/MainSceneHandler.h"
#include "meta/menu/MainSceneView.h"
#include "meta/menu/MenuOverlayHandler.h"
#include "meta/messages/PushAlarmPopupHandler.h"
#include "meta/offers/Offers.h"
#include "meta/packages/PackageItem.h"
#include "meta/packages/PackageSceneHandler.h"
#include "meta/packages/PackageSceneView.h"
#include "meta/prizes/PrizeItem.h"
#include "meta/quests/AchievementPopupHandler.h"
#include "meta/quests/QuestBanner.h"
#include "meta/reward/DailyRewardView.h"
#include "meta/settings/SettingsViews.h"
#include "meta/shop/StorePopupView.h"
#include "meta/sync/DataSyncPopups.h"
#include "meta/wheel/DailySpinView.h"
#include "play/popups/ClearPopupView.h"
#include "play/popups/ReadyPopupHandler.h"
#include "play/popups/SmallLevelPopups.h"
#include "play/scene/PlaySceneView.h"
#include "progress/director/Director.h"
#include "progress/quests/Quest.h"
#include "services/ads/AdManager.h"
#include "services/games/GameServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CloudAnalyticsHelper.h"
#include "services/analytics/LoggingSystem.h"
#include "services/cloud/CloudGlue.h"
#include "services/purchases/IAPManager.h"
#include "services/rating/RatePromptManager.h"
#include "services/views/ServiceViews.h"

namespace app {
namespace {

constexpr int BACKGROUND_LAYER = 1;
// Converts picture sizes in pixels to world units. If a unit were 100 pixels, a width of 1620
// would become 16.2 units.
constexpr float UNITS_PER_PIXEL = 1.f / engine::Camera::PIXELS_PER_UNIT;
const engine::Color BACKDROP_CLEAR = engine::Rgba8(36, 78, 48);

}  // namespace

// Creates a camera and a picture that belong together through BACKGROUND_LAYER. Each call adds a
// new pair, so a scene should call it once.
void Backdrop(engine::World& world, const char* sprite) {
    engine::Object& eye = world.CreateObject("BackdropCamera");
    auto& camera = eye.Add<engine::Camera>();
    // The low depth puts this camera behind those with a higher one, so the interface is drawn
    // over the picture.
    camera.SetDepth(-10);
    camera.SetFillsWindow(true);
    // Fill lets the picture cover the window and be cropped, where the portrait canvas uses
    // FitVisible to keep its whole area in view.
    camera.SetMode(engine::ScaleMode::Fill);
    // Layer 1 gives the mask 2, which shares no bit with the interface layer's 32, so neither
    // camera draws the other's objects.
    camera.SetCullingMask(1u << BACKGROUND_LAYER);
    // Clearing gives any part of the window that the picture does not reach this green instead of
    // what an earlier frame left there.
    camera.SetClear(true, BACKDROP_CLEAR);
    engine::Object& picture = world.CreateObject("Backdrop");
    picture.SetLayer(BACKGROUND_LAYER);
    auto& image = picture.Add<engine::SpriteRenderer>();
    image.SetSprite(sprite);
    image.SetSize(glm::vec2(1620, 2340) * UNITS_PER_PIXEL);
}

namespace {

// Puts a component on a new object of its own without a parent and returns the component, so that
// the caller can set it up in the same statement.
template <class T>
T& Carry(engine::World& world, const char* name) {
    return world.CreateObject(name).Add<T>();
}

// In the order their start-up needs: the tables and the store's catalogue first, then what reads them.
void Services(engine::World& world) {
    Carry<DataConfig>(world, "Config");
    // Goes after DataConfig and before CoinManager: the catalogue reads the data model's packages,
    // and the wallet needs the finished catalogue.
    MakeStoreConfig(world);
    Carry<CloudGlue>(world, "Cloud");
    Carry<Downloads>(world, "Downloads");
    Carry<DataSprites>(world, "Sprites");
    Carry<CloudAnalyticsHelper>(world, "Analytics");
    Carry<LoggingSystem>(world, "Logging");
    Carry<AnalyticsManager>(world, "Tracking");
    Carry<CoinManager>(world, "CoinManager");
    Carry<AdManager>(world, "Ads");
    // A shipped game keeps the store's debug lines out of its error log.
    Carry<IAPManager>(world, "IAP").IsDebug = false;
    // Two rating components share this object, so it is built by hand; Carry would make a separate
    // object for each.
    engine::Object& rating = world.CreateObject("Rating");
    rating.Add<RatePromptManager>();
    rating.Add<GoogleRateManager>();
    Carry<ServicePresenter>(world, "ServicePresenter");
    Carry<GameCenter>(world, "GameCenter");
    Carry<Korvane::Quest::QuestManager>(world, "QuestManager");
}

}  // namespace

// Builds everything at once, so later code can open any of these screens by name without creating
// it first. The services come before the interface so that a builder can already reach them.
void BuildMainScene(engine::World& world) {
    Backdrop(world, "Background0/bg");
    Services(world);
    engine::Object& main = world.CreateObject("MainScene");
    engine::Object& screens = world.CreateObject("GameScene", &main);
    // The reference is not kept because no call below passes this root on; the screens and the
    // menu overlay are the ones given their parent directly.
    world.CreateObject("PopupWnd", &main);
    engine::Object& overlays = world.CreateObject("UIOverlay", &main);
    // Screens, overlays, then popups; every one waits inactive until it is asked for by name.
    BuildPlayScene(screens);
    BuildMainMenuScene(screens);
    BuildPackageScene(screens);
    BuildLevelScene(screens);
    BuildDailyScene(screens);
    BuildMenuOverlay(overlays);
    MakeLevelEndPopups();
    MakeSmallLevelPopups();
    MakeReadyPopup();
    MakeStorePopup();
    MakeSuccessPopup();
    MakeSettingsAndDialogs();
    MakePackageLockPopup();
    MakePackageClearPopup();
    MakeDailyGameHelpPopup();
    MakeDailyRewardPopups();
    // Quests, collections and the data sync screens.
    MakeQuestBanner();
    MakeAchievementPopup();
    MakeCollections();
    MakeDataSyncPopups();
    // The wheel, prize boxes, pushed gifts and offers: opened by name, none by a screen of the game.
    MakeDailySpinPopup();
    // Registers templates rather than building a popup, so prize objects can be made from them
    // later.
    RegisterPrizeTemplates();
    MakePushAlarmPopup();
    MakeOfferPopups();
    MakeGiftPopup();
    Carry<ManagerGame>(world, "ManagerGame");
    // Added after the screens and popups, because it opens the first screen and what it asks for
    // has to exist by then.
    Carry<Director>(world, "Director");
}

}  // namespace app
