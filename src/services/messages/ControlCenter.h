// The centre for gift messages sent to the player from outside the game: a title, a text and maybe an
// item with an amount. An arriving message goes to the game's handler (OnMessageArrived), or, with
// none subscribed, to a native alert whose "OK" grants it. UseMessage grants a message's item to the
// wallet and marks the message used; a used message grants nothing again.
//
// A message comes from outside, so nothing of it is trusted: its id only ever names a used mark under
// the prefix USED_PREFIX, never a key of the game; a negative, zero or unreadable amount grants nothing;
// an item the catalogue does not know grants nothing. No message source is connected in this game:
// GetControlCenterInfo fetches nothing (the core's controlCenterInfoRequested signal calls it).
#pragma once

#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvane {

class ControlCenter {
public:
    static constexpr const char* USED_PREFIX = "ControlCenter.Used.";
    static constexpr const char* GAME_MONEY = "gamemoney";
    static constexpr const char* GAME_MONEY_NAME = "coin";
    static constexpr const char* GRANT_REASON = "ControlCenter_";
    static constexpr const char* OK = "OK";

    struct Msg {
        std::string idx;
        std::string title;  // URL-encoded
        std::string desc;   // URL-encoded; may be empty
        std::string item;   // an inventory item id, GAME_MONEY, or empty for a text-only message
        std::string amount;
        std::string needAck;
        std::string url;
    };
    struct Data {
        std::string protocolVer;
        int userLv = 0;
        std::vector<Msg> message;
    };

    static engine::Signal<const Msg&>& OnMessageArrived();
    static Data& data();

    // Fetches nothing: no message source is connected. Starts the readiness wait on first use.
    static void GetControlCenterInfo();
    static void InvokeMessageCallback(const Msg& msg);
    // The alert of a message; "OK" uses it. A message that can show nothing opens no alert.
    static void ShowAlert(const Msg& msg);
    // The alert's text, or none when the message shows nothing.
    static std::optional<std::string> AlertText(const Msg& msg);
    // Grants and marks; true when the message was marked used by this call.
    static bool UseMessage(const Msg& msg);

    // The stored key of a message's used mark; empty for a message without an id.
    static std::string UsedKey(const std::string& idx);
    static bool IsUsed(const std::string& idx);
    // The amount as a whole number; none for text that is not one (or does not fit an int).
    static std::optional<int> ParseAmount(const std::string& amount);

    // Waits for the cloud readiness check; started on the first use of the centre.
    static engine::Routine CoRegisterCloudMessageReceived();
    static void EnsureStarted();
};

struct ControlCenterState {
    engine::Signal<const ControlCenter::Msg&> arrived;
    ControlCenter::Data data;
    bool started = false;
};

}  // namespace Korvane
