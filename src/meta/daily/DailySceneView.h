// What the daily challenge looks like: the screen "DailyScene" under the game-scene root and its help
// card "DailyGameHelpPopup" under the popup root.
//
//   top        "BackButton", the title ribbon, "HelpButton"
//   page       the calendar page: "LeftButton", the month's name, "RightButton"; the weekdays; the day
//              cells "Day1" to "Day31" (pool "Daily"), each with its number or its stars
//   below      the selected date and whether it is solved; the medal, the progress bar toward it and
//              the chest ("ChestButton"); the start button "PlayButton" (a video mark when one is asked)
//
// The help card closes by "OK", its close and the back key.
#pragma once

namespace engine {
class Object;
}

void BuildDailyScene(engine::Object& gameSceneRoot);
// Once; later calls do nothing.
void MakeDailyGameHelpPopup();
// The pool template of a day cell ("Daily"); BuildDailyScene registers it.
void RegisterDayTemplate();
