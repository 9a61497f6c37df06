/*
 * Runs the shop popup: fills in prices, switches tabs, moves a cursor through the themes and
 * handles download and restore. TempId is the theme under the cursor, and
 * GameStatics::IdTileSelectTemp is its shared copy; ThemeBook::Selected is the theme in use.
 * Browsing moves the cursor, redraws the preview and status, then calls SaveTheme, which acts only
 * on an owned theme. GameStatics::IsPurchase collects what happened during the visit, and
 * OnLeavePopup reads and clears it. Store and download callbacks may outlive the popup, so they
 * reach it through a handle.
 */
#include "meta/shop/StorePopupHandler.h"

#include "meta/shop/ShopHooks.h"
#include "meta/shop/ThemeBook.h"

#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/remote/DataSprites.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/storage/Settings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/LoggingSystem.h"
#include "services/links/OSHelper.h"
#include "services/purchases/IAPManager.h"
#include "ui/buttons/TouchItem.h"
#include "ui/common/CommonFunc.h"
#include "ui/layout/BannerAnchor.h"
#include "ui/messages/Indicator.h"
#include "ui/messages/Toast.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

namespace {

// Set to 1 after a successful restore; OnEnterPopup then keeps the restore button hidden.
constexpr const char* RESTORE_KEY = "Restore";

// An empty reference is skipped, so a view may leave parts out.
void SetActive(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* object = ref.Get()) object->SetActive(on);
}

// The mark is found by name, so the names used in RefreshStrip must match those the view gives the
// strip's children.
void SetMark(engine::Object& card, const char* mark, bool on) {
    if (engine::Object* found = card.FindInDescendants(mark)) found->SetActive(on);
}

// The download of the next earned theme changed the profile's lists: write them now, so a theme that
// is on the device is never forgotten.
void TakeDownloadedTheme(DataGameModel& profile) {
    if (profile.ListCountDailyDone.empty()) return;
    // The oldest entry moves to the end of the other list: from {5} and {7, 8} to {5, 7} and {8}.
    // It must be copied before the erase removes it.
    profile.ListCountDaily.push_back(profile.ListCountDailyDone.front());
    profile.ListCountDailyDone.erase(profile.ListCountDailyDone.begin());
    DataGameSave::SaveToLocal();
}

}  // namespace

bool StorePopupHandler::Guarded() const { return Korvane::Scene::IsPopupShowing(); }

void StorePopupHandler::OnEnterPopup(const engine::Any&) {
    IsHaveChange = false;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Tracking("gameplay_show_shop");
    if (OSHelper::Reachable()) BannerAnchor::SetBannerActive(false);
    LoggingSystem::logEvent("RewardAds", {NAME, "Show"});
    SetPriceUi();
    auto& statics = GameStatics::Get();
    // The cursor starts on the theme in use. It is set before ShowPreview and SetThemeStatus,
    // which both read it.
    TempId = ThemeBook::Selected();
    statics.IdTileSelectTemp = TempId;
    ShowPreview();
    CheckRemoveAds();
    // The button shows until the stored flag is 1; a missing flag reads as 0.
    SetActive(BtnRestore, engine::World::Current().Service<engine::Settings>().GetInt(RESTORE_KEY, 0) != 1);
    SetThemeStatus();
    ShowTab(0);
}

void StorePopupHandler::OnLeavePopup() {
    auto& statics = GameStatics::Get();
    // The event counts themes from 1, so theme 0 is reported as 1. It is sent only if the player
    // browsed.
    if (IsHaveChange)
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->Tracking_Parameter(AnalyticsManager::USE_THEME, statics.IdTileSelectTemp + 1);
    // The flag covers one visit. It is cleared here, not on entry, so that the next visit starts
    // without it.
    if (!statics.IsPurchase) {
        statics.IsEffectDark = false;
        Korvane::Scene::ShowPopup(NEED_COIN_POPUP);
    } else {
        statics.IsPurchase = false;
    }
}

// Unlike OnClickClose, this closes without asking Guarded.
void StorePopupHandler::OnEscape() {
    if (PopupFrame* popup = frame.Get()) popup->Close(engine::Any{});
}

void StorePopupHandler::OnClickClose() {
    if (Guarded()) return;
    if (PopupFrame* popup = frame.Get()) popup->Close(engine::Any{});
}

