/*
 * Builds the settings popup and the four dialogs, and closes a dialog with its answer. A maker
 * returns at once if its popup's name already exists; otherwise it makes a frame, adds the
 * handler, replaces the frame's close button and adds the controls. Controls reach the handler
 * through an engine handle, so they do nothing once it is gone. In the dialogs each choice ends in
 * DialogHandler::Answer, while the settings controls call SettingPopupHandler. Which link buttons
 * exist is decided once, while the settings popup is built.
 */
#include "meta/settings/SettingsViews.h"

#include "meta/settings/Dialogs.h"
#include "meta/settings/SettingPopupHandler.h"
#include "meta/shop/CardKit.h"

#include "core/screens/Scene.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "services/links/OSHelper.h"
#include "ui/buttons/IOSSwitch.h"
#include "ui/skin/PopupFrame.h"

#include <functional>
#include <string>
#include <vector>

// A refused answer is dropped, not queued: the player has to tap again. In the exit dialog, for
// example, "Quit" is refused during the slide, while "Close" and the back key already work.
void DialogHandler::Answer(const engine::Any& result, bool guarded) {
    if (guarded && Korvane::Scene::IsPopupShowing()) return;
    if (PopupFrame* popup = frame.Get()) popup->Close(result);
}

namespace {

using engine::Object;

constexpr float PANEL_WIDTH = 940;
// Usable width: the panel less its rim and a small space on both sides.
constexpr float CONTENT = PANEL_WIDTH - 2 * (skin::PANEL_RIM + skin::SPACE_S);
constexpr float ROW = 150;
constexpr float ICON = 96;
constexpr float GRID_GAP = 24;
constexpr float LINK_HEIGHT = 120;

// Searches below every root, so any object that bears a popup's name, not just a popup, keeps that
// popup from being built.
bool Exists(const char* name) {
    for (Object* root : engine::World::Current().Roots())
        if (root->FindInDescendants(name)) return true;
    return false;
}

// The frame's own close answers false; these popups close through their handler.
template <class H>
void CloseThrough(PopupFrame::Parts& frame, engine::Handle<H> self, void (H::*close)()) {
    // Looked up before the new close button is added, so the one hidden here is the frame's own.
    if (Object* old = frame.view.PanelObject().FindInDescendants("Close")) old->SetActive(false);
    frame.view.Close([self, close] {
        if (H* handler = self.Get()) (handler->*close)();
    });
}

// Ties a handler method to a button. The handle is copied into the function, which may therefore
// outlive the handler.
template <class H>
std::function<void()> Call(engine::Handle<H> self, void (H::*action)()) {
    return [self, action] {
        if (H* handler = self.Get()) (handler->*action)();
    };
}

engine::TextRenderer* TextOf(Object& object) { return object.GetInChildren<engine::TextRenderer>(true); }

// One switch row: icon on the left, label, switch on the right. `y` is the row's centre below the
// top of the group. If `image` is not null it receives the icon, so that the handler can swap its
// sprite later; the reminder row passes null because its icon stays the same.
IOSSwitch& SwitchRow(Object& group, const std::string& name, const std::string& label, const std::string& icon, float y,
                     engine::Handle<engine::SpriteRenderer>* image) {
    auto& row = cardkit::Box(group, name + "Row", {0, y}, {CONTENT - 40, ROW});
    // The disc is 104 wide around this point, which puts its left edge 12 inside the row: 48 + 16
    // - 52.
    const glm::vec2 at{-(CONTENT - 40) / 2 + ICON / 2 + 16, ROW / 2};
    cardkit::Picture(row.GetObject(), "Disc", "Shop/Disc", at, {ICON + 8, ICON + 8});
    auto& picture = cardkit::Picture(row.GetObject(), "Icon", icon, at + glm::vec2(0, -2), {ICON - 24, ICON - 24});
    if (image) *image = &picture;
    auto& text = cardkit::Label(row.GetObject(), "Label", label, {-40, ROW / 2}, {CONTENT - 40 - 2 * ICON - 300, 60},
                                skin::TEXT_BODY);
    text.SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    IOSSwitch& toggle = IOSSwitch::Make(row.GetObject(), name);
    // Anchored to the middle of the row's right edge with a centred pivot, so half the switch
    // width plus 16 leaves a margin of 16.
    toggle.GetObject().Get<engine::RectTransform>()->Set({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f},
                                                         {-skin::SWITCH_WIDTH / 2 - 16, 0},
                                                         {skin::SWITCH_WIDTH, skin::SWITCH_HEIGHT});
    return toggle;
}

}  // namespace

