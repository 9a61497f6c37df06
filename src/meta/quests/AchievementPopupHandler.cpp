/*
 * Builds the achievements popup and feeds its list. MakeAchievementPopup assembles the frame, the
 * list and the empty message, and hands the controller a function that makes rows. Start passes
 * that function to the list view along with a binder, so that rows are made and filled when the
 * list asks for them. Entering the popup picks between the list and the empty message from
 * listData, which must therefore be filled by then. The buttons and Escape all leave through
 * OnClickClose.
 */
#include "meta/quests/AchievementPopupHandler.h"

#include "meta/fx/Bursts.h"
#include "meta/quests/AchievementItem.h"
#include "meta/shop/CardKit.h"

#include "engine/canvas/ListView.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/render/Drawable.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "progress/quests/Quest.h"
#include "ui/skin/PopupFrame.h"

namespace {

using engine::Object;

constexpr float PANEL = 960;
constexpr float LIST_W = PANEL - 2 * (skin::PANEL_RIM + skin::SPACE_S);
constexpr float LIST_H = 1080;
constexpr float ROW_H = 260;
constexpr float ROW_GAP = 16;
constexpr float MEDAL = 132;
constexpr float BUTTON_W = 230;
constexpr float BUTTON_H = 120;
// Horizontal places are measured from the row's centre. The text starts 28 + 132 + 24 = 184 units
// in from the left edge and ends 274 before the right one; the button begins 254 before that edge,
// which leaves a gap of 20.
constexpr float TEXT_LEFT = -LIST_W / 2 + 28 + MEDAL + 24;
constexpr float TEXT_RIGHT = LIST_W / 2 - BUTTON_W - 44;
constexpr float TEXT_W = TEXT_RIGHT - TEXT_LEFT;
constexpr float BUTTON_X = LIST_W / 2 - 24 - BUTTON_W / 2;
const engine::Color BURST = engine::Rgba8(255, 226, 110);

engine::TextRenderer& LeftLabel(Object& parent, const std::string& name, float y, float height, float size) {
    // The label is placed by its centre, so half the width is added to put its left edge at
    // TEXT_LEFT.
    auto& text = cardkit::Label(parent, name, "", {TEXT_LEFT + TEXT_W / 2, y}, {TEXT_W, height}, size);
    text.SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    return text;
}

// A row: the medal, title, description and progress on the left; the reward and its claim on the right.
Object& MakeRow(Object& content, const TapGuard& guard) {
    engine::RectTransform& rect = engine::MakeRect(content, "AchievementItem");
    rect.SetSizeDelta({LIST_W, ROW_H});
    Object& cell = rect.GetObject();
    auto& item = cell.Add<AchievementItem>();
    auto& normal = cardkit::Box(cell, "Normal", {0, ROW_H / 2}, {LIST_W, ROW_H});
    Object& row = normal.GetObject();
    item.normalRoot = &row;
    item.root = &row;
    cardkit::Picture(row, "Back", "Quests/Row", {0, ROW_H / 2}, {LIST_W, ROW_H - 8}, true);
    cardkit::Picture(row, "Medal", "Icons/medal", {-LIST_W / 2 + 28 + MEDAL / 2, ROW_H / 2}, {MEDAL, MEDAL});
    // The three labels take the bands 22 to 78, 80 to 168 and 198 to 242 of the 260 high row, so a
    // change to one height or centre has to keep them apart.
    item.txtTitle = &LeftLabel(row, "Title", 50, 56, skin::TEXT_BODY);
    item.txtMissionDesc = &LeftLabel(row, "Description", 124, 88, skin::TEXT_SMALL);
    item.txtMissionDesc->SetWrap(true);
    item.txtMissionDesc->SetAlignment(engine::HAlign::Left, engine::VAlign::Top);
    item.txtProgress = &LeftLabel(row, "Progress", ROW_H - 40, 44, skin::TEXT_SMALL);

    const glm::vec2 button{BUTTON_X, 100};
    // The glow behind a claim that waits stays inside its row, which the list clips.
    auto& ready = cardkit::Picture(row, "Ready", "Fx/Shine", {BUTTON_X, ROW_H / 2}, {ROW_H - 16, ROW_H - 16});
    ready.SetColor(engine::Rgba8(255, 236, 150, 200));
    // The ready root is the glow alone, not the button, which is why AchievementItem switches the
    // claim button separately.
    item.readyBtnRoot = &ready.GetObject();
    // The tap callback holds a handle, so a tap that outlives the row does nothing.
    engine::Handle<AchievementItem> self(&item);
    Object& claim = cardkit::Button(row,
                                    {"Claim", "Claim",
                                     [self] {
                                         if (AchievementItem* cellItem = self.Get()) cellItem->OnClickClaim();
                                     },
                                     skin::ButtonColour::Green},
                                    button, {BUTTON_W, BUTTON_H}, guard);
    item.claimButton = &claim;
    // The lock shares the button's place and size, with the padlock set near its corner, so the
    // dimmed button stays visible beneath it.
    auto& lock = cardkit::Box(row, "NotYet", button, {BUTTON_W, BUTTON_H});
    cardkit::Picture(lock.GetObject(), "Lock", "Icons/Lock", {BUTTON_W / 2 - 14, 14}, {64, 64});
    item.notYetBtnRoot = &lock.GetObject();
    // The badge is 40 taller than the button and covers 20 to 180 of the row's height, which keeps
    // it clear of the coin at 195 to 249.
    auto& claimed = cardkit::Box(row, "Claimed", button, {BUTTON_W, BUTTON_H + 40});
    auto& badge = cardkit::Picture(claimed.GetObject(), "Badge", "Quests/ClaimedBadge", {0, (BUTTON_H + 40) / 2},
                                   {BUTTON_W, BUTTON_H + 40});
    item.claimedRoot = &claimed.GetObject();
    item.claimedBadge = &badge.GetObject();
    item.claimEffect = &metafx::Burst(claimed.GetObject(), "ClaimEffect", 18, 50, BURST);

    // The reward's coin, and its count starting just right of it.
    constexpr float COIN = 54, COIN_X = BUTTON_X - 46, AMOUNT_W = 140;
    cardkit::Picture(row, "Coin", "Icons/Coin", {COIN_X, ROW_H - 38}, {COIN, COIN});
    // The label's left edge lies 27 + 8 = 35 right of the coin's centre, and its right edge stays
    // 10 inside the row.
    auto& amount = cardkit::Label(row, "RewardAmount", "x0", {COIN_X + COIN / 2 + 8 + AMOUNT_W / 2, ROW_H - 38},
                                  {AMOUNT_W, 50}, skin::TEXT_SMALL);
    amount.SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    item.txtRewardAmount = &amount;
    // Later parts lie nearer.
    float z = 0;
    // Depth follows the order in which the parts were made: 0, -0.01, -0.02 and so on. The glow is
    // therefore behind the claim button, and the lock and badge are in front of it; moving a
    // creation line changes what covers what.
    for (Object* child : row.Children()) {
        child->SetLocalPosition({child->LocalPosition().x, child->LocalPosition().y, z});
        z -= 0.01f;
    }
    return cell;
}

}  // namespace

