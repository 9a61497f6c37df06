/*
 * Runs the popups for saving and loading progress. The choice popup closes itself and opens the
 * sync popup with a TYPE; loading there opens a confirmation, whose answer comes back as the
 * result it closes with. The sync popup keeps the cloud progress in userData: Hold fills it, the
 * labels and the restore read it, and OnLeavePopup drops it. Without a snapshot the cloud labels
 * show placeholders and the restore changes nothing.
 */
#include "meta/sync/DataSyncPopups.h"

#include "meta/sync/DataSync.h"

#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "progress/quests/Quest.h"
#include "services/analytics/LoggingSystem.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

namespace {

const engine::Color DESC_COLOUR = engine::Rgba8(127, 39, 6, 255);
const engine::Color SAVE_ARROW = engine::Rgba8(16, 180, 47, 255);
const engine::Color LOAD_ARROW = engine::Rgba8(228, 0, 0, 255);
// Half a turn, so that one arrow picture serves both directions: turned for saving, unturned for
// loading.
constexpr float SAVE_ARROW_TURN = 180;

void Show(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* object = ref.Get()) object->SetActive(on);
}

void Say(const engine::Handle<engine::TextRenderer>& text, const std::string& value) {
    if (auto* shown = text.Get()) shown->SetText(value);
}

// Popup parameters arrive untyped: the enum itself is tried first, then a plain int. With neither
// the result is empty, and the caller chooses the default kind.
template <class E>
std::optional<E> KindOf(const engine::Any& param) {
    if (auto kind = engine::AnyAs<E>(param)) return kind;
    if (auto number = engine::AnyAs<int>(param)) return static_cast<E>(*number);
    return std::nullopt;
}

}  // namespace

// ------------------------------------------------------------------------------------------------ shared

void SyncPopupBase::Close(const engine::Any& result) {
    if (PopupFrame* popup = frame.Get()) popup->Close(result);
}

void SyncPopupBase::ColourDesc(const engine::Handle<engine::TextRenderer>& text) {
    if (auto* shown = text.Get()) shown->SetColor(DESC_COLOUR);
}

// True means the click is to be dropped, before any sound or close. A null item skips the pressed
// test, leaving the popup state alone to decide.
bool SyncPopupBase::Refused(const TouchItem* item) {
    return Korvane::Scene::IsPopupShowing() || Korvane::Scene::IsPopupClosing() || (item && item->IsPressed());
}

// ------------------------------------------------------------------------------------------------ connect

void DataSyncConnectPopupHandler::OnEnterPopup(const engine::Any&) { ColourDesc(desc); }

void DataSyncConnectPopupHandler::OnClickConncet() {
    if (!Korvane::Scene::IsPopupShowing() && !Korvane::Scene::IsPopupClosing()) SoundHelper::Play("click");
}

void DataSyncConnectPopupHandler::OnClickClose() {
    SoundHelper::Play("click");
    Close();
}

// ------------------------------------------------------------------------------------------------ choice

void DataSyncSaveLoadPopupHandler::OnClickSave(const TouchItem* item) {
    if (Refused(item)) return;
    SoundHelper::Play("click");
    // Closes before the next popup is asked for, so the choice does not stay beneath it;
    // OnClickLater of the sync popup opens the choice anew.
    Close();
    Korvane::Scene::ShowPopup(DataSyncPopupHandler::NAME, DataSyncPopupHandler::TYPE::SAVE);
}

void DataSyncSaveLoadPopupHandler::OnClickLoad(const TouchItem* item) {
    if (Refused(item)) return;
    SoundHelper::Play("click");
    Close();
    Korvane::Scene::ShowPopup(DataSyncPopupHandler::NAME, DataSyncPopupHandler::TYPE::LOAD);
}

void DataSyncSaveLoadPopupHandler::OnClickDisconnect(const TouchItem* item) {
    if (Refused(item)) return;
    SoundHelper::Play("click");
    // The callback looks the popup up through a handle instead of using this, so a popup that is
    // gone by then is skipped.
    engine::Handle<DataSyncSaveLoadPopupHandler> self(this);
    DataSync::FBLogOut([self] {
        if (DataSyncSaveLoadPopupHandler* popup = self.Get()) popup->Close();
    });
}

void DataSyncSaveLoadPopupHandler::OnClickClose() {
    SoundHelper::Play("click");
    Close();
}

// ------------------------------------------------------------------------------------------------ sync

void DataSyncPopupHandler::OnEnterPopup(const engine::Any& param) {
    SetDescUI();
    // Must come before Setup, which picks the title, buttons and arrow from syncType. A parameter
    // of no known kind means SAVE.
    syncType = KindOf<TYPE>(param).value_or(TYPE::SAVE);
    Setup();
}

void DataSyncPopupHandler::OnDidEnterPopup() { SoundHelper::Play("easeout"); }

