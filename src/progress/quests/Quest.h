// Quests and achievements: a quest has an identity, a title and description, an achievement test, a
// coin reward and a stored state that only moves forward, TRACKING, ACHIEVED, REWARDED, under
// "QUEST_" + ID. A tracked quest listens to the game (a level cleared, the star total changed) and marks
// itself achieved. QuestManager keeps the registry: it ends the tracking of an achieved quest and queues
// its banner, plays the banners one after another through the routine the banner view supplies, and
// lets the player claim an achieved quest's reward once ("ACHIEVED_" + combined index).
//
// The game makes no quest, so the registry stays empty; everything works for quests registered through
// the instance (QuestManager::Instance()->_Register). The play scene's clear popup raises QuestSignals.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Quest {

enum class STATE { TRACKING = 0, ACHIEVED = 1, REWARDED = 2 };

// What the quests track, raised by the level clear popup after it has counted and saved the clear.
struct QuestSignals {
    engine::Signal<int, int> clearedLevel;  // package, level
    engine::Signal<int> totalStarCountChanged;

    static QuestSignals& Get();
};

class Quest {
public:
    static constexpr const char* KEY_PREFIX = "QUEST_";
    static constexpr int GROUP_STRIDE = 100;

    virtual ~Quest() = default;

    int GroupIndex = 0;
    int Index = 0;
    std::string Title = "Lumora Pro";
    std::string RewardItemName = "coin";
    int RewardCount = 5;
    engine::Signal<Quest&, STATE> OnChangeState;

    virtual std::string Description() const = 0;
    virtual std::string ID() const = 0;
    virtual bool IsAchieved() const { return false; }
    virtual void BeginTracking() = 0;
    virtual void EndTracking() = 0;

    std::string Key() const { return KEY_PREFIX + ID(); }
    int CombinedIndex() const { return GroupIndex * GROUP_STRIDE + Index; }
    STATE State() const;
    // Stored and announced only when higher than the stored state.
    void SetState(STATE value);
    // A tracking quest whose test already holds is stored as achieved, without the event.
    void CatchUp();
};

class MahjongQuest : public Quest {
public:
    int package = 0;
    int stage = 0;

    std::string Description() const override;
    std::string ID() const override;
    bool IsAchieved() const override;
    void BeginTracking() override;
    void EndTracking() override;
    virtual float Progress() const { return IsAchieved() ? 1.f : 0.f; }
    virtual std::string GetProgress() const;

protected:
    virtual void OnClearedLevel(int clearedPackage, int clearedLevel);
    engine::Subscription tracking;
};

class CollectStarsQuest : public MahjongQuest {
public:
    static constexpr const char* DONE_PREFIX = "C_";
    int targetStarCount = 100;

    std::string Description() const override;
    std::string ID() const override;
    bool IsAchieved() const override;
    void BeginTracking() override;
    float Progress() const override;
    std::string GetProgress() const override;
    void OnTotalStars(int total);

private:
    int Earned() const;
};

class NoInputAchievement : public MahjongQuest {
public:
    std::string Description() const override;
    std::string ID() const override { return "NoInputAchievement"; }
    bool IsAchieved() const override;
};

class RateGame : public MahjongQuest {
public:
    std::string Description() const override;
    std::string ID() const override { return "RateGame"; }
    bool IsAchieved() const override;
};

class QuestManager : public Singleton<QuestManager> {
public:
    static constexpr const char* CLAIMED_PREFIX = "ACHIEVED_";
    using BannerRoutine = std::function<engine::Routine(std::shared_ptr<Quest>)>;

    // The game registers no quest: these two do nothing.
    static void Register(const std::shared_ptr<Quest>&) {}
    static void Unregister(const std::shared_ptr<Quest>&) {}
    static std::vector<std::shared_ptr<Quest>> Quests();
    static int AchievedCount();
    static int RewardedCount();
    static std::shared_ptr<Quest> GetQuestWithID(const std::string& id);
    // The banner view's routine for an achieved quest.
    static BannerRoutine& OnAchievedQuest();

    void _Register(std::shared_ptr<Quest> quest);
    // Leaves the quest in the registry.
    void _Unregister(const std::shared_ptr<Quest>& quest);
    std::shared_ptr<Quest> _GetQuestWithID(const std::string& id) const;
    void ResetQuest();
    void OnChangeState(Quest& quest, STATE state);

    // The reward can be claimed: achieved, and not claimed yet.
    static bool IsClaimable(const Quest& quest);
    static bool IsClaimed(const Quest& quest);
    // Marks the claim, notes it in the game data and grants the coins; false when not claimable.
    static bool Claim(const Quest& quest);
    // A restored progress: each combined index of a registered quest becomes achieved.
    void RestoreAchieved(const std::vector<int>& combinedIndices);

    bool IsDisplayingBanner() const { return isDisplayingBanner; }
    size_t Waiting() const { return displayQueue.size(); }

private:
    engine::Routine coShowNotifiactionBanner();

    struct Entry {
        std::shared_ptr<Quest> quest;
        engine::Subscription changed;
    };
    std::vector<Entry> quests;
    std::deque<std::shared_ptr<Quest>> displayQueue;
    bool isDisplayingBanner = false;
    engine::ObjectRef questObj;
};

struct QuestState {
    QuestManager::BannerRoutine onAchievedQuest;
};

}  // namespace Korvane::Quest