void StorePopupHandler::OnClickTap() {
    if (!Guarded()) SoundHelper::Play("click");
}

// Tabs are matched by position. A number outside the list would turn off every tab and hide every
// page.
void StorePopupHandler::ShowTab(int chosen) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool on = static_cast<int>(i) == chosen;
        if (engine::Object* tab = tabs[i].first.Get())
            if (auto* image = tab->Get<engine::SpriteRenderer>()) image->SetSprite(on ? "Skin/TabOn" : "Skin/TabOff");
        SetActive(tabs[i].second, on);
    }
}

// Where the table, the row or the purchase manager is missing, the text keeps what the view gave
// it.
void StorePopupHandler::SetPriceUi() {
    DataConfig* config = DataConfig::Instance();
    for (size_t row = 0; row < txtCoinAmount.size(); ++row)
        if (auto* text = txtCoinAmount[row].Get())
            if (config && row < config->listShopCoin.size())
                text->SetText(std::to_string(config->listShopCoin[row].amount));
    for (const auto& [price, row] : txtBoosterPrice)
        if (auto* text = price.Get())
            if (config && row < static_cast<int>(config->listPowerUp.size()))
                text->SetText(std::to_string(config->listPowerUp[row].price));
    IAPManager* iap = IAPManager::Instance();
    // The position in this list is the IAPItem value, so slots with no label stay as empty handles
    // and are skipped.
    for (size_t item = 0; item < txtCoinShopPrice.size(); ++item)
        if (auto* text = txtCoinShopPrice[item].Get())
            if (iap) text->SetText(iap->GetPrice(static_cast<IAPItem>(item)));
}

void StorePopupHandler::CheckRemoveAds() {
    const DataGameModel* profile = DataGameSave::data();
    // With no profile loaded, ads count as not removed and the button stays on sale.
    const bool removed = profile && profile->isRemoveAds;
    if (engine::Object* button = BtnRemoveAds.Get()) {
        if (auto* item = button->Get<TouchItem>()) item->SetInteractable(!removed);
        CommonFunc::ActivateBtn(button, !removed);
        // Bought, the price gives way to the mark that says so.
        button->SetActive(!removed);
    }
    SetActive(RemoveAdsOwned, removed);
}

void StorePopupHandler::ChangeTheme(bool next) {
    if (Guarded()) return;
    IsHaveChange = true;
    auto& statics = GameStatics::Get();
    // Browsing counts like a purchase here: it stops the coin offer in OnLeavePopup.
    statics.IsPurchase = true;
    TempId = ThemeBook::Step(TempId, next);
    statics.IdTileSelectTemp = TempId;
    ShowPreview();
    SetThemeStatus();
    // This comes last because SaveTheme refreshes the status again once the choice is stored, when
    // the theme in use may have changed.
    SaveTheme();
}

void StorePopupHandler::ShowPreview() {
    if (auto* image = ImgBgDemo.Get()) image->SetSprite(ThemeBook::Preview(TempId));
}

bool StorePopupHandler::CheckHave() const {
    const DataGameModel* profile = DataGameSave::data();
    // Without a profile a theme counts as owned, while CheckLock and CheckDownload answer false,
    // so the three agree. RefreshStrip makes the same choice.
    return !profile || ThemeBook::StateOf(TempId, *profile) == ThemeState::Owned;
}

bool StorePopupHandler::CheckLock() const {
    const DataGameModel* profile = DataGameSave::data();
    return profile && ThemeBook::StateOf(TempId, *profile) == ThemeState::Locked;
}

bool StorePopupHandler::CheckDownload() const {
    const DataGameModel* profile = DataGameSave::data();
    return profile && ThemeBook::StateOf(TempId, *profile) == ThemeState::Downloadable;
}

void StorePopupHandler::SetThemeStatus() {
    const auto& statics = GameStatics::Get();
    SetActive(Lock, CheckLock());
    SetActive(Download, CheckDownload());
    // The shared id counts from 0 and the title from 1: id 2 of 6 themes reads "THEMES (3/6)".
    if (auto* text = TxtTheme.Get())
        text->SetText(fmt::format("THEMES ({}/{})", statics.IdTileSelectTemp + 1, ThemeBook::Count()));
    // An owned theme under the cursor is in use only if it is also the selected one.
    const bool inUse = CheckHave() && TempId == ThemeBook::Selected();
    SetActive(Selected, inUse);
    if (auto* text = TxtThemeState.Get()) {
        if (CheckLock())
            text->SetText("Win it in the daily challenge");
        else if (CheckDownload())
            text->SetText("Earned! Download it to play");
        else
            text->SetText(inUse ? "On your board" : "Owned");
    }
    RefreshStrip();
}

