/*
 * Builds the level selection screen as a tree of canvas objects and hands the handler the ones it
 * drives later. BuildLevelScene adds the handler first, because the button callbacks, the bottom
 * layout and the swipe reporter are all tied to it. The list gets a row factory instead of
 * finished rows: MakeRow makes one row of cells, and MakeCell builds a cell's pictures and stores
 * pointers to them in its LevelCell. No level record is read here, so number, stars and chest
 * start with fixed looks. Small z offsets decide which picture covers which.
 */
#include "meta/levels/LevelSceneView.h"
#include "meta/levels/LevelSceneHandler.h"

#include "meta/levels/LevelList.h"
#include "meta/menu/MenuKit.h"

#include "engine/canvas/ListView.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "ui/anim/IconAnimations.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/PressLook.h"
#include "ui/skin/Skin.h"

namespace {

constexpr const char* BACKGROUND = "Background1/bg";
constexpr glm::vec2 TOP_LEFT{0, 1}, TOP_RIGHT{1, 1}, TOP{0.5f, 1}, BOTTOM{0.5f, 0}, CENTRE{0.5f, 0.5f};
constexpr glm::vec2 ROUND{150, 140};
constexpr float BAR_Y = -110;
constexpr float EDGE = 110;
constexpr glm::vec2 RIBBON{640, 160};
// Measured down from the canvas top, like PAGER_Y. The ribbon is centred at -270 and 160 high, so
// it ends at -350; the dots take -375 to -415, and the list starts at -450. Moving one of these
// means checking the other two.
constexpr float DOTS_Y = -395;
constexpr float PAGER_Y = -270;
constexpr float DOT = 40;
constexpr float DOT_GAP = 16;
// The arrows are centred 420 to each side and are 150 wide, so their inner edges lie at 345, clear
// of the ribbon's half width of 320.
constexpr float ARROW_X = 420;
constexpr glm::vec2 ARROW{150, 140};
constexpr float LIST_TOP = 450;
constexpr float LIST_BOTTOM = 230;
// The bottom margin without the daily button; the list gains 230 - 40 = 190 units of height.
constexpr float LIST_BOTTOM_ALONE = 40;
constexpr float LIST_WIDTH = 1020;
constexpr float ROW_SPACING = 0;
constexpr glm::vec2 CELL{312, 440};
// Distance between cell centres. Cells are 312 wide, which leaves 18 between neighbours; three of
// them span 2 * 330 + 312 = 972 and fit in LIST_WIDTH.
constexpr float CELL_APART = 330;
constexpr float THUMB_BOX = 250;
constexpr float THUMB_Y = 40;
constexpr float STAR = 70;
constexpr float STAR_Y = 46;
constexpr glm::vec2 DAILY{430, 150};
constexpr float DAILY_Y = 120;
// The current level's three glints: rays and a glow behind the cell, and a twinkle on its corner.
struct Glint {
    const char* sprite;
    glm::vec2 size;
    // Offset from the middle of the cell.
    glm::vec2 at;
    // Chooses the parent as well as the depth: a front glint hangs on the cell's frame, the others
    // on the slot behind it.
    bool inFront;
    // Handed to LevelShine, a different value for each glint.
    float delay;
};
// The position in this table is also the glint's index in LevelCell::ListFx and sets the depth of
// the rear ones, so reordering entries changes both.
constexpr Glint GLINTS[] = {{"Fx/Shine", {520, 520}, {0, 20}, false, 0},
                            {"Fx/Glow", {470, 600}, {0, 0}, false, 0.3f},
                            {"Fx/Sparkle", {130, 130}, {118, 180}, true, 0.6f}};

// Wraps a handler member without arguments as a button callback. The handle is looked up at each
// click, so a click after the handler is gone does nothing.
template <class F>
std::function<void()> Call(engine::Handle<LevelSceneHandler> self, F member) {
    return [self, member] {
        if (LevelSceneHandler* handler = self.Get()) (handler->*member)();
    };
}

// Smaller z is closer to the viewer, so a negative `by` pushes the object back. The offset is
// local and adds to the parent's: the badge's number sits 0.01 in front of a badge that is itself
// 0.05 in front of the frame.
glm::vec3 Nearer(engine::Object& object, float by) { return object.LocalPosition() + glm::vec3(0, 0, -by); }

LevelShine& MakeGlint(engine::Object& parent, int index, const Glint& look) {
    auto glint = engine::MakeImage(parent, "Shine" + std::to_string(index), look.sprite);
    glint.rect.Set(CENTRE, CENTRE, CENTRE, look.at, look.size);
    glint.rect.SetPointerTarget(false);
    glint.sprite.SetColor(engine::Rgba8(255, 226, 110, 255));
    // Rear glints move away from the viewer: index 0 by 0.06 and index 1 by 0.04, so the glow lies
    // over the rays and both lie behind the frame. The front one comes 0.08 closer, past the
    // chest's 0.06.
    glint.object.SetLocalPosition(Nearer(glint.object, look.inFront ? 0.08f : -0.02f * static_cast<float>(3 - index)));
    auto& shine = glint.object.Add<LevelShine>();
    shine.delay = look.delay;
    glint.object.SetActive(false);
    return shine;
}

// Builds one cell in its slot and fills the LevelCell's pointers. The frame is the touch target;
// the pictures placed over it switch their own pointer target off so that they don't take its
// presses.
LevelCell& MakeCell(engine::Object& row, int column) {
    engine::World& world = engine::World::Current();
    engine::RectTransform& slot = engine::MakeRect(row, "Slot" + std::to_string(column));
    // Columns 0, 1 and 2 land at -330, 0 and 330 from the row's middle.
    slot.Set(CENTRE, CENTRE, CENTRE, {(static_cast<float>(column) - 1) * CELL_APART, 0}, CELL);
    auto& cell = slot.GetObject().Add<LevelCell>();

    // Only the rear glints are made here, as children of the slot. The front one waits until the
    // end because its parent, the frame, doesn't exist yet; both loops store by table index, so
    // ListFx keeps the table's order.
    for (int i = 0; i < 3; ++i) {
        const Glint& look = GLINTS[i];
        if (look.inFront) continue;
        cell.ListFx[static_cast<size_t>(i)] = &MakeGlint(slot.GetObject(), i, look);
    }
    auto frame = engine::MakeImage(slot.GetObject(), "Level", skin::CELL, engine::SpriteKind::Sliced);
    frame.rect.Set({0, 0}, {1, 1}, CENTRE, {0, 0}, {0, 0});
    auto& touch = frame.object.Add<TouchItem>();
    frame.object.Add<PressLook>("", "");
    cell.button = &frame.object;
    engine::Handle<LevelCell> self(&cell);
    touch.onClick.ConnectForever([self] {
        if (LevelCell* it = self.Get()) it->OnClickLevelItem();
    });

    auto plate = engine::MakeImage(frame.object, "ThumbPlate", skin::INSET, engine::SpriteKind::Sliced);
    plate.rect.Set(CENTRE, CENTRE, CENTRE, {0, THUMB_Y}, {THUMB_BOX + 20, THUMB_BOX + 20});
    plate.rect.SetPointerTarget(false);
    plate.object.SetLocalPosition(Nearer(plate.object, 0.01f));
    engine::Object& holder = world.CreateObject("ThumbHolder", &frame.object);
    // Scales the thumbnail so that THUMB_SPAN of its own units fill the 250-unit box. The holder
    // carries the scale, which leaves the mesh object's own transform free.
    const float unit = THUMB_BOX / ThumbPlacement::THUMB_SPAN;
    // Two units of depth are enough to keep the layers of a thumbnail in order in front of the plate.
    holder.SetLocalPosition({0, THUMB_Y, -0.02f});
    holder.SetLocalScale({unit, unit, 0.004f});
    engine::Object& mesh = world.CreateObject("thumb", &holder);
    cell.thumb = &mesh.Add<engine::MeshRenderer>();
    cell.thumbRend = &holder;

    auto badge = engine::MakeImage(frame.object, "Badge", "Skin/BadgeGreen");
    badge.rect.Set({0, 1}, {0, 1}, CENTRE, {44, -40}, {92, 92});
    badge.rect.SetPointerTarget(false);
    badge.object.SetLocalPosition(Nearer(badge.object, 0.05f));
    auto number = engine::MakeLabel(badge.object, "Number", "1");
    number.rect.Set({0, 0}, {1, 1}, CENTRE, {0, 2}, {-12, -12});
    skin::StyleText(number.text, skin::TEXT_SMALL, skin::WHITE, engine::Rgba8(28, 100, 24)).SetWrap(false);
    number.text.SetBestFit(true, 24);
    number.object.SetLocalPosition(Nearer(number.object, 0.01f));
    cell.number = &number.text;

    for (int i = 0; i < 3; ++i) {
        auto star = engine::MakeImage(frame.object, "Star" + std::to_string(i + 1), cell.SprStarOff);
        const float lift = i == 1 ? 10.f : 0.f;
        // The stars stand 78 apart, at -78, 0 and 78, and the middle one is raised by 10 to form a
        // shallow arc.
        star.rect.Set(BOTTOM, BOTTOM, CENTRE, {(static_cast<float>(i) - 1) * (STAR + 8), STAR_Y + lift}, {STAR, STAR});
        star.rect.SetPointerTarget(false);
        star.object.SetLocalPosition(Nearer(star.object, 0.03f));
        cell.Stars[static_cast<size_t>(i)] = &star.sprite;
    }

    auto chest = engine::MakeImage(frame.object, "Chest", "Icons/ChestClosed");
    chest.rect.Set({1, 1}, {1, 1}, CENTRE, {-46, -44}, {110, 110});
    chest.rect.SetPointerTarget(false);
    chest.object.SetLocalPosition(Nearer(chest.object, 0.06f));
    cell.Chest = &chest.object;
    for (int i = 0; i < 3; ++i)
        if (GLINTS[i].inFront) cell.ListFx[static_cast<size_t>(i)] = &MakeGlint(frame.object, i, GLINTS[i]);
    cell.frame = &frame.sprite;
    return cell;
}

// Makes one complete row under the list's content. The controller holds its cells in column order,
// from left to right.
engine::Object& MakeRow(engine::Object& content) {
    engine::RectTransform& row = engine::MakeRect(content, "Row");
    auto& controller = row.GetObject().Add<LevelController>();
    for (int i = 0; i < ListLevel::CELLS; ++i)
        controller.ListLevelCell[static_cast<size_t>(i)] = &MakeCell(row.GetObject(), i);
    return row.GetObject();
}

}  // namespace

