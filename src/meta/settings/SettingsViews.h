// What the settings popup and the system dialogs look like. Each builds its popup under the popup root
// once, ready for Korvane::Scene::ShowPopup by its name; later calls do nothing.
#pragma once

void MakeSettingPopup();
void MakeExitPopup();
void MakeUpdatePopup();
void MakeFeedbackPopup();
void MakeHavingFunPopup();
// All of the above.
void MakeSettingsAndDialogs();