void AchievementScrollController::Start() {
    engine::ListView* list = listView.Get();
    if (!list) return;
    engine::Handle<AchievementScrollController> self(this);
    // The row maker is copied, so it must be set before Start runs, and replacing it later does
    // not reach the list. The binder goes through a handle, as the list may call it after the
    // controller is gone.
    MakeCell make = achievementItemCell;
    list->SetCells([make](Object& content) -> Object& { return make(content); },
                   [self](Object& cell, int index) {
                       if (AchievementScrollController* controller = self.Get()) controller->CellFor(cell, index);
                   });
    list->SetCellSize(CellSize());
    Reload();
}

// Binds a row to the quest at index. The range check relies on NumberOfCells() not exceeding the
// size of listData.
void AchievementScrollController::CellFor(Object& cell, int index) {
    auto* item = cell.Get<AchievementItem>();
    if (!item || index < 0 || index >= NumberOfCells()) return;
    item->Init(listData[static_cast<size_t>(index)]);
    // A cell that is handed in again for another index is already known, so each row is recorded
    // once: one cell bound to 0 and later to 7 leaves a single entry.
    for (const auto& known : listAchievementItem)
        if (known.Get() == item) return;
    listAchievementItem.emplace_back(item);
}

void AchievementScrollController::Reload() {
    if (engine::ListView* list = listView.Get()) list->Reload(NumberOfCells());
}

