/*
 * Moves quests forward through their states and reacts to each step. A quest keeps its state as a
 * number in DataHelper; the tracking kinds listen to QuestSignals and call SetState, which stores
 * the new state and raises OnChangeState. QuestManager, connected in _Register, answers by paying
 * the wallet reward or by queuing a banner. Claiming is recorded apart from the state, so a
 * claimed quest remains ACHIEVED.
 */
#include "progress/quests/Quest.h"

#include "data/model/DataContainer.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace Korvane::Quest {

namespace {

Data::Package* PackageAt(int index) {
    Data::DataRoot* root = DataContainer::Root();
    // The negative check must come before the cast, which would turn -1 into a huge unsigned
    // index. LevelAt follows the same pattern, so callers only need to test for null.
    if (!root || index < 0 || static_cast<size_t>(index) >= root->packages.size()) return nullptr;
    return &root->packages[static_cast<size_t>(index)];
}

Data::Level* LevelAt(int package, int stage) {
    Data::Package* pack = PackageAt(package);
    if (!pack || stage < 0 || static_cast<size_t>(stage) >= pack->levels.size()) return nullptr;
    return &pack->levels[static_cast<size_t>(stage)];
}

std::string ClaimedKey(const Quest& quest) {
    return QuestManager::CLAIMED_PREFIX + std::to_string(quest.CombinedIndex());
}

}  // namespace

QuestSignals& QuestSignals::Get() { return engine::World::Current().Service<QuestSignals>(); }

// --- Quest ---

STATE Quest::State() const {
    const int stored = DataHelper::GetInt(Key());
    // A stored number outside the range is pulled to the nearest end, so that the cast gives no
    // state beyond REWARDED.
    return static_cast<STATE>(std::clamp(stored, 0, static_cast<int>(STATE::REWARDED)));
}

void Quest::SetState(STATE value) {
    // States only move up. Setting the same or a lower one writes nothing and raises no signal, so
    // a quest achieved twice gets no second banner. The new state is stored before the signal, and
    // listeners that read State() already see it.
    if (static_cast<int>(value) <= static_cast<int>(State())) return;
    DataHelper::SetInt(Key(), static_cast<int>(value));
    DataHelper::Flush();
    OnChangeState(*this, value);
}

// Brings a quest up to date whose condition was met earlier. It writes the state directly and does
// not raise OnChangeState, so no banner appears.
void Quest::CatchUp() {
    if (State() != STATE::TRACKING || !IsAchieved()) return;
    DataHelper::SetInt(Key(), static_cast<int>(STATE::ACHIEVED));
    DataHelper::Flush();
}

// --- MahjongQuest and its kinds ---

std::string MahjongQuest::ID() const {
    const Data::Package* pack = PackageAt(package);
    // Stages count from 0 in the data and from 1 in the text: stage 0 of a package with id "A"
    // gives "Stage_A1".
    return fmt::format("Stage_{}{}", pack ? pack->id : std::string(), stage + 1);
}

std::string MahjongQuest::Description() const {
    const Data::Package* pack = PackageAt(package);
    return fmt::format("Cleared stage {0} in {1}.", stage + 1, pack ? pack->display : std::string());
}

bool MahjongQuest::IsAchieved() const {
    Data::Level* level = LevelAt(package, stage);
    return level && level->record().clearCount > 0;
}

void MahjongQuest::BeginTracking() {
    // The lambda holds a bare this, so the connection must not outlive the quest; EndTracking
    // drops it through the member.
    tracking = QuestSignals::Get().clearedLevel.Connect(
        [this](int clearedPackage, int clearedLevel) { OnClearedLevel(clearedPackage, clearedLevel); });
}

void MahjongQuest::EndTracking() { tracking.Reset(); }

void MahjongQuest::OnClearedLevel(int clearedPackage, int clearedLevel) {
    Data::Level* level = LevelAt(package, stage);
    // Only the first clear counts, and the level's count must already be raised when the signal
    // arrives: at 0 or at 2 nothing happens.
    if (!level || level->record().clearCount != 1) return;
    if (clearedPackage == package && clearedLevel == stage) SetState(STATE::ACHIEVED);
}

