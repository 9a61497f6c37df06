/*
 * Acts as the game services on the local machine. Each call works out its result at once from the
 * members, saves what changed to one JSON file, and leaves its answer with Later for Deliver to
 * hand out at the start of a frame. Load reads that file once, in the constructor, and takes
 * either all of it or nothing. The offline and failing switches are read when a call is made, not
 * when its answer is delivered. GameServices, at the end, gives access to the service in use,
 * local or handed in.
 */
#include "platform/games/Games.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// Accepts negative numbers too, but not 3.0, which JSON parsing keeps as a floating-point value.
bool IsCount(const Json& value) { return value.is_number_integer(); }

}  // namespace

LocalGameServices::LocalGameServices(engine::World& world) : world(world) {
    // Set before Load, which starts from a copy of stats; the file does not hold this flag.
    stats.valid = true;
    Load();
    hook = world.AddHook(engine::Phase::BeginFrame, [this] { Deliver(); });
}

// The hook captures this, so it must not outlive the object. Answers still waiting are dropped.
LocalGameServices::~LocalGameServices() { world.RemoveHook(hook); }

// The delay is copied into the entry, so a later SetDelayFrames does not move answers already
// queued.
void LocalGameServices::Later(std::function<void()> answer) {
    // An answer is never given inside the call that asked for it.
    waiting.push_back({delayFrames, std::move(answer)});
}

void LocalGameServices::Deliver() {
    if (waiting.empty()) return;
    std::vector<Waiting> due;
    std::vector<Waiting> keep;
    for (auto& item : waiting) {
        // A delay of 0 is answered by the next Deliver. A delay of 2 is counted down to 1 and then
        // 0 by two runs, and answered by the third.
        if (item.framesLeft <= 0) {
            due.push_back(std::move(item));
        } else {
            --item.framesLeft;
            keep.push_back(std::move(item));
        }
    }
    // Put back before any answer runs, since an answer may make a new call and so append to
    // waiting.
    waiting = std::move(keep);
    for (auto& item : due) {
        // Caught one by one, so that an answer that throws does not take the rest of due with it.
        try {
            item.answer();
        } catch (const std::exception& error) {
            engine::Log::Errorf("Game services answer failed: {}", error.what());
        }
    }
}

