// One day of the daily calendar: its number, or the stars it was cleared with, on a cell whose colours
// tell past, today, selected and days still to come apart. The 31 cells are made once per calendar and
// filled again for each month shown.
//
// A tap reaches `onClickDay` only for a day that has begun (any day of an earlier month, or a day up to
// today in the current month); later days are locked and ignore taps.
#pragma once

#include "core/pool/GameRecycleBin.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/render/Drawable.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
namespace Data {
class DailyPack;
class Level;
}  // namespace Data

class DayItem : public GameRecycleBin {
public:
    static constexpr const char* POOL_NAME = "Daily";
    static constexpr const char* STAR = "Icons/star_on";
    static constexpr const char* STAR_LINE = "Daily/star line";
    static constexpr float PAST_BG_ALPHA = 0.25f;
    static constexpr float LATER_TEXT_ALPHA = 0.5f;
    static inline const engine::Color TEXT_NORMAL = engine::Rgba8(254, 239, 214, 255);
    static inline const engine::Color TEXT_TODAY = engine::Rgba8(250, 194, 27, 255);
    static inline const engine::Color BG_NORMAL = engine::Rgba8(255, 255, 255, 255);
    static inline const engine::Color BG_SELECT = engine::Rgba8(255, 247, 178, 179);

    engine::Handle<engine::SpriteRenderer> bg;
    engine::ObjectRef starRoot;
    std::vector<engine::Handle<engine::SpriteRenderer>> stars;
    engine::Handle<engine::TextRenderer> dayText;
    engine::ObjectRef lockMark;   // shown on days still to come
    engine::ObjectRef todayMark;  // the ring around today
    engine::Signal<DayItem*> onClickDay;
    // Where the calendar last placed the cell, in cell units (x column, y row, z depth).
    glm::vec3 position{0};

    void SetData(int monthIndex, int dayIndex);
    void Select();
    void Unselect();
    // Drops the tap listeners and gives the cell back to its pool.
    void Release() override;
    void OnClickDay();

    bool IsSelected() const { return isSelected; }
    Data::Level* Level() const;
    Data::DailyPack* Pack() const;
    int MonthIndex() const { return monthIndex; }
    int DayIndex() const { return dayIndex; }
    // Whether the day has begun: earlier months, and days up to today in the current month.
    bool HasBegun() const;

private:
    enum class When { Before, Today, Later };
    When Timing() const;
    void ApplyColours();

    int monthIndex = -1;
    int dayIndex = -1;
    bool isSelected = false;
};
