// The game's side of the platform's game services (platform::GameServices):
//
// - SocialPlatformContext, a component of the core context object: when it is made it registers as the
//   social platform of Korvane::Context and signs the player in again when the last sign-in succeeded
//   ("AutoSocialAuth"); it describes the game's leaderboards and achievements and reports the player's
//   statistics as the analytics event "PLAYER_STAT".
// - GameCenter, a single-instance component: signs in when it starts, submits scores and achievements
//   (each achievement once), reads the player's rank and shows the platform's screens, with an alert
//   when they cannot be shown.
// - Korvane::SocialInfoReporter: reports scores and achievement progress, and keeps what could not be
//   sent under "sync_lb_" and "sync_ac_" keys until a later sync sends it.
//
// Nothing in the game's screens calls these yet; the app adds SocialPlatformContext to the context
// object and GameCenter to the main scene.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SeAchievementDescription {
    std::string id;
    std::string title;
    std::string unAchievedDesc;
    std::string achievedDesc;
    bool hidden = false;
    int points = 0;
    std::string icon;
    std::string googleKey;  // the id at the platform
};

struct SeLeaderboard {
    std::string id;
    std::string icon;
    std::string title;
    std::string scoreSuffix_single;
    std::string scoreSuffix_plural;
    std::string googleKey;
};

class SocialPlatformContext : public engine::Component {
public:
    enum class PlatformID { Local = 0, AppleGameCenter = 1, Facebook = 2, AmazonGameCircle = 3, GooglePlayGames = 4 };
    static constexpr const char* KEY_AUTO_SOCIAL_AUTH = "AutoSocialAuth";
    static constexpr const char* EVENT_PLAYER_STAT = "PLAYER_STAT";

    PlatformID platform = PlatformID::Local;
    bool GpgsEnableSavedGames = false;
    std::vector<SeAchievementDescription> achievements;
    std::vector<SeLeaderboard> leaderboards;

    static bool AutoSocialAuth();
    static void SetAutoSocialAuth(bool value);

    void Awake() override;
    void OnDestroy() override;

    bool Authenticated() const;
    void Activate();
    void Authenticate(std::function<void(bool)> callback);
    void UnAuthenticate();
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void SendPlayerStatData();
    // "{churn}|{days since last played}|{purchases}|{sessions}|{session percentile}|{spend percentile}"
    static std::string StatText(float churn, int days, int purchases, int sessions, float sessionPct, float spendPct);

    const std::vector<SeAchievementDescription>& GetAchievementDescription() const { return achievements; }
    const SeAchievementDescription* GetAchievementDescription(const std::string& id) const;
    const std::vector<SeLeaderboard>& GetLeaderboards() const { return leaderboards; }
    const SeLeaderboard* GetBoardByID(const std::string& id) const;
    // 0 when there is none.
    int GetBoardIndexByID(const std::string& id) const;
    const SeLeaderboard* GetBoardByIndex(int index) const;
    // The platform key of an achievement, else of a leaderboard, with the id; empty when none.
    std::string GetSocialKey(const std::string& id) const { return ToGooglePlayGamesKey(id); }
    std::string ToGooglePlayGamesKey(const std::string& id) const;
    std::string ToGooglePlayGamesID(const std::string& key) const;
    void OnAppVersionChanged() {}
};

struct GameCenterUserInfo {
    std::string userId;
    int64_t currentRank = 0;
};

class GameCenter : public Singleton<GameCenter> {
public:
    static constexpr const char* key_achievement = "key_achievement_";
    static constexpr const char* key_my_rank = "key_my_rank_";
    enum class LeaderboardNames { best_score = 0 };
    static const char* NameOf(LeaderboardNames board);

    // A board of the game by its name, with its id at the platform.
    struct Board {
        std::string name;
        std::string platformId;
    };
    bool isDebug = false;
    bool isDone = false;
    std::vector<Board> boards = {{"best_score", "best_score"}};

    void Start() override;

    void Login(std::function<void()> success = {}, std::function<void()> failure = {});
    bool IsLoggedIn() const;
    void Init();
    // A board the game does not list fails like a signed-out player.
    void GetMyRank(LeaderboardNames board, std::function<void(GameCenterUserInfo)> success,
                   std::function<void()> failure);
    // The rank change is the previous rank minus the new one; 0 with no previous rank.
    void GetMyRankRate(LeaderboardNames board, std::function<void(GameCenterUserInfo, int64_t)> success,
                       std::function<void()> failure);
    void SubmitScoreLeaderboard(int64_t score, LeaderboardNames board);
    void SubmitAchievement(const std::string& achievement);
    void ShowAllLeaderboards();
    void ShowLeaderboard(LeaderboardNames board);
    void ShowAchievements();

    static constexpr const char* ALERT_WRONG_TITLE = "Something Wrong";
    static constexpr const char* ALERT_LEADERBOARDS = "Cannot open leaderboards, please try again!";
    static constexpr const char* ALERT_ACHIEVEMENTS = "Cannot open achievements, please try again!";
    static constexpr const char* ALERT_OFFLINE_TITLE = "No Internet";
    static constexpr const char* ALERT_OFFLINE = "Please make sure to have Internet Connection";
    static constexpr const char* ALERT_BUTTON = "OKAY";

private:
    const Board* Find(LeaderboardNames board) const;
    static void ShowFailure(const char* message);
};

namespace Korvane {

class SocialInfoReporter {
public:
    static constexpr const char* SYNC_LEADERBOARD = "sync_lb_";
    static constexpr const char* SYNC_ACHIEVEMENT = "sync_ac_";

    static void ReportScore(int64_t score, const std::string& id, std::function<void(bool)> callback);
    static void ReportProgress(float progress, const std::string& id, std::function<void(bool)> callback);
    // Sends every queued score (or progress) of a board (achievement) the social platform describes.
    static void SyncLeaderBoard();
    static void SyncAchievements();
};

}  // namespace Korvane
