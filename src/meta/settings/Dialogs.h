// The small system dialogs; what an answer means belongs to the opener.
//
//   popup              answers                                   controls
//   "ExitPopup"        true to quit; false to play on            "Quit", "PlayOn", "Close", back key
//   "UpdatePopup"      no result                                 "OK", "Close", back key
//   "FeedbackPopup"    true to send feedback, else false         "Positive", "Negative", "Close", back key
//   "HavingFunPopup"   true when the player is having fun        "Positive", "Negative", "Close", back key
//
// Buttons play "click", the back key does not; the guarded answers do nothing while the popup still
// slides in.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"

namespace engine {
class TextRenderer;
}
class PopupFrame;

class DialogHandler : public PopupHandler {
public:
    engine::Handle<PopupFrame> frame;

    void OnEnterPopup(const engine::Any&) override {}

protected:
    // Closes with the result; `guarded` refuses while a popup show animation runs. The buttons play
    // their own click.
    void Answer(const engine::Any& result, bool guarded);
};

class ExitPopupHandler : public DialogHandler {
public:
    static constexpr const char* NAME = "ExitPopup";
    engine::Handle<engine::TextRenderer> desc;
    void OnEscape() override { Answer(false, false); }
    void OnClickQuit() { Answer(true, true); }
    void OnClickPlayOn() { Answer(false, true); }
    void OnClickClose() { Answer(false, false); }
};

class UpdatePopupHandler : public DialogHandler {
public:
    static constexpr const char* NAME = "UpdatePopup";
    engine::Handle<engine::TextRenderer> desc, desc1, desc2;
    void OnEscape() override { Answer({}, false); }
    void OnClickOK() { Answer({}, false); }
    void OnClickClose() { Answer({}, false); }
};

class FeedbackPopupHandler : public DialogHandler {
public:
    static constexpr const char* NAME = "FeedbackPopup";
    engine::Handle<engine::TextRenderer> messageText;
    void OnEscape() override { Answer(false, false); }
    void OnClickPositive() { Answer(true, true); }
    void OnClickNegative() { Answer(false, true); }
    void OnClickClose() { Answer(false, true); }
};

class HavingFunPopupHandler : public DialogHandler {
public:
    static constexpr const char* NAME = "HavingFunPopup";
    engine::Handle<engine::TextRenderer> desc;
    void OnEscape() override { Answer(false, false); }
    void OnClickPositive() { Answer(true, true); }
    void OnClickNegative() { Answer(false, true); }
    void OnClickClose() { Answer(false, true); }
};