void BuildLevelScene(engine::Object& gameSceneRoot) {
    auto screen = menu::MakeScreen(gameSceneRoot, LevelSceneHandler::SCENE, BACKGROUND);
    auto& handler = screen.root.Add<LevelSceneHandler>();
    engine::Handle<LevelSceneHandler> self(&handler);
    engine::Object& canvas = screen.canvas;

    // The list of rows.
    engine::RectTransform& view = engine::MakeRect(canvas, "LevelList");
    // Stretches with the canvas height, so the size is a negative delta: -(450 + 230) = -680. The
    // centre moves by (230 - 450) / 2 = -110, which leaves 450 free above and 230 below on a
    // canvas of any height.
    view.Set({0.5f, 0}, {0.5f, 1}, CENTRE, {0, (LIST_BOTTOM - LIST_TOP) / 2}, {LIST_WIDTH, -(LIST_TOP + LIST_BOTTOM)});
    view.SetPointerTarget(true);
    view.GetObject().Add<engine::RectClip>();
    auto& list = view.GetObject().Add<engine::ListView>();
    list.SetCellSize(Levels::CELL_SIZE);
    list.SetSpacing(ROW_SPACING);
    engine::Handle<engine::RectTransform> listRect(&view);
    // Repeats the placement above with the chosen margin: with the daily button -110 and -680,
    // without it -205 and -490. The top edge stays at 450 in both cases. The rect is held by
    // handle, so a call after the list is gone does nothing.
    handler.layOutBottom = [listRect](bool withDaily) {
        engine::RectTransform* rect = listRect.Get();
        if (!rect) return;
        const float bottom = withDaily ? LIST_BOTTOM : LIST_BOTTOM_ALONE;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, (bottom - LIST_TOP) / 2});
        rect->SetSizeDelta({LIST_WIDTH, -(LIST_TOP + bottom)});
    };
    auto& levels = view.GetObject().Add<Levels>();
    // The scroller and the row factory are both set before ConnectScroller runs.
    levels.scroller = &list;
    levels.cellViewPrefab = [](engine::Object& content) -> engine::Object& { return MakeRow(content); };
    levels.ConnectScroller();
    handler.list = &view.GetObject();
    // Sits on the screen's root and not on the list, so it is told through `area` which rectangle
    // counts.
    auto& swipe = screen.root.Add<SwipeInput>();
    swipe.handler = &handler;
    swipe.area = &view;

    auto ribbon = engine::MakeImage(canvas, "Ribbon", skin::RIBBON, engine::SpriteKind::Sliced);
    ribbon.rect.Set(TOP, TOP, CENTRE, {0, PAGER_Y}, RIBBON);
    ribbon.rect.SetPointerTarget(false);
    auto title = engine::MakeLabel(ribbon.object, "Title", menu::ChapterTitle(0));
    // Keeps the text 100 units from each end of the ribbon. With wrapping off, a long chapter
    // title has to shrink to fit the remaining 440.
    title.rect.Set({0, 0}, {1, 1}, CENTRE, {0, skin::TITLE_LIFT}, {-200, -40});
    skin::StyleText(title.text, skin::TEXT_TITLE, skin::WHITE, engine::Rgba8(140, 30, 20)).SetWrap(false);
    title.text.SetBestFit(true, skin::TEXT_BODY);
    title.object.SetLocalPosition(Nearer(title.object, 0.01f));
    handler.titleText = &title.text;

    // One dot per chapter; the selected one wears the marker.
    engine::RectTransform& dots = engine::MakeRect(canvas, "PageDots");
    // Wide enough for all dots and the gaps between them. Dot i is centred at 20 + i * 56 from the
    // left, so the first is at 20, the second at 76, and the last ends exactly at the right edge.
    const float span = menu::CHAPTER_COUNT * DOT + (menu::CHAPTER_COUNT - 1) * DOT_GAP;
    dots.Set(TOP, TOP, CENTRE, {0, DOTS_Y}, {span, DOT});
    for (int i = 0; i < menu::CHAPTER_COUNT; ++i) {
        auto dot = engine::MakeImage(dots.GetObject(), "Page" + std::to_string(i), "Menus/Dot");
        dot.rect.Set({0, 0.5f}, {0, 0.5f}, CENTRE, {DOT / 2 + static_cast<float>(i) * (DOT + DOT_GAP), 0}, {DOT, DOT});
        dot.rect.SetPointerTarget(false);
        handler.listpage.emplace_back(&dot.object);
    }
    // The marker starts as a child of the first dot, centred on it, so there must be at least one
    // chapter. At 60 units it covers the 40-unit dot.
    auto marker = engine::MakeImage(*handler.listpage.front().Get(), "Selected", "Menus/DotOn");
    marker.rect.Set(CENTRE, CENTRE, CENTRE, {0, 0}, {DOT * 1.5f, DOT * 1.5f});
    marker.rect.SetPointerTarget(false);
    marker.object.SetLocalPosition(Nearer(marker.object, 0.01f));
    handler.ObjSelect = &marker.object;

    menu::PlaceButton(canvas,
                      {"PreviousButton", "", Call(self, &LevelSceneHandler::OnSelectPrevious),
                       skin::ButtonColour::Green, "Icons/ArrowLeft"},
                      ARROW, TOP, {-ARROW_X, PAGER_Y});
    menu::PlaceButton(
        canvas,
        {"NextButton", "", Call(self, &LevelSceneHandler::OnSelectNext), skin::ButtonColour::Green, "Icons/ArrowRight"},
        ARROW, TOP, {ARROW_X, PAGER_Y});
    menu::PlaceButton(
        canvas, {"BackButton", "", Call(self, &LevelSceneHandler::OnClickBack), skin::ButtonColour::Blue, "Icons/Back"},
        ROUND, TOP_LEFT, {EDGE, BAR_Y});
    // Placed one button width and a small space to the left of the achievements button, which has
    // the outer place.
    menu::PlaceButton(
        canvas,
        {"StoreButton", "", Call(self, &LevelSceneHandler::OnClickStore), skin::ButtonColour::Blue, "Icons/Shop"},
        ROUND, TOP_RIGHT, {-EDGE - ROUND.x - skin::SPACE_S, BAR_Y});
    menu::PlaceButton(
        canvas,
        {"AchieveButton", "", Call(self, &LevelSceneHandler::OnClickAchieve), skin::ButtonColour::Blue, "Icons/Trophy"},
        ROUND, TOP_RIGHT, {-EDGE, BAR_Y});
    handler.dailyButton = &menu::PlaceButton(canvas,
                                             {"DailyButton", "Daily", Call(self, &LevelSceneHandler::OnClickDaily),
                                              skin::ButtonColour::Blue, "Icons/Calendar"},
                                             DAILY, BOTTOM, {0, DAILY_Y});

    // Shown while a page change builds the next chapter.
    auto busy = engine::MakeImage(canvas, "PageIndicator", skin::SPINNER);
    busy.rect.Set(CENTRE, CENTRE, CENTRE, {0, 0}, {180, 180});
    busy.rect.SetPointerTarget(false);
    busy.object.Add<AnimateShine>();
    busy.object.SetActive(false);
    handler.Indicators = &busy.object;
}
