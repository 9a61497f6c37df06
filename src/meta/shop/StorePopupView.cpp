/*
 * Builds the shop popup and the new-theme popup and connects their parts to their handlers.
 * MakeStorePopup makes the frame and the handler, reserves room for tabs and pages, fills the
 * pages, and only then makes the tabs, which point at those pages. Along the way the builders
 * store references to texts, pictures and marks in the handler, which updates them when the popup
 * opens. The positions in those lists carry meaning: coin row, purchase item, theme or tab number.
 * Callbacks keep handles and copies, not the local build state.
 */
#include "meta/shop/StorePopupView.h"

#include "meta/counters/CoinViewItem.h"
#include "meta/shop/CardKit.h"
#include "meta/shop/StoreItem.h"
#include "meta/shop/StorePopupHandler.h"
#include "meta/shop/SuccessPopupHandler.h"
#include "meta/shop/ThemeBook.h"

#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "services/purchases/IAPManager.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/PopupFrame.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using cardkit::Box;
using cardkit::Label;
using cardkit::Picture;
using engine::Object;

constexpr float PANEL_WIDTH = 1000;
// The width between the panel's rims, less a small space on each side. Pages are laid out around x
// = 0, so they run from -CONTENT / 2 to CONTENT / 2.
constexpr float CONTENT = PANEL_WIDTH - 2 * (skin::PANEL_RIM + skin::SPACE_S);
constexpr float TAB_HEIGHT = 120;
// Shared by all pages, so it must hold the tallest. The coins page needs 20 + 370 + 24 + 370 + 24
// + 210 + 24 = 1042 plus the restore button's height.
constexpr float PAGE_HEIGHT = 1190;
constexpr float GAP = 24;
constexpr float CARD_HEIGHT = 370;
constexpr float PRICE_HEIGHT = 110;
constexpr float AD_CARD_HEIGHT = 210;
constexpr float PREVIEW_W = 420, PREVIEW_H = 588;
constexpr float THUMB_W = 104, THUMB_H = 146;
constexpr float ARROW = 140;
// The number of price slots, made before any page is built. The builders write to a slot without
// growing the list, so this must be greater than the highest purchase item number they use.
constexpr int PURCHASE_ITEMS = 10;

// A coin pack on sale: the button, its kind and purchase item number, and the pile that pictures it.
struct CoinPack {
    const char* button;
    StoreItem::Type kind;
    int number;
    const char* pile;
    const char* tag;  // a ribbon over the card, or none
};
// CoinsPage takes the first three for its upper row and the last two for the lower one, so the
// order matters. A pack's number is its purchase item and price slot, and one more than its coin
// row. Pack 5 has another kind: it grants in the same way, but StoreItem sends no event for it.
const std::array<CoinPack, 5> COIN_PACKS = {{
    {"BuyCoin1", StoreItem::Type::COIN, 1, "Shop/CoinPack1", nullptr},
    {"BuyCoin2", StoreItem::Type::COIN, 2, "Shop/CoinPack2", nullptr},
    {"BuyCoin3", StoreItem::Type::COIN, 3, "Shop/CoinPack3", "Popular"},
    {"BuyCoin4", StoreItem::Type::COIN, 4, "Shop/CoinPack4", nullptr},
    {"BuyCoin5", StoreItem::Type::COINKITTENPACKAGE, 5, "Shop/CoinPack5", "Best value"},
}};

struct BoosterRow {
    const char* button;
    StoreItem::Type kind;
    const char* icon;
    const char* title;
    const char* line;
};
// The kind leads to the Power-Up row through StoreItem::BoosterOf, so the order here sets only the
// order on the page.
const std::array<BoosterRow, 4> BOOSTER_ROWS = {{
    {"BuyHint", StoreItem::Type::HINT, "Icons/Hint", "Hint", "Shows a free pair"},
    {"BuyShuffle", StoreItem::Type::SHUFFLE, "Icons/Shuffle", "Shuffle", "Deals the tiles again"},
    {"BuyBomb", StoreItem::Type::BOMB, "Icons/Bomb", "Bomb", "Clears a pair for you"},
    {"BuyTimer", StoreItem::Type::TIMER, "Icons/Timer", "Timer", "More time on the clock"},
}};

