// "StorePopup", the shop: coin packs and the ad removal for real money, restore, boosters for coins where
// the catalogue lists them, and the tile themes: browse them (an owned theme under the cursor becomes the
// board's theme at once), see which are locked, and download the next theme earned in the daily
// challenge. Whatever opens it passes no parameter, or one it ignores.
//
// Leaving after neither a real-money purchase nor a browsed theme offers coins for a video
// ("NeedCoinPopup"). "SuccessPopup" shows a theme just added (SuccessPopup.h).
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class PopupFrame;

class StorePopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "StorePopup";
    static constexpr const char* NEED_COIN_POPUP = "NeedCoinPopup";
    static constexpr const char* SUCCESS_POPUP = "SuccessPopup";
    static constexpr const char* DOWNLOAD_FAILED = "Can not download theme. Connecting server fail! Please try again.";

    // View references, set where the view is built; any may be missing.
    engine::Handle<PopupFrame> frame;
    std::vector<engine::Handle<engine::TextRenderer>> txtCoinAmount;     // coin row i's amount
    std::vector<engine::Handle<engine::TextRenderer>> txtCoinShopPrice;  // purchase item i's price
    // A booster's price in coins and the Power-Up row it reads.
    std::vector<std::pair<engine::Handle<engine::TextRenderer>, int>> txtBoosterPrice;
    engine::ObjectRef BtnRestore;
    engine::ObjectRef BtnRemoveAds;
    engine::ObjectRef RemoveAdsOwned;  // the mark that shows in its place once ads are removed
    engine::Handle<engine::TextRenderer> TxtTheme;
    engine::Handle<engine::TextRenderer> TxtThemeState;
    engine::Handle<engine::SpriteRenderer> ImgBgDemo;
    engine::ObjectRef Lock;
    engine::ObjectRef Download;
    engine::ObjectRef Selected;
    // One small preview per theme, each with its marks: "MarkCursor", "MarkInUse", "MarkLock",
    // "MarkDownload".
    std::vector<engine::ObjectRef> strip;

    // The tabs and the page each shows.
    std::vector<std::pair<engine::ObjectRef, engine::ObjectRef>> tabs;

    int TempId = 0;
    bool IsHaveChange = false;

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;
    void OnEscape() override;

    void OnClickClose();
    void OnClickRestore();
    void OnClickTap();
    void OnClickTitle() {}
    void OnScroll() {}
    void ChangeTheme(bool next);
    void OnDownload();
    void ShowTab(int chosen);

    void SetPriceUi();
    void CheckRemoveAds();
    void SetThemeStatus();
    void SaveTheme();
    bool CheckHave() const;
    bool CheckLock() const;
    bool CheckDownload() const;
    void OnBuyCoin(const std::string& itemId, int amount);

private:
    void ShowPreview();
    void RefreshStrip();
    bool Guarded() const;
};