// Drops the snapshot and blanks the labels, so the next opening can neither show nor restore
// progress held for this one.
void DataSyncPopupHandler::OnLeavePopup() {
    userData.reset();
    localTime.clear();
    localStage.clear();
    cloudTime.clear();
    cloudStage.clear();
    for (auto* texts : {&phoneTexts, &cloudTexts})
        for (const auto& text : *texts) Say(text, "");
}

void DataSyncPopupHandler::OnEscape() {
    if (!Korvane::Scene::IsPopupShowing() && !Korvane::Scene::IsPopupClosing()) OnClickClose();
}

void DataSyncPopupHandler::SetDescUI() {
    for (const auto& text : desc) ColourDesc(text);
}

void DataSyncPopupHandler::Setup() {
    const bool save = syncType == TYPE::SAVE;
    Say(title, save ? "Save" : "Load");
    // Both buttons are set each time, not just the one wanted, so nothing remains from an earlier
    // opening of the other kind.
    Show(loadBtn, !save);
    Show(saveBtn, save);
    Show(laterBtn, true);
    if (auto* picture = arrow.Get()) {
        picture->GetObject().SetLocalRotation({0, 0, save ? SAVE_ARROW_TURN : 0});
        picture->SetColor(save ? SAVE_ARROW : LOAD_ARROW);
    }
    ShowLabels();
}

// Takes over the snapshot and redraws at once, since both cloud labels are worked out from it.
void DataSyncPopupHandler::Hold(UserData snapshot) {
    userData = std::move(snapshot);
    ShowLabels();
}

void DataSyncPopupHandler::ShowLabels() {
    // The phone's side shows the present moment, as its progress is live; the cloud's side shows
    // the time stored in the snapshot, or "-" without one.
    localTime = UserData::FormatUpdatedTime(std::chrono::system_clock::now());
    localStage = GetCurrentLevel();
    cloudTime = userData && !userData->updatedTime.empty() ? userData->updatedTime : "-";
    cloudStage = GetCurrentLevelGlobal();
    const std::string* values[] = {&localTime, &localStage, &cloudTime, &cloudStage};
    const std::vector<engine::Handle<engine::TextRenderer>>* lists[] = {&phoneTexts, &phoneTexts, &cloudTexts,
                                                                        &cloudTexts};
    // Even i is a time and odd i a stage, so i % 2 is the slot in the list: i = 3 puts cloudStage
    // in cloudTexts[1]. A list with a single text shows just its time.
    for (size_t i = 0; i < 4; ++i)
        if (lists[i]->size() > i % 2) Say((*lists[i])[i % 2], *values[i]);
}

void DataSyncPopupHandler::OnClickLater() {
    SoundHelper::Play("click");
    Close();
    Korvane::Scene::ShowPopup(DataSyncSaveLoadPopupHandler::NAME);
}

// This popup stays open under the confirmation, and the answer decides whether it closes. The
// handle covers the case that it is gone by the time the answer comes.
void DataSyncPopupHandler::OnClickLoad() {
    engine::Handle<DataSyncPopupHandler> self(this);
    Korvane::Scene::ShowPopup(ConfirmPopupHandler::NAME, ConfirmPopupHandler::TYPE::CONFIRM_LOAD,
                              [self](const engine::Any& answer) {
                                  DataSyncPopupHandler* popup = self.Get();
                                  if (!popup) return;
                                  const auto said = engine::AnyAs<std::string>(answer);
                                  // An answer that holds no string equals neither constant, so
                                  // this popup then stays open with its snapshot.
                                  if (said == ConfirmPopupHandler::ANSWER_LOAD) {
                                      popup->SetDataRoot();
                                      popup->SetQuestData();
                                      // Read before the close, because OnLeavePopup drops the
                                      // snapshot and the stage would then come out as NO_DATA.
                                      const std::string stage = popup->GetCurrentLevelGlobal();
                                      // The confirmation is still on top while it answers.
                                      Korvane::Scene::ClosePopup(DataSyncPopupHandler::NAME);
                                      LoggingSystem::logEvent("DataSync", {stage, "load"});
                                  } else if (said == ConfirmPopupHandler::ANSWER_LATER) {
                                      Korvane::Scene::ClosePopup(DataSyncPopupHandler::NAME);
                                  }
                              });
}

void DataSyncPopupHandler::OnClickClose() { Close(); }

bool DataSyncPopupHandler::SetDataRoot() {
    if (!userData) return false;
    UserData::Restored report;
    if (!userData->Restore(&report)) return false;
    engine::Log::Infof("Restored {} packages, {} levels, {} daily levels, {} wardrobe items and {} wallet items",
                       report.packages, report.levels, report.dailyLevels, report.characterItems, report.items);
    return true;
}