// What the builders share during one MakeStorePopup call. It is a local there, so a callback must
// copy what it needs and never keep a reference to it.
struct Shop {
    engine::Handle<StorePopupHandler> handler;
    TapGuard guard;
    std::vector<std::pair<engine::ObjectRef, engine::ObjectRef>> tabs;  // tab, page
};

// A buy button: pressed, its StoreItem buys its item number.
engine::TextRenderer& BuyButton(Shop& shop, Object& parent, const char* name, StoreItem::Type kind, int number,
                                glm::vec2 at, glm::vec2 size, const std::string& label, const std::string& icon = {}) {
    // The button needs its callback before the StoreItem can be added to it. The callback
    // therefore shares this empty slot, which is filled once the item exists; until then a tap
    // would find no item and do nothing.
    auto slot = std::make_shared<engine::Handle<StoreItem>>();
    ButtonSetup setup{name, label,
                      [slot] {
                          if (StoreItem* item = slot->Get()) item->OnBuy(item->number);
                      },
                      skin::ButtonColour::Green, icon};
    Object& button = cardkit::Button(parent, setup, at, size, shop.guard);
    auto& item = button.Add<StoreItem>(kind, number);
    item.manager = shop.handler;
    *slot = &item;
    // cardkit::Button makes a child named "Label" even when the text is empty, so the search finds
    // one. It is returned so that the caller can store it for later price updates.
    return *button.FindInDescendants("Label")->Get<engine::TextRenderer>();
}

// All pages lie in the same place, and the handler's ShowTab leaves one of them active.
Object& Page(Object& pages, const std::string& name) {
    return Box(pages, name, {0, PAGE_HEIGHT / 2}, {CONTENT, PAGE_HEIGHT}).GetObject();
}

void CoinCard(Shop& shop, StorePopupHandler& handler, Object& page, const CoinPack& pack, glm::vec2 at, float width) {
    auto& card = Box(page, std::string("CoinCard") + std::to_string(pack.number), at, {width, CARD_HEIGHT});
    // Positions below are measured from the card's own top centre, not the page's.
    Object& holder = card.GetObject();
    Picture(holder, "Back", pack.tag ? "Skin/CellHighlight" : "Skin/Cell", {0, CARD_HEIGHT / 2}, {width, CARD_HEIGHT},
            true);
    Picture(holder, "Pile", pack.pile, {0, 104}, {220, 180});
    auto& amount = Label(holder, "Amount", "", {22, 214}, {width - 90, 54}, skin::TEXT_BODY);
    Picture(holder, "Coin", "Icons/Coin", {-width / 2 + 44, 214}, {50, 50});
    const int row = pack.number - 1;
    // The list grows to fit the pack, so packs may come in any order.
    if (row >= static_cast<int>(handler.txtCoinAmount.size())) handler.txtCoinAmount.resize(row + 1);
    handler.txtCoinAmount[row] = &amount;
    auto& price = BuyButton(shop, holder, pack.button, pack.kind, pack.number, {0, CARD_HEIGHT - PRICE_HEIGHT / 2 - 14},
                            {width - 40, PRICE_HEIGHT}, "");
    // Amounts are stored by coin row and prices by purchase item: pack 4 fills amount slot 3 and
    // price slot 4.
    handler.txtCoinShopPrice[pack.number] = &price;
    // The ribbon is made last so that it draws over the card and the pile.
    if (pack.tag) {
        Picture(holder, "Tag", "Shop/Tag", {0, 6}, {240, 64}, true);
        Label(holder, "TagText", pack.tag, {0, 2}, {210, 48}, skin::TEXT_SMALL, true);
    }
}