std::string MahjongQuest::GetProgress() const { return fmt::format("{0}/1", IsAchieved() ? 1 : 0); }

std::string CollectStarsQuest::ID() const { return fmt::format("Collect_stars_{}", targetStarCount); }

std::string CollectStarsQuest::Description() const { return fmt::format("Collected {0} stars!", targetStarCount); }

bool CollectStarsQuest::IsAchieved() const { return DataHelper::GetInt(DONE_PREFIX + ID()) == 1; }

void CollectStarsQuest::BeginTracking() {
    tracking = QuestSignals::Get().totalStarCountChanged.Connect([this](int total) { OnTotalStars(total); });
}

void CollectStarsQuest::OnTotalStars(int total) {
    if (DataHelper::GetInt(DONE_PREFIX + ID()) != 0 || total < targetStarCount) return;
    // The state is set before the done flag, so code that runs inside SetState still finds
    // IsAchieved false.
    SetState(STATE::ACHIEVED);
    DataHelper::SetInt(DONE_PREFIX + ID(), 1);
    DataHelper::Flush();
}

int CollectStarsQuest::Earned() const {
    Data::DataRoot* root = DataContainer::Root();
    // Capped at the target: 70 stars towards 50 show as "50/50", and Progress stays at 1.
    return std::min(root ? root->TotalEarnedStarCount() : 0, targetStarCount);
}

float CollectStarsQuest::Progress() const {
    // A target of 0 counts as complete, which also avoids the division by zero.
    return targetStarCount > 0 ? static_cast<float>(Earned()) / static_cast<float>(targetStarCount) : 1.f;
}

std::string CollectStarsQuest::GetProgress() const { return fmt::format("{0}/{1}", Earned(), targetStarCount); }

std::string NoInputAchievement::Description() const {
    return IsAchieved() ? "No input over 8 seconds\nin a game." : "???";
}

bool NoInputAchievement::IsAchieved() const { return DataHelper::GetInt(CollectStarsQuest::DONE_PREFIX + ID()) == 1; }

std::string RateGame::Description() const { return IsAchieved() ? "Rate the game." : "???"; }

bool RateGame::IsAchieved() const {
    Data::DataRoot* root = DataContainer::Root();
    return root && root->gameData.record().isRated;
}

// --- QuestManager ---

QuestManager::BannerRoutine& QuestManager::OnAchievedQuest() {
    return engine::World::Current().Service<QuestState>().onAchievedQuest;
}

std::vector<std::shared_ptr<Quest>> QuestManager::Quests() {
    std::vector<std::shared_ptr<Quest>> list;
    if (QuestManager* manager = Instance())
        for (const auto& entry : manager->quests) list.push_back(entry.quest);
    return list;
}

int QuestManager::AchievedCount() {
    int count = 0;
    // A quest that has moved on to REWARDED is no longer counted here, while a claimed one still
    // is.
    for (const auto& quest : Quests()) count += quest->State() == STATE::ACHIEVED ? 1 : 0;
    return count;
}

int QuestManager::RewardedCount() {
    int count = 0;
    for (const auto& quest : Quests()) count += quest->State() == STATE::REWARDED ? 1 : 0;
    return count;
}

std::shared_ptr<Quest> QuestManager::GetQuestWithID(const std::string& id) {
    QuestManager* manager = Instance();
    return manager ? manager->_GetQuestWithID(id) : nullptr;
}

std::shared_ptr<Quest> QuestManager::_GetQuestWithID(const std::string& id) const {
    for (const auto& entry : quests)
        if (entry.quest->ID() == id) return entry.quest;
    return nullptr;
}

