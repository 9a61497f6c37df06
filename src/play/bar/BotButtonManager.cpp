/*
 * Runs the bar at the bottom of the play screen: it keeps the hint and shuffle labels in step with
 * stock and coins, trades places with the ad banner, and turns taps and popup results into screen
 * changes. The bar is either up with a countdown running or down with the banner showing; Show
 * flips between the two, and the countdown ends by calling it. ForceShow puts the bar up without a
 * slide, and OnDisable stops both slide and countdown. Signals, tweens and routines hold handles
 * instead of pointers, so a late callback finds nothing once the bar is gone.
 */
#include "play/bar/BotButtonManager.h"

#include "core/CoreSignals.h"
#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "data/DataSignals.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "play/bar/BotButtonView.h"
#include "play/scene/PlayRoutes.h"
#include "progress/director/Director.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/buttons/TouchItem.h"
#include "ui/messages/Indicator.h"
#include "ui/skin/Skin.h"
#include "ui/sound/SoundHelper.h"

#include <algorithm>

namespace {

// Kept as a service of the world, so all code in one world shares the flag and another world
// starts with its own.
struct BarStatics {
    bool isPlaying = false;
};
BarStatics& Statics() { return engine::World::Current().Service<BarStatics>(); }

const engine::Color PRICE_SHORT = engine::Rgba8(236, 64, 52);

constexpr float LOST_COIN_FRONT = -0.05f;  // over the button's own parts
// Rows of the config's power-up list from which the two prices are read.
constexpr int HINT_ROW = 0;
constexpr int SHUFFLE_ROW = 1;

void Track(const char* name) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Tracking(name);
}

// A label of a pair sits on its own plate (a badge, a price pill), which shows and hides with it.
void ShowObject(engine::TextRenderer* text, bool on) {
    if (!text) return;
    engine::Object& label = text->GetObject();
    label.SetActive(on);
    if (engine::Object* plate = label.Parent()) plate->SetActive(on);
}

// Gives 0 without a config or when the list is too short: with a single row, the hint has its
// price and the shuffle shows 0.
int Price(int row) {
    DataConfig* config = DataConfig::Instance();
    if (!config || row >= static_cast<int>(config->listPowerUp.size())) return 0;
    return config->listPowerUp[row].price;
}

// Builds the slide of one rect without starting position or side effects on the others. The tween
// reads and writes through a handle, so a rect destroyed halfway is left alone, and it carries the
// rect as its id, which is what StopSlide kills it by.
engine::Tween SlideAnchor(engine::RectTransform& rect, glm::vec2 to, engine::Ease ease) {
    auto& tweens = rect.GetWorld().Service<engine::Tweens>();
    engine::Handle<engine::RectTransform> handle(&rect);
    auto get = [handle] {
        engine::RectTransform* at = handle.Get();
        return at ? at->AnchoredPosition() : glm::vec2(0);
    };
    auto set = [handle](glm::vec2 value) {
        if (engine::RectTransform* at = handle.Get()) at->SetAnchoredPosition(value);
    };
    return tweens.To<glm::vec2>(get, set, to, BotButtonManager::SLIDE_SECONDS)
        .SetEase(ease)
        .SetTarget(&rect.GetObject())
        .SetId(&rect);
}

}  // namespace

bool BotButtonManager::IsPlaying() { return Statics().isPlaying; }
void BotButtonManager::SetIsPlaying(bool playing) { Statics().isPlaying = playing; }

// The daily button leads to a screen of its own; while the game has none, the bar goes without it.
void BotButtonManager::ShowDailyButton() {
    // Screens are looked up next to this one, under the parent of the bar's own scene root.
    engine::Object* screen = Korvane::Scene::FindSceneRoot(&GetObject());
    engine::Object* screens = screen ? screen->Parent() : nullptr;
    const bool exists = screens && screens->Child(DAILY_SCENE);
    if (engine::Object* daily = GetObject().FindInDescendants("DailyButton")) {
        // The bar is laid out again only when the button really appears or disappears.
        if (daily->ActiveSelf() == exists) return;
        daily->SetActive(exists);
        BotButtonView::Arrange(GetObject());
    }
}

