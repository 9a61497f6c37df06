// The platform's game services: sign-in, leaderboards, achievements and the player's statistics. One
// interface, and one local implementation that keeps everything in "games.json" in the writable folder
// (replaced whole, like every file of the game): whether the player is signed in, the best score of
// each board with the other players' scores that rank it, the progress of each achievement, and the
// statistics the platform would report.
//
// Every answer comes later, at the start of a coming frame, on the main thread. Tests switch the local
// service offline (sign-in and reports fail, the player counts as signed out) or failing (every call
// fails, though signed in), and hold answers for some frames.
//
// A world service, `platform::GameServices::Get()`; the app hands in another implementation with
// SetService.
#pragma once

#include "platform/ServiceSlot.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace platform {

struct PlayerRank {
    std::string userId;
    int64_t rank = 0;  // from 1
};

struct PlayerStats {
    int statusCode = 0;  // above 0: the platform could not answer
    bool valid = false;
    float churnProbability = 0;
    int daysSinceLastPlayed = 0;
    int numberOfPurchases = 0;
    int numberOfSessions = 0;
    float sessionPercentile = 0;
    float spendPercentile = 0;
};

class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual void SignOut() = 0;
    virtual bool Authenticated() const = 0;
    // Empty while signed out.
    virtual std::string LocalUserId() const = 0;

    virtual void ReportScore(const std::string& boardId, int64_t score, std::function<void(bool)> done) = 0;
    // The signed-in player's rank on the board; none on failure or with no score there.
    virtual void LoadRank(const std::string& boardId, std::function<void(std::optional<PlayerRank>)> done) = 0;
    // Progress from 0 to 100; reaching 100 unlocks the achievement.
    virtual void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) = 0;
    virtual void LoadPlayerStats(std::function<void(PlayerStats)> done) = 0;

    // The platform's own screens; false when they cannot be shown (signed out).
    virtual bool ShowLeaderboards(const std::string& boardId) = 0;
    virtual bool ShowAchievements() = 0;
};

class LocalGameServices final : public IGameServices {
public:
    static constexpr const char* FILE_NAME = "games.json";
    static constexpr const char* LOCAL_USER_ID = "local-player";
    static constexpr double COMPLETE = 100;

    explicit LocalGameServices(engine::World& world);
    ~LocalGameServices() override;

    void Authenticate(std::function<void(bool)> done) override;
    void SignOut() override;
    bool Authenticated() const override;
    std::string LocalUserId() const override;
    void ReportScore(const std::string& boardId, int64_t score, std::function<void(bool)> done) override;
    void LoadRank(const std::string& boardId, std::function<void(std::optional<PlayerRank>)> done) override;
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) override;
    void LoadPlayerStats(std::function<void(PlayerStats)> done) override;
    bool ShowLeaderboards(const std::string& boardId) override;
    bool ShowAchievements() override;

    // For tests and the desktop's own use.
    void SetOffline(bool value) { offline = value; }
    void SetFailing(bool value) { failing = value; }
    void SetDelayFrames(int frames) { delayFrames = frames; }
    int Pending() const { return static_cast<int>(waiting.size()); }
    // Another player's score on a board, so that ranks mean something.
    void AddRival(const std::string& boardId, int64_t score);
    void SetStats(const PlayerStats& value);

    std::optional<int64_t> BestScore(const std::string& boardId) const;
    std::optional<double> Progress(const std::string& achievementId) const;
    // Calls that reached the service, one line each ("score best_score 120"), for tests.
    const std::vector<std::string>& Received() const { return received; }
    const std::vector<std::string>& ScreensShown() const { return screens; }

private:
    struct Board {
        std::optional<int64_t> best;
        std::vector<int64_t> rivals;
    };
    bool Usable() const { return !offline && !failing && signedIn; }
    void Later(std::function<void()> answer);
    void Deliver();
    void Load();
    void Save();

    engine::World& world;
    bool signedIn = false;
    bool offline = false;
    bool failing = false;
    int delayFrames = 0;
    std::map<std::string, Board> boards;
    std::map<std::string, double> achievements;
    PlayerStats stats;
    std::vector<std::string> received;
    std::vector<std::string> screens;

    struct Waiting {
        int framesLeft;
        std::function<void()> answer;
    };
    std::vector<Waiting> waiting;
    uint64_t hook = 0;
};

class GameServices {
public:
    IGameServices& Service();
    // The local service, when it is the one in use; else none.
    LocalGameServices* Local();
    void SetService(std::unique_ptr<IGameServices> value);

    static GameServices& Get();

private:
    ServiceSlot<IGameServices, LocalGameServices> slot;
};

}  // namespace platform