void CoinsPage(Shop& shop, StorePopupHandler& handler, Object& page) {
    // Three small cards and two gaps fill the width, as do two large cards and one gap. Were
    // CONTENT 900, the small cards would be 284 wide with centres at -308, 0 and 308, and the
    // large ones 438 wide at -231 and 231.
    const float small = (CONTENT - 2 * GAP) / 3, large = (CONTENT - GAP) / 2;
    float y = CARD_HEIGHT / 2 + 20;
    for (int i = 0; i < 3; ++i)
        CoinCard(shop, handler, page, COIN_PACKS[i], {-CONTENT / 2 + small / 2 + i * (small + GAP), y}, small);
    y += CARD_HEIGHT + GAP;
    for (int i = 0; i < 2; ++i)
        CoinCard(shop, handler, page, COIN_PACKS[3 + i], {-CONTENT / 2 + large / 2 + i * (large + GAP), y}, large);
    // y is the centre of the next piece, so each step adds half of the last piece, the gap and
    // half of the next.
    y += CARD_HEIGHT / 2 + GAP + AD_CARD_HEIGHT / 2;

    auto& card = Box(page, "RemoveAdsCard", {0, y}, {CONTENT, AD_CARD_HEIGHT});
    Object& holder = card.GetObject();
    Picture(holder, "Back", "Skin/Cell", {0, AD_CARD_HEIGHT / 2}, {CONTENT, AD_CARD_HEIGHT}, true);
    Picture(holder, "NoAds", "Shop/NoAds", {-CONTENT / 2 + 110, AD_CARD_HEIGHT / 2 - 4}, {170, 170});
    Label(holder, "Title", "Remove ads", {-20, 62}, {400, 60}, skin::TEXT_BUTTON);
    Label(holder, "Line", "No banners and no breaks between levels", {-20, 140}, {400, 96}, skin::TEXT_SMALL);
    // The item number 0 is not used by the tap, as BuyRemoveAds names its purchase item itself.
    auto& price = BuyButton(shop, holder, "BuyRemoveAds", StoreItem::Type::REMOVE_ADS, 0,
                            {CONTENT / 2 - 140, AD_CARD_HEIGHT / 2 - 4}, {240, PRICE_HEIGHT}, "");
    handler.txtCoinShopPrice[0] = &price;
    // BuyButton returns the label, so the button has to be looked up by name.
    handler.BtnRemoveAds = holder.FindInDescendants("BuyRemoveAds");
    // Lies exactly where the button does. CheckRemoveAds shows one of the two and hides the other,
    // and until it runs the button is the one on view.
    auto& owned = Box(holder, "Owned", {CONTENT / 2 - 140, AD_CARD_HEIGHT / 2 - 4}, {240, PRICE_HEIGHT});
    Picture(owned.GetObject(), "Check", "Icons/Check", {-70, PRICE_HEIGHT / 2}, {84, 84});
    Label(owned.GetObject(), "Text", "Done", {40, PRICE_HEIGHT / 2}, {140, 56}, skin::TEXT_BODY);
    owned.GetObject().SetActive(false);
    handler.RemoveAdsOwned = &owned.GetObject();
    y += AD_CARD_HEIGHT / 2 + GAP + skin::BUTTON_HEIGHT / 2;

    // A handle, so that a tap after the handler is gone does nothing.
    engine::Handle<StorePopupHandler> self = shop.handler;
    handler.BtnRestore = &cardkit::Button(page,
                                          {"Restore", "Restore purchases",
                                           [self] {
                                               if (auto* h = self.Get()) h->OnClickRestore();
                                           }},
                                          {0, y}, {520, skin::BUTTON_HEIGHT}, shop.guard);
}

