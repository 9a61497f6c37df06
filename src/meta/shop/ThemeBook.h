// Which tile themes the player has: themes 0 to 3 ship with the game; each theme downloaded since is an
// entry of the profile's ListCountDaily (O entries), and each theme earned in the daily challenge but not
// yet downloaded an entry of ListCountDailyDone (E entries). So theme t is owned below O + 4, can be
// downloaded from there while t < O + E + 4, and is locked beyond. Downloads go in order: the next one
// is always theme O + 4, whichever downloadable theme the player looks at.
#pragma once

#include <string>

class DataGameModel;

enum class ThemeState { Owned, Downloadable, Locked };

struct ThemeBook {
    static constexpr int BUILT_IN = 4;

    static int Count();
    static ThemeState StateOf(int theme, const DataGameModel& profile);
    static int NextDownload(const DataGameModel& profile);
    // One step through the themes, wrapping at both ends.
    static int Step(int theme, bool next);
    // The preview sprite of a theme.
    static std::string Preview(int theme);
    // The theme chosen for the board (the game data's themeId).
    static int Selected();
};
