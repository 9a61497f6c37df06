/*
 * Puts a package on a menu card, opens its levels or unlocks it for coins, and supplies the scroll
 * page that holds such cards and the two popups about locked and cleared packages. MakePackageItem
 * builds the views and connects the buttons, and a card shows a package only once Init has bound
 * it to an entry of the data root. The card's look then follows the lock flag in the package's
 * record, read again by each UpdateItem. The unlock button and the lock popup's "Unlock" both end
 * in OnClickUnlockPackage, which takes the coins only after the grant has called back with
 * success. Callbacks that need a card or popup hold an engine::Handle and do nothing when it
 * yields none.
 */
#include "meta/packages/PackageItem.h"

#include "meta/menu/MenuKit.h"

#include "core/diagnostics/Debugger.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "progress/director/Director.h"
#include "services/ads/AdManager.h"
#include "ui/buttons/TouchItem.h"
#include "ui/common/CommonFunc.h"
#include "ui/messages/Toast.h"
#include "ui/skin/PopupFrame.h"
#include "ui/skin/PressLook.h"
#include "ui/skin/Skin.h"
#include "ui/sound/SoundHelper.h"
#include "ui/kit/scroll/KitUIScrollPage.h"

#include <array>

namespace {

// An offset in world units, keyed by the same zero-based number that Init uses to index the root's
// packages: key 1 is the second package, and package 0 has no entry, so it takes the default.
struct Offset {
    int package;
    float x, y;
};
// Where each unlocked picture sits; any other package takes DEFAULT_OFFSET.
constexpr std::array<Offset, 9> IMAGE_OFFSETS = {{{1, 0.25f, -0.6f},
                                                  {2, 0, -0.7f},
                                                  {3, 0.06f, -0.1f},
                                                  {4, -0.04f, -0.4f},
                                                  {5, 0.1f, -0.6f},
                                                  {6, -0.1f, -0.3f},
                                                  {7, 0.2f, -0.8f},
                                                  {8, -0.1f, -0.55f},
                                                  {9, 0.22f, -0.05f}}};
constexpr glm::vec3 DEFAULT_OFFSET{0, -0.6f, 0};
// The item is drawn on a canvas: a world unit of the older view is this many canvas units.
constexpr float CANVAS_PER_UNIT = engine::Camera::PIXELS_PER_UNIT;

// Sizes in canvas units. A picture 276 wide leaves 12 on either side of the 300 wide card when its
// x offset is 0.
constexpr glm::vec2 ITEM{300, 300};
constexpr glm::vec2 ITEM_PICTURE{276, 129};
// The picture's place before its offset: the usual offset then leaves it in the item's upper middle.
constexpr float PICTURE_RAISE = 0.6f * CANVAS_PER_UNIT + 40;
constexpr const char* COIN_LINE = "Unlock now!\n <sprite=\"coin\" index=0> ";

// Finds the frame on the handler's own object, so a handler has to be added to the frame's root,
// as both Make functions do.
PopupFrame* FrameOf(engine::Component& handler) { return handler.GetObject().Get<PopupFrame>(); }

// The result reaches whoever opened the popup. Without a frame the call does nothing.
void CloseWith(engine::Component& handler, const engine::Any& result) {
    if (PopupFrame* frame = FrameOf(handler)) frame->Close(result);
}

}  // namespace

// One price serves every package: that of the first entry in the config list. It is 0 when there
// is no config or the list is empty. The label, the coin check and the charge all call this, so
// they follow the same entry.
int PackageItem::UnlockPrice() {
    DataConfig* config = DataConfig::Instance();
    return config && !config->listPackage.empty() ? config->listPackage.front().price : 0;
}

// A price of 500 gives "Unlock now!", a line break, the coin sprite tag and then 500. The tag
// needs a text with rich text turned on, which both builders set on their price labels.
std::string PackageItem::PriceText() { return COIN_LINE + std::to_string(UnlockPrice()); }

glm::vec3 PackageItem::ImageOffset(int packageNumber) {
    for (const Offset& offset : IMAGE_OFFSETS)
        if (offset.package == packageNumber) return {offset.x, offset.y, 0};
    return DEFAULT_OFFSET;
}

// The shop catalogue's id for this package: a pack whose id is "lake" gives "package_lake".
std::string PackageItem::ItemId() const { return "package_" + (pack ? pack->id : std::string()); }

// Binds the card to a package and draws it. With no data root or a number outside the list it
// returns before changing anything, so a card that was already bound keeps its old package.
void PackageItem::Init(int packageNumber) {
    Data::DataRoot* root = DataContainer::Root();
    if (!root || packageNumber < 0 || packageNumber >= static_cast<int>(root->packages.size())) return;
    packNum = packageNumber;
    // This points into the root's list and is no copy, so record changes show at the next
    // UpdateItem, but the list must keep its elements in place while the card is in use.
    pack = &root->packages[static_cast<size_t>(packageNumber)];
    // Taken once here; UpdateItem does not refresh it, so the level index passed to "LevelScene"
    // is the one from the last Init.
    lastLevelNum = pack->record().lastLevelIndex;
    isPurchased = false;
    UpdateItem();
}