void ThemesPage(Shop& shop, StorePopupHandler& handler, Object& page) {
    engine::Handle<StorePopupHandler> self = shop.handler;
    // SetThemeStatus rewrites this text when the popup opens.
    handler.TxtTheme = &Label(page, "Count", "THEMES (1/6)", {0, 40}, {CONTENT, 64}, skin::TEXT_BUTTON);
    // The preview's centre: 90 + 294 = 384. The frame is 36 taller than the picture, so it covers
    // 72 to 696 and starts below the title.
    const float middle = 90 + PREVIEW_H / 2;
    auto& frame = Box(page, "Preview", {0, middle}, {PREVIEW_W + 36, PREVIEW_H + 36});
    Object& holder = frame.GetObject();
    Picture(holder, "Frame", "Skin/Inset", {0, (PREVIEW_H + 36) / 2}, {PREVIEW_W + 36, PREVIEW_H + 36}, true);
    handler.ImgBgDemo =
        &Picture(holder, "Image", ThemeBook::Preview(0), {0, (PREVIEW_H + 36) / 2}, {PREVIEW_W, PREVIEW_H});
    // The shade and the padlock share one box, so hiding the box hides both. It is made after the
    // picture in order to cover it.
    auto& lock = Box(holder, "Lock", {0, (PREVIEW_H + 36) / 2}, {PREVIEW_W, PREVIEW_H});
    Picture(lock.GetObject(), "Shade", "Shop/Shade", {0, PREVIEW_H / 2}, {PREVIEW_W, PREVIEW_H}, true);
    Picture(lock.GetObject(), "Icon", "Icons/Lock", {0, PREVIEW_H / 2}, {200, 200});
    handler.Lock = &lock.GetObject();
    // Badge and check are grouped in the same way. SetThemeStatus shows them only when the
    // previewed theme is the one in use.
    auto& selected = Box(holder, "Selected", {PREVIEW_W / 2 - 20, 40}, {110, 110});
    Picture(selected.GetObject(), "Badge", "Shop/Badge", {0, 55}, {110, 110});
    Picture(selected.GetObject(), "Check", "Icons/Check", {0, 55}, {80, 80});
    handler.Selected = &selected.GetObject();

    // Half the picture, the frame's rim of 18, the gap and half an arrow: 210 + 18 + 24 + 70 =
    // 322. This leaves 24 between the frame and each arrow.
    const float side = PREVIEW_W / 2 + 18 + GAP + ARROW / 2;
    cardkit::Button(page,
                    {"PrevTheme", "",
                     [self] {
                         if (auto* h = self.Get()) h->ChangeTheme(false);
                     },
                     skin::ButtonColour::Blue, "Icons/ArrowLeft"},
                    {-side, middle}, {ARROW, ARROW}, shop.guard);
    cardkit::Button(page,
                    {"NextTheme", "",
                     [self] {
                         if (auto* h = self.Get()) h->ChangeTheme(true);
                     },
                     skin::ButtonColour::Blue, "Icons/ArrowRight"},
                    {side, middle}, {ARROW, ARROW}, shop.guard);

    float y = 90 + PREVIEW_H + 36 + 50;
    handler.TxtThemeState = &Label(page, "State", "", {0, y}, {CONTENT, 56}, skin::TEXT_BODY);
    y += 50 + skin::BUTTON_HEIGHT / 2;
    // SetThemeStatus shows this button only while the theme under the cursor can be downloaded.
    handler.Download = &cardkit::Button(page,
                                        {"Download", "Download",
                                         [self] {
                                             if (auto* h = self.Get()) h->OnDownload();
                                         },
                                         skin::ButtonColour::Green, "Shop/Download"},
                                        {0, y}, {460, skin::BUTTON_HEIGHT}, shop.guard);
    y += skin::BUTTON_HEIGHT / 2 + GAP + THUMB_H / 2 + 10;

    // Read once, when the popup is built, so the strip keeps this many cards.
    const int count = ThemeBook::Count();
    const float step = THUMB_W + 20;
    for (int theme = 0; theme < count; ++theme) {
        // Centres the strip whatever the count. Six themes at a step of 124 lie at -310, -186,
        // -62, 62, 186 and 310.
        const float x = (theme - (count - 1) / 2.f) * step;
        auto& thumb = Box(page, "Theme" + std::to_string(theme), {x, y}, {THUMB_W, THUMB_H});
        Object& card = thumb.GetObject();
        // Made before the thumbnail and 24 larger, so that it shows as a border of 12 around it.
        // RefreshStrip looks these marks up by name, so a renamed mark would no longer be
        // switched.
        Picture(card, "MarkCursor", "Shop/Ring", {0, THUMB_H / 2}, {THUMB_W + 24, THUMB_H + 24}, true);
        Picture(card, "Thumb", ThemeBook::Preview(theme), {0, THUMB_H / 2}, {THUMB_W, THUMB_H});
        auto& locked = Box(card, "MarkLock", {0, THUMB_H / 2}, {THUMB_W, THUMB_H});
        Picture(locked.GetObject(), "Shade", "Shop/Shade", {0, THUMB_H / 2}, {THUMB_W, THUMB_H}, true);
        Picture(locked.GetObject(), "Icon", "Icons/Lock", {0, THUMB_H / 2}, {60, 60});
        // Shares its corner with "MarkInUse". The two cannot show together, because one needs a
        // downloadable theme and the other an owned one.
        Picture(card, "MarkDownload", "Shop/DownloadBadge", {THUMB_W / 2 - 10, 14}, {56, 56});
        auto& owned = Box(card, "MarkInUse", {THUMB_W / 2 - 10, 14}, {56, 56});
        Picture(owned.GetObject(), "Badge", "Shop/Badge", {0, 28}, {56, 56});
        Picture(owned.GetObject(), "Check", "Icons/Check", {0, 28}, {40, 40});
        // The position in the strip is the theme's id, so cards must be added in order with none
        // left out.
        handler.strip.push_back(&card);
    }
}