void MakeSettingPopup() {
    if (Exists(SettingPopupHandler::NAME)) return;
    auto frame = PopupFrame::Make(SettingPopupHandler::NAME, "Settings", PANEL_WIDTH);
    auto& handler = frame.root.Add<SettingPopupHandler>();
    handler.frame = &frame.frame;
    handler.normalRoot = &frame.view.PanelObject();
    engine::Handle<SettingPopupHandler> self(&handler);
    CloseThrough(frame, self, &SettingPopupHandler::OnClickClose);
    // Shared by the reminder switch and all buttons of the grid and the link row. The music and
    // sound switches get no guard, and their handlers have none either.
    const TapGuard guard = frame.frame.Guard();

    // Three rows of 150 with 20 above and below: 490 high, row centres at 95, 245 and 395.
    frame.view.Inset("Switches", 3 * ROW + 40);
    Object& group = frame.view.Last();
    IOSSwitch& music = SwitchRow(group, "Music", "Music", "Icons/Music", 20 + ROW / 2, &handler.ImgMusic);
    IOSSwitch& sound = SwitchRow(group, "Sound", "Sound", "Icons/Sound", 20 + ROW * 1.5f, &handler.ImgSound);
    IOSSwitch& notify = SwitchRow(group, "Notification", "Reminders", "Shop/BellGlyph", 20 + ROW * 2.5f, nullptr);
    // The new state is ignored here and for sound, because those handlers flip the stored setting
    // themselves. The reminder switch passes its state on.
    music.onChanged.ConnectForever([self](bool) {
        if (auto* h = self.Get()) h->OnClickMusicToggle();
    });
    sound.onChanged.ConnectForever([self](bool) {
        if (auto* h = self.Get()) h->OnClickSoundToggle();
    });
    notify.SetGuard([guard](const TouchItem& item) { return guard(item); });
    notify.onChanged.ConnectForever([self](bool on) {
        if (auto* h = self.Get()) h->OnClickNotificationToggle(on);
    });
    handler.musicToggle = &music;
    handler.soundToggle = &sound;
    handler.notiToggle = &notify;

    // The buttons of links that are set, two to a row.
    struct Choice {
        const char* name;
        const char* label;
        const char* icon;
        skin::ButtonColour colour;
        // Worked out while the popup is built. The popup is built only once, so a link that is set
        // afterwards gets no button.
        bool shown;
        std::function<void()> action;
    };
    const std::vector<Choice> choices = {
        {"Rate", "Rate us", "Icons/star_on", skin::ButtonColour::Green, OSHelper::HasLink(OSHelper::LINK_STORE_PAGE),
         [self] {
             // Two steps for one tap: the rating is recorded and saved first, then the store page
             // is opened. The second step runs even when there is no game data to record in.
             if (auto* h = self.Get()) {
                 h->OnClickRate();
                 h->OnRateUs();
             }
         }},
        {"Feedback", "Feedback", "Shop/Mail", skin::ButtonColour::Blue, !SettingPopupHandler::SupportAddress().empty(),
         Call(self, &SettingPopupHandler::OnClickSendFeedback)},
        {"Consent", "Ad choices", "Shop/Shield", skin::ButtonColour::Blue, true,
         Call(self, &SettingPopupHandler::OnClickChangeConsent)},
        {"LoginFB", "Cloud save", "Shop/Cloud", skin::ButtonColour::Blue, true,
         Call(self, &SettingPopupHandler::OnLoginFB)},
        {"LikeUs", "Like us", "Shop/Heart", skin::ButtonColour::Blue,
         OSHelper::HasLink(OSHelper::LINK_SOCIAL_APP) || OSHelper::HasLink(OSHelper::LINK_SOCIAL_WEB),
         Call(self, &SettingPopupHandler::OnLikeUs)},
        {"MoreGames", "More games", "Icons/Play", skin::ButtonColour::Blue,
         OSHelper::HasLink(OSHelper::LINK_DEVELOPER_PAGE), Call(self, &SettingPopupHandler::OnMoregame)},
    };
    // Pointers into `choices`, which therefore has to stay unchanged until the buttons are made.
    std::vector<const Choice*> shown;
    for (const Choice& choice : choices)
        if (choice.shown) shown.push_back(&choice);
    // Rounds up: five buttons need three rows, six also three. "Consent" and "LoginFB" are always
    // shown, so there is at least one row and the gap count below cannot go negative.
    const int rows = (static_cast<int>(shown.size()) + 1) / 2;
    const float width = (CONTENT - GRID_GAP) / 2;
    frame.view.Space("Buttons", rows * skin::BUTTON_HEIGHT + (rows - 1) * GRID_GAP);
    Object& grid = frame.view.Last();
    for (size_t i = 0; i < shown.size(); ++i) {
        const int row = static_cast<int>(i) / 2, column = static_cast<int>(i) % 2;
        // A last button without a partner is centred. With five shown, i = 4 falls in row 2,
        // column 0 and gets x = 0; the others sit half a width plus half a gap left or right of
        // the middle.
        const bool alone = i + 1 == shown.size() && column == 0;
        const float x = alone ? 0 : (column == 0 ? -1 : 1) * (width + GRID_GAP) / 2;
        cardkit::Button(grid, {shown[i]->name, shown[i]->label, shown[i]->action, shown[i]->colour, shown[i]->icon},
                        {x, skin::BUTTON_HEIGHT / 2 + row * (skin::BUTTON_HEIGHT + GRID_GAP)},
                        {width, skin::BUTTON_HEIGHT}, guard);
    }

    std::vector<ButtonSetup> links;
    if (!SettingPopupHandler::TermsAddress().empty())
        links.push_back(
            {"Terms", "Terms", Call(self, &SettingPopupHandler::OnTermsAndConditions), skin::ButtonColour::Grey});
    if (!SettingPopupHandler::PrivacyAddress().empty())
        links.push_back({"Privacy", "Privacy", Call(self, &SettingPopupHandler::OnPrivacy), skin::ButtonColour::Grey});
    // With neither address set the row is left out and takes no height. One link alone is centred,
    // two share the row like a pair in the grid.
    if (!links.empty()) {
        frame.view.Space("Links", LINK_HEIGHT);
        Object& row = frame.view.Last();
        const float each = (CONTENT - GRID_GAP) / 2;
        for (size_t i = 0; i < links.size(); ++i) {
            const float x = links.size() == 1 ? 0 : (i == 0 ? -1 : 1) * (each + GRID_GAP) / 2;
            cardkit::Button(row, links[i], {x, LINK_HEIGHT / 2}, {each, LINK_HEIGHT}, guard);
        }
    }
    frame.view.Text("Version", "Lumora Mahjong 2.0.0", skin::TEXT_SMALL);
}

