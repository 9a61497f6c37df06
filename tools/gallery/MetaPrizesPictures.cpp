// The wheel, the prize box, the pushed gift and the offers, each over a board of theme 0 with the game's
// data loaded: DailySpinPopup.png (a free spin waiting), DailySpinPopup-spinning.png (mid-turn, lights
// on), PrizeBox.png (a daily box, closed), PrizeBox-open.png (its prizes out), PushAlarmPopup.png (a coin
// gift), PushAlarmPopup-pack.png, StarterPackPopup.png, WeekendSalePopup.png and BundleStoreItem.png
// (both sets, one on the weekend sale, one owned).
#include "Gallery.h"
#include "GalleryScreens.h"

#include "app/Catalogue.h"
#include "meta/messages/PushAlarmPopupHandler.h"
#include "meta/offers/Offers.h"
#include "meta/prizes/PrizeBox.h"
#include "meta/prizes/PrizeItem.h"
#include "meta/reward/DailyRewardView.h"
#include "meta/wheel/DailySpinPopupHandler.h"
#include "meta/wheel/DailySpinView.h"

#include "core/pool/AppPool.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "services/purchases/IAPConfig.h"
#include "ui/common/CommonFunc.h"
#include "ui/skin/PopupFrame.h"

#include <chrono>
#include <functional>

