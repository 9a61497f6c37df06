/*
 * Builds the shuffle card once under its name, with an icon and a fixed message, and gives it a
 * handler that does nothing on entry.
 */
#include "play/popups/ShufflingPopup.h"

#include "ui/skin/PopupFrame.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

void ShufflingPopupHandler::OnEnterPopup(const engine::Any&) {}

void MakeShufflingPopup() {
    engine::World& world = engine::World::Current();
    for (engine::Object* root : world.Roots())
        if (root->FindInDescendants(ShufflingPopupHandler::POPUP_NAME)) return;
    auto parts = PopupFrame::Make(ShufflingPopupHandler::POPUP_NAME, "Shuffling");
    parts.root.Add<ShufflingPopupHandler>();
    // With the frame's close button hidden, the card offers the player no button to dismiss it.
    if (engine::Object* close = parts.root.FindInDescendants("Close")) close->SetActive(false);
    parts.view.Icon("Shuffle", "Icons/Shuffle", {240, 240})
        .Text("Message", "No pair is left free: the tiles are dealt again.");
}
