/*
 * Builds the goal widget, ties it to one goal and redraws it when that goal signals a change. Init
 * connects to the goal and draws its present state; from then on UpdateMissionItem sends each
 * signal down the clock path or the count path. The clock path also writes the save data, emits
 * onTimeScore and switches the warning tweens, with onWarning and prevRemain carrying state from
 * one update to the next. The builders at the end create the object tree and set the icon and
 * timeText handles, so they have to run before Init.
 */
#include "play/hud/MissionItem.h"

#include "play/hud/ScoreBox.h"

#include "ui/skin/Skin.h"
#include "ui/sound/SoundHelper.h"

#include "core/GameStatics.h"
#include "core/pool/AppPool.h"
#include "data/config/DataConfig.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using MType = board::Mission::MType;
using MState = board::Mission::MState;

constexpr const char* WARNING_SOUND = "warning";
constexpr const char* FINISH_SOUND = "finish";
// The pool looks a view up by its lower-cased name, under the pool's template folder when it has one.
constexpr const char* MISSION_TEMPLATES[] = {"mission", "Views/mission"};
constexpr const char* SCORE_BOX_TEMPLATES[] = {"scorebox", "Views/scorebox"};

// How each goal shows its icon: the picture, its turn and its size.
struct IconLook {
    const char* sprite;
    float rotation;
    float scale;
};
// A type without a case of its own gets the plain tile, upright instead of turned by -15.
IconLook LookOf(MType type) {
    switch (type) {
        case MType::CLEAR: return {"PlayHud/GoalTile", -15, 0.25f};
        case MType::TIME: return {"PlayHud/Clock", 0, 0.5f};
        case MType::GOLD: return {"PlayHud/GoalGold", -15, 0.28f};
        case MType::BABYBIRD: return {"PlayHud/peguin", 0, 0.2f};
    }
    return {"PlayHud/GoalTile", 0, 0.25f};
}
constexpr float WARNING_BEAT = 1.15f;  // the clock's size at the top of each beat
// Goal icons are drawn to one size; their scales count from the plain tile's.
constexpr float BASE_ICON_SCALE = 0.25f;
constexpr float ICON_SHARE = 0.8f;  // of the widget's height

// Time below zero reads as 00:00. Minutes have no upper bound: 125 gives 02:05 and 3600 gives
// 60:00.
std::string Clock(int secondsLeft) {
    secondsLeft = std::max(secondsLeft, 0);
    return fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60);
}

}  // namespace

// The callback made in Init holds a bare this, so the connection must end with the widget; the
// goal may live on and keep signalling.
void MissionItem::OnDestroy() { subscription.Reset(); }

void MissionItem::Reset() {
    GameRecycleBin::Reset();
    // A pooled widget is handed out under a new parent: take its layer and lay out against it.
    if (engine::Object* parent = GetObject().Parent()) GetObject().SetLayer(parent->Layer(), true);
    if (auto* rect = GetObject().Get<engine::RectTransform>()) rect->Refresh();
}

// A pooled widget comes here again for another goal, so the order matters. StopWarning puts back
// the former goal's iconScale and must run before PlaceIcon sets the new one. InitGoalText
// switches the text on and must also precede PlaceIcon, which hides it for FAIL.
void MissionItem::Init(board::Mission& goal, ItemType kind) {
    subscription.Reset();
    mission = &goal;
    subscription = goal.onUpdateMission.Connect([this](MState state) { UpdateMissionItem(state); });
    onWarning = false;
    // Starting from the goal's own amount lets a first update inside the last seconds count as
    // time running down, so it sounds.
    prevRemain = goal.GetRemainAmount();
    textOriginColor = goal.Type() == MType::TIME ? TIME_TEXT_COLOR : skin::WHITE;
    InitGoalText(goal.Type());
    StopWarning();
    PlaceIcon(kind);
    // The saved board's clock is this game's from the first frame on.
    if (goal.Type() == MType::TIME && kind == ItemType::OVERLAY) KeepSavedClock();
}