void PackageItem::UpdateItem() {
    if (pack) SetupItemByState(pack->record().isLocked);
}

// Shows one of the two sibling views and fills only that one. The hidden view keeps its old texts
// and picture, which is harmless because they are written again when the state changes and this
// runs again.
void PackageItem::SetupItemByState(bool locked) {
    if (engine::Object* root = unlockedUIRoot.Get()) root->SetActive(!locked);
    if (engine::Object* lockView = lockedUIGo.Get()) lockView->SetActive(locked);
    if (locked) {
        if (auto* text = txtNeedStarCount.Get(); text && pack) text->SetText(std::to_string(pack->needStarCount));
        if (auto* text = txtPrice.Get()) text->SetText(menu::WithIcons(PriceText()));
        return;
    }
    if (auto* title = txtTitle.Get()) title->SetText(menu::ChapterTitle(packNum));
    if (auto* image = packImage.Get()) {
        image->SetSprite(menu::ChapterPicture(packNum));
        // The offset is applied inside the raised "Picture" parent, so the two add up. The default
        // of -0.6 units cancels the 0.6 units in PICTURE_RAISE and leaves the picture 40 canvas
        // units above the card's centre; package 3, at -0.1, sits half a world unit higher than
        // that.
        const glm::vec3 offset = ImageOffset(packNum) * CANVAS_PER_UNIT;
        if (auto* rect = image->GetObject().Get<engine::RectTransform>())
            rect->SetAnchoredPosition({offset.x, offset.y});
        else
            image->GetObject().SetLocalPosition(offset);
    }
}

// Does nothing until Init has set a package number.
void PackageItem::OnClickPackage() {
    if (packNum < 0) return;
    SoundHelper::Play("click");
    if (auto& suppress = menu::MenuHooks::Get().suppressReadyAd) suppress();
    // Copied into locals so that the callback carries plain numbers and does not depend on this
    // card still existing when the scene changes.
    const int package = packNum, last = lastLevelNum;
    Director::BuildLevelMeshDic(package, [package, last] {
        Korvane::Scene::ChangeTo("LevelScene", engine::Params{package, last});
    });
}

// Asks before unlocking, and only while the package before this one is not cleared. Card 1 looks
// at the record of package 0; package 0 has none before it and is turned away by the first test,
// which also keeps the index from going below zero.
void PackageItem::OnClickLockImage() {
    if (packNum <= 0 || Korvane::Scene::IsPopupShowing()) return;
    Data::DataRoot* root = DataContainer::Root();
    if (!root || root->packages[static_cast<size_t>(packNum - 1)].record().isCleared) return;
    engine::Handle<PackageItem> self(this);
    menu::ShowPopup(LOCK_POPUP, {}, [self](const engine::Any& result) {
        if (PackageItem* item = self.Get()) item->OnCloseLockPopup(result);
    });
}

// Checks the coins first, so a player who is short gets a toast and no grant is requested. Nothing
// is charged here: OnPurchased does that, and only when the callback reports success.
void PackageItem::OnClickUnlockPackage() {
    const std::string id = ItemId();
    Korvane::Diagnostics::Debugger::Log(id);
    if (!CoinManager::HasEnoughCoin(UnlockPrice())) {
        SoundHelper::Play("click");
        Toast::Show(NOT_ENOUGH_COIN);
        return;
    }
    engine::Handle<PackageItem> self(this);
    CommonFunc::PurchaseItem(id, [self](bool done) {
        if (PackageItem* item = self.Get(); item && done) item->OnPurchased();
    });
}

// A result that is empty or not a bool counts as a refusal.
void PackageItem::OnCloseLockPopup(const engine::Any& result) {
    if (engine::AnyAs<bool>(result).value_or(false)) OnClickUnlockPackage();
}

// Runs after a successful grant. UpdateItem has to come after Director::SetupPackages, since it
// redraws from the record's lock flag and should see the state that the setup leaves.
void PackageItem::OnPurchased() {
    isPurchased = true;
    Director::SetupPackages();
    Korvane::Scene::SendMessage("SetupPackagePager", packNum, engine::Delivery::Optional);
    Toast::Show(UNLOCKED);
    CoinManager::Use(UnlockPrice(), "");
    UpdateItem();
}