namespace {

using engine::Object;
using engine::World;

// Registers pictures by name, with a builder that fills a world and a number for how long it runs
// before the picture is taken. The builders go through Scene, which sets up data, save, board and
// popups, then queue their popup with OpenLater so that it opens a few frames after the change to
// the play scene. A spin or a claim is queued for frame 60, well behind the opening at frame 3.
// Cards that are not popups of the game are built by hand with PopupFrame and filled from AppPool.
constexpr int OPEN_AFTER_FRAMES = 3;

// A hand-built card needs a popup handler on its root; this one ignores the parameter and does
// nothing on entry.
class QuietPopup : public PopupHandler {
public:
    void OnEnterPopup(const engine::Any&) override {}
};

// Runs before a builder touches the save, the wallet or AppPool, since the data and the pooled
// templates are set up here. The change of scene comes last, once the popups exist.
void Scene(World& world) {
    world.CreateObject("Config").Add<DataConfig>();
    app::MakeStoreConfig(world);  // the game's own catalogue: the gifts and offers show what they grant
    world.CreateObject("CoinManager").Add<CoinManager>();
    DataGameSave::CheckInit();
    gallery::PlaySceneBehind(world, 3);
    MakeDailyRewardPopups();
    MakeDailySpinPopup();
    RegisterPrizeTemplates();
    MakePushAlarmPopup();
    MakeOfferPopups();
    Korvane::Scene::ChangeTo("PlayScene");
}

void OpenLater(std::function<void()> open, int frames = OPEN_AFTER_FRAMES) {
    TaskManager::DoNextFrame(std::move(open), frames);
}

void Open(World& world, const char* name, engine::Any param = {}) {
    Scene(world);
    // The name is held as a bare pointer until the queued call runs, so pass only strings that
    // outlive the builder, such as a handler's NAME.
    OpenLater([name, param] { Korvane::Scene::ShowPopup(name, param); });
}

// A card of its own holding a daily prize box, opened when `open`.
void Box(World& world, bool open) {
    Scene(world);
    auto frame = PopupFrame::Make("PrizeBoxCard", "Daily Chest", 760);
    frame.root.Add<QuietPopup>();
    frame.view.Space("BoxSpace", 720);
    // The box goes into the space just added, so Last() has to be read before the view gets
    // another row. The pool's answer can be null, which the tests below allow for.
    PrizeBox* box = AppPool::GetItem<PrizeBox>(PrizeBox::POOL_NAME, &frame.view.Last());
    Data::Level& level = DataContainer::Root()->dailyPacks[0].levels[0];
    // Recorded before Init, so the box is set up from a level that already counts as cleared.
    level.record().clearCount = 1;
    if (box) box->Init(level);
    OpenLater([] { Korvane::Scene::ShowPopup("PrizeBoxCard"); });
    if (open && box) {
        // The claim comes some 57 frames after the card opens. The handle, unlike a raw pointer,
        // lets the closure find out that the box has gone by then.
        engine::Handle<PrizeBox> handle(box);
        OpenLater(
            [handle] {
                if (PrizeBox* shown = handle.Get()) shown->OnClickClaim();
            },
            60);
    }
}

void Bundles(World& world) {
    Scene(world);
    // Gained before the cards are initialised, so that one set is already owned when its card is
    // set up.
    Korvane::Wallet::Gain("packagebundle2", 1, "");
    auto frame = PopupFrame::Make("BundleCard", "Premium Sets", 1020);
    frame.root.Add<QuietPopup>();
    frame.view.Space("Set1", 480);
    if (auto* first = AppPool::GetItem<BundleStoreItem>(BundleStoreItem::POOL_NAME, &frame.view.Last()))
        first->Init(BundleStoreItem::BUNDLE_ID_1, true);
    frame.view.Space("Set2", 480);
    if (auto* second = AppPool::GetItem<BundleStoreItem>(BundleStoreItem::POOL_NAME, &frame.view.Last()))
        second->Init(BundleStoreItem::BUNDLE_ID_2, false);
    OpenLater([] { Korvane::Scene::ShowPopup("BundleCard"); });
}

Korvane::ControlCenter::Msg Gift(const char* item) {
    Korvane::ControlCenter::Msg msg;
    msg.idx = "gallery";
    msg.item = item;
    msg.amount = "0";
    return msg;
}

const gallery::Register spin(
    "DailySpinPopup", [](World& world) { Open(world, DailySpinPopupHandler::NAME); }, 2.0);
const gallery::Register spinning(
    "DailySpinPopup-spinning",
    [](World& world) {
        Open(world, DailySpinPopupHandler::NAME);
        OpenLater(
            [] {
                // Looked up when the closure runs, because at registration time no popup is open;
                // if none is showing, or it has no wheel handler, the spin is skipped.
                Object* popup = Korvane::Scene::CurrentPopup();
                if (auto* wheel = popup ? popup->Get<DailySpinPopupHandler>() : nullptr) wheel->OnClickSpinBtn();
            },
            60);
    },
    2.6);
const gallery::Register box(
    "PrizeBox", [](World& world) { Box(world, false); }, 2.0);
const gallery::Register boxOpen(
    "PrizeBox-open", [](World& world) { Box(world, true); }, 3.0);
const gallery::Register push(
    "PushAlarmPopup", [](World& world) { Open(world, PushAlarmPopupHandler::NAME, Gift("coins_625")); }, 2.0);
const gallery::Register pushPack(
    "PushAlarmPopup-pack", [](World& world) { Open(world, PushAlarmPopupHandler::NAME, Gift("pack_Explorer")); }, 2.0);
const gallery::Register starter(
    "StarterPackPopup",
    [](World& world) {
        Scene(world);
        // Set after Scene has initialised the save and before the popup opens, so the offer has
        // its expiry time when shown.
        CommonFunc::SetStarterPackExpireTime();
        OpenLater([] { Korvane::Scene::ShowPopup(StarterPackPopupHandler::NAME); });
    },
    2.0);
// The sale is on from Friday evening: the picture is taken on a Saturday.
void OnSaturday(World& world) {
    // Only a stepped clock can have its calendar moved; with another kind the date stays as it is.
    auto* clock = dynamic_cast<engine::SteppedClock*>(&world.GetClock());
    if (!clock) return;
    constexpr int SATURDAY = 6;
    const int today = MahjongCalendar::DayOfWeek(MahjongCalendar::LocalDate(clock->Now()));
    // Moves whole days, so the time of day is kept: a day numbered 3 gives 24 * 3 = 72 hours
    // forward, and a Saturday gives 0.
    clock->ShiftCalendar(std::chrono::hours(24 * (SATURDAY - today)));
}

const gallery::Register weekend(
    "WeekendSalePopup",
    [](World& world) {
        // The date moves before Open builds the scene, so the data and the offers are set up on
        // the Saturday.
        OnSaturday(world);
        Open(world, WeekendSalePopupHandler::NAME);
    },
    2.0);
const gallery::Register bundles("BundleStoreItem", Bundles, 2.0);

}  // namespace