void LocalGameServices::Load() {
    const auto text = world.Service<engine::Files>().Read(FILE_NAME);
    // No file, as on a first run, leaves the defaults in place.
    if (!text) return;
    const Json json = engine::ParseJson<Json>(*text);
    // Read into scratch, and take it only when all of it reads.
    bool ok = json.is_object();
    // A section missing from the file keeps its default. Once one section fails, ok stays false
    // and the later ones are skipped.
    bool readSignedIn = false;
    std::map<std::string, Board> readBoards;
    std::map<std::string, double> readAchievements;
    // Starts from the current values so that valid and statusCode, which are not in the file,
    // carry through.
    PlayerStats readStats = stats;
    if (ok && json.contains("signedIn")) {
        ok = json["signedIn"].is_boolean();
        if (ok) readSignedIn = json["signedIn"].get<bool>();
    }
    if (ok && json.contains("boards")) {
        ok = json["boards"].is_object();
        // When ok is false, json.end() only fills the place of a start value: ok is tested first,
        // so it is never compared with an iterator of another container, which nlohmann rejects
        // with an exception.
        for (auto it = ok ? json["boards"].begin() : json.end(); ok && it != json["boards"].end(); ++it) {
            const Json& one = it.value();
            Board board;
            ok = one.is_object() && one.contains("rivals") && one["rivals"].is_array();
            // A board that has rivals but no score of the player is saved with a null best, so
            // null and a missing key both mean no score.
            if (ok && one.contains("best") && !one["best"].is_null()) {
                ok = IsCount(one["best"]);
                if (ok) board.best = one["best"].get<int64_t>();
            }
            // After a failure above, rivals may be missing or of another type, so an empty array
            // is looped over instead.
            for (const Json& rival : ok ? one["rivals"] : Json::array()) {
                if (!IsCount(rival)) {
                    ok = false;
                    break;
                }
                board.rivals.push_back(rival.get<int64_t>());
            }
            if (ok) readBoards[it.key()] = std::move(board);
        }
    }
    if (ok && json.contains("achievements")) {
        ok = json["achievements"].is_object();
        for (auto it = ok ? json["achievements"].begin() : json.end(); ok && it != json["achievements"].end(); ++it) {
            ok = it.value().is_number();
            if (ok) readAchievements[it.key()] = it.value().get<double>();
        }
    }
    if (ok && json.contains("stats")) {
        const Json& s = json["stats"];
        // is_object comes first because value() throws on anything else. A missing field stands in
        // as 0 and passes, while a field of the wrong type, such as 2.5 sessions, fails the whole
        // file.
        ok = s.is_object() && s.value("churnProbability", Json(0)).is_number() &&
             s.value("daysSinceLastPlayed", Json(0)).is_number_integer() &&
             s.value("numberOfPurchases", Json(0)).is_number_integer() &&
             s.value("numberOfSessions", Json(0)).is_number_integer() &&
             s.value("sessionPercentile", Json(0)).is_number() && s.value("spendPercentile", Json(0)).is_number();
        if (ok) {
            readStats.churnProbability = s.value("churnProbability", 0.0f);
            readStats.daysSinceLastPlayed = s.value("daysSinceLastPlayed", 0);
            readStats.numberOfPurchases = s.value("numberOfPurchases", 0);
            readStats.numberOfSessions = s.value("numberOfSessions", 0);
            readStats.sessionPercentile = s.value("sessionPercentile", 0.0f);
            readStats.spendPercentile = s.value("spendPercentile", 0.0f);
        }
    }
    if (!ok) {
        // Kept aside, so that the next save does not write over the progress it holds.
        std::string error;
        const auto aside = world.Service<engine::Files>().SetAside(FILE_NAME, error);
        engine::Log::Errorf("{} does not read; the game services start empty, and it is {}", FILE_NAME,
                            aside ? "kept as " + aside->filename().string() : "still in place (" + error + ")");
        // No member has been assigned yet, so the service goes on with what the constructor set.
        return;
    }
    signedIn = readSignedIn;
    boards = std::move(readBoards);
    achievements = std::move(readAchievements);
    stats = readStats;
}