void AchievementPopupHandler::OnEnterPopup(const engine::Any&) {
    AchievementScrollController* controller = scrollController.Get();
    // A missing controller counts as an empty list. The reload below runs for an empty list too,
    // so that rows from an earlier showing do not stay.
    const bool empty = !controller || controller->listData.empty();
    if (Object* nothing = emptyRoot.Get()) nothing->SetActive(empty);
    if (controller) controller->Reload();
}

void AchievementPopupHandler::OnEscape() { OnClickClose(); }

void AchievementPopupHandler::OnClickClose() {
    if (PopupFrame* popup = frame.Get()) popup->Close(engine::Any{});
}

void MakeAchievementPopup() {
    // One popup per world is enough: if an object of this name already lies beneath a root, the
    // call ends without making another.
    for (Object* root : engine::World::Current().Roots())
        if (root->FindInDescendants(AchievementPopupHandler::NAME)) return;
    auto frame = PopupFrame::Make(AchievementPopupHandler::NAME, "Achievements", PANEL);
    auto& handler = frame.root.Add<AchievementPopupHandler>();
    handler.frame = &frame.frame;
    engine::Handle<AchievementPopupHandler> self(&handler);
    if (Object* old = frame.view.PanelObject().FindInDescendants("Close")) old->SetActive(false);
    frame.view.Close([self] {
        if (AchievementPopupHandler* popup = self.Get()) popup->OnClickClose();
    });

    frame.view.Inset("ListBack", LIST_H);
    // The inset just added is fetched here, before anything else joins the view, because Last()
    // follows what was added latest.
    Object& back = frame.view.Last();
    engine::RectTransform& view = engine::MakeRect(back, "AchievementList");
    // The list is 1056 high, 12 short of the inset at top and bottom. At 260 + 16 per row it shows
    // three rows whole and 228 units of the fourth; the clip cuts off the rest.
    view.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {LIST_W, LIST_H - 24});
    view.SetPointerTarget(true);
    view.GetObject().Add<engine::RectClip>();
    auto& list = view.GetObject().Add<engine::ListView>();
    list.SetSpacing(ROW_GAP);
    auto& controller = view.GetObject().Add<AchievementScrollController>();
    controller.listView = &list;
    const TapGuard guard = frame.frame.Guard();
    // Rows are made after this function has returned, so the guard is captured by value.
    controller.achievementItemCell = [guard](Object& content) -> Object& { return MakeRow(content, guard); };
    controller.cellHeight = ROW_H;
    handler.scrollController = &controller;

    // What the list says while it has nothing.
    auto& empty = cardkit::Box(back, "Empty", {0, LIST_H / 2}, {LIST_W, LIST_H});
    // The shelf takes 230 to 610 of the height, the title 635 to 705 and the hint 705 to 815, so
    // the three stack without overlapping.
    cardkit::Picture(empty.GetObject(), "Shelf", "Quests/EmptyShelf", {0, LIST_H / 2 - 120}, {420, 380});
    cardkit::Label(empty.GetObject(), "EmptyTitle", "No achievements yet", {0, LIST_H / 2 + 130}, {LIST_W - 60, 70},
                   skin::TEXT_BUTTON);
    auto& hint = cardkit::Label(empty.GetObject(), "EmptyText", "There is nothing here yet. Keep clearing levels!",
                                {0, LIST_H / 2 + 220}, {LIST_W - 120, 110}, skin::TEXT_BODY);
    hint.SetWrap(true);
    handler.emptyRoot = &empty.GetObject();
    frame.view.Button(
        "OK", "OK",
        [self] {
            if (AchievementPopupHandler* popup = self.Get()) popup->OnClickClose();
        },
        skin::ButtonColour::Green);
}