void MakeExitPopup() {
    if (Exists(ExitPopupHandler::NAME)) return;
    auto frame = PopupFrame::Make(ExitPopupHandler::NAME, "Leaving?");
    auto& handler = frame.root.Add<ExitPopupHandler>();
    handler.frame = &frame.frame;
    engine::Handle<ExitPopupHandler> self(&handler);
    CloseThrough(frame, self, &ExitPopupHandler::OnClickClose);
    frame.view.Icon("Picture", "Logo/Logo", {300, 300})
        .Text("Message", "The tiles will wait for you. Do you really want to quit?");
    // Last() is the row added most recently, so this has to follow the message directly; after the
    // buttons it would search the wrong row.
    handler.desc = TextOf(frame.view.Last());
    // No tap guard is passed here or in the other dialogs: their handlers refuse early taps
    // through the `guarded` argument of Answer.
    frame.view.Buttons(
        {{"Quit", "Quit", Call(self, &ExitPopupHandler::OnClickQuit), skin::ButtonColour::Blue},
         {"PlayOn", "Play on", Call(self, &ExitPopupHandler::OnClickPlayOn), skin::ButtonColour::Green}});
}

// A notice rather than a question: "OK", "Close" and the back key all close with an empty result,
// so the opener cannot tell them apart. None of them waits for the slide to end.
void MakeUpdatePopup() {
    if (Exists(UpdatePopupHandler::NAME)) return;
    auto frame = PopupFrame::Make(UpdatePopupHandler::NAME, "Updated!");
    auto& handler = frame.root.Add<UpdatePopupHandler>();
    handler.frame = &frame.frame;
    engine::Handle<UpdatePopupHandler> self(&handler);
    CloseThrough(frame, self, &UpdatePopupHandler::OnClickClose);
    frame.view.Icon("Picture", "Icons/Gift", {220, 220})
        .Text("Message", "Lumora Mahjong has been updated.", skin::TEXT_BUTTON);
    // Each text is picked up before the next one is added, since Last() moves on with every row.
    handler.desc = TextOf(frame.view.Last());
    frame.view.Text("Detail1", "New tile themes and a calmer daily challenge.");
    handler.desc1 = TextOf(frame.view.Last());
    frame.view.Text("Detail2", "A gift of coins is waiting for you. Thank you for playing!");
    handler.desc2 = TextOf(frame.view.Last());
    frame.view.Button("OK", "OK", Call(self, &UpdatePopupHandler::OnClickOK), skin::ButtonColour::Green);
}

