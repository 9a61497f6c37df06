/*
 * Fills the card shown before a level and runs the rating and starter pack offers that go with it.
 * OnEnterPopup looks up the pack and level from its parameters, then sets the title, stars,
 * collection pieces and goals before PlayEntrance animates them. OnLeavePopup undoes what would
 * outlast the card: the endless piece tweens and the pooled goal widgets. The rating methods rely
 * on currentLv, so IsPossibleToShowRate can only say yes after an opening that found its level.
 */
#include "play/popups/ReadyPopupHandler.h"

#include "core/helpers/Dates.h"
#include "core/platform/Context.h"
#include "core/platform/PlatformContext.h"
#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/Wallet.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "progress/director/Director.h"
#include "services/ads/AdManager.h"
#include "services/links/OSHelper.h"
#include "ui/common/CommonFunc.h"
#include "ui/skin/PopupFrame.h"

#include <fmt/format.h>

#include <chrono>

namespace {

// Held as a service of the current world, so the flag and the signal are shared by all code in
// that world without needing a popup instance.
struct ReadyPopupStatics {
    bool isAllowToShowAd = false;
    engine::Signal<> rated;
};
ReadyPopupStatics& Statics() { return engine::World::Current().Service<ReadyPopupStatics>(); }

constexpr float STAR_POP_SECONDS = 0.35f;
constexpr float STAR_POP_STEP = 0.12f;
constexpr float PIECE_BOB_HEIGHT = 10;
constexpr float PIECE_BOB_SECONDS = 1.1f;

Data::GameData* GameDataRecord() {
    Data::DataRoot* root = DataContainer::Root();
    return root ? &root->gameData : nullptr;
}

// Tries the three formats in turn and takes the first that parses; the result is empty if none
// does.
std::optional<Dates::TimePoint> ParseAnyDate(const std::string& text) {
    if (auto moment = Dates::ParseUtc(text)) return moment;
    if (auto moment = Dates::ParseIso(text)) return moment;
    return Dates::ParseDay(text);
}

}  // namespace

bool& ReadyPopupHandler::isAllowToShowAd() { return Statics().isAllowToShowAd; }
engine::Signal<>& ReadyPopupHandler::onRated() { return Statics().rated; }

// Package 2 and piece 5 give "Collections/c_2_5".
std::string ReadyPopupHandler::CollectionSprite(int package, int piece) {
    return fmt::format("Collections/c_{}_{}", package, piece);
}

bool ReadyPopupHandler::IsRateLevel(int totalIndex) {
    // The lower bound is needed as well as the remainder: a level exactly RATE_EVERY before the
    // first one would also leave 0.
    return totalIndex >= RATE_FIRST_LEVEL && (totalIndex - RATE_FIRST_LEVEL) % RATE_EVERY == 0;
}