// Reads mission without a check, since both callers have a goal by then. Without a config nothing
// is written.
void MissionItem::KeepSavedClock() const {
    if (auto* config = DataConfig::Instance())
        config->Save().timeAmount =
            GameStatics::Get().IsTimeGame ? mission->GetRemainAmount() : mission->CurrentAmount();
}

void MissionItem::InitGoalText(board::Mission::MType type) {
    auto* text = timeText.Get();
    if (!text || !mission) return;
    // A widget used before may come with this object inactive, after a FAIL look or a finished
    // count goal.
    text->GetObject().SetActive(true);
    if (type == MType::TIME)
        text->SetText(Clock(mission->GetRemainAmount()));
    else
        text->SetText("X" + std::to_string(std::max(mission->GetRemainAmount(), 0)));
    text->SetColor(textOriginColor);
}

void MissionItem::PlaceIcon(ItemType kind) {
    auto* image = icon.Get();
    if (!image || !mission) return;
    const MType type = mission->Type();
    const IconLook look = LookOf(type);
    engine::Object& at = image->GetObject();
    image->SetSprite(look.sprite);
    at.SetLocalRotation({0, 0, look.rotation});
    // Relative to the plain tile, gold gets 0.28 / 0.25 = 1.12 and BABYBIRD 0.2 / 0.25 = 0.8. The
    // clock ignores its table scale and stays at 1.
    const float scale = type == MType::TIME ? 1 : look.scale / BASE_ICON_SCALE;
    at.SetLocalScale({scale, scale, 1});
    iconScale = scale;
    auto* rect = at.Get<engine::RectTransform>();
    auto* parentRect = GetObject().Get<engine::RectTransform>();
    const glm::vec2 size = parentRect ? parentRect->Size() : glm::vec2(GOAL_WIDGET_SIZE);
    // Only the first call reads the builder's place. A later one would find an icon that is
    // already shifted, and the offsets would add up with each reuse.
    if (!placed) iconHome = rect ? rect->AnchoredPosition() : glm::vec2(0);
    placed = true;
    // The table's places are in quarters of the widget's height.
    auto place = [&](glm::vec2 at) {
        // At a height of 160 a quarter is 40, so the offset {0.07, 0.3} puts the icon 2.8 and 12
        // units from iconHome.
        if (rect) rect->SetAnchoredPosition(iconHome + at * (size.y / 4));
    };
    if (type == MType::TIME) {
        if (kind == ItemType::READY)
            place({0, 0.3f});
        else if (kind == ItemType::FAIL)
            place({0.07f, 0});
        // The HUD's clock keeps its place beside the time.
    } else if (kind == ItemType::READY) {
        place(type == MType::BABYBIRD ? glm::vec2(0, 0.5f) : glm::vec2(0.07f, 0.3f));
    } else if (kind == ItemType::OVERLAY) {
        place(type == MType::BABYBIRD ? glm::vec2(0.07f, 0.72f) : glm::vec2(0.07f, 0.53f));
    } else {
        place({0.07f, 0});
    }
    if (kind == ItemType::FAIL)
        if (auto* text = timeText.Get()) text->GetObject().SetActive(false);
}

void MissionItem::UpdateMissionItem(board::Mission::MState state) {
    // Abandon clears mission, so a call after it does nothing.
    if (!mission) return;
    if (mission->Type() == MType::TIME)
        UpdateTimeMissionState(state);
    else
        UpdateMissionState(state);
}

void MissionItem::UpdateTimeMissionState(board::Mission::MState state) {
    const double left = mission->GetRemainAmount();
    if (auto* text = timeText.Get()) text->SetText(Clock(static_cast<int>(left)));
    KeepSavedClock();
    const int target = mission->TargetAmount();
    // With 30 of 120 seconds left the signal carries 0.25. A target of zero sends 0 instead of
    // dividing by it.
    onTimeScore(target > 0 ? static_cast<float>(left / target) : 0.f);

    if (state != MState::ONGOING) {
        StopWarning();
    } else {
        const bool inWarning = left <= WARNING_SECONDS;
        // Sounds when the time falls or repeats, not when it grows: from 4 to 9 seconds the
        // warning goes on silently, from 4 to 14 it ends below.
        if (inWarning && left <= prevRemain) SoundHelper::Play(WARNING_SOUND);
        // Updates keep coming during the warning; onWarning stops each of them from adding another
        // pair of endless tweens.
        if (inWarning && !onWarning)
            StartWarning();
        else if (!inWarning && onWarning)
            StopWarning();
    }
    prevRemain = left;
}

