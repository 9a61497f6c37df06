/*
 * Puts the paid offers on screen: two timed popups and the card that sells a bundle of three
 * packs. The popups share OfferPopupHandler, whose routine keeps the clock running while the offer
 * is available and whose close reports yes or no to the callback of whoever opened the popup. A
 * bundle card is built blank, filled by Init, and redrawn from the wallet by UpdateItem or after a
 * purchase. SetPurchaseState has to precede SetItemState, which draws from its result. The popups
 * are built once in advance, while cards come from a template registered with the pool.
 */
#include "meta/offers/Offers.h"

#include "meta/levels/LevelSceneHandler.h"
#include "meta/packages/PackageSceneHandler.h"
#include "meta/shop/CardKit.h"

#include "core/pool/AppPool.h"
#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/Wallet.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "progress/director/Director.h"
#include "ui/buttons/TouchItem.h"
#include "ui/common/CommonFunc.h"
#include "ui/skin/PopupFrame.h"
#include "ui/skin/Skin.h"
#include "ui/sound/SoundHelper.h"

namespace {

using engine::Object;

constexpr int STARTER_PACK_LEVELS = 17;  // more cleared levels than this earn the offer
constexpr glm::vec2 CARD{820, 470};
constexpr float PACKS_Y = 206;       // the package pictures, under the title
constexpr float BUY_FROM_FOOT = 76;  // the price button, clear of the pictures above it
constexpr glm::vec2 PACK_IMAGE{220, 220};
constexpr float DESC_WIDTH = 620;  // the offer's line keeps clear of the card's edges
const engine::Color WHITE(1, 1, 1, 1);

// One bundle under its two catalogue ids: name is the usual one, weekendName the one bought and
// checked while the weekend sale is on.
struct Bundle {
    const char* name;
    const char* title;
    const char* weekendName;
};
constexpr std::array<Bundle, 2> BUNDLES = {{
    {BundleStoreItem::BUNDLE_ID_1, "Premium Set 1", "weekendbundle"},
    {BundleStoreItem::BUNDLE_ID_2, "Premium Set 2", "weekendbundle2"},
}};

int Count(const std::string& item) { return Korvane::Wallet::GetItemCount(item); }

}  // namespace

// ---- the two offer popups

void OfferPopupHandler::OnEnterPopup(const engine::Any&) {
    if (engine::TextRenderer* text = desc.Get()) text->SetColor(WHITE);
    // An earlier opening may have left its timer running; without the stop, two routines would
    // write the same label.
    if (timer) StopRoutine(timer);
    timer = StartRoutine(CoTimer(engine::Handle<OfferPopupHandler>(this)));
}

// The time left, every tenth of a second while the offer lasts; the last text stays.
engine::Routine OfferPopupHandler::CoTimer(engine::Handle<OfferPopupHandler> self) {
    // The handle is looked up again in each round, because the popup can be destroyed during the
    // wait. The text is written before the first wait, so the clock is right from the start. When
    // the offer runs out the routine ends, but the popup stays open.
    while (true) {
        OfferPopupHandler* popup = self.Get();
        if (!popup || !popup->IsAvailable()) co_return;
        if (engine::TextRenderer* text = popup->remainTime.Get()) text->SetText(popup->RemainTime());
        co_await engine::Seconds(TICK_SECONDS);
    }
}

// The shared way out for both buttons. A null tapped skips the press test, and that is what the
// buttons built in MakeOffer pass. The result travels through ClosePopup to the close callback,
// where OfferStarterPack reads true as a wish to buy.
void OfferPopupHandler::CloseWith(const TouchItem* tapped, bool result) {
    if ((tapped && tapped->IsPressed()) || Korvane::Scene::IsPopupShowing()) return;
    SoundHelper::Play("click");
    Korvane::Scene::ClosePopup(PopupName(), result);
}

void OfferPopupHandler::OnClickClose(const TouchItem* tapped) { CloseWith(tapped, false); }
void OfferPopupHandler::OnClickBuy(const TouchItem* tapped) { CloseWith(tapped, true); }

// Escape counts as a refusal and obeys the same IsPopupShowing test, but plays no sound.
void OfferPopupHandler::OnEscape() {
    if (Korvane::Scene::IsPopupShowing()) return;
    Korvane::Scene::ClosePopup(PopupName(), false);
}

