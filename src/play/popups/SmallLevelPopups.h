// Builds, under the main scene's popup root, the pause and tutorial popups, the small popups around a
// level (coins for a video, the free gift, buying a booster, the new-board question, the shuffle card,
// the clear ribbon) and the keeper of the one-time offers. The main scene calls it once, before the
// director opens the first game; each popup is made only once.
#pragma once

void MakeSmallLevelPopups();