void MissionItem::UpdateMissionState(board::Mission::MState state) {
    auto* text = timeText.Get();
    if (!text) return;
    text->SetText("X" + std::to_string(std::max(mission->GetRemainAmount(), 0)));
    text->GetObject().SetActive(state == MState::ONGOING);
    if (state == MState::SUCCESS) SoundHelper::Play(FINISH_SOUND);
}

void MissionItem::StartWarning() {
    auto* text = timeText.Get();
    // Leaving here keeps onWarning false, so the next update in the last seconds tries again.
    if (!text) return;
    auto& tweens = GetWorld().Service<engine::Tweens>();
    engine::Object& owner = text->GetObject();
    auto blink = tweens.Sequence();
    // One round lasts 0.6 seconds: to the warning colour in the first 0.3, back in the second 0.3,
    // repeated until StopWarning kills it.
    blink.Append(tweens.ColorTo(*text, owner, WARNING_COLOR, WARNING_HALF_SECONDS))
        .Insert(WARNING_HALF_SECONDS, tweens.ColorTo(*text, owner, textOriginColor, WARNING_HALF_SECONDS))
        .SetLoops(-1)
        .SetId(WARNING_TWEEN_ID)
        .SetTarget(&owner);
    // The clock beats with the blink.
    if (auto* image = icon.Get()) {
        engine::Object& clock = image->GetObject();
        // Yoyo grows for 0.3 seconds and shrinks for 0.3, which matches the round of the colour.
        // The peak counts from iconScale, the size StopWarning returns to.
        tweens.Scale(clock, {iconScale * WARNING_BEAT, iconScale * WARNING_BEAT, 1}, WARNING_HALF_SECONDS)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(WARNING_TWEEN_ID)
            .SetTarget(&clock);
    }
    onWarning = true;
}

// Init and Abandon call this whether or not a warning runs, so it does not look at onWarning
// first.
void MissionItem::StopWarning() {
    if (auto* text = timeText.Get()) {
        // The pause stops only this widget's blink, not another widget's of the same id.
        GetWorld().Service<engine::Tweens>().KillTarget(&text->GetObject());
        text->GetObject().SetLocalScale({1, 1, 1});
        text->SetColor(TIME_TEXT_COLOR);
    }
    if (auto* image = icon.Get()) {
        GetWorld().Service<engine::Tweens>().KillTarget(&image->GetObject());
        // A beat killed midway leaves the icon somewhere between iconScale and 1.15 times that, so
        // the resting size is written back.
        image->GetObject().SetLocalScale({iconScale, iconScale, 1});
    }
    onWarning = false;
}

void MissionItem::PauseTimeWarningEffect() {
    // This clears onWarning as well, so a further ongoing update within the last seconds starts
    // the warning anew.
    if (mission && mission->Type() == MType::TIME && onWarning) StopWarning();
}

void MissionItem::Abandon() {
    // The warning tweens have no end of their own and would go on in a widget that has left its
    // goal.
    StopWarning();
    subscription.Reset();
    mission = nullptr;
    if (AppPool::IsOccupied(GetObject())) AppPool::Abandon(GetObject());
}

// A widget without a goal also answers TIME; Goal() tells the two cases apart.
board::Mission::MType MissionItem::Type() const { return mission ? mission->Type() : MType::TIME; }

std::string MissionItem::Text() const {
    auto* text = timeText.Get();
    return text ? text->Text() : std::string();
}