void MakeFeedbackPopup() {
    if (Exists(FeedbackPopupHandler::NAME)) return;
    auto frame = PopupFrame::Make(FeedbackPopupHandler::NAME, "Feedback");
    auto& handler = frame.root.Add<FeedbackPopupHandler>();
    handler.frame = &frame.frame;
    engine::Handle<FeedbackPopupHandler> self(&handler);
    // Here, as in the having-fun dialog, closing answers false just as the negative button does,
    // and is refused during the slide as well. Only the back key gets through then.
    CloseThrough(frame, self, &FeedbackPopupHandler::OnClickClose);
    frame.view.Icon("Picture", "Shop/Mail", {200, 200})
        .Text("Message", "We are sorry the game let you down. Would you tell us what we could do better?");
    handler.messageText = TextOf(frame.view.Last());
    frame.view.Buttons(
        {{"Negative", "Not now", Call(self, &FeedbackPopupHandler::OnClickNegative), skin::ButtonColour::Blue},
         {"Positive", "Tell us", Call(self, &FeedbackPopupHandler::OnClickPositive), skin::ButtonColour::Green}});
}

void MakeHavingFunPopup() {
    if (Exists(HavingFunPopupHandler::NAME)) return;
    auto frame = PopupFrame::Make(HavingFunPopupHandler::NAME, "Having fun?");
    auto& handler = frame.root.Add<HavingFunPopupHandler>();
    handler.frame = &frame.frame;
    engine::Handle<HavingFunPopupHandler> self(&handler);
    CloseThrough(frame, self, &HavingFunPopupHandler::OnClickClose);
    frame.view.Icon("Picture", "Icons/Trophy", {220, 220}).Text("Message", "Are you enjoying Lumora Mahjong?");
    handler.desc = TextOf(frame.view.Last());
    frame.view.Buttons(
        {{"Negative", "Not really", Call(self, &HavingFunPopupHandler::OnClickNegative), skin::ButtonColour::Blue},
         {"Positive", "Yes!", Call(self, &HavingFunPopupHandler::OnClickPositive), skin::ButtonColour::Green}});
}

// Each maker tests for its own popup, so the order is free and a repeated call builds only what is
// not there yet.
void MakeSettingsAndDialogs() {
    MakeSettingPopup();
    MakeExitPopup();
    MakeUpdatePopup();
    MakeFeedbackPopup();
    MakeHavingFunPopup();
}
