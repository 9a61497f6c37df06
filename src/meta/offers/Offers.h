// The offers beside the shop:
//
//   "StarterPackPopup"  a three-day offer made once per install; its remaining time counts down while it is
//                       available (CommonFunc::IsStarterPackAvailable). The opener grants the shop item
//                       "starterpack" when it closes with true (OfferStarterPack does both).
//   "WeekendSalePopup"  open from Friday 17:00 to the end of Sunday; counts down to Monday 00:00.
//   BundleStoreItem     the pooled shop card "BundleStoreItem": a premium set of three level packages at
//                       "$3.99", "$2.99" with the "badge_50" discount during the weekend sale.
//
// Both popups close with true for "Buy" and false for "Close" or the back key. None starts a store
// transaction: a bundle is granted through the shop catalogue's rewards (CommonFunc::PurchaseItem), and
// the screen stays locked with "Loading..." until the grant has called back.
#pragma once

#include "core/pool/GameRecycleBin.h"
#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <glm/vec2.hpp>

#include <array>
#include <functional>
#include <string>

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class PopupFrame;
class TouchItem;

// What the two offer popups share: the countdown while the offer lasts, and the buttons.
class OfferPopupHandler : public PopupHandler {
public:
    static constexpr double TICK_SECONDS = 0.1;

    engine::ObjectRef cam;
    engine::ObjectRef curtain;
    engine::Handle<engine::TextRenderer> remainTime;
    engine::Handle<engine::TextRenderer> desc;
    engine::Handle<PopupFrame> frame;

    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override;
    void OnClickClose(const TouchItem* tapped);
    void OnClickBuy(const TouchItem* tapped);

    virtual std::string PopupName() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual std::string RemainTime() const = 0;

private:
    void CloseWith(const TouchItem* tapped, bool result);
    static engine::Routine CoTimer(engine::Handle<OfferPopupHandler> self);
    engine::RoutineId timer = 0;
};

// Shows what the catalogue's "starterpack" holds: each booster's count beside its picture (a booster the
// pack does not give is hidden) and the pack's price on the buy button.
class StarterPackPopupHandler : public OfferPopupHandler {
public:
    static constexpr const char* NAME = "StarterPackPopup";
    static constexpr std::array<const char*, 4> BOOSTERS = {"hint", "shuffle", "bomb", "timer"};

    std::array<engine::Handle<engine::TextRenderer>, BOOSTERS.size()> boosterCounts;
    engine::Handle<engine::TextRenderer> price;

    void OnEnterPopup(const engine::Any& param) override;
    std::string PopupName() const override { return NAME; }
    bool IsAvailable() const override;
    std::string RemainTime() const override;
};

class WeekendSalePopupHandler : public OfferPopupHandler {
public:
    static constexpr const char* NAME = "WeekendSalePopup";
    std::string PopupName() const override { return NAME; }
    bool IsAvailable() const override;
    std::string RemainTime() const override;
};

// Offers the starter pack when it has never been offered, more than 17 levels have been cleared and the
// pack is not owned: stores the expiry, opens the popup and grants "starterpack" on a buy. True when it
// opened the popup.
bool OfferStarterPack();

class BundleStoreItem : public GameRecycleBin {
public:
    static constexpr const char* POOL_NAME = "BundleStoreItem";
    static constexpr const char* TEMPLATE = "Offers/BundleStoreItem";
    static constexpr const char* BUNDLE_ID_1 = "packagebundle";
    static constexpr const char* BUNDLE_ID_2 = "packagebundle2";
    static constexpr const char* PACKAGE_ENDING = "_package";
    static constexpr const char* IMAGE_PREFIX = "Offers/image_box_";
    static constexpr const char* SALE_BADGE = "Offers/badge_50";
    static constexpr const char* BADGE = "Offers/badge_33";
    static constexpr const char* SALE_PRICE = "$2.99";
    static constexpr const char* PRICE = "$3.99";
    static constexpr const char* LOADING = "Loading...";
    static constexpr int PACKS = 3;
    using Packs = std::array<const char*, PACKS>;
    static constexpr Packs SET_1 = {"lake", "fire", "mountain"};
    static constexpr Packs SET_2 = {"balance", "harmony", "life"};

    engine::Handle<engine::SpriteRenderer> bg;
    engine::Handle<engine::TextRenderer> titleText;
    engine::ObjectRef buyBtn;
    engine::ObjectRef mask;
    engine::Handle<engine::SpriteRenderer> subItem, subItem2, subItem3;
    engine::Handle<TouchItem> buttonCollider;
    engine::Handle<engine::SpriteRenderer> discountBadge;
    engine::Handle<engine::TextRenderer> priceText, pressedPriceText;
    std::function<void()> onPurchased;
    std::string bundleName;
    bool isPurchased = false;
    bool isWeekendSaleOn = false;
    Packs subPacks{};
    Packs bundle1SubPacks = SET_1;
    Packs bundle2SubPacks = SET_2;

    bool IsWeekendSaleOn() const { return isWeekendSaleOn; }
    void Init(const std::string& name, bool weekendSale);
    void UpdateItem();
    void OnClickItem(const TouchItem* tapped);
    // The name sold now: the weekend name during the sale.
    std::string GetBundleName() const;
    // Half the background's size.
    glm::vec2 GetBGSize() const;
    void SetPurchaseState();
    void SetSubPackImages();
    void SetItemState();
    void PurchasePackageBundle(const std::string& name, std::function<void(bool)> callback);
    void SendMessageToScene();

    // The weekend name of a bundle, empty for one that has none.
    static std::string WeekendNameOf(const std::string& name);
    static engine::Object& Build(engine::Object* parent);

private:
    void OnPurchased(bool success);
};

// Registers the "BundleStoreItem" template with the pool; later calls do nothing.
void RegisterOfferTemplates();
// Builds both popups under the popup root once; later calls do nothing.
void MakeOfferPopups();