void ReadyPopupHandler::OnEnterPopup(const engine::Any& param) {
    if (engine::Camera* camera = cam.Get()) camera->SetMode(engine::ScaleMode::FitVisible);
    // Without a parameter list, or without both pack and level, the card keeps its earlier
    // contents and plays no entrance.
    if (!std::any_cast<engine::Params>(&param)) return;
    const auto pack = engine::ParamAt<int>(param, 0);
    const auto level = engine::ParamAt<int>(param, 1);
    if (!pack || !level) return;
    packNum = *pack;
    lvNum = *level;
    fromClear = engine::ParamAt<bool>(param, 2).value_or(false);
    // Both pointers are reset first, so a number out of range leaves null and not the level of the
    // last opening.
    currentPack = nullptr;
    currentLv = nullptr;
    Data::DataRoot* root = DataContainer::Root();
    // The sign is tested before the cast, because a negative number would turn into a huge
    // unsigned index.
    if (root && packNum >= 0 && static_cast<size_t>(packNum) < root->packages.size()) {
        currentPack = &root->packages[static_cast<size_t>(packNum)];
        if (lvNum >= 0 && static_cast<size_t>(lvNum) < currentPack->levels.size())
            currentLv = &currentPack->levels[static_cast<size_t>(lvNum)];
    }

    // Levels count from 0 inside and from 1 on screen: lvNum 4 shows "Level 5".
    if (auto* text = titleText.Get()) text->SetText(fmt::format("Level {}", lvNum + 1));
    for (const auto& desc : {desc1, desc2})
        if (auto* text = desc.Get()) text->SetColor(DESC_COLOR);

    // With 2 earned stars, the stars at index 0 and 1 are shown and the rest hidden; an unknown
    // level shows none.
    const int earned = currentLv ? currentLv->record().earnedStar : 0;
    for (int i = 0; i < STARS; ++i)
        if (engine::Object* star = stars[static_cast<size_t>(i)].Get()) star->SetActive(i < earned);

    // The level's own entries of the package's collection list; a level without them shows none.
    const std::vector<int>* pieces = nullptr;
    if (currentPack && lvNum >= 0 && static_cast<size_t>(lvNum) < currentPack->collections.size())
        pieces = &currentPack->collections[static_cast<size_t>(lvNum)].collection;
    for (size_t i = 0; i < collectionImages.size(); ++i)
        if (auto* image = collectionImages[i].Get()) {
            const bool shown = pieces && i < pieces->size();
            image->GetObject().SetActive(shown);
            if (shown) image->SetSprite(CollectionSprite(packNum, (*pieces)[i]));
        }

    if (currentLv)
        missionItems.Set(missionRoot.Get(), currentLv->missionTypes, currentLv->missionAmounts,
                         MissionItem::ItemType::READY);
    else
        missionItems.Clear();
    // Has to come last, since the entrance animates only the stars that were made active above.
    PlayEntrance();
}

// The earned stars pop in one after another and the collection pieces bob, while the card flies in.
void ReadyPopupHandler::PlayEntrance() {
    auto& tweens = GetWorld().Service<engine::Tweens>();
    float delay = 0;
    for (const engine::ObjectRef& held : stars) {
        engine::Object* star = held.Get();
        // Hidden stars are passed over without using up a delay.
        if (!star || !star->ActiveSelf()) continue;
        // Ends a tween left from an earlier opening, which would otherwise compete with the new
        // one for the same scale.
        tweens.KillTarget(star);
        star->SetLocalScale(glm::vec3(0.01f));
        tweens.Scale(*star, 1.0f, STAR_POP_SECONDS).SetDelay(delay).SetEase(engine::Ease::OutBack).SetTarget(star);
        // Three earned stars start at 0, 0.12 and 0.24 seconds, so the last one settles at 0.59
        // seconds.
        delay += STAR_POP_STEP;
    }
    float phase = 0;
    for (const auto& held : collectionImages) {
        engine::SpriteRenderer* image = held.Get();
        if (!image) continue;
        engine::Object& piece = image->GetObject();
        tweens.KillTarget(&piece);
        auto* rect = piece.Get<engine::RectTransform>();
        if (!rect) continue;
        // Only x is taken from the current position. An earlier bob may have been stopped part of
        // the way up, and reading y as well would let the pieces creep upward from one opening to
        // the next.
        const glm::vec2 home{rect->AnchoredPosition().x, 0};
        rect->SetAnchoredPosition(home);
        // The tween loops without end, so it holds a handle and does nothing once the rectangle is
        // gone.
        engine::Handle<engine::RectTransform> bob(rect);
        tweens
            .Value(0, 1, PIECE_BOB_SECONDS,
                   [bob, home](float t) {
                       if (auto* r = bob.Get()) r->SetAnchoredPosition(home + glm::vec2(0, PIECE_BOB_HEIGHT * t));
                   })
            .SetDelay(phase)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine)
            .SetTarget(&piece);
        // Half a swing between neighbours: the pieces start at 0, 0.55 and 1.1 seconds, so each is
        // at mid-swing when the next one sets off.
        phase += PIECE_BOB_SECONDS / 2;
    }
}