void BotButtonManager::Start() {
    ShowDailyButton();
    // The labels are filled once by hand, as the signals below report only later changes.
    SetTxtHint();
    SetTxtShuffle();
    auto& signals = DataSignals::Get();
    engine::Handle<BotButtonManager> self(this);
    subscriptions.push_back(signals.hintLabelStale.Connect([self] {
        if (BotButtonManager* bar = self.Get()) bar->SetTxtHint();
    }));
    subscriptions.push_back(signals.shuffleLabelStale.Connect([self] {
        if (BotButtonManager* bar = self.Get()) bar->SetTxtShuffle();
    }));
    // Coins decide the colour of both prices, so one change refreshes both pairs.
    subscriptions.push_back(CoinManager::onUpdateCoin().Connect([self] {
        if (BotButtonManager* bar = self.Get()) {
            bar->SetTxtHint();
            bar->SetTxtShuffle();
        }
    }));
    // Every popup that closes gives the player a full wait again.
    subscriptions.push_back(CoreSignals::Get().popupCloseCompleted.Connect([self] {
        if (BotButtonManager* bar = self.Get()) bar->ResetTimeWait();
    }));
    // Empty entries are skipped; a click on any of the others restarts the wait.
    for (const auto& handle : _buttonResetAutoHide)
        if (TouchItem* button = handle.Get())
            subscriptions.push_back(button->onClick.Connect([self] {
                if (BotButtonManager* bar = self.Get()) bar->ResetTimeWait();
            }));
}

void BotButtonManager::OnDestroy() {
    // Dropped before the base class tears down, so no signal calls into a bar that is going away.
    subscriptions.clear();
    Singleton::OnDestroy();
}

// The count while the player holds some; else the price, red while the coins fall short.
void BotButtonManager::SetLabelPair(engine::TextRenderer* count, engine::TextRenderer* price, int stock, int priceRow,
                                    bool affordable) {
    // A stock of 3 shows "3" and hides the price. With a stock of 0, a price of 50 and too few
    // coins, the count is hidden and "50" shows in red.
    const bool hasStock = stock > 0;
    ShowObject(count, hasStock);
    ShowObject(price, !hasStock);
    if (hasStock && count) count->SetText(std::to_string(stock));
    if (!hasStock && price) {
        price->SetText(std::to_string(Price(priceRow)));
        // Set both ways, since the label keeps its last colour and would stay red after the player
        // earns coins.
        price->SetColor(affordable ? skin::WHITE : PRICE_SHORT);
    }
}

// Without a profile the stock counts as 0, and without a config the price shows as 0 in red.
// SetTxtShuffle follows the same rules.
void BotButtonManager::SetTxtHint() {
    DataGameModel* profile = DataGameSave::data();
    DataConfig* config = DataConfig::Instance();
    SetLabelPair(TxtHint.Get(), TxtPriceHint.Get(), profile ? profile->countHint : 0, HINT_ROW,
                 config && config->CheckCoinHint());
}

void BotButtonManager::SetTxtShuffle() {
    DataGameModel* profile = DataGameSave::data();
    DataConfig* config = DataConfig::Instance();
    SetLabelPair(TxtShuffle.Get(), TxtPriceShuffle.Get(), profile ? profile->countShuffle : 0, SHUFFLE_ROW,
                 config && config->CheckCoinShuffle());
}

// Kind 0 floats from the hint price, any other kind from the shuffle price.
void BotButtonManager::LostCoin(int kind, int value) {
    engine::TextRenderer* lost = TxtLost.Get();
    engine::TextRenderer* anchor = kind == 0 ? TxtPriceHint.Get() : TxtPriceShuffle.Get();
    if (!lost) return;
    engine::Object& floating = lost->GetObject();
    auto& tweens = GetWorld().Service<engine::Tweens>();
    // One label serves every loss, so a float still under way is ended before the label is reused;
    // otherwise two tweens would move it at once.
    tweens.KillTarget(&floating);
    lost->SetText("-" + std::to_string(value));
    // It floats from the price's plate, on the button that holds it, so that it shows whatever the pair shows.
    glm::vec3 start(0);
    if (engine::Object* plate = anchor ? anchor->GetObject().Parent() : nullptr) {
        // The parent changes before the position is set, because the start is the plate's local
        // position and means the same place only under the same button. Without a plate the label
        // starts at the origin of its current parent.
        if (engine::Object* button = plate->Parent()) floating.SetParent(button);
        start = plate->LocalPosition() + glm::vec3(0, 0, LOST_COIN_FRONT);
    }
    floating.SetActive(true);
    floating.SetLocalPosition(start);
    engine::ObjectRef ref = floating.Ref();
    tweens.LocalMoveY(floating, start.y + LOST_COIN_RISE, LOST_COIN_SECONDS).OnComplete([ref] {
        if (engine::Object* done = ref.Get()) done->SetActive(false);
    });
}

