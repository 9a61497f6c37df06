// The ready card as the player sees it: the level number on the ribbon, three star sockets with the
// earned stars, the level's two collection pieces on cream plates, its goals, and the play button.
#include "play/popups/ReadyPopupHandler.h"

#include "play/popups/PopupImage.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/skin/PopupFrame.h"

#include <fmt/format.h>

namespace {

using engine::Object;

constexpr glm::vec2 MIDDLE{0.5f, 0.5f};
constexpr float STARS_HEIGHT = 180;
constexpr float STAR_SIZE = 150;
constexpr float STAR_SPACING = 170;
// Lowers the two outer stars: the middle one sits at y 8, the others at 8 - 22 = -14, with x
// running -170, 0, 170.
constexpr float STAR_DROP = 22;
constexpr float PIECES_HEIGHT = 190;
constexpr float PLATE_SIZE = 176;
constexpr float PIECE_SIZE = 136;
constexpr float PIECE_SPACING = 230;
constexpr float GOALS_HEIGHT = 190;

// Adds a body-style line to the view and picks its renderer up through Last(), so nothing may be
// added to the view between those two calls.
engine::TextRenderer* Described(View& view, const std::string& name, const std::string& text) {
    view.Text(name, text, skin::TEXT_BODY);
    return view.Last().Get<engine::TextRenderer>();
}

}  // namespace

// Searches every root of the world for an object with the popup's name first, so a second call
// returns before anything is built. After that the view is filled from top to bottom, and the
// parts that change with the level are stored in the handler's fields as they are made.
void MakeReadyPopup() {
    engine::World& world = engine::World::Current();
    for (Object* root : world.Roots())
        if (root->FindInDescendants(ReadyPopupHandler::NAME)) return;
    auto parts = PopupFrame::Make(ReadyPopupHandler::NAME, "Level 1");
    auto& handler = parts.root.Add<ReadyPopupHandler>();
    handler.frame = &parts.frame;
    if (Object* camera = parts.root.Child("cam")) handler.cam = camera->Get<engine::Camera>();
    if (Object* title = parts.root.FindInDescendants("Title")) handler.titleText = title->Get<engine::TextRenderer>();
    // The button callbacks hold this handle and look the handler up on each tap, so a tap that
    // comes after the handler is gone does nothing.
    const engine::Handle<ReadyPopupHandler> self(&handler);
    // The frame's own close button is hidden, because closing has to go through OnClickClose; the
    // button added next does that.
    if (Object* close = parts.root.FindInDescendants("Close")) close->SetActive(false);
    parts.view.Close(
        [self] {
            if (auto* popup = self.Get()) popup->OnClickClose();
        },
        "CloseReady");

    // The stars earned so far, the middle one raised.
    parts.view.Space("Stars", STARS_HEIGHT);
    Object& starRow = parts.view.Last();
    for (int i = 0; i < ReadyPopupHandler::STARS; ++i) {
        const glm::vec2 at{static_cast<float>(i - 1) * STAR_SPACING, i == 1 ? 8.f : 8.f - STAR_DROP};
        PopupImage(starRow, fmt::format("Socket{}", i + 1), "PlayPopups/StarSocket", at, glm::vec2(STAR_SIZE), 0.02f);
        auto star =
            PopupImage(starRow, fmt::format("Star{}", i + 1), "PlayPopups/StarBig", at, glm::vec2(STAR_SIZE), 0.03f);
        // The earned star lies exactly over its socket and starts hidden, so a card that has not
        // been filled in shows three empty sockets.
        star.object.SetActive(false);
        handler.stars[static_cast<size_t>(i)] = &star.object;
    }

    handler.desc1 = Described(parts.view, "Desc1", "Find these treasures");
    parts.view.Inset("Collections", PIECES_HEIGHT);
    Object& pieces = parts.view.Last();
    for (int i = 0; i < ReadyPopupHandler::COLLECTION_PIECES; ++i) {
        // Centres the pair on the plate row: x is -0.5 * 230 = -115 for the first piece and 115
        // for the second, which leaves 54 units between the 176-wide plates.
        const float x = (static_cast<float>(i) - 0.5f) * PIECE_SPACING;
        PopupImage(pieces, fmt::format("Plate{}", i + 1), "Skin/Cell", {x, 0}, glm::vec2(PLATE_SIZE), 0.01f);
        // Package 0 is only the sprite the piece is built with; its renderer is kept in
        // collectionImages.
        auto piece = PopupImage(pieces, fmt::format("Collection{}", i + 1), ReadyPopupHandler::CollectionSprite(0, i),
                                {x, 0}, glm::vec2(PIECE_SIZE), 0.02f);
        handler.collectionImages[static_cast<size_t>(i)] = &piece.sprite;
    }

    handler.desc2 = Described(parts.view, "Desc2", "Goals");
    parts.view.Space("Missions", GOALS_HEIGHT);
    auto& goals = engine::MakeRect(parts.view.Last(), "missionRoot");
    goals.Set(MIDDLE, MIDDLE, MIDDLE, {0, 0}, {parts.view.ContentWidth(), GOALS_HEIGHT});
    // Shifts only the depth, and after Set, so the position Set has just given in x and y is kept.
    goals.GetObject().SetLocalPosition(goals.GetObject().LocalPosition() + glm::vec3(0, 0, -0.02f));
    handler.missionRoot = &goals.GetObject();

    parts.view.Button(
        "Play", "Play",
        [self] {
            if (auto* popup = self.Get()) popup->OnClickPlay();
        },
        skin::ButtonColour::Green, "Icons/Play");
}
