/*
 * Builds the daily screen and its help popup from code. BuildDailyScene registers the day cell as
 * a pool template, creates camera, backdrop and canvas, adds the DailySceneHandler and then runs
 * one builder for each band of the screen. The builders draw with the cardkit helpers, store in
 * the handler the parts it changes later, and wire buttons to its methods through handles. The
 * popup is made separately and carries its own small handler.
 */
#include "meta/daily/DailySceneView.h"

#include "meta/daily/DailySceneHandler.h"
#include "meta/daily/DayItem.h"
#include "meta/shop/CardKit.h"

#include "core/pool/AppPool.h"
#include "core/screens/Scene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/anim/IconAnimations.h"
#include "ui/buttons/TouchItem.h"
#include "ui/layout/CanvasFit.h"
#include "ui/layout/WideBackdrop.h"
#include "ui/skin/PopupFrame.h"
#include "ui/skin/Skin.h"

#include <string>

namespace {

using cardkit::Box;
using cardkit::Label;
using cardkit::Picture;
using engine::Object;

constexpr const char* BACKGROUND = "Background1/bg";
constexpr glm::vec2 BACKGROUND_PIXELS{1620, 2340};
constexpr float BACKGROUND_Z = 5;
constexpr glm::vec2 MIDDLE{0.5f, 0.5f};
constexpr glm::vec2 BOTTOM{0.5f, 0};

// Canvas units, measured down from the top of the canvas (cardkit), unless said otherwise.
constexpr float BAR_Y = 110;
constexpr glm::vec2 ROUND{150, 140};
constexpr float EDGE_X = 420;
constexpr glm::vec2 RIBBON{560, 160};
constexpr float PAGE_TOP = 230;
constexpr glm::vec2 PAGE{1010, 1000};
constexpr float BAND = 170;  // the page's header band, where the month's name sits
constexpr glm::vec2 ARROW{130, 130};
constexpr float WEEK_Y = BAND + 56;
// One cell unit of the calendar's grid on the canvas, and the cell drawn there.
constexpr float UNIT_X = 100, UNIT_Y = 118;
// Columns are 1.32 * 100 = 132 apart and rows 118, so a cell of 126 by 112 leaves a gap of 6 each
// way.
constexpr glm::vec2 CELL{126, 112};
// The weekday names sit at 170 + 56 = 226 and the first row of cells begins at 272, both measured
// from the top of the page.
constexpr float GRID_TOP = WEEK_Y + 46;  // the top edge of the first row of cells
constexpr float INFO_Y = PAGE_TOP + PAGE.y + 60;
constexpr glm::vec2 PILL{330, 84};
constexpr float PRIZE_Y = INFO_Y + 140;
constexpr glm::vec2 BAR{560, 64};
constexpr glm::vec2 MEDAL{150, 150};
constexpr glm::vec2 CHEST{170, 170};
constexpr float PLAY_FROM_BOTTOM = 200;
constexpr glm::vec2 PLAY{540, 150};
// The background sits at z 5 at the back, so a negative step brings a part forward.
constexpr float NEARER = -0.02f;

template <class F>
std::function<void()> Call(engine::Handle<DailySceneHandler> self, F member) {
    // A button may keep its callback for as long as it lives, so this holds a handle and does
    // nothing once the handler is gone.
    return [self, member] {
        if (DailySceneHandler* handler = self.Get()) (handler->*member)();
    };
}

void Nearer(Object& object, float by = NEARER) {
    object.SetLocalPosition(object.LocalPosition() + glm::vec3(0, 0, by));
}

engine::TextRenderer& OnColourLabel(Object& parent, const std::string& name, const std::string& text, glm::vec2 at,
                                    glm::vec2 size, float fontSize, engine::Color outline) {
    auto& label = Label(parent, name, text, at, size, fontSize, true);
    label.SetOutline(outline, skin::OUTLINE_WIDTH + 1);
    return label;
}

const engine::Color PAGE_INK = engine::Rgba8(8, 92, 100);

// Builds the pooled day cell and hands its parts to DayItem, which the handler drives through
// SetData, Select and Unselect. Child positions are x from the middle and y down from the top
// edge, so {0, CELL.y / 2} is the centre of the cell.
Object& BuildCell(engine::World& world, Object* parent) {
    Object& root = world.CreateObject("DayCell", parent);
    auto& rect = root.Add<engine::RectTransform>();
    // Anchor and pivot are centred because UpdateCalendar places the cell by its centre, relative
    // to the calendar's origin.
    rect.Set(MIDDLE, MIDDLE, MIDDLE, {0, 0}, CELL);
    rect.SetPointerTarget(true);
    auto& item = root.Add<DayItem>();
    item.bg = &Picture(root, "Back", "Daily/Cell", {0, CELL.y / 2}, CELL, true);
    auto& ring = Picture(root, "Today", "Daily/TodayRing", {0, CELL.y / 2}, CELL + glm::vec2(10, 10), true);
    item.todayMark = &ring.GetObject();
    item.dayText = &OnColourLabel(root, "Number", "1", {0, CELL.y / 2 + 2}, {CELL.x - 10, 64}, 52, PAGE_INK);
    auto& stars = Box(root, "Stars", {0, CELL.y / 2}, CELL);
    item.starRoot = &stars.GetObject();
    constexpr float STAR = 44;
    // With y counted downwards, the middle star at 56 - 10 = 46 stands 24 units higher than the
    // outer two at 70.
    const glm::vec2 at[] = {{-34, CELL.y / 2 + 14}, {0, CELL.y / 2 - 10}, {34, CELL.y / 2 + 14}};
    for (int i = 0; i < 3; ++i)
        item.stars.emplace_back(
            &Picture(stars.GetObject(), "Star" + std::to_string(i + 1), DayItem::STAR_LINE, at[i], {STAR, STAR}));
    auto& lock = Picture(root, "Lock", "Icons/Lock", {CELL.x / 2 - 24, CELL.y - 24}, {36, 36});
    lock.SetColor(engine::Rgba8(255, 255, 255, 150));
    item.lockMark = &lock.GetObject();
    // The parts let taps through, so the root with the TouchItem receives them. The loop has to
    // come after the last part is added, or a later one could catch the tap.
    for (Object* child : root.Children())
        if (auto* part = child->Get<engine::RectTransform>()) part->SetPointerTarget(false);
    auto& touch = root.Add<TouchItem>();
    engine::Handle<DayItem> self(&item);
    touch.onClick.ConnectForever([self] {
        if (DayItem* day = self.Get()) day->OnClickDay();
    });
    return root;
}

engine::Object& BottomHolder(Object& canvas, const std::string& name, float fromBottom, glm::vec2 size) {
    engine::RectTransform& rect = engine::MakeRect(canvas, name);
    // Anchored to the bottom edge, so the holder keeps its distance from it whatever the height of
    // the canvas.
    rect.Set(BOTTOM, BOTTOM, MIDDLE, {0, fromBottom}, size);
    Nearer(rect.GetObject());
    return rect.GetObject();
}

void TopBar(Object& canvas, engine::Handle<DailySceneHandler> self) {
    cardkit::Button(
        canvas, {"BackButton", "", Call(self, &DailySceneHandler::OnClickBack), skin::ButtonColour::Blue, "Icons/Back"},
        {-EDGE_X, BAR_Y}, ROUND, {});
    cardkit::Button(
        canvas, {"HelpButton", "", Call(self, &DailySceneHandler::OnClickHelp), skin::ButtonColour::Blue, "Daily/Help"},
        {EDGE_X, BAR_Y}, ROUND, {});
    Picture(canvas, "Ribbon", skin::RIBBON, {0, BAR_Y}, RIBBON, true).GetObject();
    OnColourLabel(canvas, "Title", "Daily Challenge", {0, BAR_Y - skin::TITLE_LIFT}, {RIBBON.x - 150, 80},
                  skin::TEXT_TITLE - 6, engine::Rgba8(140, 30, 20));
}

void Page(Object& canvas, DailySceneHandler& handler, engine::Handle<DailySceneHandler> self) {
    auto& page = Box(canvas, "Page", {0, PAGE_TOP + PAGE.y / 2}, PAGE);
    Object& holder = page.GetObject();
    Picture(holder, "Paper", "Daily/Page", {0, PAGE.y / 2}, PAGE, true);
    handler.monthName =
        &OnColourLabel(holder, "MonthName", "OCTOBER", {0, BAND / 2 + 16}, {560, 90}, skin::TEXT_TITLE + 6, PAGE_INK);
    handler.leftBtn = &cardkit::Button(
        holder,
        {"LeftButton", "", Call(self, &DailySceneHandler::OnClickLeft), skin::ButtonColour::Blue, "Icons/ArrowLeft"},
        {-PAGE.x / 2 + 110, BAND / 2 + 16}, ARROW, {});
    handler.rightBtn = &cardkit::Button(
        holder,
        {"RightButton", "", Call(self, &DailySceneHandler::OnClickRight), skin::ButtonColour::Blue, "Icons/ArrowRight"},
        {PAGE.x / 2 - 110, BAND / 2 + 16}, ARROW, {});
    for (int i = 0; i < 7; ++i) {
        // Column 0 lands at -3.9 * 100 - 6 = -396 and column 6 at 396, so the week is centred on
        // the page. The shift of 0.06 is repeated for the calendar box below; the two must match
        // or the names drift off their columns.
        const float x =
            (static_cast<float>(i) * DailySceneHandler::CELL_STEP_X + DailySceneHandler::CELL_LEFT) * UNIT_X -
            0.06f * UNIT_X;
        handler.weekName[static_cast<size_t>(i)] = &OnColourLabel(holder, "Week" + std::to_string(i), "", {x, WEEK_Y},
                                                                  {CELL.x, 50}, skin::TEXT_SMALL, PAGE_INK);
    }
    // The grid's origin: its first row (y = TOP_SIX_ROWS + ROW_LIFT) starts just below the weekdays.
    const float top = DailySceneHandler::TOP_SIX_ROWS + DailySceneHandler::ROW_LIFT;
    // A box of no size that serves as the origin of the cells. It lies 1.85 * 118 = 218.3 units
    // below the centre of the top row, at 272 + 56 + 218.3 = 546.3, so that with six rows the
    // first one begins exactly at GRID_TOP. With fewer rows the top is 1.7 and the first row
    // starts 17.7 units lower.
    auto& grid = Box(holder, "Calendar", {-0.06f * UNIT_X, GRID_TOP + CELL.y / 2 + top * UNIT_Y}, {0, 0});
    handler.calendarRoot = &grid.GetObject();
    handler.cellUnitX = UNIT_X;
    handler.cellUnitY = UNIT_Y;
}

void Info(Object& canvas, DailySceneHandler& handler) {
    auto& date = Box(canvas, "DatePill", {-PILL.x / 2 - 20, INFO_Y}, PILL);
    Picture(date.GetObject(), "Back", skin::COUNTER, {0, PILL.y / 2}, PILL, true);
    auto& dateIcon = Picture(date.GetObject(), "Icon", "Icons/Calendar", {-PILL.x / 2 + 46, PILL.y / 2}, {72, 72});
    Nearer(dateIcon.GetObject());
    handler.TxtDateCur = &OnColourLabel(date.GetObject(), "Date", "", {30, PILL.y / 2}, {PILL.x - 110, 60},
                                        skin::TEXT_BODY, engine::Rgba8(40, 40, 40));
    auto& solved = Box(canvas, "SolvedPill", {PILL.x / 2 + 20, INFO_Y}, PILL);
    Picture(solved.GetObject(), "Back", "Daily/PillDone", {0, PILL.y / 2}, PILL, true);
    auto& open = Picture(solved.GetObject(), "Unsolved", "Daily/PillOpen", {0, PILL.y / 2}, PILL, true);
    // The solved look is always present, and the open panel and the trophy lie over it; the
    // handler hides both once the day is solved, which uncovers the check and the other back.
    handler.PanelSolved = &open.GetObject();
    auto& check = Picture(solved.GetObject(), "Check", "Icons/Check", {-PILL.x / 2 + 46, PILL.y / 2}, {64, 64});
    Nearer(check.GetObject(), -0.04f);
    auto& crown = Picture(solved.GetObject(), "Crown", "Icons/Trophy", {-PILL.x / 2 + 46, PILL.y / 2}, {64, 64});
    Nearer(crown.GetObject(), -0.05f);
    handler.PanelCrownSolved = &crown.GetObject();
    handler.TxtSolved = &OnColourLabel(solved.GetObject(), "Solved", "", {30, PILL.y / 2}, {PILL.x - 110, 60},
                                       skin::TEXT_BODY, engine::Rgba8(40, 40, 40));
    // The steps forward grow from check to trophy to text, so the trophy covers the check and
    // neither back hides the text.
    Nearer(handler.TxtSolved.Get()->GetObject(), -0.06f);
}

void Prize(Object& canvas, DailySceneHandler& handler, engine::Handle<DailySceneHandler> self) {
    // Medal and chest are centred 385 units to either side: 280 + 75 + 30 on the left and 280 + 85
    // + 20 on the right.
    const float medalX = -BAR.x / 2 - MEDAL.x / 2 - 30, chestX = BAR.x / 2 + CHEST.x / 2 + 20;
    auto& slot = Picture(canvas, "MedalSlot", "Daily/MedalSlot", {medalX, PRIZE_Y}, MEDAL);
    slot.GetObject().SetActive(true);
    auto& effect = Picture(canvas, "MedalShine", "Fx/Shine", {medalX, PRIZE_Y}, MEDAL * 1.9f);
    effect.SetColor(engine::Rgba8(255, 236, 140, 220));
    handler.badgeEffect = &effect.GetObject();
    auto& medal = Picture(canvas, "Medal", "Icons/medal", {medalX, PRIZE_Y}, MEDAL);
    handler.completeBadge = &medal;

    auto& bar = Picture(canvas, "PrizeBar", skin::PROGRESS_BACK, {0, PRIZE_Y}, BAR, true);
    auto fill = engine::MakeImage(bar.GetObject(), "Fill", skin::PROGRESS_FILL_GOLD, engine::SpriteKind::Sliced);
    // Stretched over the whole bar and reduced by the inset on each side, so it follows the bar's
    // size. The fill starts at 0 and UpdatePrizeProgress sets the share.
    fill.rect.Set({0, 0}, {1, 1}, MIDDLE, {0, 0}, {-2 * skin::PROGRESS_INSET, -2 * skin::PROGRESS_INSET});
    fill.rect.SetPointerTarget(false);
    fill.sprite.SetFill(engine::FillMethod::Horizontal, 0);
    Nearer(fill.object, -0.01f);
    handler.prizeProgress = &fill.sprite;
    handler.TxtProgress = &OnColourLabel(bar.GetObject(), "Progress", "0/31", {0, BAR.y / 2}, {BAR.x, 56},
                                         skin::TEXT_BODY, engine::Rgba8(120, 70, 0));
    Nearer(handler.TxtProgress.Get()->GetObject(), -0.03f);
    Label(canvas, "PrizeCaption", "Clear every day to open the chest", {0, PRIZE_Y - 66}, {BAR.x + 40, 44},
          skin::TEXT_SMALL, true)
        .SetOutline(PAGE_INK, skin::OUTLINE_WIDTH);

    auto& light = Picture(canvas, "ChestLight", "Fx/Glow", {chestX, PRIZE_Y}, CHEST * 1.8f);
    light.SetColor(engine::Rgba8(255, 230, 120, 230));
    handler.Light = &light.GetObject();
    auto& chest = Box(canvas, "ChestButton", {chestX, PRIZE_Y}, CHEST);
    Object& holder = chest.GetObject();
    // The sprite sits on the same object as the AnimIcon because InitChest looks for it there to
    // swap the closed and open pictures.
    holder.Add<engine::SpriteRenderer>().SetSprite("Icons/ChestClosed");
    chest.Refresh();
    chest.SetPointerTarget(true);
    auto& anim = holder.Add<AnimIcon>();
    anim.Type = TypeAnimIcon::ShakeL;
    // No movement at the start: InitChest decides whether the chest shakes.
    anim.IsPlayStart = false;
    handler.AnimChest = &anim;
    auto& touch = holder.Add<TouchItem>();
    touch.onClick.ConnectForever(Call(self, &DailySceneHandler::ClaimSkin));
}

void Start(Object& canvas, DailySceneHandler& handler, engine::Handle<DailySceneHandler> self) {
    Object& holder = BottomHolder(canvas, "Start", PLAY_FROM_BOTTOM, PLAY);
    // Laid out for the longer of its two words, so that "Replay" reads as large as "Play".
    Object& button = cardkit::Button(
        holder,
        {"PlayButton", "Replay", Call(self, &DailySceneHandler::OnClickStart), skin::ButtonColour::Green, "Icons/Play"},
        {0, PLAY.y / 2}, PLAY, {});
    handler.startBtn = &button;
    // The label is looked up by name after the layout. If it is not found, startBtnText stays
    // empty and UpdatePlayButton skips the text.
    if (Object* label = button.FindInDescendants("Label")) {
        handler.startBtnText = label->Get<engine::TextRenderer>();
        if (auto* text = handler.startBtnText.Get()) text->SetText("Play");
    }
    // Centred 20 units in from the right edge and 14 below the top, the 96 unit mark sticks out 28
    // units to the right and 34 above.
    auto& video = Picture(button, "VideoMark", "Daily/VideoBadge", {PLAY.x / 2 - 20, 14}, {96, 96});
    Nearer(video.GetObject(), -0.05f);
    video.GetObject().Get<engine::RectTransform>()->SetPointerTarget(false);
    handler.startBtnVideo = &video.GetObject();
}

}  // namespace