// Lays the children out with the pager's sizes, then collects them in child order, which becomes
// the index that Item takes. Clearing the list first lets Reset run again without listing a view
// twice; views added later are not found until the next Reset.
void PackagePage::Reset(KitUIScrollPage& pager) {
    packageWidth = pager.packageWidth;
    packageHeight = pager.packageHeight;
    KitUIScrollPage::LayoutGrid(pager, GetObject());
    levels.clear();
    for (engine::Object* view : GetObject().Children()) levels.emplace_back(view);
}

// Null for an index outside the list: with three views, 0 to 2 are valid.
engine::Object* PackagePage::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<size_t>(index)].Get();
}

// The price is written at each opening because the builder leaves that label empty.
void PackageLockPopupHandler::OnEnterPopup(const engine::Any& /*param*/) {
    if (auto* text = txtMessage.Get()) text->SetText(MESSAGE);
    if (auto* text = txtPrice.Get()) text->SetText(menu::WithIcons(PackageItem::PriceText()));
}

void PackageLockPopupHandler::OnEscape() { CloseWith(*this, false); }
void PackageLockPopupHandler::OnClickOK() { CloseWith(*this, true); }
void PackageLockPopupHandler::OnClickClose() { CloseWith(*this, false); }

// The opener passes true when no package is left to play; an empty parameter or one of another
// type shows the NEXT message.
void PackageClearPopupHandler::OnEnterPopup(const engine::Any& param) {
    const bool allDone = engine::AnyAs<bool>(param).value_or(false);
    if (auto* text = txtMessage.Get()) text->SetText(allDone ? ALL_DONE : NEXT);
}

// Every way out of this popup closes it with an empty result, so the opener cannot tell from the
// result whether coins were claimed.
void PackageClearPopupHandler::OnEscape() { CloseWith(*this, engine::Any{}); }
void PackageClearPopupHandler::OnClickClose() { CloseWith(*this, engine::Any{}); }

// Saves right after the gain, before the toast and the close. The amounts in the toast and on the
// "+100" button are fixed text, so a change to CLAIM_COINS has to be made there as well; the same
// goes for VIDEO_COINS and "+200".
void PackageClearPopupHandler::OnClickClaim() {
    Korvane::Wallet::Gain(CoinManager::COIN, CLAIM_COINS, "");
    Korvane::Wallet::Save();
    Toast::Show("You got + 100  <sprite=\"coin\" index=0> ");
    CloseWith(*this, engine::Any{});
}

// The popup stays open until the video's callback arrives, and the coins are given there, not at
// the click. Without an ad manager the click does nothing.
void PackageClearPopupHandler::OnClickClaimVideo() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    engine::Handle<PackageClearPopupHandler> self(this);
    ads->ShowVideo([self] {
        PackageClearPopupHandler* handler = self.Get();
        if (!handler) return;
        SoundHelper::Play("click");
        CloseWith(*handler, engine::Any{});
        Korvane::Wallet::Gain(CoinManager::COIN, VIDEO_COINS, "");
        Korvane::Wallet::Save();
        Toast::Show("You got + 200  <sprite=\"coin\" index=0> ");
    });
}

// Builds the popup and connects it; the price text stays empty until OnEnterPopup fills it.
void MakePackageLockPopup() {
    auto frame = PopupFrame::Make(PackageItem::LOCK_POPUP, "Locked");
    auto& handler = frame.root.Add<PackageLockPopupHandler>();
    engine::Handle<PackageLockPopupHandler> self(&handler);
    // Turns a member function into a button callback that looks the handler up at the time of the
    // click.
    auto call = [self](void (PackageLockPopupHandler::*member)()) {
        return [self, member] {
            if (PackageLockPopupHandler* h = self.Get()) (h->*member)();
        };
    };
    // The frame's own close closes with false, as the close button does.
    frame.view.Icon("LockIcon", "Icons/Lock", {200, 200}).Text("Message", PackageLockPopupHandler::MESSAGE);
    // Last() refers to the element added most recently, so each label must be fetched before the
    // next one is added.
    handler.txtMessage = frame.view.Last().GetInChildren<engine::TextRenderer>(true);
    frame.view.Text("Price", "", skin::TEXT_BUTTON);
    handler.txtPrice = frame.view.Last().GetInChildren<engine::TextRenderer>(true);
    if (auto* price = handler.txtPrice.Get()) price->SetRichText(true);
    frame.view.Button("OK", "Unlock", call(&PackageLockPopupHandler::OnClickOK), skin::ButtonColour::Green,
                      "Icons/Coin");
}