// The bobbing never finishes by itself, so it has to be stopped here. The star pops are short and
// run out on their own.
void ReadyPopupHandler::OnLeavePopup() {
    auto& tweens = GetWorld().Service<engine::Tweens>();
    for (const auto& held : collectionImages)
        if (auto* image = held.Get()) tweens.KillTarget(&image->GetObject());
    missionItems.Clear();
}

void ReadyPopupHandler::Close(const char* result) {
    if (PopupFrame* own = frame.Get()) own->Close(std::string(result));
}

void ReadyPopupHandler::OnClickPlay() {
    if (Korvane::Scene::IsPopupShowing()) return;
    AdManager* ads = AdManager::Instance();
    // The card never shows an interstitial of its own; the one the clear popup allowed is only noted.
    if (ads && ads->IsInterstitialReady() && isAllowToShowAd())
        engine::Log::Info("ReadyPopup: an interstitial is ready and allowed; none is shown before play");
    Close(PLAY);
}

void ReadyPopupHandler::OnClickClose() {
    if (Korvane::Scene::IsPopupShowing()) return;
    Close(CANCEL);
}

void ReadyPopupHandler::OnEscape() { Close(CANCEL); }

// Offers the pack only if it has not been exposed yet, enough levels are cleared and the player
// does not own it.
void ReadyPopupHandler::ShowStarterPackPopup() {
    Data::DataRoot* root = DataContainer::Root();
    if (CommonFunc::HasStarterPackExposed() || !root || root->TotalClearedCount() < STARTER_PACK_MIN_CLEARED ||
        Korvane::Wallet::GetItemCount(STARTER_PACK_ITEM) > 0)
        return;
    // The expiry is set before the popup opens, whatever the player then answers. Only an answer
    // of true starts the purchase.
    CommonFunc::SetStarterPackExpireTime();
    Korvane::Scene::ShowPopup(STARTER_PACK_POPUP, {}, [](const engine::Any& result) {
        if (engine::AnyAs<bool>(result).value_or(false)) CommonFunc::PurchaseItem(STARTER_PACK_ITEM, {});
    });
}

// The cheap refusals come first: a first run, a rating popup already opened, no data, or a game
// already rated. After that the level must be a rating level and the last request at least a day
// old.
bool ReadyPopupHandler::IsPossibleToShowRate() const {
    const PlatformContext* platform = Korvane::Context::Platform();
    Data::GameData* data = GameDataRecord();
    if ((platform && platform->isFirstRun) || Director::State().isRatePopupOpened || !data || data->record().isRated)
        return false;
    Data::DataRoot* root = DataContainer::Root();
    if (!root || !currentLv || !IsRateLevel(root->GetTotalIndex(*currentLv))) return false;
    const auto& rateDate = data->record().rateDate;
    // A request 23 hours ago gives false and one 25 hours ago true. A missing, empty or unreadable
    // date counts as never asked and falls through to true.
    if (rateDate && !rateDate->empty())
        if (const auto asked = ParseAnyDate(*rateDate)) return Dates::Now() - *asked >= std::chrono::hours(24);
    return true;
}

// The answer has three outcomes: true leads to the rating popup, false to the feedback popup, and
// a result that is not a bool to nothing. The callbacks capture nothing, so they do not depend on
// this popup still existing when they run.
void ReadyPopupHandler::OnCloseHavingFunPopup(const engine::Any& result) {
    const auto havingFun = engine::AnyAs<bool>(result);
    if (!havingFun) return;
    if (*havingFun) {
        Korvane::Scene::ShowPopup(RATE_POPUP, {}, [](const engine::Any& rated) {
            Data::GameData* data = GameDataRecord();
            if (!engine::AnyAs<bool>(rated).value_or(false) || !data) return;
            // The signal fires before the flag is set, so listeners run while the record still
            // says unrated, and a game already marked as rated does not fire it again.
            if (!data->record().isRated) onRated()();
            data->record().isRated = true;
            data->SaveContext();
        });
        return;
    }
    Korvane::Scene::ShowPopup(FEEDBACK_POPUP, {}, [](const engine::Any& send) {
        if (engine::AnyAs<bool>(send).value_or(false)) OSHelper::SendFeedback();
    });
}
