// What the data layer tells the rooms above it, without knowing them. The app connects each signal to
// its receiver: the play scene's bottom bar refreshes its booster labels, analytics logs the wallet's
// item events (adding the last stage played). A signal with no receiver is a receiver that does not
// exist yet, such as the bar outside the play scene.
#pragma once

#include "engine/core/Signal.h"

#include <string>

struct DataSignals {
    // The hint or shuffle count, or the coins that price them, may have changed.
    engine::Signal<> hintLabelStale;
    engine::Signal<> shuffleLabelStale;

    // Wallet analytics: item id, the count gained or spent, the new total, the where-tag.
    using ItemEvent = engine::Signal<const std::string&, int, int, const std::string&>;
    ItemEvent itemBought;  // "Lumora.Buy"
    ItemEvent itemEarned;  // "Lumora.Earn"
    ItemEvent itemUsed;    // "Lumora.Use"

    // Both booster labels of the bottom bar.
    void RefreshBoosterLabels() const {
        hintLabelStale();
        shuffleLabelStale();
    }

    static DataSignals& Get();
};