void MakePackageClearPopup() {
    auto frame = PopupFrame::Make(PackageClearPopupHandler::POPUP, "Chapter Clear");
    auto& handler = frame.root.Add<PackageClearPopupHandler>();
    engine::Handle<PackageClearPopupHandler> self(&handler);
    auto call = [self](void (PackageClearPopupHandler::*member)()) {
        return [self, member] {
            if (PackageClearPopupHandler* h = self.Get()) (h->*member)();
        };
    };
    frame.view.Icon("Trophy", "Icons/Trophy", {240, 240}).Text("Message", PackageClearPopupHandler::NEXT);
    handler.txtMessage = frame.view.Last().GetInChildren<engine::TextRenderer>(true);
    frame.view.Buttons(
        {{"Claim", "+100", call(&PackageClearPopupHandler::OnClickClaim), skin::ButtonColour::Green, "Icons/Coin"},
         {"ClaimVideo", "+200", call(&PackageClearPopupHandler::OnClickClaimVideo), skin::ButtonColour::Orange,
          "Icons/Video"}});
}

// Builds a card with two stretched sibling views, "Unlocked" and "Locked", and returns it unbound:
// the caller has to call Init before its title, star count and price mean anything.
PackageItem& MakePackageItem(engine::Object& parent) {
    auto frame = engine::MakeImage(parent, "PackageItem", skin::CELL, engine::SpriteKind::Sliced);
    frame.rect.SetSizeDelta(ITEM);
    auto& item = frame.object.Add<PackageItem>();
    engine::Handle<PackageItem> self(&item);

    engine::RectTransform& unlocked = engine::MakeRect(frame.object, "Unlocked");
    unlocked.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // A zero-size parent that carries the raise. SetupItemByState overwrites the picture's own
    // anchored position, so a raise stored on the picture itself would be lost.
    engine::RectTransform& lifted = engine::MakeRect(unlocked.GetObject(), "Picture");
    lifted.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, PICTURE_RAISE}, {0, 0});
    auto picture = engine::MakeImage(lifted.GetObject(), "packImage", menu::ChapterPicture(0));
    picture.rect.SetSizeDelta(ITEM_PICTURE);
    auto& open = picture.object.Add<TouchItem>();
    picture.object.Add<PressLook>("", "");
    open.onClick.ConnectForever([self] {
        if (PackageItem* it = self.Get()) it->OnClickPackage();
    });
    item.packImage = &picture.sprite;
    auto title = engine::MakeLabel(unlocked.GetObject(), "Title", "");
    title.rect.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, skin::SPACE_M}, {ITEM.x - 2 * skin::SPACE_S, 60});
    skin::StyleText(title.text, skin::TEXT_SMALL).SetWrap(false);
    // A long title stays on one line and shrinks to no less than 80 percent of the small text
    // size.
    title.text.SetBestFit(true, skin::TEXT_SMALL * 0.8f);
    item.txtTitle = &title.text;
    item.unlockedUIRoot = &unlocked.GetObject();

    engine::RectTransform& locked = engine::MakeRect(frame.object, "Locked");
    locked.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto lock = engine::MakeImage(locked.GetObject(), "LockImage", "Icons/Lock");
    lock.rect.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -skin::SPACE_S}, {120, 120});
    auto& ask = lock.object.Add<TouchItem>();
    ask.onClick.ConnectForever([self] {
        if (PackageItem* it = self.Get()) it->OnClickLockImage();
    });
    auto need = engine::MakeLabel(locked.GetObject(), "NeedStars", "0");
    // Centred at -24 and 130 wide, the label ends at x 41, while the star, centred at 68 and 52
    // wide, begins at 42. With right alignment the number stays against the star however many
    // digits it has.
    need.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-24, 10}, {130, 50});
    skin::StyleText(need.text, skin::TEXT_SMALL).SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
    auto needStar = engine::MakeImage(locked.GetObject(), "NeedStar", "Icons/star_on");
    needStar.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {68, 12}, {52, 52});
    needStar.rect.SetPointerTarget(false);
    item.txtNeedStarCount = &need.text;
    auto price = engine::MakeImage(locked.GetObject(), "UnlockButton", skin::ButtonSprite(skin::ButtonColour::Green),
                                   engine::SpriteKind::Sliced);
    price.rect.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, skin::SPACE_S}, {270, 120});
    auto& buy = price.object.Add<TouchItem>();
    buy.onClick.ConnectForever([self] {
        if (PackageItem* it = self.Get()) it->OnClickUnlockPackage();
    });
    auto priceText = engine::MakeLabel(price.object, "Price", "");
    // Stretched over the 270 by 120 button and reduced by 20 and 16, which leaves 250 by 104 for
    // the two lines of text.
    priceText.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {-20, -16});
    skin::StyleText(priceText.text, skin::TEXT_SMALL, skin::WHITE, skin::ButtonOutline(skin::ButtonColour::Green));
    priceText.text.SetRichText(true);
    priceText.text.SetBestFit(true, skin::TEXT_SMALL);
    // A small step in z keeps the label off the plane of the button image it lies on.
    priceText.object.SetLocalPosition(priceText.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    item.txtPrice = &priceText.text;
    item.lockedUIRoot = &locked.GetObject();
    item.lockedUIGo = &locked.GetObject();
    return item;
}