// Moves everything at once, without a tween. Each part keeps its other coordinate: the bar its x,
// the shop and ads buttons their y.
void BotButtonManager::PlaceAt(float barY, float shopX, float adsX) {
    if (auto* bar = _rect.Get()) bar->SetAnchoredPosition({bar->AnchoredPosition().x, barY});
    if (auto* shop = _shop.Get()) shop->SetAnchoredPosition({shopX, shop->AnchoredPosition().y});
    if (auto* ads = _Ads.Get()) ads->SetAnchoredPosition({adsX, ads->AnchoredPosition().y});
}

void BotButtonManager::Show() {
    // A bar on a screen that has been left has no layout to change, and no banner to show over the next one.
    if (IsAnimating || !IsActiveAndEnabled()) return;
    // Stays set until the slide completes or StopSlide runs, so calls in between are ignored and
    // cannot flip the state halfway.
    IsAnimating = true;
    // A true _isShow means the banner is up and the bar down, so this call raises the bar: it goes
    // to BAR_SHOWN_Y, the shop to SIDE_SHIFT_X and the ads button to the negative of that.
    // Otherwise the bar goes to BAR_HIDDEN_Y and both buttons return to 0.
    const bool fromBanner = _isShow;
    _isShow = !_isShow;
    const engine::Ease ease = fromBanner ? engine::Ease::OutBack : engine::Ease::InBack;
    const float barY = fromBanner ? BAR_SHOWN_Y : BAR_HIDDEN_Y;
    const float shift = fromBanner ? SIDE_SHIFT_X : 0;
    // The banner goes before the bar rises and comes back only after the bar has finished sinking,
    // so the two do not overlap.
    if (fromBanner) {
        if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
        StartCountdown();
    }
    auto& tweens = GetWorld().Service<engine::Tweens>();
    engine::Tween slide = tweens.Sequence();
    // Everything is inserted at time 0, so the parts move together and the sequence lasts one
    // slide.
    if (auto* bar = _rect.Get()) slide.Insert(0, SlideAnchor(*bar, {bar->AnchoredPosition().x, barY}, ease));
    if (auto* shop = _shop.Get()) slide.Insert(0, SlideAnchor(*shop, {shift, shop->AnchoredPosition().y}, ease));
    if (auto* ads = _Ads.Get()) slide.Insert(0, SlideAnchor(*ads, {-shift, ads->AnchoredPosition().y}, ease));
    // An empty sequence would end at once; the interval keeps the slide's length whatever it moves.
    slide.Insert(0, tweens.DelayedCall(SLIDE_SECONDS, [] {}));
    engine::Handle<BotButtonManager> self(this);
    // The target is the bar's own object, which lets StopSlide end the sequence along with its
    // completion step.
    slide.SetTarget(&GetObject()).OnComplete([self, fromBanner] {
        BotButtonManager* bar = self.Get();
        if (!bar) return;
        bar->IsAnimating = false;
        if (!fromBanner) {
            if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
            // Show can also be called while the countdown still runs; without this, the leftover
            // countdown would raise the lowered bar again.
            bar->StopCountdown();
        }
    });
}

void BotButtonManager::ForceShow() {
    if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
    StartCountdown();
    // Records the bar as up, so the next Show lowers it.
    _isShow = false;
    // Has to come before PlaceAt, or a slide still running would move the parts away from where
    // they are placed.
    StopSlide();
    PlaceAt(BAR_SHOWN_Y, SIDE_SHIFT_X, -SIDE_SHIFT_X);
}

// The slide and the countdown end with the play screen: a slide left running would show the banner over
// the screen the player went to, which hides it only when entered. Entering again raises the bar anew.
void BotButtonManager::OnDisable() {
    StopCountdown();
    StopSlide();
}

