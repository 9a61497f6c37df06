/*
 * Takes the gift popup from its opening parameter to the grant. OnEnterPopup unpacks the parameter
 * and picks the texts and button row from KINDS. Taps then pass Guarded, and CloseOnce sets the
 * flag that makes Guarded refuse later ones. Take closes before it grants, and finds the gift by
 * the pack and level numbers of the stored level, not by the type and amount on display.
 */
#include "meta/gifts/GiftPopupHandler.h"

#include "core/screens/Scene.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "progress/gifts/GiftManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/LoggingSystem.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include <array>

namespace {

// One row per popup kind, matched by string in OnEnterPopup. A kind without a row changes neither
// texts nor buttons, so a new kind needs its row here.
struct KindText {
    const char* kind;
    const char* title;
    const char* text;
    bool offersGift;  // the reward buttons, rather than "Get"
};

constexpr std::array<KindText, 3> KINDS{{
    {GiftPopupHandler::GIFT, "Dodur's Gift!", "Thank you for helping me!\nHere is a little gift.", true},
    {GiftPopupHandler::CLEAR, "Package Clear!", "Congratulations!\nChallenge next package!", false},
    {GiftPopupHandler::LAST, "Package Clear!", "Completed all the packages!\nPlease wait new package.", false},
}};

// The booster icons; a coin gift shows the coin pile.
constexpr std::array<std::pair<const char*, const char*>, 4> BOOSTER_ICONS{{
    {"hint", "Icons/Hint"},
    {"shuffle", "Icons/Shuffle"},
    {"bomb", "Icons/Bomb"},
    {"timer", "Icons/Timer"},
}};
constexpr const char* COIN_ICON = "Icons/CoinPile";

void SetActive(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* object = ref.Get()) object->SetActive(on);
}

}  // namespace

std::string GiftPopupHandler::ItemSprite(const std::string& giftType) {
    for (const auto& [item, icon] : BOOSTER_ICONS)
        if (giftType == item) return icon;
    return COIN_ICON;
}

void GiftPopupHandler::OnEnterPopup(const engine::Any& param) {
    SoundHelper::Play("prize");
    // The flag stays true after a close; without this reset a reopened popup would ignore its
    // buttons.
    alreadyClosed = false;
    type = engine::ParamAt<std::string>(param, 0).value_or("");
    const auto* list = std::any_cast<engine::Params>(&param);
    // The item fields are written only when more than the kind arrives. An entry that cannot be
    // read falls back to an empty type, 0 or a default level.
    if (list && list->size() > 1) {
        itemType = engine::ParamAt<std::string>(param, 1).value_or("");
        itemAmount = engine::ParamAt<int>(param, 2).value_or(0);
        currentLevel = engine::ParamAt<PlayedLevel>(param, 3).value_or(PlayedLevel{});
    }
    for (const KindText& kind : KINDS) {
        if (type != kind.kind) continue;
        if (auto* title = txtTitle.Get()) title->SetText(kind.title);
        if (auto* text = txtDecs.Get()) text->SetText(kind.text);
        isRewardItem = kind.offersGift;
        SetActive(rewardBtn, kind.offersGift);
        SetActive(getBtn, !kind.offersGift);
        if (kind.offersGift) LoggingSystem::logEvent("RewardAds", {NAME, "Show"});
    }
    SetActive(itemRoot, true);
    if (auto* image = itemImage.Get()) image->SetSprite(ItemSprite(itemType));
    if (auto* amount = txtAmount.Get()) amount->SetText("x" + std::to_string(itemAmount));
}

void GiftPopupHandler::OnLeavePopup() {}

bool GiftPopupHandler::Guarded() const { return Korvane::Scene::IsPopupShowing() || alreadyClosed; }

void GiftPopupHandler::CloseOnce() {
    // Set before Close, so a tap arriving while the popup closes is already refused.
    alreadyClosed = true;
    if (PopupFrame* shown = frame.Get()) shown->Close(engine::Any{});
}

void GiftPopupHandler::OnClickGet() {
    if (!Guarded()) CloseOnce();
}

void GiftPopupHandler::OnClickClose() {
    if (!Guarded()) CloseOnce();
}

// Shared by the plain and the video reward; `doubled` only selects which GiftManager call grants
// it. On the video path both log events are sent from the callback, not at the tap.
void GiftPopupHandler::Take(bool doubled) {
    LoggingSystem::logEvent("RewardAds", {NAME, "Click"});
    CloseOnce();
    if (doubled)
        GiftManager::GetAdGift(currentLevel.packNum, currentLevel.levelNum);
    else
        GiftManager::GetGift(currentLevel.packNum, currentLevel.levelNum);
    LoggingSystem::logEvent("RewardAds", {NAME, "Receive"});
}

void GiftPopupHandler::OnClickReward() {
    if (!Guarded()) Take(false);
}

void GiftPopupHandler::OnClickAdReward() {
    if (Guarded()) return;
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The video can outlast the popup, so the callback holds a handle instead of `this`. It also
    // checks alreadyClosed again, because the gift may have been taken or declined in the
    // meantime.
    engine::Handle<GiftPopupHandler> self(this);
    ads->ShowVideo([self] {
        GiftPopupHandler* handler = self.Get();
        if (handler && !handler->alreadyClosed) handler->Take(true);
    });
}
