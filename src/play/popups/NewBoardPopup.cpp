/*
 * Asks the player to confirm a restart or an exit and closes with true for yes and false for no.
 * The opener's text parameter picks the wording, and both buttons, the round close and the back
 * key lead to that one yes-or-no result. The builder makes the popup once and stores references to
 * the title, description, button label and decoration, which opening then rewrites or hides.
 */
#include "play/popups/NewBoardPopup.h"

#include "ui/skin/PopupFrame.h"

#include "core/screens/Scene.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"

#include <string>

namespace {

// Also the description the popup is built with, until an opening replaces it.
constexpr const char* RESTART_TEXT = "Start this level again with a new deal?";
constexpr const char* EXIT_TEXT = "Leave this level? This board will be lost.";

}  // namespace

void NewBoardPopupHandler::OnEnterPopup(const engine::Any& param) {
    if (auto* text = desc.Get()) text->SetColor(skin::BROWN);
    // A parameter that is not a text matches neither request, and the title, texts and decoration
    // then stay as they are.
    const std::string asked = engine::AnyAs<std::string>(param).value_or("");
    if (asked == RESTART || asked == EXIT) {
        const bool restart = asked == RESTART;
        if (auto* text = title.Get()) text->SetText(restart ? "Restart Game?" : "Quit Game?");
        if (auto* text = btnText.Get()) text->SetText(restart ? "Restart" : "Quit");
        if (auto* text = desc.Get()) text->SetText(restart ? RESTART_TEXT : EXIT_TEXT);
        if (engine::Object* deco = decoRoot.Get()) deco->SetActive(false);
    }
}

// Passes the answer to the opener as the popup's result. A tap made while a popup is showing is
// dropped, and the player can tap again.
void NewBoardPopupHandler::Answer(bool yes) {
    if (Korvane::Scene::IsPopupShowing()) return;
    if (PopupFrame* own = frame.Get()) own->Close(yes);
}

void NewBoardPopupHandler::OnClickYes() { Answer(true); }
void NewBoardPopupHandler::OnClickNo() { Answer(false); }

// The back key counts as no and, unlike the buttons, is not held back while a popup is showing.
void NewBoardPopupHandler::OnEscape() {
    if (PopupFrame* own = frame.Get()) own->Close(false);
}

void MakeNewBoardPopup() {
    engine::World& world = engine::World::Current();
    for (engine::Object* root : world.Roots())
        if (root->FindInDescendants(NewBoardPopupHandler::POPUP_NAME)) return;
    auto parts = PopupFrame::Make(NewBoardPopupHandler::POPUP_NAME, "Restart Game?");
    auto& handler = parts.root.Add<NewBoardPopupHandler>();
    handler.frame = &parts.frame;
    const engine::Handle<NewBoardPopupHandler> self(&handler);
    // The frame made the title itself, so it is looked up by name. If it is not found, the handle
    // stays empty and opening skips the title.
    if (engine::Object* ribbon = parts.root.FindInDescendants("Title"))
        handler.title = ribbon->Get<engine::TextRenderer>();
    if (engine::Object* close = parts.root.FindInDescendants("Close")) close->SetActive(false);
    // The view's round close goes through OnClickNo, so it gives the same false as the "No"
    // button.
    parts.view.Close([self] {
        if (auto* popup = self.Get()) popup->OnClickNo();
    });
    // A decoration beside the ribbon, outside the panel's flow, for openers that ask for neither case.
    auto deco = engine::MakeImage(parts.view.PanelObject(), "Deco", "Icons/Trophy");
    // Measured from the panel's top left corner: the centre lies 90 to the right and 20 down, at a
    // size of 150 by 150.
    deco.rect.Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {90, -20}, {150, 150});
    deco.rect.SetPointerTarget(false);
    handler.decoRoot = deco.object.Ref();
    parts.view.Text("Description", RESTART_TEXT);
    handler.desc = parts.view.Last().Get<engine::TextRenderer>();
    parts.view.Buttons({{"Yes", "Restart",
                         [self] {
                             if (auto* popup = self.Get()) popup->OnClickYes();
                         },
                         skin::ButtonColour::Green},
                        {"No", "Cancel", [self] {
                             if (auto* popup = self.Get()) popup->OnClickNo();
                         }}});
    // Looked up after the buttons are built, because the label that opening rewrites is a child of
    // "Yes".
    if (engine::Object* yes = parts.root.FindInDescendants("Yes"))
        if (engine::Object* label = yes->Child("Label")) handler.btnText = label->Get<engine::TextRenderer>();
}