void StarterPackPopupHandler::OnEnterPopup(const engine::Any& param) {
    OfferPopupHandler::OnEnterPopup(param);
    const Korvane::WalletInstance* wallet = Korvane::Wallet::current();
    const Korvane::IStoreCatalogue* catalogue = wallet ? wallet->Catalogue() : nullptr;
    // Stays null without a wallet, a catalogue or the item. The counts are then 0, which hides the
    // booster slots, and the button reads "Buy".
    const Korvane::ShopItem* pack = catalogue ? catalogue->GetShopItemByID(CommonFunc::STARTER_PACK_ITEM) : nullptr;
    // boosterCounts and BOOSTERS share their index, and AddStarterBoosters fills the labels in
    // that order.
    for (size_t i = 0; i < BOOSTERS.size(); ++i) {
        engine::TextRenderer* text = boosterCounts[i].Get();
        if (!text) continue;
        int count = 0;
        // Rewards of the same booster are added up: entries of 1 and 2 show as "x3".
        if (pack)
            for (const Korvane::ShopItem::Package& reward : pack->rewards)
                if (reward.itemId == BOOSTERS[i]) count += reward.count;
        text->SetText("x" + std::to_string(count));
        // The slot is the picture and its count together.
        if (Object* slot = text->GetObject().Parent()) slot->SetActive(count > 0);
    }
    if (engine::TextRenderer* text = price.Get()) text->SetText(pack && !pack->price.empty() ? pack->price : "Buy");
}

// These four answers are what CoTimer asks for: the first of each pair decides whether the clock
// goes on, the second is the text it shows.
bool StarterPackPopupHandler::IsAvailable() const { return CommonFunc::IsStarterPackAvailable(); }
std::string StarterPackPopupHandler::RemainTime() const { return CommonFunc::GetStarterPackRemainTime(); }
bool WeekendSalePopupHandler::IsAvailable() const { return CommonFunc::IsWeekendSaleOn(); }
std::string WeekendSalePopupHandler::RemainTime() const { return CommonFunc::GetWeekendSaleRemainTime(); }

bool OfferStarterPack() {
    Data::DataRoot* root = DataContainer::Root();
    // The offer is refused once it has been exposed, without data, at 17 cleared levels or fewer,
    // or when the pack is already owned; 18 is the first count that passes.
    if (CommonFunc::HasStarterPackExposed() || !root || root->TotalClearedCount() <= STARTER_PACK_LEVELS ||
        Count(CommonFunc::STARTER_PACK_ITEM) > 0)
        return false;
    // Set before the popup opens, because its timer asks about the offer and the time left as soon
    // as it starts.
    CommonFunc::SetStarterPackExpireTime();
    return Korvane::Scene::ShowPopup(StarterPackPopupHandler::NAME, {}, [](const engine::Any& result) {
        // A close that carries no bool, like a close with false, counts as no and buys nothing.
        if (engine::AnyAs<bool>(result).value_or(false)) CommonFunc::PurchaseItem(CommonFunc::STARTER_PACK_ITEM, {});
    });
}

// ---- the bundle card

std::string BundleStoreItem::WeekendNameOf(const std::string& name) {
    for (const Bundle& bundle : BUNDLES)
        if (name == bundle.name) return bundle.weekendName;
    return "";
}

// Fills a card for a bundle. The name and the sale flag go in first because GetBundleName needs
// both, and the sub packs before the purchase check and the pictures that read them. A name that
// matches neither bundle leaves the sub packs and title as they were.
void BundleStoreItem::Init(const std::string& name, bool weekendSale) {
    bundleName = name;
    isWeekendSaleOn = weekendSale;
    if (name == BUNDLE_ID_1) subPacks = bundle1SubPacks;
    if (name == BUNDLE_ID_2) subPacks = bundle2SubPacks;
    for (const Bundle& bundle : BUNDLES)
        if (name == bundle.name)
            if (engine::TextRenderer* title = titleText.Get()) title->SetText(bundle.title);
    SetPurchaseState();
    SetSubPackImages();
    SetItemState();
}

// The id used for both ownership and purchase, so a bundle on sale is looked up and bought under
// its weekend name. A name outside the table gives an empty string during the sale.
std::string BundleStoreItem::GetBundleName() const { return isWeekendSaleOn ? WeekendNameOf(bundleName) : bundleName; }

glm::vec2 BundleStoreItem::GetBGSize() const {
    const engine::SpriteRenderer* back = bg.Get();
    if (!back) return {0, 0};
    const auto* rect = back->GetObject().Get<engine::RectTransform>();
    const glm::vec2 size = rect ? rect->Size() : glm::vec2(0);
    // The first two columns of the world matrix are the object's x and y axes, so their lengths
    // are its scale even if it is rotated.
    const glm::vec3 scale(glm::length(glm::vec3(back->GetObject().WorldMatrix()[0])),
                          glm::length(glm::vec3(back->GetObject().WorldMatrix()[1])), 1);
    // Half the size on screen, in world units: a card of 820 x 470 at a world scale of 0.01 gives
    // (4.1, 2.35).
    return {size.x * scale.x / 2, size.y * scale.y / 2};
}