// Makes the day cell known to the templates and to the pool, from which MakeCells takes the cells
// under the same POOL_NAME. The test on the template makes a second call do nothing.
void RegisterDayTemplate() {
    engine::World& world = engine::World::Current();
    auto& templates = world.Service<engine::Templates>();
    const std::string mold = std::string("Daily/") + DayItem::POOL_NAME;
    if (templates.Has(mold)) return;
    templates.Register(mold, [](engine::World& at, Object* parent) -> Object& { return BuildCell(at, parent); });
    world.Service<AppPool>().AddTemplate(DayItem::POOL_NAME, mold);
}

void BuildDailyScene(engine::Object& gameSceneRoot) {
    engine::World& world = engine::World::Current();
    RegisterDayTemplate();
    Object& root = world.CreateObject(DailySceneHandler::SCENE_NAME, &gameSceneRoot);
    auto& camera = world.CreateObject("cam", &root).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetFillsWindow(true);
    camera.SetClear(true, engine::Rgba8(30, 90, 110));
    camera.SetRoot(&root);
    Object& picture = world.CreateObject("Background", &root);
    auto& sprite = picture.Add<engine::SpriteRenderer>();
    sprite.SetSprite(BACKGROUND);
    sprite.SetSize(BACKGROUND_PIXELS / engine::Camera::PIXELS_PER_UNIT);
    picture.SetLocalPosition({0, 0, BACKGROUND_Z});
    picture.Add<WideBackdrop>().SetCamera(&camera);
    Object& canvasObject = world.CreateObject("Canvas", &root);
    canvasObject.Add<engine::Canvas>().SetCamera(&camera);
    canvasObject.Add<CanvasFit>();

    // The handler is added before the builders run, since they write into it and their callbacks
    // hold a handle to it.
    auto& handler = root.Add<DailySceneHandler>();
    handler.cam = &camera;
    engine::Handle<DailySceneHandler> self(&handler);
    TopBar(canvasObject, self);
    Page(canvasObject, handler, self);
    Info(canvasObject, handler);
    Prize(canvasObject, handler, self);
    Start(canvasObject, handler, self);
    root.SetActive(false);
}

