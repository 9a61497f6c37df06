/*
 * Turns a month index and a day index into the look of one calendar cell. SetData stores the
 * indices first, because the level lookup and the timing are both worked out from them on each
 * call rather than kept. The normal colours always come from ApplyColours; Select paints over
 * them, and Unselect runs ApplyColours again to get them back.
 */
#include "meta/daily/DayItem.h"

#include "core/pool/AppPool.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "progress/daily/DailyGameManager.h"
#include "ui/common/CommonFunc.h"

namespace {

engine::Color WithAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

void SetActive(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* object = ref.Get()) object->SetActive(on);
}

int TodayNumber() { return static_cast<int>(static_cast<unsigned>(CommonFunc::Today().day())); }

}  // namespace

Data::DailyPack* DayItem::Pack() const {
    Data::DataRoot* root = DataContainer::Root();
    // The range check comes before the cast to size_t, so the initial index of -1 gives null
    // instead of a huge subscript.
    if (!root || monthIndex < 0 || monthIndex >= static_cast<int>(root->dailyPacks.size())) return nullptr;
    return &root->dailyPacks[static_cast<size_t>(monthIndex)];
}

Data::Level* DayItem::Level() const {
    Data::DailyPack* pack = Pack();
    if (!pack || dayIndex < 0 || dayIndex >= static_cast<int>(pack->levels.size())) return nullptr;
    return &pack->levels[static_cast<size_t>(dayIndex)];
}

// Month decides first, and the day counts only within the current month. With today the 14th,
// dayIndex 13 is day 14 and gives Today, while dayIndex 14 gives Later.
DayItem::When DayItem::Timing() const {
    const int current = DailyGameManager::GetCurrentDailyMonth();
    if (monthIndex < current) return When::Before;
    if (monthIndex > current) return When::Later;
    const int day = dayIndex + 1;
    if (day < TodayNumber()) return When::Before;
    return day == TodayNumber() ? When::Today : When::Later;
}

bool DayItem::HasBegun() const { return Timing() != When::Later; }

void DayItem::SetData(int month, int day) {
    // Cells are refilled for other months, so a selection must not carry over.
    isSelected = false;
    monthIndex = month;
    dayIndex = day;
    Data::Level* level = Level();
    const bool cleared = level && level->record().clearCount > 0;
    if (auto* text = dayText.Get()) {
        text->SetText(std::to_string(day + 1));
        text->GetObject().SetActive(!cleared);
    }
    SetActive(starRoot, cleared);
    const int earned = level ? level->record().earnedStar : 0;
    // With two stars earned, indexes 0 and 1 get STAR and the rest STAR_LINE.
    for (size_t i = 0; i < stars.size(); ++i)
        if (auto* star = stars[i].Get()) star->SetSprite(static_cast<int>(i) < earned ? STAR : STAR_LINE);
    ApplyColours();
}

// Ignores isSelected, so calling it on a selected cell wipes the highlight.
void DayItem::ApplyColours() {
    const When when = Timing();
    if (auto* back = bg.Get()) back->SetColor(WithAlpha(BG_NORMAL, when == When::Later ? 0.f : PAST_BG_ALPHA));
    if (auto* text = dayText.Get()) {
        if (when == When::Today)
            text->SetColor(TEXT_TODAY);
        else
            text->SetColor(WithAlpha(TEXT_NORMAL, when == When::Later ? LATER_TEXT_ALPHA : 1.f));
    }
    SetActive(lockMark, when == When::Later);
    SetActive(todayMark, when == When::Today);
}

void DayItem::Select() {
    if (auto* text = dayText.Get()) text->SetColor(TEXT_TODAY);
    if (auto* back = bg.Get()) back->SetColor(BG_SELECT);
    isSelected = true;
}

void DayItem::Unselect() {
    isSelected = false;
    ApplyColours();
}

void DayItem::Release() {
    // Cleared before the cell goes back, or its next user would inherit the old listeners.
    onClickDay.Clear();
    // The pool calls back here once it has taken the cell.
    if (State() == RECYCLE_STATE::ABANDONED) {
        GameRecycleBin::Release();
        return;
    }
    AppPool::Abandon(GetObject());
}

void DayItem::OnClickDay() {
    if (HasBegun()) onClickDay(this);
}
