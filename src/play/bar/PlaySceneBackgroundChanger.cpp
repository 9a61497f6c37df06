#include "play/bar/PlaySceneBackgroundChanger.h"

void PlaySceneBackgroundChanger::SetBg() { SetBg(0); }
void PlaySceneBackgroundChanger::SetBg(int themeId) { shownTheme = themeId; }