// Hands the achieved quests to the running quest manager, a step apart from SetDataRoot. A
// snapshot without game data, or no manager, leaves the quests as they are.
void DataSyncPopupHandler::SetQuestData() {
    if (!userData || !userData->gameData) return;
    if (auto* manager = Korvane::Quest::QuestManager::Instance())
        manager->RestoreAchieved(userData->gameData->achievedQuestIndices);
}

// Pack 0 with level 0 stands for no progress. A pack outside the loaded list is shown by its
// number counted from 1, so pack 2, level 7 gives "3" above "07".
std::string DataSyncPopupHandler::StageText(int pack, int level) {
    if (pack == 0 && level == 0) return NO_DATA;
    Data::DataRoot* root = DataContainer::Root();
    const std::string name = root && pack >= 0 && pack < static_cast<int>(root->packages.size())
                                 ? root->packages[static_cast<size_t>(pack)].display
                                 : std::to_string(pack + 1);
    return fmt::format("{}\n{:02d}", name, level);
}

std::string DataSyncPopupHandler::GetCurrentLevelGlobal() const {
    if (!userData || !userData->packages || userData->packages->empty()) return NO_DATA;
    const auto& packs = *userData->packages;
    // Starts at the last pack, which stays the choice when every pack is cleared; otherwise the
    // first uncleared one replaces it.
    int i = static_cast<int>(packs.size()) - 1;
    for (size_t p = 0; p < packs.size(); ++p)
        if (!packs[p].IsCleared) {
            i = static_cast<int>(p);
            break;
        }
    int c = 0;
    // Each pack up to i overwrites c with its first level without a star, so pack i has the last
    // word; a pack with stars throughout leaves c alone. With stars on levels 0 to 4 of pack i, c
    // is 5, which as a label counts the levels done.
    for (int j = 0; j <= i; ++j) {
        const auto& levels = packs[static_cast<size_t>(j)].levels;
        for (size_t l = 0; l < levels.size(); ++l)
            if (levels[l].EarnedStar < 1) {
                c = static_cast<int>(l);
                break;
            }
    }
    // No level done yet in a later pack: the label steps back to the end of the pack before, so i
    // = 2 with c = 0 shows pack 1 at LAST_LEVEL_NUMBER.
    if (i > 0 && c == 0) return StageText(i - 1, LAST_LEVEL_NUMBER);
    return StageText(i, c);
}

// The phone's counterpart of GetCurrentLevelGlobal, read from the live records: it goes by locks,
// opened levels and clear counts instead of stars.
std::string DataSyncPopupHandler::GetCurrentLevel() {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return NO_DATA;
    int b = 0, a = 0;
    for (size_t p = 0; p < root->packages.size(); ++p) {
        Data::Package& package = root->packages[p];
        // Skips without ending the scan, so b ends as the last unlocked package even when a locked
        // one lies before it.
        if (package.record().isLocked) continue;
        b = static_cast<int>(p);
        for (size_t l = 0; l < package.levels.size(); ++l) {
            const Data::LevelRecord& level = package.levels[l].record();
            // There is no break, so the last opened level without a clear wins: with levels 0 to 7
            // open and 0 to 6 cleared, a is 7.
            if (level.isOpened && level.clearCount == 0) a = static_cast<int>(l);
        }
    }
    // The same step back as in GetCurrentLevelGlobal; keep the two alike, as their labels are
    // there to be compared.
    if (b > 0 && a == 0) return StageText(b - 1, LAST_LEVEL_NUMBER);
    return StageText(b, a);
}

// ------------------------------------------------------------------------------------------------ confirm

void ConfirmPopupHandler::OnEnterPopup(const engine::Any& param) {
    ColourDesc(desc);
    // Decides the texts and which of the two button groups shows; a parameter of no known kind is
    // treated as a load.
    type = KindOf<TYPE>(param).value_or(TYPE::CONFIRM_LOAD);
    const bool connecting = type == TYPE::CONNECTION;
    Say(title, type == TYPE::CONFIRM_LOAD ? "Load" : type == TYPE::CONFIRM_SAVE ? "Save" : "Save & Load");
    Show(confirm, !connecting);
    Show(connection, connecting);
    Say(confirmLabel, type == TYPE::CONFIRM_SAVE ? "Save" : "Load");
    Say(desc, type == TYPE::CONFIRM_LOAD   ? "The progress in the cloud will replace the progress on this phone."
              : type == TYPE::CONFIRM_SAVE ? "The progress on this phone will replace the progress in the cloud."
                                           : "Connect an account to save your progress and load it again.");
}

void ConfirmPopupHandler::OnClickLoad() {
    SoundHelper::Play("click");
    // Wrapped in std::string because the sync popup asks the answer for exactly that type.
    Close(std::string(ANSWER_LOAD));
}

void ConfirmPopupHandler::OnClickLater() {
    SoundHelper::Play("click");
    Close(std::string(ANSWER_LATER));
}

void ConfirmPopupHandler::OnClickClose() {
    SoundHelper::Play("click");
    Close();
}