namespace {

// Escape, the close button and OK all end in Close, which does nothing once the frame is gone.
class DailyGameHelpPopupHandler : public PopupHandler {
public:
    engine::Handle<PopupFrame> frame;
    void OnEnterPopup(const engine::Any&) override {}
    void OnEscape() override { Close(); }
    void Close() {
        if (PopupFrame* popup = frame.Get()) popup->Close(engine::Any{});
    }
};

struct HelpLine {
    const char* name;
    const char* icon;
    const char* text;
};
constexpr HelpLine HELP_LINES[] = {
    {"LineDay", "Icons/Calendar", "A new level waits for you every day."},
    {"LineVideo", "Icons/Video", "Missed a day? Watch a video to play it."},
    {"LineStars", "Icons/star_on", "Clear every day of a month to win its medal."},
    {"LineChest", "Icons/ChestClosed", "Open the month's chest for a new tile theme."},
};

}  // namespace

void MakeDailyGameHelpPopup() {
    engine::World& world = engine::World::Current();
    // Every root is searched, so a popup that was already made is not built twice.
    for (Object* root : world.Roots())
        if (root->FindInDescendants(DailySceneHandler::HELP_POPUP)) return;
    auto frame = PopupFrame::Make(DailySceneHandler::HELP_POPUP, "How to play", 900);
    auto& handler = frame.root.Add<DailyGameHelpPopupHandler>();
    handler.frame = &frame.frame;
    engine::Handle<DailyGameHelpPopupHandler> self(&handler);
    auto close = [self] {
        if (auto* h = self.Get()) h->Close();
    };
    // The close control the frame came with is switched off before the one tied to this handler is
    // added.
    if (Object* old = frame.view.PanelObject().FindInDescendants("Close")) old->SetActive(false);
    frame.view.Close(close);
    constexpr float ROW = 150;
    const float width = frame.view.ContentWidth();
    for (const HelpLine& line : HELP_LINES) {
        frame.view.Space(line.name, ROW);
        Object& row = frame.view.Last();
        Picture(row, "Back", skin::CELL, {0, ROW / 2}, {width, ROW - 16}, true);
        Picture(row, "Icon", line.icon, {-width / 2 + 80, ROW / 2}, {96, 96});
        // The icon ends at 80 + 48 = 128 from the row's left edge and the text begins at 170,
        // leaving 42 between them whatever the row's width; on the right the text stops 50 short
        // of the edge.
        auto& text = Label(row, "Text", line.text, {60, ROW / 2}, {width - 220, ROW - 30}, skin::TEXT_SMALL + 2);
        text.SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    }
    frame.view.Gap(skin::SPACE_S).Button("OK", "OK", close, skin::ButtonColour::Green);
}