void StorePopupHandler::RefreshStrip() {
    const DataGameModel* profile = DataGameSave::data();
    for (size_t theme = 0; theme < strip.size(); ++theme) {
        engine::Object* card = strip[theme].Get();
        if (!card) continue;
        const ThemeState state = profile ? ThemeBook::StateOf(static_cast<int>(theme), *profile) : ThemeState::Owned;
        // The cursor mark does not depend on the theme's state, so it can show together with one
        // of the other marks.
        SetMark(*card, "MarkCursor", static_cast<int>(theme) == TempId);
        SetMark(*card, "MarkInUse", state == ThemeState::Owned && static_cast<int>(theme) == ThemeBook::Selected());
        SetMark(*card, "MarkLock", state == ThemeState::Locked);
        SetMark(*card, "MarkDownload", state == ThemeState::Downloadable);
    }
}

void StorePopupHandler::SaveTheme() {
    // Browsing past a locked or downloadable theme stops here and leaves the board's theme alone.
    if (!CheckHave()) return;
    const int theme = GameStatics::Get().IdTileSelectTemp;
    if (Data::DataRoot* root = DataContainer::Root()) {
        root->gameData.record().themeId = theme;
        root->gameData.SaveContext();
    }
    // The board is told even when there is no data root to store the choice in.
    ShopHooks::Get().themeChosen(theme);
    SetThemeStatus();
}

void StorePopupHandler::OnDownload() {
    if (Guarded() || !CheckDownload()) return;
    DataGameModel* profile = DataGameSave::data();
    DataSprites* sprites = DataSprites::Instance();
    // Checked before the indicator goes up, because only the download's callbacks take it down
    // again.
    if (!profile || !sprites) return;
    Indicator::Show("");
    const int theme = ThemeBook::NextDownload(*profile);
    engine::Handle<StorePopupHandler> self(this);
    sprites->DownloadAsset(
        theme,
        [self, theme] {
            Indicator::Hide();
            GameStatics::Get().IdTileSelectTemp = theme;
            // The profile is fetched again instead of captured. Its lists must change before
            // SetThemeStatus and SaveTheme below, which judge the theme's state from the profile.
            if (DataGameModel* owner = DataGameSave::data()) TakeDownloadedTheme(*owner);
            Korvane::Scene::ShowPopup(SUCCESS_POPUP);
            // The lists are saved and the success popup is shown even if the shop is gone; only
            // the redraw and the theme change need it.
            if (StorePopupHandler* shop = self.Get()) {
                shop->SetThemeStatus();
                shop->SaveTheme();
            }
        },
        [] {
            Indicator::Hide();
            Toast::Show(DOWNLOAD_FAILED);
        });
}

void StorePopupHandler::OnClickRestore() {
    if (Guarded()) return;
    IAPManager* iap = IAPManager::Instance();
    if (!iap) return;
    engine::Handle<StorePopupHandler> self(this);
    iap->Restore(
        [self](std::vector<IAPItem>) {
            auto& stored = engine::World::Current().Service<engine::Settings>();
            stored.SetInt(RESTORE_KEY, 1);
            stored.Save();
            if (DataGameModel* profile = DataGameSave::data()) {
                profile->isRemoveAds = true;
                DataGameSave::SaveToLocal();
            }
            // The flag and the profile are already written, so the restore holds without the
            // popup. CheckRemoveAds then reads the new profile value.
            if (StorePopupHandler* shop = self.Get()) {
                SetActive(shop->BtnRestore, false);
                shop->CheckRemoveAds();
            }
            Toast::Show("RestoreSucess");
        },
        [] { Toast::Show("RestoreFailed"); }, [] { Toast::Show("NothingToRestore"); });
}

void StorePopupHandler::OnBuyCoin(const std::string& itemId, int amount) {
    Korvane::Wallet::Gain(itemId, amount, "iap");
    Korvane::Wallet::Save();
}