void BotButtonManager::StopSlide() {
    auto& tweens = GetWorld().Service<engine::Tweens>();
    tweens.KillTarget(&GetObject());
    // The single slides target their own objects, not the bar's, so they are killed separately by
    // the rect they carry as id.
    for (auto* rect : {_rect.Get(), _shop.Get(), _Ads.Get()})
        if (rect) tweens.Kill(rect);
    // Cleared here too, since the slide that would have cleared it is gone; left set, it would
    // make Show return at once from then on.
    IsAnimating = false;
}

// The running countdown reads TimeHide every frame, so this lengthens the wait without restarting
// the routine.
void BotButtonManager::ResetTimeWait() { TimeHide = AUTO_HIDE_SECONDS; }

void BotButtonManager::StartCountdown() {
    // Only one countdown may run: two would both subtract from TimeHide and halve the wait.
    StopCountdown();
    countdown = StartRoutine(IEWaitHide(engine::Handle<BotButtonManager>(this)));
}

void BotButtonManager::StopCountdown() {
    if (countdown) StopRoutine(countdown);
    countdown = 0;
}

// Works through the handle and asks it again after every wait, because the bar may be destroyed
// between frames. With 0.02 seconds left, a frame of 0.03 brings the time to -0.01 and ends the
// loop.
engine::Routine BotButtonManager::IEWaitHide(engine::Handle<BotButtonManager> self) {
    if (BotButtonManager* bar = self.Get()) bar->TimeHide = AUTO_HIDE_SECONDS;
    while (true) {
        co_await engine::EndOfFrame();
        BotButtonManager* bar = self.Get();
        if (!bar) co_return;
        bar->TimeHide -= static_cast<float>(bar->GetWorld().GetTime().DeltaTime());
        if (bar->TimeHide <= 0) break;
    }
    BotButtonManager* bar = self.Get();
    if (!bar) co_return;
    // Cleared before Show, so that nothing called from there tries to stop the routine that is
    // executing at this moment.
    bar->countdown = 0;
    bar->Show();
}

void BotButtonManager::OnHome() {
    SoundHelper::Play("click");
    Track(AnalyticsManager::CLICK_HOME);
    engine::Handle<BotButtonManager> self(this);
    Korvane::Scene::ShowPopup(LEVEL_POPUP, {}, [self](const engine::Any& result) {
        if (BotButtonManager* bar = self.Get()) bar->OnCloseLevelPopup(result);
    });
}

void BotButtonManager::OnCloseLevelPopup(const engine::Any& result) {
    const std::optional<int> choice = engine::AnyAs<int>(result);
    // A popup closed without a number as its result leaves the current game running.
    if (!choice) return;
    // In endless play, restart and next both come down to a new endless game, as there is no level
    // to repeat or follow.
    const bool endless = GameStatics::Get().IsTimeGame;
    switch (*choice) {
        case RESULT_RESTART:
            if (endless) {
                NewEndlessGame();
            } else {
                DataConfig& config = *DataConfig::Instance();
                config.ClearData();
                play_routes::ClearGoalViews();
                const ::SaveState& save = config.Save();
                Korvane::Scene::ChangeTo(play_routes::SCENE,
                                         engine::Params{save.lastPackage, save.lastLevel, GameStatics::Get().IsDaily});
            }
            break;
        case RESULT_ENDLESS: NewEndlessGame(); break;
        case RESULT_LEVELS: OnChangePackageScene(); break;
        case RESULT_NEXT:
            if (endless)
                NewEndlessGame();
            else
                NextLevel();
            break;
        default: break;
    }
}

void BotButtonManager::NewEndlessGame() {
    play_routes::ClearGoalViews();
    // Endless mode is passed on through this flag; the params carry only zeros for pack and level.
    GameStatics::Get().IsTimeGame = true;
    DataConfig::Instance()->ClearData();
    Korvane::Scene::ChangeTo(play_routes::SCENE, engine::Params{0, 0});
}

void BotButtonManager::NextLevel() {
    DataConfig& config = *DataConfig::Instance();
    config.ClearData();
    play_routes::ClearGoalViews();
    ::SaveState& save = config.Save();
    const bool daily = GameStatics::Get().IsDaily;
    const int count = play_routes::LevelCount(save.lastPackage, daily);
    const DataGameModel* profile = DataGameSave::data();
    const NextLevelPick next = PickNextLevel(save.lastPackage, save.lastLevel, daily, count,
                                             profile ? profile->MaxMonthDaily : 0, profile ? profile->MaxDayDaily : 0);
    save.lastPackage = next.pack;
    Korvane::Scene::ChangeTo(play_routes::SCENE, engine::Params{next.pack, next.level, daily});
}

