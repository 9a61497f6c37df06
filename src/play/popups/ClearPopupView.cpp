#include "play/popups/ClearPopupView.h"

void MakeLevelEndPopups() {}
