/*
 * Swaps the picture under _bgParent for the chosen theme's, building a new sprite object only when
 * the theme differs or the parent is empty.
 */
#include "play/bar/PlaySceneBackgroundChanger.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/remote/DataSprites.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "ui/layout/WideBackdrop.h"

#include <string>

namespace {

// The scenery is drawn a little larger than the tallest and widest windows the portrait layout takes.
constexpr float BACKGROUND_WIDTH = 1620;
constexpr float BACKGROUND_HEIGHT = 2340;

}  // namespace

void PlaySceneBackgroundChanger::SetBg() {
    Data::DataRoot* root = DataContainer::Root();
    // Theme 0 stands in while there is no data root.
    SetBg(root ? root->gameData.record().themeId : 0);
}

void PlaySceneBackgroundChanger::SetBg(int themeId) {
    engine::Object* parent = _bgParent.Get();
    if (!parent) return;
    DataSprites* sprites = DataSprites::Instance();
    // A theme whose background cannot be had shows the first theme's.
    if (themeId < 0 || !sprites || !sprites->GetBg(themeId)) themeId = 0;
    // The fallback above must come first: if 0 is shown and theme 5 has no background, 5 has
    // become 0 here and nothing is rebuilt.
    if (themeId == shownTheme && !parent->Children().empty()) return;
    // A copy of the list, since detaching children changes the parent's own during the walk.
    const auto children = parent->Children();
    for (engine::Object* child : children) {
        child->SetParent(nullptr);
        child->Destroy();
    }
    engine::Object& picture = GetWorld().CreateObject("bg" + std::to_string(themeId), parent);
    picture.SetLayer(parent->Layer());
    auto& image = picture.Add<engine::SpriteRenderer>();
    image.SetSprite("Background" + std::to_string(themeId) + "/bg");
    image.SetSize(glm::vec2(BACKGROUND_WIDTH, BACKGROUND_HEIGHT) / engine::Camera::PIXELS_PER_UNIT);
    picture.Add<WideBackdrop>();
    shownTheme = themeId;
}
