// What "GiftPopup" looks like: Dodur waving beside his words in a speech bubble, the gift large on an inset
// with its amount, and one of two button rows: "Reward" and "AdReward" (twice, after a video) for a gift
// to take, "Get" for one already given. The round "Close" sits on the panel.
#pragma once

// Builds the popup under the popup root once; later calls do nothing.
void MakeGiftPopup();
