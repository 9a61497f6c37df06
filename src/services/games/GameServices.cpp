/*
 * Connects the game to the platform's game service for sign-in, leaderboards, achievements and
 * player statistics. Requests go through Games() and their results come back in callbacks, which
 * therefore hold handles or copies instead of raw pointers to their component.
 * SocialPlatformContext handles sign-in and the lookup tables, GameCenter fetches ranks and
 * submits results, and SocialInfoReporter keeps unsent reports in DataHelper. The sync methods
 * find the tables through Korvane::Context, so they do nothing until a SocialPlatformContext has
 * registered itself in Awake.
 */
#include "services/games/GameServices.h"

#include "core/diagnostics/Debugger.h"
#include "core/platform/Context.h"
#include "core/platform/NativeInterface.h"
#include "core/platform/Platform.h"
#include "core/tasks/TaskManager.h"
#include "data/storage/DataHelper.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "platform/games/Games.h"
#include "services/analytics/LoggingSystem.h"
#include "services/links/OSHelper.h"

#include <fmt/format.h>

#include <cmath>

namespace {

using Korvane::Diagnostics::Debugger;

platform::IGameServices& Games() { return platform::GameServices::Get().Service(); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// --- SocialPlatformContext ---

bool SocialPlatformContext::AutoSocialAuth() { return DataHelper::GetInt(KEY_AUTO_SOCIAL_AUTH) == 1; }

// Flushed at once, so the choice is written out before the next start reads it in Activate. Only a
// stored 1 counts as on.
void SocialPlatformContext::SetAutoSocialAuth(bool value) {
    DataHelper::SetInt(KEY_AUTO_SOCIAL_AUTH, value ? 1 : 0);
    DataHelper::Flush();
}

// Registers before Activate, so that code reached from the sign-in can already find this context.
void SocialPlatformContext::Awake() {
    Debugger::Log("SocialPlatformContext is created");
    Korvane::Context::SetSocialPlatformBase(this);
    Activate();
}

void SocialPlatformContext::OnDestroy() {
    // Clears the registration only if it is still this object's. If A wakes, then B, and A is
    // destroyed afterwards, B stays registered.
    if (Korvane::Context::SocialPlatformBase<SocialPlatformContext>() == this)
        Korvane::Context::SetSocialPlatformBase(nullptr);
}

bool SocialPlatformContext::Authenticated() const { return Games().Authenticated(); }

// Signs in without a request from the player, and only if the last attempt succeeded. A failure
// here turns the flag off, so later starts stay quiet until Authenticate succeeds again. Player
// statistics are not sent on this path.
void SocialPlatformContext::Activate() {
    if (!AutoSocialAuth()) return;
    Games().Authenticate([](bool ok) {
        engine::Log::Infof("SocialPlatformContext.Authenticate on Activate : {}", TrueFalse(ok));
        SetAutoSocialAuth(ok);
    });
}

// The sign-in the player asks for. Its result decides whether later starts sign in by themselves,
// and the callback gets it even if this context has been destroyed meanwhile. Only the statistics
// that follow need the context alive.
void SocialPlatformContext::Authenticate(std::function<void(bool)> callback) {
    Korvane::Platform::SetRecoverPoint(Korvane::Platform::RECOVER_SOCIAL);
    engine::Handle<SocialPlatformContext> self(this);
    Games().Authenticate([self, callback = std::move(callback)](bool ok) {
        engine::Log::Infof("SocialPlatformContext.Authenticate : {}", TrueFalse(ok));
        SetAutoSocialAuth(ok);
        if (callback) callback(ok);
        if (!ok || !self.Get()) return;
        TaskManager::DoNextFrame(
            [self] {
                // Looked up a second time because the context can be destroyed between the sign-in
                // result and this later frame.
                if (SocialPlatformContext* later = self.Get()) later->SendPlayerStatData();
            },
            1);
    });
}

void SocialPlatformContext::UnAuthenticate() {
    // Without this the next Activate would sign the player straight back in.
    SetAutoSocialAuth(false);
    Games().SignOut();
}

void SocialPlatformContext::ShowAchievementsUI() {
    Korvane::Platform::SetRecoverPoint(Korvane::Platform::RECOVER_SOCIAL);
    Games().ShowAchievements();
}

void SocialPlatformContext::ShowLeaderboardUI() {
    Korvane::Platform::SetRecoverPoint(Korvane::Platform::RECOVER_SOCIAL);
    Games().ShowLeaderboards({});
}

// Joins the values in parameter order with no names, so a reader of the event depends on that
// order. Churn 0.5, 3 days, 2 purchases, 10 sessions and percentiles 0.25 and 0.75 give
// "0.5|3|2|10|0.25|0.75".
std::string SocialPlatformContext::StatText(float churn, int days, int purchases, int sessions, float sessionPct,
                                            float spendPct) {
    return fmt::format("{}|{}|{}|{}|{}|{}", churn, days, purchases, sessions, sessionPct, spendPct);
}

// Needs a signed-in player, which is why it is started after a successful Authenticate. The
// callback captures nothing, so it can finish after the context is gone.
void SocialPlatformContext::SendPlayerStatData() {
    Games().LoadPlayerStats([](platform::PlayerStats stats) {
        // A status above 0 counts as an error, and zero or below passes; the valid flag must be
        // set as well.
        if (stats.statusCode > 0 || !stats.valid) {
            engine::Log::Info("SocialPlatformContext.SendPlayerStatData : Fail");
            return;
        }
        const std::string text = StatText(stats.churnProbability, stats.daysSinceLastPlayed, stats.numberOfPurchases,
                                          stats.numberOfSessions, stats.sessionPercentile, stats.spendPercentile);
        LoggingSystem::logEvent(EVENT_PLAYER_STAT, {Games().LocalUserId(), text});
        engine::Log::Info("SocialPlatformContext.SendPlayerStatData : " + text);
    });
}

// Returns a pointer into the list, or null for an unknown id. The pointer must not be kept across
// a change to the list.
const SeAchievementDescription* SocialPlatformContext::GetAchievementDescription(const std::string& id) const {
    for (const auto& one : achievements)
        if (one.id == id) return &one;
    return nullptr;
}

const SeLeaderboard* SocialPlatformContext::GetBoardByID(const std::string& id) const {
    for (const auto& one : leaderboards)
        if (one.id == id) return &one;
    return nullptr;
}

// An unknown id gives 0, the same as the first board, so use GetBoardByID where the difference
// matters. With an empty list the 0 is no valid index either, and GetBoardByIndex(0) returns null.
int SocialPlatformContext::GetBoardIndexByID(const std::string& id) const {
    for (size_t i = 0; i < leaderboards.size(); ++i)
        if (leaderboards[i].id == id) return static_cast<int>(i);
    return 0;
}

const SeLeaderboard* SocialPlatformContext::GetBoardByIndex(int index) const {
    // With three boards, 0 to 2 pass while -1 and 3 give null. The sign is tested before the cast,
    // which would turn a negative index into a huge one.
    if (index < 0 || static_cast<size_t>(index) >= leaderboards.size()) return nullptr;
    return &leaderboards[static_cast<size_t>(index)];
}

// Achievements are searched first, so an id found in both lists gives the achievement's key. An id
// in neither gives an empty string.
std::string SocialPlatformContext::ToGooglePlayGamesKey(const std::string& id) const {
    if (const auto* achievement = GetAchievementDescription(id)) return achievement->googleKey;
    if (const auto* board = GetBoardByID(id)) return board->googleKey;
    return {};
}

// The reverse lookup, in the same order: achievements, then leaderboards, then an empty string.
std::string SocialPlatformContext::ToGooglePlayGamesID(const std::string& key) const {
    for (const auto& one : achievements)
        if (one.googleKey == key) return one.id;
    for (const auto& one : leaderboards)
        if (one.googleKey == key) return one.id;
    return {};
}

// --- GameCenter ---

const char* GameCenter::NameOf(LeaderboardNames board) {
    switch (board) {
        case LeaderboardNames::best_score: break;
    }
    return "best_score";
}

void GameCenter::Start() { Login(); }

void GameCenter::Login(std::function<void()> success, std::function<void()> failure) {
    engine::Handle<GameCenter> self(this);
    Games().Authenticate([self, success = std::move(success), failure = std::move(failure)](bool ok) {
        // Set on failure too: it means that the attempt is over, not that the player is signed in.
        // The caller's callbacks below run even if this component no longer exists.
        if (GameCenter* center = self.Get()) center->isDone = true;
        if (ok) {
            if (success) success();
            return;
        }
        engine::Log::Error("GameCenter >>> Sign-In Failed");
        if (failure) failure();
    });
}

bool GameCenter::IsLoggedIn() const { return Games().Authenticated(); }

void GameCenter::Init() { GetMyRank(LeaderboardNames::best_score, {}, {}); }

const GameCenter::Board* GameCenter::Find(LeaderboardNames board) const {
    const std::string name = NameOf(board);
    for (const auto& one : boards)
        if (one.name == name) return &one;
    return nullptr;
}

// Failure covers three cases: not signed in, board not configured, and no rank returned. The first
// two are reported before this method returns, the third later from the service's callback.
void GameCenter::GetMyRank(LeaderboardNames board, std::function<void(GameCenterUserInfo)> success,
                           std::function<void()> failure) {
    const Board* found = Find(board);
    if (!IsLoggedIn() || !found) {
        if (failure) failure();
        return;
    }
    Games().LoadRank(found->platformId, [success = std::move(success),
                                         failure = std::move(failure)](std::optional<platform::PlayerRank> rank) {
        if (!rank) {
            if (failure) failure();
            return;
        }
        if (!success) return;
        engine::Log::Errorf("GameCenter >>> userID: {}, rank: {}", rank->userId, rank->rank);
        success({rank->userId, rank->rank});
    });
}

// Adds to GetMyRank the change since the last rank stored on this device. The stored rank is
// replaced only when a new one arrives, so a failed request leaves the comparison as it was.
void GameCenter::GetMyRankRate(LeaderboardNames board, std::function<void(GameCenterUserInfo, int64_t)> success,
                               std::function<void()> failure) {
    if (!IsLoggedIn()) {
        if (failure) failure();
        return;
    }
    const std::string key = std::string(key_my_rank) + NameOf(board);
    GetMyRank(
        board,
        [key, success = std::move(success)](GameCenterUserInfo info) {
            const int previous = DataHelper::GetInt(key, -1);
            DataHelper::SetInt(key, static_cast<int>(info.currentRank));
            DataHelper::Flush();
            // Positive means the player climbed: from rank 10 to rank 7 gives 3, and from 7 to 10
            // gives -3. With nothing stored yet, previous is -1 and the change is 0.
            const int64_t change = previous < 0 ? 0 : previous - info.currentRank;
            if (success) success(info, change);
        },
        std::move(failure));
}

// A score is dropped without notice when the player is signed out or the board is not configured;
// nothing is queued here, unlike in SocialInfoReporter. The debug flag is copied because the
// result may arrive after this component is gone.
void GameCenter::SubmitScoreLeaderboard(int64_t score, LeaderboardNames board) {
    const Board* found = Find(board);
    if (!IsLoggedIn() || !found) return;
    const bool debug = isDebug;
    Games().ReportScore(found->platformId, score, [score, debug](bool ok) {
        if (ok && debug) Debugger::Log(fmt::format("GameCenter >>> Submit Score: {} successfully!", score));
    });
}

// Reports each achievement until it succeeds once. The stored flag then stops further calls, and
// it is set only in the success branch so that a failed report can be repeated.
void GameCenter::SubmitAchievement(const std::string& achievement) {
    const std::string key = key_achievement + achievement;
    if (DataHelper::GetBool(key) || !IsLoggedIn()) return;
    const bool debug = isDebug;
    Games().ReportProgress(achievement, platform::LocalGameServices::COMPLETE, [achievement, key, debug](bool ok) {
        if (!ok) {
            engine::Log::Error("GameCenter >>> Submit Achievement Failed: " + achievement);
            return;
        }
        if (debug) Debugger::Log("GameCenter >>> Submit Achievement: " + achievement + " successfully!");
        DataHelper::SetBool(key, true);
        DataHelper::Flush();
    });
}

// The given message is used only while online. Offline, both title and text are replaced, since
// the missing connection explains the failure better than the action that was tried.
void GameCenter::ShowFailure(const char* message) {
    const bool online = OSHelper::Reachable();
    Korvane::NativeInterface::ShowAlert(online ? ALERT_WRONG_TITLE : ALERT_OFFLINE_TITLE,
                                        online ? message : ALERT_OFFLINE, ALERT_BUTTON, {});
}

// When signed out this only starts a sign-in: failure raises the alert, while success opens
// nothing by itself. ShowAchievements follows the same pattern.
void GameCenter::ShowAllLeaderboards() {
    if (IsLoggedIn()) {
        Games().ShowLeaderboards({});
        return;
    }
    Login({}, [] { ShowFailure(ALERT_LEADERBOARDS); });
}

void GameCenter::ShowLeaderboard(LeaderboardNames board) {
    const Board* found = Find(board);
    if (IsLoggedIn() && found) {
        Games().ShowLeaderboards(found->platformId);
        return;
    }
    Login([] {}, [] { ShowFailure(ALERT_LEADERBOARDS); });
}

void GameCenter::ShowAchievements() {
    if (IsLoggedIn()) {
        Games().ShowAchievements();
        return;
    }
    Login({}, [] { ShowFailure(ALERT_ACHIEVEMENTS); });
}

// --- SocialInfoReporter ---

namespace Korvane {

namespace {

// Keeps one value per key, so a later report for the same id replaces the one that was waiting.
void Queue(const std::string& key, float value) {
    DataHelper::SetFloat(key, value);
    DataHelper::Flush();
}

// One report: sent when signed in, else queued; a failed send stays queued, a sent one leaves the queue.
void Report(const std::string& key, float value, std::function<void(std::function<void(bool)>)> send,
            std::function<void(bool)> callback) {
    if (!Games().Authenticated()) {
        Queue(key, value);
        // The refusal is delivered a frame later, so the callback does not run inside the caller's
        // own call to Report.
        TaskManager::DoNextFrame(
            [callback] {
                if (callback) callback(false);
            },
            1);
        return;
    }
    send([key, value, callback](bool ok) {
        if (ok) {
            // Clears whatever waited under this key, not just the value sent: if 300 was queued
            // and 500 is now sent successfully, the 300 is never sent.
            DataHelper::Store().DeleteKey(key);
            DataHelper::Flush();
        } else {
            Queue(key, value);
        }
        if (callback) callback(ok);
    });
}

}  // namespace

// The service receives the integer score itself; the float copy is used only for the queue.
void SocialInfoReporter::ReportScore(int64_t score, const std::string& id, std::function<void(bool)> callback) {
    Report(
        SYNC_LEADERBOARD + id, static_cast<float>(score),
        [score, id](std::function<void(bool)> done) { Games().ReportScore(id, score, std::move(done)); },
        std::move(callback));
}

void SocialInfoReporter::ReportProgress(float progress, const std::string& id, std::function<void(bool)> callback) {
    Report(
        SYNC_ACHIEVEMENT + id, progress,
        [progress, id](std::function<void(bool)> done) { Games().ReportProgress(id, progress, std::move(done)); },
        std::move(callback));
}

// Walks the context's boards, not the stored keys, so a queued score whose board is not in the
// list stays where it is. Each hit goes back through ReportScore, which removes the entry on
// success and stores it again on failure or while signed out.
void SocialInfoReporter::SyncLeaderBoard() {
    auto* context = Context::SocialPlatformBase<SocialPlatformContext>();
    if (!context) return;
    for (const auto& board : context->GetLeaderboards()) {
        const std::string key = SYNC_LEADERBOARD + board.id;
        if (!DataHelper::HasKey(key)) continue;
        const auto score = static_cast<int64_t>(std::trunc(DataHelper::GetFloat(key)));
        ReportScore(score, board.id,
                    [key](bool ok) { engine::Log::Info("LeaderBoard Report " + key + (ok ? " Success." : " Fail.")); });
    }
}

void SocialInfoReporter::SyncAchievements() {
    auto* context = Context::SocialPlatformBase<SocialPlatformContext>();
    if (!context) return;
    for (const auto& achievement : context->GetAchievementDescription()) {
        const std::string key = SYNC_ACHIEVEMENT + achievement.id;
        if (!DataHelper::HasKey(key)) continue;
        // The fraction is dropped: a queued 55.5 is sent as 55, and if that fails, 55 is what goes
        // back into the queue.
        const float progress = std::trunc(DataHelper::GetFloat(key));
        ReportProgress(progress, achievement.id, [key](bool ok) {
            engine::Log::Info("Achievement Progress " + key + (ok ? " Success." : " Fail."));
        });
    }
}

}  // namespace Korvane