void BotButtonManager::OnChangePackageScene() {
    SoundHelper::Play("click");
    // While the game has no level list, the game simply goes on.
    if (!Korvane::Scene::HasScreen(play_routes::LEVEL_SCENE)) return;
    Korvane::Scene::ClosePopup(play_routes::STORE_POPUP);
    if (engine::Object* menu = backgroundMenu.Get()) menu->SetActive(false);
    TypeSelect = TypeButton::Home;
    const DataGameModel* profile = DataGameSave::data();
    // Without a profile the list opens at pack 0, level 0.
    const int pack = profile ? profile->CurPackage : 0;
    const int level = profile ? profile->CurLevel : 0;
    GameStatics::Get().ChapterSelect = pack;
    Indicator::Show("");
    // The screen changes from the callback, once the meshes are reported built. Pack and level are
    // captured by value because this function may have returned by then.
    Director::BuildLevelMeshDic(pack, [pack, level] {
        Korvane::Scene::ChangeTo(play_routes::LEVEL_SCENE, engine::Params{pack, level});
    });
}

void BotButtonManager::OnShop() {
    // A repeated tap on the current tab does nothing, and neither does one while a game is being
    // played. OnQuest has the same guard.
    if (TypeSelect == TypeButton::Shop || IsPlaying()) return;
    Korvane::Scene::ChangeTo(play_routes::STORE_SCENE);
    TypeSelect = TypeButton::Shop;
}

// Has no guard like the one in OnShop, so a tap goes through even when Home is already selected.
void BotButtonManager::OnHome2() {
    SoundHelper::Play("click");
    Korvane::Scene::ChangeTo(play_routes::PACKAGE_SCENE);
    Korvane::Scene::ClosePopup(play_routes::STORE_POPUP);
    if (engine::Object* menu = backgroundMenu.Get()) menu->SetActive(false);
    TypeSelect = TypeButton::Home;
}

void BotButtonManager::OnChallenge() {
    Track(AnalyticsManager::CLICK_DAILYCHALLENGE);
    TypeSelect = TypeButton::Challenge;
    if (engine::Object* menu = backgroundMenu.Get()) menu->SetActive(false);
    SoundHelper::Play("click");
    Korvane::Scene::ChangeTo(DAILY_SCENE, engine::Params{DAILY_FROM_PACKAGE});
    Korvane::Scene::ClosePopup(play_routes::STORE_POPUP);
}

void BotButtonManager::OnQuest() {
    if (TypeSelect == TypeButton::Quest || IsPlaying()) return;
    TypeSelect = TypeButton::Quest;
    if (engine::Object* menu = backgroundMenu.Get()) menu->SetActive(false);
    Korvane::Scene::ClosePopup(play_routes::STORE_POPUP);
    Korvane::Scene::ChangeTo(play_routes::ACHIEVEMENT_SCENE);
}

// Picks what follows the finished level without reading any shared state, so the result depends on
// the arguments alone. For daily levels the pack is the month.
NextLevelPick PickNextLevel(int pack, int level, bool daily, int levelCount, int maxMonthDaily, int maxDayDaily) {
    if (daily) {
        // In the latest month the pick cannot pass maxDayDaily: with 10, level 9 leads to 10 and
        // level 10 stays at 10. The inner max keeps the upper bound at 1 or more, as clamp needs
        // bounds in order.
        if (pack == maxMonthDaily) return {pack, std::clamp(level + 1, 1, std::max(1, maxDayDaily))};
        // In other months the levels run from 0 to levelCount - 1: of 30, level 28 leads to 29,
        // and level 29 to level 0 of the next pack.
        if (level + 1 < levelCount) return {pack, level + 1};
        return {pack + 1, 0};
    }
    if (level + 1 < levelCount) return {pack, level + 1};
    // Ordinary packs do not run on into the next: of 20 levels, 18 leads to 19, and 19 gives 19
    // again. An empty pack gives level 0 instead of -1.
    return {pack, std::max(0, levelCount - 1)};
}
