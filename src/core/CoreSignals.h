// What the core framework tells the rooms above it, without knowing them. The app connects each
// signal to its receiver (the board's clocks, the bottom bar, the busy curtain, analytics), in the
// order the behaviour needs.
#pragma once

#include "engine/core/Signal.h"

#include <functional>
#include <string>
#include <vector>

struct CoreSignals {
    // First thing in every popup opening: the board stops its clocks.
    engine::Signal<> popupOpening;
    // First thing in every completed popup close: the bottom bar restarts its auto-hide wait.
    engine::Signal<> popupCloseCompleted;
    // A close completed with the stack empty: the board resumes.
    engine::Signal<> popupStackEmptied;
    // The busy curtain of the screen lock, with its message, and its hiding.
    engine::Signal<const std::string&> curtainShown;
    engine::Signal<> curtainHidden;
    // An analytics event with its values as text.
    engine::Signal<const std::string&, const std::vector<std::string>&> analyticsEvent;
    // The pushed-message centre's check: at start-up, and at every resume that no native window of the
    // game's own caused.
    engine::Signal<> controlCenterInfoRequested;
    // The game services' own debug logging follows local logging.
    engine::Signal<bool> socialDebugLogChanged;
    // A consent flag was written: its stored key and whether the player agreed.
    engine::Signal<const std::string&, bool> consentChanged;
    // Seconds of game time in the analytics session, as analytics counts it; unset, the game time since
    // start.
    std::function<double()> sessionElapsed;

    static CoreSignals& Get();
};