// A bundle counts as bought when its current id is in the wallet, or when the player owns its sub
// packs one by one.
void BundleStoreItem::SetPurchaseState() {
    if (Count(GetBundleName()) > 0) {
        isPurchased = true;
        return;
    }
    // An empty slot makes the answer false, so a card without its full set of packs does not show
    // as owned by this route.
    bool every = subPacks[0] != nullptr;
    for (const char* pack : subPacks)
        if (!pack || Count(std::string(pack) + PACKAGE_ENDING) <= 0) every = false;
    isPurchased = every;
}

void BundleStoreItem::SetSubPackImages() {
    const std::array<engine::SpriteRenderer*, PACKS> images = {subItem.Get(), subItem2.Get(), subItem3.Get()};
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i] && subPacks[i]) images[i]->SetSprite(std::string(IMAGE_PREFIX) + subPacks[i]);
}

void BundleStoreItem::SetItemState() {
    // Button and mask are opposites in the same spot: the price button until the bundle is owned,
    // the stamp from then on.
    if (Object* button = buyBtn.Get()) button->SetActive(!isPurchased);
    if (TouchItem* collider = buttonCollider.Get()) collider->SetInteractable(!isPurchased);
    if (Object* bought = mask.Get()) bought->SetActive(isPurchased);
    if (engine::SpriteRenderer* badge = discountBadge.Get()) badge->SetSprite(isWeekendSaleOn ? SALE_BADGE : BADGE);
    const char* price = isWeekendSaleOn ? SALE_PRICE : PRICE;
    // Build points both handles at the same label, so the second write repeats the first; with two
    // separate labels both would be kept alike.
    if (engine::TextRenderer* text = priceText.Get()) text->SetText(price);
    if (engine::TextRenderer* text = pressedPriceText.Get()) text->SetText(price);
}

// Reads the wallet again for a card already on show; title and pack pictures do not depend on it
// and are left alone.
void BundleStoreItem::UpdateItem() {
    SetPurchaseState();
    SetItemState();
}

void BundleStoreItem::OnClickItem(const TouchItem*) {
    SoundHelper::Play("click");
    // The purchase may call back later, when the card may be gone, so the callback holds a handle
    // and not this.
    engine::Handle<BundleStoreItem> self(this);
    PurchasePackageBundle(GetBundleName(), [self](bool success) {
        if (BundleStoreItem* item = self.Get()) item->OnPurchased(success);
    });
}

// Granted through the catalogue's rewards for the name, with the screen locked until the grant has
// called back. A name the catalogue does not sell fails and changes nothing.
void BundleStoreItem::PurchasePackageBundle(const std::string& name, std::function<void(bool)> callback) {
    const Korvane::WalletInstance* wallet = Korvane::Wallet::current();
    const Korvane::IStoreCatalogue* catalogue = wallet ? wallet->Catalogue() : nullptr;
    if (!catalogue || !catalogue->GetShopItemByID(name)) {
        if (callback) callback(false);
        return;
    }
    // Locked before the purchase starts, so the unlock in the callback has a lock to release even
    // if the callback comes at once.
    Korvane::Scene::Lock(true, LOADING);
    CommonFunc::PurchaseItem(name, [callback](bool success) {
        // Unlocked first and on failure too, so the caller's callback already runs with the screen
        // free.
        Korvane::Scene::Unlock();
        if (callback) callback(success);
    });
}

// A failed purchase leaves the card as it was. After a success the packages are set up and the
// card redrawn before the scene and onPurchased hear of it, so listeners find the new state.
void BundleStoreItem::OnPurchased(bool success) {
    if (!success) return;
    Director::SetupPackages();
    SetPurchaseState();
    SetItemState();
    SendMessageToScene();
    if (onPurchased) onPurchased();
}

// Tells the active scene to redraw what the purchase changed: the package list in one, the
// ad-dependent layout in the other. In a scene of another name no message is sent.
void BundleStoreItem::SendMessageToScene() {
    const std::string scene = engine::World::Current().Service<engine::Scenes>().ActiveName();
    if (scene == "PackageScene")
        Korvane::Scene::SendMessageTo<PackageSceneHandler>("UpdatePackageList");
    else if (scene == "LevelScene")
        Korvane::Scene::SendMessageTo<LevelSceneHandler>("SwitchUIWithAd", false);
}