void LocalGameServices::Save() {
    Json json;
    json["signedIn"] = signedIn;
    Json boardsJson = Json::object();
    for (const auto& [id, board] : boards) {
        Json one;
        // Null marks a board without a score, which keeps it apart from a best score of 0.
        one["best"] = board.best ? Json(*board.best) : Json(nullptr);
        one["rivals"] = board.rivals;
        boardsJson[id] = one;
    }
    json["boards"] = boardsJson;
    Json achievementsJson = Json::object();
    for (const auto& [id, progress] : achievements) achievementsJson[id] = progress;
    json["achievements"] = achievementsJson;
    // Each inner pair starts with a string, so nlohmann builds an object from the list and not an
    // array. statusCode and valid are not written.
    json["stats"] =
        Json{{"churnProbability", stats.churnProbability},   {"daysSinceLastPlayed", stats.daysSinceLastPlayed},
             {"numberOfPurchases", stats.numberOfPurchases}, {"numberOfSessions", stats.numberOfSessions},
             {"sessionPercentile", stats.sessionPercentile}, {"spendPercentile", stats.spendPercentile}};
    world.Service<engine::Files>().Write(FILE_NAME, json.dump());
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    received.push_back("authenticate");
    // Usable would not do here, as it asks for the signed-in state that this call is about to set.
    const bool ok = !offline && !failing;
    if (ok && !signedIn) {
        signedIn = true;
        Save();
    }
    Later([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

// Works offline and while failing as well, and writes the file only when the state changes.
void LocalGameServices::SignOut() {
    received.push_back("sign-out");
    if (!signedIn) return;
    signedIn = false;
    Save();
}

// Going offline does not clear signedIn, so the player counts as signed in again once offline is
// switched off.
bool LocalGameServices::Authenticated() const { return signedIn && !offline; }

std::string LocalGameServices::LocalUserId() const { return Authenticated() ? LOCAL_USER_ID : std::string(); }

void LocalGameServices::ReportScore(const std::string& boardId, int64_t score, std::function<void(bool)> done) {
    const bool ok = Usable() && !boardId.empty();
    if (ok) {
        received.push_back("score " + boardId + " " + std::to_string(score));
        Board& board = boards[boardId];
        // With 120 held, a report of 90 changes nothing and 150 replaces it; both are answered
        // with true. A first score is taken whatever its value, even below zero.
        if (!board.best || score > *board.best) board.best = score;
        Save();
    }
    Later([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void LocalGameServices::LoadRank(const std::string& boardId, std::function<void(std::optional<PlayerRank>)> done) {
    std::optional<PlayerRank> rank;
    const auto found = boards.find(boardId);
    if (Usable() && found != boards.end() && found->second.best) {
        const int64_t best = *found->second.best;
        // Only rivals strictly ahead count, so a tie shares the better rank: a best of 120 against
        // 200, 120 and 90 has one ahead and ranks 2.
        const auto ahead = std::count_if(found->second.rivals.begin(), found->second.rivals.end(),
                                         [best](int64_t rival) { return rival > best; });
        rank = PlayerRank{LOCAL_USER_ID, static_cast<int64_t>(ahead) + 1};
    }
    Later([done = std::move(done), rank] {
        if (done) done(rank);
    });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress,
                                       std::function<void(bool)> done) {
    // NaN compares false with everything, so the clamp would not bring it into range and the cast
    // to int64_t below would be undefined. Infinity is refused too, not taken as complete.
    const bool ok = Usable() && !achievementId.empty() && std::isfinite(progress);
    if (ok) {
        const double kept = std::clamp(progress, 0.0, COMPLETE);
        // The log line drops the fraction: 99.9 is noted as 99 but held as 99.9.
        received.push_back("progress " + achievementId + " " + std::to_string(static_cast<int64_t>(kept)));
        // A new id starts at 0, and progress never goes down: 40 followed by 25 stays 40, and 130
        // is held as 100.
        double& held = achievements[achievementId];
        held = std::max(held, kept);
        Save();
    }
    Later([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void LocalGameServices::LoadPlayerStats(std::function<void(PlayerStats)> done) {
    PlayerStats answer = stats;
    if (!Usable()) {
        // A failure hands out blank statistics with valid false, so none of the stored numbers
        // reach the caller.
        answer = PlayerStats{};
        answer.statusCode = 1;
    }
    Later([done = std::move(done), answer] {
        if (done) done(answer);
    });
}

// An empty board id stands for the list of all boards. The screen is noted only when the call
// succeeds.
bool LocalGameServices::ShowLeaderboards(const std::string& boardId) {
    if (!Usable()) return false;
    screens.push_back(boardId.empty() ? "leaderboards" : "leaderboard " + boardId);
    engine::Log::Infof("Game services (local): the {} screen would show here", screens.back());
    return true;
}

bool LocalGameServices::ShowAchievements() {
    if (!Usable()) return false;
    screens.push_back("achievements");
    engine::Log::Info("Game services (local): the achievements screen would show here");
    return true;
}

// Needs no sign-in, and creates the board without a best score if it is new. Equal scores are kept
// as separate rivals, and each counts in the rank.
void LocalGameServices::AddRival(const std::string& boardId, int64_t score) {
    boards[boardId].rivals.push_back(score);
    Save();
}

// Replaces every field, but statusCode and valid last only as long as this object, as Save leaves
// them out.
void LocalGameServices::SetStats(const PlayerStats& value) {
    stats = value;
    Save();
}

// Gives none both for an unknown board and for one that has only rivals. Unlike LoadRank, it
// answers while signed out or offline.
std::optional<int64_t> LocalGameServices::BestScore(const std::string& boardId) const {
    const auto found = boards.find(boardId);
    return found == boards.end() ? std::nullopt : found->second.best;
}

std::optional<double> LocalGameServices::Progress(const std::string& achievementId) const {
    const auto found = achievements.find(achievementId);
    return found == achievements.end() ? std::nullopt : std::optional<double>(found->second);
}

IGameServices& GameServices::Service() {
    return slot.Get([] { return std::make_unique<LocalGameServices>(engine::World::Current()); });
}

// Goes through Service first, so that the slot has been offered the local service before it is
// asked for it.
LocalGameServices* GameServices::Local() {
    Service();
    return slot.Local();
}

void GameServices::SetService(std::unique_ptr<IGameServices> value) { slot.Set(std::move(value)); }

GameServices& GameServices::Get() { return engine::World::Current().Service<GameServices>(); }

}  // namespace platform
