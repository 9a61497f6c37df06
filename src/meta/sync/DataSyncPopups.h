// The data sync screens, opened by the main menu's data sync button:
//
//   popup                     opened with                   controls
//   "DataSyncConnectPopup"    -                             "Connect" (a click, nothing more), "Close", back
//   "DataSyncSaveLoadPopup"   -                             "Save", "Load" (open "DataSyncPopup"),
//                                                           "Disconnect" (forgets the account), "Close", back
//   "DataSyncPopup"           DataSyncPopupHandler::TYPE    "Load" (asks "ConfirmPopup", then restores the
//                                                           held snapshot), "Save" (nothing), "Later", "Close"
//   "ConfirmPopup"            ConfirmPopupHandler::TYPE     answers "load", "later", or nothing ("Close", back)
//
// The sync popup holds a cloud snapshot only while it is open; the game downloads none, so a load
// restores nothing and the cloud's stage reads "No Data".
#pragma once

#include "core/screens/Handlers.h"
#include "data/snapshot/UserData.h"
#include "engine/core/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class PopupFrame;
class TouchItem;

// What the four share: the frame, its camera and curtain, and the brown of their descriptions.
class SyncPopupBase : public PopupHandler {
public:
    engine::Handle<PopupFrame> frame;
    engine::ObjectRef cam, curtain;

protected:
    void Close(const engine::Any& result = {});
    static void ColourDesc(const engine::Handle<engine::TextRenderer>& text);
    // A tap is refused while a popup shows or closes, or while the tapped item is still held.
    static bool Refused(const TouchItem* item);
};

class DataSyncConnectPopupHandler : public SyncPopupBase {
public:
    static constexpr const char* NAME = "DataSyncConnectPopup";
    engine::Handle<engine::TextRenderer> desc;

    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override { Close(); }
    void OnClickConncet();
    void OnClickClose();
};

class DataSyncSaveLoadPopupHandler : public SyncPopupBase {
public:
    static constexpr const char* NAME = "DataSyncSaveLoadPopup";

    void OnEnterPopup(const engine::Any&) override {}
    void OnEscape() override { Close(); }
    void OnClickSave(const TouchItem* item);
    void OnClickLoad(const TouchItem* item);
    void OnClickDisconnect(const TouchItem* item);
    void OnClickClose();
};

class DataSyncPopupHandler : public SyncPopupBase {
public:
    static constexpr const char* NAME = "DataSyncPopup";
    static constexpr const char* NO_DATA = "No Data";
    static constexpr int LAST_LEVEL_NUMBER = 60;
    enum class TYPE { SAVE = 0, LOAD = 1 };

    engine::Handle<engine::TextRenderer> title;
    engine::Handle<engine::SpriteRenderer> arrow;
    engine::ObjectRef loadBtn, saveBtn, laterBtn;
    std::vector<engine::Handle<engine::TextRenderer>> phoneTexts, cloudTexts;  // time, stage
    std::vector<engine::Handle<engine::TextRenderer>> desc;
    TYPE syncType = TYPE::SAVE;
    std::optional<UserData> userData;
    std::string localTime, localStage, cloudTime, cloudStage;

    void OnEnterPopup(const engine::Any& param) override;
    void OnDidEnterPopup() override;
    void OnLeavePopup() override;
    void OnEscape() override;
    void OnClickLater();
    void OnClickSave() {}
    void OnClickLoad();
    void OnClickClose();

    void Setup();
    void SetDescUI();
    // The game downloads no snapshot.
    void LoadData() {}
    // Holds a snapshot for this opening and shows it.
    void Hold(UserData snapshot);
    // Copies the held snapshot into the local records; false when none is held or it cannot be.
    bool SetDataRoot();
    void SetQuestData();
    // The stage the held snapshot reached, "<package name>\n<level, two digits>", or "No Data".
    std::string GetCurrentLevelGlobal() const;
    // The same for the progress on this phone.
    static std::string GetCurrentLevel();
    // The stage text for package `pack` and level `level` as steps 3 and 4 of the stage rule give it.
    static std::string StageText(int pack, int level);

private:
    void ShowLabels();
};

class ConfirmPopupHandler : public SyncPopupBase {
public:
    static constexpr const char* NAME = "ConfirmPopup";
    static constexpr const char* ANSWER_LOAD = "load";
    static constexpr const char* ANSWER_LATER = "later";
    enum class TYPE { CONFIRM_LOAD = 0, CONFIRM_SAVE = 1, CONNECTION = 2 };

    engine::Handle<engine::TextRenderer> title;
    engine::ObjectRef confirm, connection;
    engine::Handle<engine::TextRenderer> confirmLabel;
    TYPE type = TYPE::CONFIRM_LOAD;
    engine::Handle<engine::TextRenderer> desc;

    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override { Close(); }
    void OnClickLoad();
    void OnClickLater();
    void OnClickClose();
};

void MakeDataSyncPopups();