// Builds a blank card and returns its root. With no parent it hangs under a new "Bundles" object.
// Title and ownership are not set here, so Init has to follow before the card is shown.
engine::Object& BundleStoreItem::Build(engine::Object* parent) {
    engine::World& world = engine::World::Current();
    Object& holder = parent ? *parent : world.CreateObject("Bundles");
    auto& card = cardkit::Box(holder, POOL_NAME, {0, CARD.y / 2}, CARD);
    Object& root = card.GetObject();
    auto& item = root.Add<BundleStoreItem>();
    item.bg = &cardkit::Picture(root, "Back", "Offers/Card", {0, CARD.y / 2}, CARD, true);
    item.titleText = &cardkit::Label(root, "Title", "", {0, 42}, {560, 66}, skin::TEXT_TITLE - 10, true);
    // Addresses of the three handle members, so the loop can fill them by index.
    const std::array<engine::Handle<engine::SpriteRenderer>*, PACKS> slots = {&item.subItem, &item.subItem2,
                                                                              &item.subItem3};
    for (int i = 0; i < PACKS; ++i) {
        // Centres at -244, 0 and 244. The outer pictures end at 354 from the middle, inside the
        // card's half width of 410.
        const float x = (static_cast<float>(i) - 1) * (PACK_IMAGE.x + 24);
        *slots[static_cast<size_t>(i)] = &cardkit::Picture(root, "SubItem" + std::to_string(i + 1),
                                                           "Offers/image_box_lake", {x, PACKS_Y}, PACK_IMAGE);
    }
    auto& badge = cardkit::Picture(root, "DiscountBadge", BADGE, {CARD.x / 2 - 70, 40}, {150, 150});
    // The badge covers y -35 to 115 and the pictures begin at 96, so it overlaps the right one;
    // the step toward the camera keeps it in front.
    badge.GetObject().SetLocalPosition(badge.GetObject().LocalPosition() + glm::vec3(0, 0, -0.1f));
    item.discountBadge = &badge;
    engine::Handle<BundleStoreItem> self(&item);
    // The centre is at 470 - 76 = 394, so the button spans 334 to 454, 18 below the pictures'
    // lower edge at 316.
    Object& buy = cardkit::Button(root,
                                  {"Buy", PRICE,
                                   [self] {
                                       if (BundleStoreItem* it = self.Get()) it->OnClickItem(it->buttonCollider.Get());
                                   },
                                   skin::ButtonColour::Green},
                                  {0, CARD.y - BUY_FROM_FOOT}, {360, 120}, {});
    item.buyBtn = &buy;
    item.buttonCollider = buy.Get<TouchItem>();
    // Relies on the button having a "Label" descendant, as the result of the search is used
    // without a test.
    item.priceText = buy.FindInDescendants("Label")->Get<engine::TextRenderer>();
    item.pressedPriceText = item.priceText;
    // Same place and size as the buy button, which it replaces once the bundle is owned.
    auto& bought = cardkit::Box(root, "Mask", {0, CARD.y - BUY_FROM_FOOT}, {360, 120});
    cardkit::Picture(bought.GetObject(), "Stamp", "Offers/Bought", {0, 60}, {300, 110});
    cardkit::Label(bought.GetObject(), "Owned", "Owned", {30, 60}, {200, 60}, skin::TEXT_BODY, true);
    item.mask = &bought.GetObject();
    bought.GetObject().SetActive(false);
    return root;
}

// Registers the builder as a template and then names that template to the pool, which can make
// cards from it. The Has test lets this run again without a second registration.
void RegisterOfferTemplates() {
    engine::World& world = engine::World::Current();
    auto& templates = world.Service<engine::Templates>();
    if (templates.Has(BundleStoreItem::TEMPLATE)) return;
    templates.Register(BundleStoreItem::TEMPLATE, [](engine::World&, engine::Object* parent) -> engine::Object& {
        return BundleStoreItem::Build(parent);
    });
    world.Service<AppPool>().AddTemplate(BundleStoreItem::POOL_NAME, BundleStoreItem::TEMPLATE);
}

// ---- the popups' looks

