// The collection and wardrobe pieces as the game builds them: the pooled views "CollectionSceneItem"
// and "CharacterItem", the Closet filled from the data model, and "CollectionHelpPopup", which tells how
// collectables are found. OK, the close and the back key close the help.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}
class PopupFrame;

class CollectionHelpPopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "CollectionHelpPopup";
    engine::Handle<PopupFrame> frame;

    void OnEnterPopup(const engine::Any&) override {}
    void OnEscape() override;
    void OnClickClose();
    void OnClickOK();
};

namespace collections {

inline constexpr float ROW_WIDTH = 960;
inline constexpr float ROW_HEIGHT = 430;
inline constexpr float CELL_SIZE = 230;

engine::Object& BuildCollectionRow(engine::Object* parent);
engine::Object& BuildWardrobeCell(engine::Object* parent);

}  // namespace collections

// Registers both templates, makes the Closet and the help popup, once.
void MakeCollections();
