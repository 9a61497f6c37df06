// What "StorePopup" and "SuccessPopup" look like. The shop has tabs: coin packs with the ad removal and
// restore, the theme browser, and, when the catalogue lists them, boosters and bundles for sale.
//
// Controls, by name: "TabCoins", "TabThemes", "TabItems"; "BuyCoin1" to "BuyCoin5", "BuyRemoveAds",
// "Restore"; "PrevTheme", "NextTheme", "Download"; "BuyHint", "BuyShuffle", "BuyBomb", "BuyTimer",
// "BuyBundle1", "BuyBundle2"; "Close". "SuccessPopup" has "OK" and "Close".
#pragma once

struct StoreCatalogue {
    // The shipped shop sells coins, the ad removal and themes: the play scene uses no wallet booster.
    bool boosters = false;
    bool bundles = false;
};

// Each builds its popup under the popup root once; later calls do nothing.
void MakeStorePopup(const StoreCatalogue& catalogue = {});
void MakeSuccessPopup();
