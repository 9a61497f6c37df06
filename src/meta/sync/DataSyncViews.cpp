// The looks of the data sync popups: the skin's panel with the cloud, the phone and the arrow between.
#include "meta/sync/DataSyncPopups.h"

#include "meta/shop/CardKit.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/PopupFrame.h"

#include <functional>

namespace {

using engine::Object;

// Tall enough for the rows Column stacks: the lowest, the stage text, is centred at 24 + 170 + 200
// = 394 and is 100 high, so it ends at 444.
constexpr float COMPARE_H = 470;
constexpr float DEVICE = 170;
constexpr float COLUMN_X = 200;  // the two columns stay inside the inset, the arrow between them
constexpr float COLUMN_W = 360;

bool Exists(const char* name) {
    for (Object* root : engine::World::Current().Roots())
        if (root->FindInDescendants(name)) return true;
    return false;
}

engine::TextRenderer* TextIn(Object& object) { return object.GetInChildren<engine::TextRenderer>(true); }
engine::TextRenderer* Title(PopupFrame::Parts& frame) {
    Object* title = frame.root.FindInDescendants("Title");
    return title ? title->Get<engine::TextRenderer>() : nullptr;
}

// The frame's close goes through the handler, as every other control.
template <class H>
void Prepare(PopupFrame::Parts& frame, H& handler, void (H::*close)()) {
    // Fills the fields that SyncPopupBase declares. cam and curtain stay empty when the frame has
    // no object of that name.
    handler.frame = &frame.frame;
    handler.cam = frame.root.FindInDescendants("cam");
    handler.curtain = frame.root.FindInDescendants("Dim");
    engine::Handle<H> self(&handler);
    // The frame's own "Close" is looked up and switched off before frame.view.Close sets up the
    // new one, so the search cannot hit the new control by mistake.
    if (Object* old = frame.view.PanelObject().FindInDescendants("Close")) old->SetActive(false);
    frame.view.Close([self, close] {
        if (H* h = self.Get()) (h->*close)();
    });
}

// Wraps a handler method as a plain callback for a button. The handle is resolved at each tap
// rather than when the button is built, so a tap that arrives after the handler is gone does
// nothing.
template <class H>
std::function<void()> Call(engine::Handle<H> self, void (H::*action)()) {
    return [self, action] {
        if (H* h = self.Get()) (h->*action)();
    };
}

// A tap whose handler is told which item was tapped.
template <class H>
std::function<void()> CallWithItem(engine::Handle<H> self, void (H::*action)(const TouchItem*), const char* name) {
    // The lambda keeps the bare pointer in name, not a copy of the text, so name must outlive the
    // button. The callers pass string literals, which do.
    return [self, action, name] {
        H* h = self.Get();
        if (!h) return;
        // The button is searched for at tap time because this callback is built first and then
        // handed to the call that creates the button. name must therefore equal the name the
        // button is given; if nothing matches, the action receives null.
        Object* button = h->GetObject().FindInDescendants(name);
        (h->*action)(button ? button->Get<TouchItem>() : nullptr);
    };
}

void MakeConnect() {
    auto frame = PopupFrame::Make(DataSyncConnectPopupHandler::NAME, "Cloud Save");
    auto& handler = frame.root.Add<DataSyncConnectPopupHandler>();
    Prepare(frame, handler, &DataSyncConnectPopupHandler::OnClickClose);
    engine::Handle<DataSyncConnectPopupHandler> self(&handler);
    frame.view.Icon("Picture", "Sync/CloudLink", {360, 260})
        .Text("Message",
              "Saving to the cloud needs an account, and there is no account to connect yet. "
              "Your progress is kept safe on this device.");
    // Last() gives the element added most recently, so the message has to be picked up here,
    // before the buttons are added.
    handler.desc = TextIn(frame.view.Last());
    frame.view.Buttons(
        {{"Connect", "Connect", Call(self, &DataSyncConnectPopupHandler::OnClickConncet), skin::ButtonColour::Grey},
         {"OK", "OK", Call(self, &DataSyncConnectPopupHandler::OnClickClose), skin::ButtonColour::Green}});
}

void MakeSaveLoad() {
    auto frame = PopupFrame::Make(DataSyncSaveLoadPopupHandler::NAME, "Save & Load");
    auto& handler = frame.root.Add<DataSyncSaveLoadPopupHandler>();
    Prepare(frame, handler, &DataSyncSaveLoadPopupHandler::OnClickClose);
    engine::Handle<DataSyncSaveLoadPopupHandler> self(&handler);
    frame.view.Icon("Picture", "Sync/CloudLink", {360, 260})
        .Text("Message", "Keep your progress in the cloud, or bring it back to this phone.");
    // Each button's name appears twice, once to create it and once for CallWithItem to find it
    // again. Renaming one without the other makes the handler receive null instead of the tapped
    // item.
    frame.view.Buttons({{"Save", "Save", CallWithItem(self, &DataSyncSaveLoadPopupHandler::OnClickSave, "Save"),
                         skin::ButtonColour::Blue, "Sync/Upload"},
                        {"Load", "Load", CallWithItem(self, &DataSyncSaveLoadPopupHandler::OnClickLoad, "Load"),
                         skin::ButtonColour::Green, "Sync/Download"}});
    frame.view.Button("Disconnect", "Disconnect",
                      CallWithItem(self, &DataSyncSaveLoadPopupHandler::OnClickDisconnect, "Disconnect"),
                      skin::ButtonColour::Grey);
}

// One side of the comparison: a device picture, what it is, and its time and stage.
void Column(Object& parent, const char* name, const char* picture, const char* caption, float x,
            DataSyncPopupHandler& handler, std::vector<engine::Handle<engine::TextRenderer>>& texts) {
    // Positions are centres: x is the offset from the middle of the parent, and half of COMPARE_H
    // makes the box fill the inset from top to bottom.
    auto& box = cardkit::Box(parent, name, {x, COMPARE_H / 2}, {COLUMN_W, COMPARE_H});
    Object& column = box.GetObject();
    cardkit::Picture(column, "Device", picture, {0, 24 + DEVICE / 2}, {DEVICE, DEVICE});
    auto& what = cardkit::Label(column, "Caption", caption, {0, 24 + DEVICE + 40}, {COLUMN_W, 50}, skin::TEXT_SMALL);
    // Captions join the same list as the message below the comparison. As MakeSync runs, desc
    // holds the phone caption at 0, the cloud caption at 1 and the message at 2, so reordering
    // those calls changes what an index means.
    handler.desc.emplace_back(&what);
    auto& time = cardkit::Label(column, "Time", "", {0, 24 + DEVICE + 104}, {COLUMN_W, 80}, skin::TEXT_SMALL);
    auto& stage = cardkit::Label(column, "Stage", "", {0, 24 + DEVICE + 200}, {COLUMN_W, 100}, skin::TEXT_BODY);
    time.SetWrap(true);
    stage.SetWrap(true);
    // The order is fixed by the handler's fields: index 0 is the time, index 1 the stage. Both
    // start as empty labels.
    texts = {&time, &stage};
}

void MakeSync() {
    auto frame = PopupFrame::Make(DataSyncPopupHandler::NAME, "Save", 960);
    auto& handler = frame.root.Add<DataSyncPopupHandler>();
    Prepare(frame, handler, &DataSyncPopupHandler::OnClickClose);
    handler.title = Title(frame);
    engine::Handle<DataSyncPopupHandler> self(&handler);
    frame.view.Inset("Compare", COMPARE_H);
    Object& compare = frame.view.Last();
    Column(compare, "Phone", "Sync/Phone", "This phone", -COLUMN_X, handler, handler.phoneTexts);
    Column(compare, "CloudSide", "Shop/Cloud", "The cloud", COLUMN_X, handler, handler.cloudTexts);
    // Centred at the height of the device pictures. These are 170 wide at 200 either side, which
    // leaves -115 to 115 free, and the arrow at 130 wide covers only -65 to 65.
    handler.arrow = &cardkit::Picture(compare, "Arrow", "Sync/Arrow", {0, 24 + DEVICE / 2}, {130, 96});
    frame.view.Text("Message", "Both keep stars, levels, coins and the wardrobe.");
    handler.desc.emplace_back(TextIn(frame.view.Last()));
    frame.view.Buttons(
        {{"Later", "Later", Call(self, &DataSyncPopupHandler::OnClickLater), skin::ButtonColour::Blue},
         {"Load", "Load", Call(self, &DataSyncPopupHandler::OnClickLoad), skin::ButtonColour::Green, "Sync/Download"}});
    // The view's last is the row's last button; the row holds them all.
    Object& row = *frame.view.Last().Parent();
    // Searched within the row, so a control of the same name elsewhere in the popup cannot be
    // picked up.
    handler.laterBtn = row.FindInDescendants("Later");
    handler.loadBtn = row.FindInDescendants("Load");
    // Save takes Load's place; the kind shows one of them.
    Object& save = cardkit::Button(row,
                                   {"SaveButton", "Save", Call(self, &DataSyncPopupHandler::OnClickSave),
                                    skin::ButtonColour::Green, "Sync/Upload"},
                                   {0, 0}, {skin::BUTTON_WIDTH, skin::BUTTON_HEIGHT}, frame.frame.Guard());
    // Save has the same parent as Load, so copying the anchors, pivot, position and size puts it
    // exactly on top. The copy is made once: if Load is moved later, Save has to be moved too.
    // Without a Load button, Save keeps the position it was created with.
    if (auto* load = handler.loadBtn ? handler.loadBtn->Get<engine::RectTransform>() : nullptr)
        save.Get<engine::RectTransform>()->Set(load->AnchorMin(), load->AnchorMax(), load->Pivot(),
                                               load->AnchoredPosition(), load->SizeDelta());
    handler.saveBtn = &save;
}

void MakeConfirm() {
    auto frame = PopupFrame::Make(ConfirmPopupHandler::NAME, "Load");
    auto& handler = frame.root.Add<ConfirmPopupHandler>();
    Prepare(frame, handler, &ConfirmPopupHandler::OnClickClose);
    handler.title = Title(frame);
    engine::Handle<ConfirmPopupHandler> self(&handler);
    // Room for the longest of the three texts, which the kind sets when the popup opens.
    frame.view.Icon("Picture", "Sync/CloudLink", {300, 216})
        .Text("Message", "The progress in the cloud will replace the progress on this phone.");
    handler.desc = TextIn(frame.view.Last());
    frame.view.Buttons(
        {{"ConfirmLater", "Later", Call(self, &ConfirmPopupHandler::OnClickLater), skin::ButtonColour::Blue},
         {"Confirm", "Load", Call(self, &ConfirmPopupHandler::OnClickLoad), skin::ButtonColour::Green}});
    Object& row = *frame.view.Last().Parent();
    // The whole row is stored, not a single button, so switching confirm off hides Later and Load
    // together.
    handler.confirm = &row;
    // Relies on "Confirm" being the last entry in the list above. If the two were swapped, this
    // would hold the label of Later.
    handler.confirmLabel = TextIn(frame.view.Last());
    // The connection's one button takes the row's place; the kind shows one of them.
    Object& ok = cardkit::Button(
        *row.Parent(),
        {"ConnectionOK", "OK", Call(self, &ConfirmPopupHandler::OnClickLater), skin::ButtonColour::Green}, {0, 0},
        {skin::BUTTON_WIDTH, skin::BUTTON_HEIGHT}, frame.frame.Guard());
    // The OK button is a child of the row's parent, not of the row, so it can stay visible while
    // the row is hidden. It takes the row's anchors and position but keeps the size of one button,
    // as the row is laid out for two.
    if (auto* slot = row.Get<engine::RectTransform>())
        ok.Get<engine::RectTransform>()->Set(slot->AnchorMin(), slot->AnchorMax(), slot->Pivot(),
                                             slot->AnchoredPosition(), {skin::BUTTON_WIDTH, skin::BUTTON_HEIGHT});
    handler.connection = &ok;
}

}  // namespace

void MakeDataSyncPopups() {
    // All four popups are built together, so finding one of them stands for the whole set and a
    // repeated call adds no duplicates.
    if (Exists(DataSyncPopupHandler::NAME)) return;
    MakeConnect();
    MakeSaveLoad();
    MakeSync();
    MakeConfirm();
}