void ItemsPage(Shop& shop, const StoreCatalogue& catalogue, Object& page) {
    constexpr float ROW = 150;
    // The first row's centre, 85, which leaves 10 above it. Each further row lies 162 lower: 150
    // and half a gap.
    float y = ROW / 2 + 10;
    DataConfig* config = DataConfig::Instance();
    if (catalogue.boosters) {
        for (const BoosterRow& row : BOOSTER_ROWS) {
            auto& box = Box(page, std::string(row.button) + "Row", {0, y}, {CONTENT, ROW});
            Object& holder = box.GetObject();
            Picture(holder, "Back", "Skin/Cell", {0, ROW / 2}, {CONTENT, ROW}, true);
            Picture(holder, "Icon", row.icon, {-CONTENT / 2 + 80, ROW / 2 - 4}, {100, 100});
            Label(holder, "Title", row.title, {-60, 50}, {420, 52}, skin::TEXT_BODY);
            Label(holder, "Line", row.line, {-60, 100}, {420, 44}, skin::TEXT_SMALL);
            const StoreItem::Booster* booster = StoreItem::BoosterOf(row.kind);
            // The button gets its price now because cardkit::Button measures the label as it is
            // built. If the table has no such row, the text starts as 999 and SetPriceUi leaves it
            // so.
            const bool priced = config && booster && booster->row < static_cast<int>(config->listPowerUp.size());
            const std::string price = priced ? std::to_string(config->listPowerUp[booster->row].price) : "999";
            // Boosters are bought by kind, so the item number 0 plays no part.
            auto& label = BuyButton(shop, holder, row.button, row.kind, 0, {CONTENT / 2 - 130, ROW / 2 - 4},
                                    {220, PRICE_HEIGHT}, price, "Icons/Coin");
            // Stored with its Power-Up row, because the order on the page need not follow the
            // table.
            if (StorePopupHandler* handler = shop.handler.Get())
                handler->txtBoosterPrice.emplace_back(&label, booster ? booster->row : 0);
            y += ROW + GAP / 2;
        }
    }
    if (catalogue.bundles) {
        const float width = (CONTENT - GAP) / 2;
        // Turns the centre of a next row into the centre of a card with the same top edge. After
        // four boosters y goes from 733 to 843, so the cards start at 658; with no boosters they
        // start at 10.
        y += CARD_HEIGHT / 2 - ROW / 2;
        for (int row = 0; row < 2; ++row) {
            const DataBundle bundle = StoreItem::Bundle(row);
            const std::string name = "BuyBundle" + std::to_string(row + 1);
            auto& box =
                Box(page, name + "Card", {-CONTENT / 2 + width / 2 + row * (width + GAP), y}, {width, CARD_HEIGHT});
            Object& holder = box.GetObject();
            Picture(holder, "Back", "Skin/CellHighlight", {0, CARD_HEIGHT / 2}, {width, CARD_HEIGHT}, true);
            Picture(holder, "Gift", "Icons/Gift", {0, 84}, {140, 140});
            Label(holder, "Amount", std::to_string(bundle.coin) + " coins", {0, 176}, {width - 40, 50},
                  skin::TEXT_BODY);
            // One number speaks for all four boosters and is read from the hint count, so the text
            // holds only while a bundle's four counts are equal.
            Label(holder, "Boosters", "+" + std::to_string(bundle.hint) + " of each booster", {0, 222},
                  {width - 40, 44}, skin::TEXT_SMALL);
            // The purchase item and the kind below must name the same bundle. The number sets the
            // price slot, while the tap picks its item from the kind, in StoreItem::BuyBundle.
            const IAPItem item = row == 0 ? IAPItem::bundlekitten : IAPItem::bundlesuper;
            auto& price = BuyButton(shop, holder, name.c_str(),
                                    row == 0 ? StoreItem::Type::ITEMKITTENPACKAGE : StoreItem::Type::ITEMSUPERPACKAGE,
                                    static_cast<int>(item), {0, CARD_HEIGHT - PRICE_HEIGHT / 2 - 14},
                                    {width - 40, PRICE_HEIGHT}, "");
            if (StorePopupHandler* handler = shop.handler.Get())
                handler->txtCoinShopPrice[static_cast<int>(item)] = &price;
        }
    }
}