namespace {

// Places are offsets from the widget's centre, as anchors and pivots all sit at 0.5. textAt and
// textSize shape both the label and the pill, then pillShift and pillGrow change the pill alone.
// The icon is a square of 0.8 of the height, 83.2 units for the 104-unit clock.
MissionItem& MakeWidget(engine::World& world, engine::Object* parent, const std::string& name, glm::vec2 size,
                        glm::vec2 iconAt, glm::vec2 textAt, glm::vec2 textSize, float textScale, glm::vec2 pillShift,
                        float pillGrow) {
    engine::Object& object = world.CreateObject(name, parent);
    if (parent) object.SetLayer(parent->Layer());
    object.Add<engine::RectTransform>().SetSizeDelta(size);
    // The text sits on a dark pill, so that the clock's yellow and the count's white read on any plate.
    auto pill = engine::MakeImage(object, "Pill", skin::COUNTER, engine::SpriteKind::Sliced);
    pill.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, textAt + pillShift,
                  {textSize.x + pillGrow, std::min(textSize.y, skin::COUNTER_HEIGHT)});
    pill.rect.SetPointerTarget(false);
    auto image = engine::MakeImage(object, "Icon", "PlayHud/Clock");
    image.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, iconAt, size.y * ICON_SHARE * glm::vec2(1));
    image.rect.SetPointerTarget(false);
    auto label = engine::MakeLabel(object, "Text", "00:00");
    label.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, textAt, textSize);
    skin::StyleText(label.text, skin::TEXT_TITLE * textScale, MissionItem::TIME_TEXT_COLOR, engine::Rgba8(90, 40, 12));
    label.text.SetBestFit(true, skin::TEXT_SMALL);
    auto& item = object.Add<MissionItem>();
    item.icon = &image.sprite;
    item.timeText = &label.text;
    return item;
}

}  // namespace

MissionItem& BuildTimeMissionItem(engine::Object& parent) {
    const glm::vec2 size{TIME_WIDGET_WIDTH, TIME_WIDGET_HEIGHT};
    // The icon's centre lies at -150 + 52 = -98 and the text runs from -46 to 150. The pill,
    // shifted by -26 and widened by 52, runs from -98 to 150: from the icon's middle to the
    // widget's right end.
    const float iconX = -TIME_WIDGET_WIDTH / 2 + TIME_WIDGET_HEIGHT / 2;
    return MakeWidget(parent.GetWorld(), &parent, "TimeMission", size, {iconX, 0}, {TIME_WIDGET_HEIGHT / 2, 0},
                      {TIME_WIDGET_WIDTH - TIME_WIDGET_HEIGHT, TIME_WIDGET_HEIGHT}, 1, {-TIME_WIDGET_HEIGHT / 4, 0},
                      TIME_WIDGET_HEIGHT / 2);
}

MissionItem& BuildMissionItem(engine::Object* parent) {
    const glm::vec2 size{GOAL_WIDGET_SIZE, GOAL_WIDGET_SIZE};
    // The parent may be null, so the world is the current one. The text's centre at -51.2 less
    // half its height, 28.8, gives -80, just the widget's lower edge.
    return MakeWidget(engine::World::Current(), parent, MissionItem::POOL_NAME, size, {0, GOAL_WIDGET_SIZE * 0.12f},
                      {0, -GOAL_WIDGET_SIZE * 0.32f}, {GOAL_WIDGET_SIZE, GOAL_WIDGET_SIZE * 0.36f}, 0.7f, {0, 0}, 0);
}

// Names that are already registered are left as they are, so calling this again for another HUD
// changes nothing.
void RegisterHudTemplates() {
    auto& templates = engine::World::Current().Service<engine::Templates>();
    for (const char* name : MISSION_TEMPLATES)
        if (!templates.Has(name))
            templates.Register(name, [](engine::World&, engine::Object* parent) -> engine::Object& {
                return BuildMissionItem(parent).GetObject();
            });
    for (const char* name : SCORE_BOX_TEMPLATES)
        if (!templates.Has(name))
            templates.Register(
                name, [](engine::World&, engine::Object* parent) -> engine::Object& { return BuildScoreBox(parent); });
}
