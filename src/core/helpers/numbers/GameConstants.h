// Named constants shared across the game, and display names for computer players.
#pragma once

#include <array>
#include <string>

// Gathers fixed numbers, text keys and the list of computer player names as compile-time
// constants, so they need no setup and cannot change while running. The static methods are the
// part that works at run time: they draw from the current world's generator and therefore need a
// world to exist. The play types and clear popups are plain ints, so the compiler does not stop
// one from being passed for the other.
class GameConstants {
public:
    static constexpr const char* NameDefault = "You";
    static constexpr const char* Statistics_TimeStamp = "timestamp";
    static constexpr int SHOW_RATE_FIRST_VALUE = 2;
    static constexpr int PAUSE_DELAY = 2;
    // One past the highest play type, as the types run from 0 to 2; a new type has to raise it.
    static constexpr int MAX_PLAY_TYPE = 3;
    static constexpr int PLAY_TYPE_NORMAL = 0;
    static constexpr int PLAY_TYPE_UNLESS = 1;
    static constexpr int PLAY_TYPE_DAILY = 2;
    static constexpr int CLEAR_POPUP_RESTART = 1;
    static constexpr int CLEAR_POPUP_UNLESS = 2;
    static constexpr int CLEAR_POPUP_LEVEL = 3;
    static constexpr int CLEAR_POPUP_NEWGAME = 4;
    static constexpr int MAX_UNDO_STEP = 10;
    static constexpr int BONUS_TIME = 30;
    static constexpr float HIDE_TIME_WAIT = 10.0f;
    static constexpr float PlayersActive_RefreshTime = 60.0f;
    static constexpr const char* UserData_Game = "Game";
    static constexpr const char* UserData_ChatMessageNumber = "MessageCount";
    static constexpr const char* UserData_Status = "Status";
    static constexpr const char* UserData_AvatarIndex = "AvatarIndex";
    static constexpr const char* UserData_AddFriendSent = "AddFriendSent";
    static constexpr const char* UserData_AddFriendRequest = "AddFriendRequest";
    static constexpr int Bot_Wait_Come_Room = 30;
    static constexpr int Room_Max_Players = 4;
    static constexpr int Room_Timeout_Ready = 30;
    static constexpr int Room_Timeout_Start = 15;

    // The size is written out: a name removed without lowering the 9 leaves a null pointer at the
    // end, which GetSpecificName could draw and cannot turn into a string.
    static constexpr std::array<const char*, 9> botNames = {"Princess", "Prince", "Marigold", "Juniper", "Wren",
                                                            "Tamsin",   "Basil",  "Odessa",   "Rowan"};
    static constexpr int RANDOM_PLAYER_NUMBER_MAX = 999;

    // -1 until the first GetSpecificName, then the length of botNames.
    static int BotNamesLength();
    // One of botNames, drawn uniformly from the world's generator.
    static std::string GetSpecificName();
    // "User #" and a number from 1 to 999.
    static std::string GetRandomPlayerName();
};
