// "ClearPopup": the end of a won game. It shows the stars one after another, the time left and the best
// time (or the endless score), the coins and the booster gift the clear earns. As it opens it writes the
// level record, the package record and the game data, and pays the prize with them, so that a kill while
// it shows loses nothing; a watched video pays the prize twice more at once. The player leaves by a
// button once the stars have been shown; the coins fly to the counter, and the popup closes with the
// text result the play scene acts on:
//
//   "Next"    the next level ("Exit" instead after the package's last level)
//   "Exit"    the level list, or the daily calendar
//   "Replay"  the same level again                 "Unless"  a new endless game
//
// Opened only by the play scene, with ClearPopupHandler::Param(...). A game ends once: an opening for a
// level that this popup has already paid is shown again but pays and writes nothing more.
#pragma once

#include "play/popups/PlayedLevel.h"

#include "core/screens/Handlers.h"
#include "engine/core/Any.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"

#include <array>
#include <string>

namespace board {
class Level;
}
namespace Data {
class DailyPack;
class Level;
class Package;
}  // namespace Data
struct ClearPopupView;

class ClearPopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "ClearPopup";
    static constexpr const char* NEXT = "Next";
    static constexpr const char* EXIT = "Exit";
    static constexpr const char* REPLAY = "Replay";
    static constexpr const char* UNLESS = "Unless";

    enum class TypeGift { Shuffle = 1, Hint = 2 };

    static constexpr int DEFAULT_LEVELS_PER_INTERSTITIAL = 5;
    static constexpr int DEFAULT_LEVELS_PER_RATING = 10;
    static constexpr const char* KEY_LEVELS_PER_INTERSTITIAL = "number_level_show_interstitialads";
    static constexpr const char* KEY_LEVELS_PER_RATING = "number_level_show_rating";
    static constexpr int REWARD_MULTIPLIER = 3;
    static constexpr float COUNT_UP_SECONDS = 1.0f;
    static constexpr float STAR_SOUND_STEP = 0.4f;
    static constexpr float EFFECT_LEAD_SECONDS = 0.5f;
    // How long the star animation of 1, 2 and 3 stars lasts.
    static constexpr std::array<float, 3> STAR_SECONDS = {0.53f, 0.8f, 1.2f};

    // The popup's parameter: [score, the level played, booster uses {hint, bomb, shuffle, timer}, isDaily].
    static engine::Params Param(int score, const board::Level& level, std::array<int, 4> itemUsed, bool isDaily);
    static engine::Params Param(int score, PlayedLevel level, std::array<int, 4> itemUsed, bool isDaily);

    // The coin line: "<sprite="coin" index=0> +40", and the gift after a tab in green when there is one.
    static std::string CoinText(int coins, bool hasGift, TypeGift gift, int giftCount);

    // Raised once the level record is written.
    static engine::Signal<const PlayedLevel&>& onClearedLevel();
    static engine::Signal<int>& onChangeTotalStarCount();

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;

    // The buttons.
    void OnClickNextButton();
    void OnClickCloseButton();
    void OnClickReplay();
    void OnClickHomeDaily();
    void OnClickReplayDaily();
    void Onx3Coin();

    // Kept for controls that may be bound to them; nothing in the game calls them yet.
    void OnBeforeClosePopup();
    void SkipEffects();
    // Daily months keep no clear data of their own beyond the level record.
    void SaveDailyPackageClearData() {}
    // Roded hops up at the panel's corner and waves; PopRoded makes a shown Roded bounce.
    void BringNewRoded();
    void PopRoded();
    void RandomGift();
    // A later level of the same package that was never cleared.
    static bool HasNotClearedLevel(const PlayedLevel& level);
    // Offers the level's gift: marked received and opened for the gift popup to grant, or, on the first
    // clear of the package, granted here and shown.
    void ShowGiftPopup();

    // What this opening works out; for the view and the tests.
    int score = 0;
    PlayedLevel currentLevel;
    std::array<int, 4> itemUsed{};
    bool isDaily = false;
    bool _isTimeGame = false;
    bool IsReplay = false;
    bool isFirstCleared = false;
    bool isGift = false;
    TypeGift typeGift = TypeGift::Shuffle;
    int CoinValue = 0;
    bool isX3 = false;
    bool hasClaimed = false;
    bool canClaim = false;
    Data::Package* currentPack = nullptr;
    Data::DailyPack* currentDailyPack = nullptr;
    int RemainTime() const { return remainTime; }
    int GiftCount() const { return isGift ? static_cast<int>(typeGift) * (isX3 ? REWARD_MULTIPLIER : 1) : 0; }

    engine::Handle<ClearPopupView> view;

private:
    void RequestInterstitial(bool daily);
    void ReadLevel(const engine::Any& param);
    // The clear reaches the disk as the popup opens: the level's stars, time and clear count, the next
    // level opened, the package's clear, and the prize.
    void RecordClear();
    void SaveLevelData();
    void SavePackageClearData();
    void Claim(const char* event, const std::string& result, bool next);
    // A replay and an endless game pay nothing.
    bool Pays() const;
    // Adds `times` the coins and the gift. The coins reach the disk with the stored settings at once; the
    // caller writes the profile, which holds the gift.
    void Pay(int times);
    void ShowCoinText(int coins, int giftCount);
    std::string ReplayResult() const;
    bool MayClaim() const;
    static engine::Routine CoPlayClearSound(engine::Handle<ClearPopupHandler> self, int stars);
    static engine::Routine CoPlayClearEffect(engine::Handle<ClearPopupHandler> self, int stars);
    static engine::Routine CoCountUp(engine::Handle<ClearPopupHandler> self);
    static engine::Routine CoGatherPrizes(engine::Handle<ClearPopupHandler> self, std::string result, bool paid);

    static Data::Level* LevelData(const PlayedLevel& level, bool daily);
    static Data::Package* PackageData(int packNum);

    int remainTime = 0;
    // Openings stacked by one ending: the first one counts, and a button closes them all.
    int openings = 0;
};