namespace {

// Builds the frame, banner, text line, clock and buttons that both offers share. The handler type
// is the parameter, because the behaviour of each offer comes from its own class.
template <class Handler>
Handler& MakeOffer(const char* name, const char* title, const char* banner, const char* line) {
    auto frame = PopupFrame::Make(name, title, 880);
    auto& handler = frame.root.Add<Handler>();
    handler.frame = &frame.frame;
    handler.cam = frame.root.FindInDescendants("cam");
    handler.curtain = frame.root.FindInDescendants("Dim");
    // A handle to the base class is enough for the callbacks, as they use just the shared click
    // methods.
    engine::Handle<OfferPopupHandler> self(&handler);
    // Hidden and renamed, so a search for "Close" does not find the frame's own button, which
    // would not pass through OnClickClose.
    if (Object* old = frame.view.PanelObject().FindInDescendants("Close")) {
        old->SetActive(false);
        old->SetName("FrameClose");
    }
    frame.view.Close([self] {
        if (OfferPopupHandler* h = self.Get()) h->OnClickClose(nullptr);
    });
    // Heights from the top of the block: the banner spans 10 to 490, the line is centred at 520,
    // and the clock spans 564 to 636 of the 640.
    constexpr float H = 640;
    frame.view.Space("Offer", H);
    Object& offer = frame.view.Last();
    cardkit::Picture(offer, "Banner", banner, {0, 250}, {720, 480});
    handler.desc = &cardkit::Label(offer, "Desc", line, {0, 520}, {DESC_WIDTH, 64}, skin::TEXT_BODY, true);
    handler.desc->SetWrap(false);  // one line, made smaller where it is long
    auto& clock = cardkit::Box(offer, "Clock", {0, 600}, {420, 72});
    cardkit::Picture(clock.GetObject(), "Back", skin::COUNTER, {0, 36}, {420, 72}, true);
    cardkit::Picture(clock.GetObject(), "Icon", "Icons/Timer", {-170, 36}, {64, 64});
    handler.remainTime =
        &cardkit::Label(clock.GetObject(), "RemainTime", "00:00:00", {24, 36}, {320, 60}, skin::TEXT_BODY, true);
    frame.view.Button(
        "Buy", "Buy",
        [self] {
            if (OfferPopupHandler* h = self.Get()) h->OnClickBuy(nullptr);
        },
        skin::ButtonColour::Green);
    return handler;
}

// The pack's boosters in a row along the foot of its banner, each with its count at its lower right.
void AddStarterBoosters(StarterPackPopupHandler& handler) {
    // The block made by MakeOffer, found by the name given there; without it the popup gets
    // neither boosters nor a price.
    Object* offer = handler.GetObject().FindInDescendants("Offer");
    if (!offer) return;
    constexpr glm::vec2 ICON{128, 128}, COUNT{110, 56};
    constexpr float GAP = 170, ROW_Y = 404;
    // Listed in the order of BOOSTERS, whose size this array takes: a booster added there needs a
    // picture here, or its entry is null.
    const std::array<const char*, StarterPackPopupHandler::BOOSTERS.size()> icons = {"Icons/Hint", "Icons/Shuffle",
                                                                                     "Icons/Bomb", "Icons/Timer"};
    for (size_t i = 0; i < icons.size(); ++i) {
        // Four slots centred on the banner: x is -255, -85, 85 and 255.
        const float x = (static_cast<float>(i) - 1.5f) * GAP;
        const std::string name = StarterPackPopupHandler::BOOSTERS[i];
        auto& slot = cardkit::Box(*offer, "Booster_" + name, {x, ROW_Y}, ICON);
        cardkit::Picture(slot.GetObject(), "Icon", icons[i], {0, ICON.y / 2}, ICON);
        // The label is a direct child of its slot, which OnEnterPopup relies on when it hides the
        // label's parent for a count of 0.
        handler.boosterCounts[i] = &cardkit::Label(slot.GetObject(), "Count", "x0", {ICON.x / 2 - 4, ICON.y - 12},
                                                   COUNT, skin::TEXT_BODY, true);
    }
    // The buy button's own label serves as the price text, which OnEnterPopup fills with the
    // pack's price.
    if (Object* buy = handler.GetObject().FindInDescendants("Buy"))
        if (Object* label = buy->FindInDescendants("Label")) handler.price = label->Get<engine::TextRenderer>();
}

}  // namespace

void MakeOfferPopups() {
    engine::World& world = engine::World::Current();
    RegisterOfferTemplates();
    // One name stands for both popups, since they are built together below. The templates are
    // registered ahead of this test and have a guard of their own.
    for (Object* root : world.Roots())
        if (root->FindInDescendants(StarterPackPopupHandler::NAME)) return;
    AddStarterBoosters(MakeOffer<StarterPackPopupHandler>(
        StarterPackPopupHandler::NAME, "Starter Pack", "Offers/StarterPack", "Coins and boosters for a flying start"));
    MakeOffer<WeekendSalePopupHandler>(WeekendSalePopupHandler::NAME, "Weekend Sale", "Offers/WeekendSale",
                                       "Premium sets at half price");
}