void Tab(Shop& shop, Object& row, const std::string& name, const std::string& text, const std::string& icon, float x,
         float width, Object& page) {
    auto& tab = Box(row, name, {x, TAB_HEIGHT / 2}, {width, TAB_HEIGHT});
    auto& image = tab.GetObject().Add<engine::SpriteRenderer>();
    image.SetSprite("Skin/TabOff");
    image.SetKind(engine::SpriteKind::Sliced);
    tab.Refresh();
    Picture(tab.GetObject(), "Icon", icon, {-width / 2 + 64, TAB_HEIGHT / 2 + 4}, {72, 72});
    Label(tab.GetObject(), "Label", text, {36, TAB_HEIGHT / 2 + 4}, {width - 130, 56}, skin::TEXT_BODY);
    tab.SetPointerTarget(true);
    auto& item = tab.GetObject().Add<TouchItem>();
    // Taken before the tab is added, so it is this tab's own position and the number that ShowTab
    // expects. Tabs must keep their order in the list afterwards.
    const size_t index = shop.tabs.size();
    shop.tabs.emplace_back(&tab.GetObject(), &page);
    TapGuard guard = shop.guard;
    engine::Handle<StorePopupHandler> self = shop.handler;
    // Copies the guard and the handle, as the Shop is gone when a tap comes. The guard is asked
    // first, so a refused tap neither clicks nor changes the page.
    item.onClick.ConnectForever([guard, self, index, &item] {
        if (guard && !guard(item)) return;
        StorePopupHandler* handler = self.Get();
        if (!handler) return;
        handler->OnClickTap();
        handler->ShowTab(static_cast<int>(index));
    });
}

}  // namespace