// Duplicates are recognised by the object, not by its ID. The manager connects before tracking
// begins, so it hears the changes that tracking causes.
void QuestManager::_Register(std::shared_ptr<Quest> quest) {
    if (!quest) return;
    for (const auto& entry : quests)
        if (entry.quest == quest) return;
    // The listener holds a handle instead of this, and does nothing once the manager is gone.
    engine::Handle<QuestManager> self(this);
    Entry entry{quest, quest->OnChangeState.Connect([self](Quest& changed, STATE state) {
                    if (QuestManager* manager = self.Get()) manager->OnChangeState(changed, state);
                })};
    if (quest->State() == STATE::TRACKING) quest->BeginTracking();
    quests.push_back(std::move(entry));
}

void QuestManager::_Unregister(const std::shared_ptr<Quest>& quest) {
    for (auto& entry : quests) {
        if (entry.quest != quest) continue;
        entry.changed.Reset();
        if (quest->State() == STATE::TRACKING) quest->EndTracking();
    }
}

void QuestManager::ResetQuest() {
    if (engine::Object* old = questObj.Get()) old->Destroy();
    questObj = &GetWorld().CreateObject("Quest", &GetObject());
}

void QuestManager::OnChangeState(Quest& quest, STATE state) {
    if (state == STATE::REWARDED) {
        Wallet::Gain(quest.RewardItemName, quest.RewardCount, "");
        Wallet::Save();
        return;
    }
    if (state != STATE::ACHIEVED) return;
    quest.EndTracking();
    // The signal passes a plain reference; the search finds the shared pointer, which keeps the
    // quest alive while it waits in the queue.
    for (const auto& entry : quests)
        if (entry.quest.get() == &quest) displayQueue.push_back(entry.quest);
    // Only one banner routine runs at a time. A quest achieved during a banner joins the queue,
    // and the running loop picks it up.
    if (!isDisplayingBanner) StartRoutine(coShowNotifiactionBanner());
}

engine::Routine QuestManager::coShowNotifiactionBanner() {
    isDisplayingBanner = true;
    while (!displayQueue.empty()) {
        // Copied before the pop, which destroys the queue's own element, so the quest stays alive
        // during the banner.
        std::shared_ptr<Quest> quest = displayQueue.front();
        displayQueue.pop_front();
        const BannerRoutine& show = OnAchievedQuest();
        if (!show) continue;  // no banner view: the quest is dropped
        engine::Routine banner = show(quest);
        co_await std::move(banner);
    }
    isDisplayingBanner = false;
}

bool QuestManager::IsClaimed(const Quest& quest) { return DataHelper::GetInt(ClaimedKey(quest)) == 1; }

bool QuestManager::IsClaimable(const Quest& quest) { return quest.State() == STATE::ACHIEVED && !IsClaimed(quest); }

bool QuestManager::Claim(const Quest& quest) {
    if (!IsClaimable(quest)) return false;
    // The claim is written and flushed before the coins are added, so an interruption in between
    // cannot lead to a second payment. A second call returns false at the check above.
    DataHelper::SetInt(ClaimedKey(quest), 1);
    DataHelper::Flush();
    if (Data::DataRoot* root = DataContainer::Root()) {
        root->gameData.record().receivedQuestReward.push_back(quest.CombinedIndex());
        root->gameData.SaveContext();
    }
    CoinManager::Add(quest.RewardCount, "");
    return true;
}

void QuestManager::RestoreAchieved(const std::vector<int>& combinedIndices) {
    for (const int value : combinedIndices) {
        // Splits a combined number into group and index: 2 * GROUP_STRIDE + 7 gives group 2, index
        // 7. The match goes through SetState, so a quest still short of ACHIEVED also gets its
        // banner, unlike in CatchUp.
        const int group = value / Quest::GROUP_STRIDE;
        const int index = value % Quest::GROUP_STRIDE;
        for (const auto& entry : quests)
            if (entry.quest->GroupIndex == group && entry.quest->Index == index) entry.quest->SetState(STATE::ACHIEVED);
    }
}

}  // namespace Korvane::Quest
