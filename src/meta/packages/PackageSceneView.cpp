/*
 * Builds the whole chapter screen in code: a clipped, scrolling column of cards, a title ribbon,
 * two counters and the buttons around them. One PackageSceneHandler sits on the screen root and
 * the buttons reach it through handles. Each card carries its own ChapterController, which is
 * registered with the Chapters component on the scrolled content so that a refill can find it. The
 * builder also gives the handler the daily button and a function that lays out the bottom bar.
 */
#include "meta/packages/PackageSceneView.h"
#include "meta/packages/PackageSceneHandler.h"

#include "meta/counters/CoinViewItem.h"
#include "meta/counters/StarViewItem.h"
#include "meta/menu/MenuKit.h"

#include "engine/canvas/ListView.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/render/Drawable.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/PressLook.h"
#include "ui/skin/Skin.h"
#include "ui/skin/View.h"

namespace {

constexpr const char* BACKGROUND = "Background0/bg";
constexpr glm::vec2 TOP_LEFT{0, 1}, TOP_RIGHT{1, 1}, BOTTOM{0.5f, 0}, TOP{0.5f, 1}, CENTRE{0.5f, 0.5f};
constexpr glm::vec2 ROUND{150, 140};
constexpr float BAR_Y = -110;
constexpr float EDGE = 110;
constexpr glm::vec2 RIBBON{520, 160};
// Under the top bar, the stars earned so far and the coins held, which open the shop.
constexpr float COUNTERS_Y = -262;
// Distance of each counter from the middle, so their centres stand at -250 and 250.
constexpr float COUNTERS_APART = 250;
// The list runs from below the counters to above the bottom bar.
constexpr float LIST_TOP = 318;
constexpr float LIST_BOTTOM = 230;
constexpr float LIST_WIDTH = 1000;
constexpr glm::vec2 CARD{960, 600};
constexpr float CARD_GAP = 36;
// From 48 below the card's top the picture ends at 448. The text row, centred 112 above the bottom
// of a 600 high card and 80 high, begins at that same 448.
constexpr glm::vec2 PICTURE{856, 400};
constexpr float PICTURE_FROM_TOP = 48;
constexpr float TEXT_FROM_BOTTOM = 112;
constexpr float TEXT_SIDE = 70;
constexpr glm::vec2 BOTTOM_BUTTON{430, 150};
constexpr float BOTTOM_Y = 120;
// The two buttons stand 480 apart at 430 wide, which leaves 50 between them.
constexpr float BOTTOM_APART = 240;

template <class F>
std::function<void()> Call(engine::Handle<PackageSceneHandler> self, F member) {
    // The handle is looked up on each press, so a press after the handler is gone does nothing.
    return [self, member] {
        if (PackageSceneHandler* handler = self.Get()) (handler->*member)();
    };
}

engine::Object& Card(engine::Object& content, int number, Chapters& list) {
    auto card = engine::MakeImage(content, "Chapter" + std::to_string(number), skin::PANEL, engine::SpriteKind::Sliced);
    // Cards hang from the content's top, one every 636 units with half a gap above the first: card
    // 0 starts at -18, card 1 at -654.
    card.rect.Set(TOP, TOP, TOP, {0, -(CARD.y + CARD_GAP) * static_cast<float>(number) - CARD_GAP / 2}, CARD);
    auto& chapter = card.object.Add<ChapterController>();
    auto& touch = card.object.Add<TouchItem>();
    card.object.Add<PressLook>("", "");
    engine::Handle<ChapterController> self(&chapter);
    touch.onClick.ConnectForever([self] {
        if (ChapterController* controller = self.Get()) controller->OnSelect();
    });
    auto picture = engine::MakeImage(card.object, "Picture", menu::ChapterPicture(number));
    picture.rect.Set(TOP, TOP, TOP, {0, -PICTURE_FROM_TOP}, PICTURE);
    // The picture covers much of the card, so it is taken out of pointer handling and taps on it
    // go to the card's TouchItem.
    picture.rect.SetPointerTarget(false);
    picture.object.SetLocalPosition(picture.object.LocalPosition() + glm::vec3(0, 0, -0.01f));

    const float textWidth = CARD.x / 2 - TEXT_SIDE;
    auto title = engine::MakeLabel(card.object, "Title", menu::ChapterTitle(number));
    // Title and stars share one row without overlapping. textWidth is 960 / 2 - 70 = 410, so the
    // title spans 70 to 600 and the stars, 290 wide and measured from the right, span 600 to 890.
    // Widening one means narrowing the other.
    title.rect.Set({0, 0}, {0, 0}, {0, 0.5f}, {TEXT_SIDE, TEXT_FROM_BOTTOM}, {textWidth + 120, 80});
    skin::StyleText(title.text, skin::TEXT_TITLE).SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    title.text.SetWrap(false);
    title.text.SetBestFit(true, skin::TEXT_BODY);
    title.object.SetLocalPosition(title.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    chapter.TxtTitle = &title.text;

    // Empty until ChapterController::Init writes the count.
    auto stars = engine::MakeLabel(card.object, "Stars", "");
    stars.rect.Set({1, 0}, {1, 0}, {1, 0.5f}, {-TEXT_SIDE, TEXT_FROM_BOTTOM}, {textWidth - 120, 80});
    skin::StyleText(stars.text, skin::TEXT_BODY).SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);
    stars.text.SetWrap(false);
    // The star in StarText is a sprite tag, which needs rich text.
    stars.text.SetRichText(true);
    stars.object.SetLocalPosition(stars.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    chapter.TxtStarCurrent = &stars.text;
    // Cards must be added in package order, because Chapters::InitData uses the position in this
    // list as the package number.
    list.ListController.emplace_back(&chapter);
    return card.object;
}

// A counter pill of the skin, `x` from the middle, under the top bar.
engine::Object& CounterAt(engine::Object& canvas, const std::string& name, const std::string& icon, float x) {
    engine::RectTransform& holder = engine::MakeRect(canvas, name + "Holder");
    holder.Set(TOP, TOP, CENTRE, {x, COUNTERS_Y}, {skin::COUNTER_WIDTH, skin::COUNTER_HEIGHT});
    // The counter is laid out inside the holder, so only the holder has to be positioned. What is
    // returned is the view's last object, for the StarViewItem or CoinViewItem to attach to.
    View view(holder.GetObject());
    view.Counter(name, icon, "0");
    return view.Last();
}

}  // namespace

void BuildPackageScene(engine::Object& gameSceneRoot) {
    auto screen = menu::MakeScreen(gameSceneRoot, PackageSceneHandler::SCENE, BACKGROUND);
    auto& handler = screen.root.Add<PackageSceneHandler>();
    engine::Handle<PackageSceneHandler> self(&handler);
    engine::Object& canvas = screen.canvas;

    // The column of cards.
    engine::RectTransform& view = engine::MakeRect(canvas, "ChapterList");
    // Stretched over the canvas height, less 318 above and 230 below: the height shrinks by 548
    // and the centre moves by (230 - 318) / 2 = -44, which puts the edges exactly at those
    // distances.
    view.Set({0.5f, 0}, {0.5f, 1}, CENTRE, {0, (LIST_BOTTOM - LIST_TOP) / 2}, {LIST_WIDTH, -(LIST_TOP + LIST_BOTTOM)});
    // The viewport takes the pointer itself, so a drag that begins in a gap between cards can
    // still scroll.
    view.SetPointerTarget(true);
    view.GetObject().Add<engine::RectClip>();
    auto& scroll = view.GetObject().Add<engine::ScrollRect>();
    engine::RectTransform& content = engine::MakeRect(view.GetObject(), "Content");
    // The height is fixed here at one card and one gap per chapter; the last card keeps half a gap
    // below it.
    content.Set({0, 1}, {1, 1}, TOP, {0, 0}, {0, (CARD.y + CARD_GAP) * menu::CHAPTER_COUNT});
    scroll.SetContent(&content);
    // Added before the cards because Card registers each controller with it. A refill at this
    // point would find an empty list and do nothing.
    auto& chapters = content.GetObject().Add<Chapters>();
    for (int i = 0; i < menu::CHAPTER_COUNT; ++i) Card(content.GetObject(), i, chapters);

    auto ribbon = engine::MakeImage(canvas, "Ribbon", skin::RIBBON, engine::SpriteKind::Sliced);
    ribbon.rect.Set(TOP, TOP, CENTRE, {0, BAR_Y}, RIBBON);
    ribbon.rect.SetPointerTarget(false);
    auto title = engine::MakeLabel(ribbon.object, "Title", "Chapters");
    // Stretched to the ribbon and inset by 100 at each side and 20 at top and bottom, which leaves
    // 320 by 120 for the text.
    title.rect.Set({0, 0}, {1, 1}, CENTRE, {0, skin::TITLE_LIFT}, {-200, -40});
    skin::StyleText(title.text, skin::TEXT_TITLE, skin::WHITE, engine::Rgba8(140, 30, 20));
    title.text.SetWrap(false);
    title.object.SetLocalPosition(title.object.LocalPosition() + glm::vec3(0, 0, -0.01f));

    menu::PlaceButton(
        canvas,
        {"BackButton", "", Call(self, &PackageSceneHandler::OnClickBack), skin::ButtonColour::Blue, "Icons/Back"},
        ROUND, TOP_LEFT, {EDGE, BAR_Y});
    // One button width and a small space to the left of the settings button, which shares the same
    // corner and height.
    menu::PlaceButton(
        canvas,
        {"StoreButton", "", Call(self, &PackageSceneHandler::OnClickStore), skin::ButtonColour::Blue, "Icons/Shop"},
        ROUND, TOP_RIGHT, {-EDGE - ROUND.x - skin::SPACE_S, BAR_Y});
    menu::PlaceButton(canvas,
                      {"SettingButton", "", Call(self, &PackageSceneHandler::OnClickSetting), skin::ButtonColour::Blue,
                       "Icons/Settings"},
                      ROUND, TOP_RIGHT, {-EDGE, BAR_Y});
    StarViewItem::Attach(CounterAt(canvas, "StarCounter", "Icons/star_on", -COUNTERS_APART));
    CoinViewItem::Attach(CounterAt(canvas, "CoinCounter", "Icons/Coin", COUNTERS_APART));
    engine::Object& daily = menu::PlaceButton(canvas,
                                              {"DailyButton", "Daily", Call(self, &PackageSceneHandler::OnClickDaily),
                                               skin::ButtonColour::Blue, "Icons/Calendar"},
                                              BOTTOM_BUTTON, BOTTOM, {-BOTTOM_APART, BOTTOM_Y});
    // The handler shows or hides this button on entry, depending on whether the daily screen
    // exists.
    handler.dailyButton = &daily;
    engine::Object& resume =
        menu::PlaceButton(canvas,
                          {"ContinueButton", "Continue", Call(self, &PackageSceneHandler::OnBackButton),
                           skin::ButtonColour::Green, "Icons/Play"},
                          BOTTOM_BUTTON, BOTTOM, {BOTTOM_APART, BOTTOM_Y});
    engine::ObjectRef resumeRef(&resume);
    // Without the daily button the continue button moves from 240 to the middle. It is held by
    // reference, so a call after it is gone has no effect.
    handler.layOutBottomBar = [resumeRef](bool withDaily) {
        if (engine::Object* button = resumeRef.Get())
            button->Get<engine::RectTransform>()->SetAnchoredPosition({withDaily ? BOTTOM_APART : 0, BOTTOM_Y});
    };
}
