// What the daily wheel looks like: "DailySpinPopup", a painted wheel of eight prize slots (each a prize
// picture and its amount, both from the slot table, turning with the wheel) under a
// pointer, a ring of sixteen lights, and one button at a time below it: "Spin" (free), "AdSpin" (after a
// video) or "SpinClose" (nothing left to spin). The panel's round "Close" is refused while it turns.
#pragma once

// Builds the popup under the popup root once; later calls do nothing.
void MakeDailySpinPopup();