void MakeStorePopup(const StoreCatalogue& catalogue) {
    engine::World& world = engine::World::Current();
    // A popup of this name under any root means that it is already built. The catalogue passed to
    // a later call is then ignored.
    for (engine::Object* root : world.Roots())
        if (root->FindInDescendants(StorePopupHandler::NAME)) return;
    auto frame = PopupFrame::Make(StorePopupHandler::NAME, "Shop", PANEL_WIDTH);
    auto& handler = frame.root.Add<StorePopupHandler>();
    handler.frame = &frame.frame;
    // Must come before the pages, which write their prices by slot number.
    handler.txtCoinShopPrice.resize(PURCHASE_ITEMS);
    Shop shop{&handler, frame.frame.Guard(), {}};

    // The frame's close answers false; the shop closes with no result.
    if (Object* close = frame.view.PanelObject().FindInDescendants("Close")) close->SetActive(false);
    engine::Handle<StorePopupHandler> self(&handler);
    // Goes through OnClickClose, so the close button obeys the handler's own guard.
    frame.view.Close([self] {
        if (auto* h = self.Get()) h->OnClickClose();
    });

    frame.view.Counter("Coins", "Icons/Coin", "0");
    // Last() gives the piece just added, so this must directly follow the counter. The same goes
    // for the tabs and the pages below.
    CoinViewItem::Attach(frame.view.Last(), false);
    frame.view.Space("Tabs", TAB_HEIGHT);
    Object& tabs = frame.view.Last();
    frame.view.Space("Pages", PAGE_HEIGHT);
    Object& pages = frame.view.Last();

    Object& coins = Page(pages, "CoinsPage");
    CoinsPage(shop, handler, coins);
    Object& themes = Page(pages, "ThemesPage");
    ThemesPage(shop, handler, themes);
    // The items tab and its page exist only if the catalogue sells boosters or bundles; otherwise
    // the shop has two tabs.
    const bool items = catalogue.boosters || catalogue.bundles;
    Object* itemsPage = nullptr;
    if (items) {
        itemsPage = &Page(pages, "ItemsPage");
        ItemsPage(shop, catalogue, *itemsPage);
    }
    const int count = items ? 3 : 2;
    // Tabs share the width with gaps of 16, up to 340 each. Were CONTENT 900, two tabs would be
    // 340 wide with centres at -178 and 178, and three would be about 289 wide and fill the row.
    const float width = std::min(340.f, (CONTENT - (count - 1) * 16.f) / count);
    const float span = count * width + (count - 1) * 16.f;
    auto x = [&](int i) { return -span / 2 + width / 2 + i * (width + 16.f); };
    // The room for the tabs was reserved above the pages earlier, so making them last does not
    // change where they appear.
    Tab(shop, tabs, "TabCoins", "Coins", "Icons/Coin", x(0), width, coins);
    Tab(shop, tabs, "TabThemes", "Themes", "Icons/star_on", x(1), width, themes);
    if (itemsPage) Tab(shop, tabs, "TabItems", "Items", "Icons/Hint", x(2), width, *itemsPage);
    // ShowTab walks the handler's own list, so the copy must be made before the call. The call
    // then hides all pages but the coins.
    handler.tabs = shop.tabs;
    handler.ShowTab(0);
}

void MakeSuccessPopup() {
    engine::World& world = engine::World::Current();
    // Built once, like the shop: a second call finds the name and returns.
    for (engine::Object* root : world.Roots())
        if (root->FindInDescendants(StorePopupHandler::SUCCESS_POPUP)) return;
    auto frame = PopupFrame::Make(StorePopupHandler::SUCCESS_POPUP, "New theme!", 820);
    auto& handler = frame.root.Add<SuccessPopupHandler>();
    handler.frame = &frame.frame;
    engine::Handle<SuccessPopupHandler> self(&handler);
    if (Object* close = frame.view.PanelObject().FindInDescendants("Close")) close->SetActive(false);
    // Closing and pressing OK take the same path through OnClickOK.
    frame.view.Close([self] {
        if (auto* h = self.Get()) h->OnClickOK();
    });
    frame.view.Space("Preview", PREVIEW_H + 36);
    Object& holder = frame.view.Last();
    Picture(holder, "Frame", "Skin/Inset", {0, (PREVIEW_H + 36) / 2}, {PREVIEW_W + 36, PREVIEW_H + 36}, true);
    // Starts with theme 0's picture and is kept in the handler, so that the picture can be changed
    // later.
    handler.ImgBgDemo =
        &Picture(holder, "NewTheme", ThemeBook::Preview(0), {0, (PREVIEW_H + 36) / 2}, {PREVIEW_W, PREVIEW_H});
    frame.view.Text("Message", "The theme is yours. It is on your board now.")
        .Button(
            "OK", "OK",
            [self] {
                if (auto* h = self.Get()) h->OnClickOK();
            },
            skin::ButtonColour::Green);
}
