/*
 * Builds one grid cell out of sprites, a label and a mesh, then shows a single level's saved
 * record in it. MakeLevelItem creates the children and stores handles to them in the item; SetData
 * or SetEditLevel fills them afterwards and may be called again for another level. A tap travels
 * from the TouchItem to OnClick and on to onClickItem, gated by the isOpened flag that SetData
 * copied from the record. Thumbnails come from the mesh dictionary the Director keeps, so a level
 * whose mesh is not there yet is filled without one.
 */
#include "meta/levels/LevelItem.h"

#include "meta/levels/LevelList.h"
#include "meta/menu/MenuKit.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "progress/director/Director.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/Skin.h"

namespace {

constexpr glm::vec2 ITEM{240, 300};
constexpr float THUMB_BOX = 190;
constexpr float STAR = 62;

}  // namespace

// The numbers and the label are set before the range checks, so an index outside the data still
// shows its number while the flags, stars and icons keep what the last fill gave them.
void LevelItem::SetData(int package, int level) {
    packNum = package;
    levelNum = level;
    engine::Object* thumbObject = thumb ? &thumb->GetObject() : nullptr;
    if (thumbObject) {
        // The placement of the previous level is undone first, because the code below sets a new
        // one only when a mesh is found.
        thumbObject->SetLocalScale(glm::vec3(1));
        thumbObject->SetLocalPosition(glm::vec3(0));
    }
    if (auto* text = levelIndex.Get()) text->SetText(std::to_string(level + 1));
    Data::DataRoot* root = DataContainer::Root();
    if (!root || package < 0 || package >= static_cast<int>(root->packages.size())) return;
    auto& levels = root->packages[static_cast<size_t>(package)].levels;
    if (level < 0 || level >= static_cast<int>(levels.size())) return;
    const auto& record = levels[static_cast<size_t>(level)].record();
    isOpened = record.isOpened;
    isCleared = record.clearCount > 0;
    if (engine::Object* rend = thumbRend.Get()) rend->SetActive(true);
    if (engine::Object* locked = lockedUI.Get()) locked->SetActive(!isOpened);
    if (engine::Object* unlocked = unlockedUI.Get()) unlocked->SetActive(isOpened);
    // The hook is an optional callback; when none is installed, no gift is shown.
    const bool gift = menu::MenuHooks::Get().giftWaiting ? menu::MenuHooks::Get().giftWaiting(package, level) : false;
    if (engine::Object* icon = giftIcon.Get()) icon->SetActive(gift);
    if (engine::Object* shadow = giftShadow.Get()) shadow->SetActive(gift);
    if (TouchItem* touch = button.Get()) touch->SetInteractable(isOpened);
    if (auto* mesh = thumb.Get()) mesh->SetColor(isOpened ? normalMaterial : grayMaterial);
    SetStars(record.earnedStar);
    if (!thumbObject) return;
    const auto& meshes = Director::State().levelMeshes;
    const auto found = meshes.find("lv_thumb_" + std::to_string(package) + "_" + std::to_string(level));
    if (found == meshes.end() || !found->second) return;
    thumb->SetMesh(found->second);
    // The bounds give a corner and a size, so half the size is added to reach the centre that
    // ThumbPlacement expects.
    const engine::Rect bounds = found->second->BoundsRect();
    const ThumbPlacement placement =
        ThumbPlacement::For(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, bounds.width, bounds.height);
    thumbObject->SetLocalPosition(placement.position);
    thumbObject->SetLocalScale({placement.scale, placement.scale, 1});
}

void LevelItem::SetStars(int earned) {
    // One, two or three stars light from the left; any other count shows three dark ones.
    const bool known = earned >= 1 && earned <= 3;
    engine::SpriteRenderer* stars[] = {star1.Get(), star2.Get(), star3.Get()};
    for (int i = 0; i < 3; ++i)
        if (stars[i]) stars[i]->SetSprite(known && i < earned ? STAR_ON : STAR_OFF);
}

// Shows or hides the star objects only. isOpened stays as it was, so this does not change whether
// a tap is reported.
void LevelItem::SetItemByOpened(bool opened) {
    for (auto* star : {star1.Get(), star2.Get(), star3.Get()})
        if (star) star->GetObject().SetActive(opened);
}

void LevelItem::SetEditLevel(int package, int level) {
    packNum = package;
    levelNum = level;
    if (auto* text = levelIndex.Get()) text->SetText(std::to_string(level + 1));
    if (engine::Object* rend = thumbRend.Get()) rend->SetActive(false);
}

// isOpened starts out false, so an item that was never filled reports nothing even if its button
// is tapped.
void LevelItem::OnClick() {
    if (!isOpened) return;
    if (onClickItem) onClickItem(levelNum);
}

// The lock, the stars and the gift are all created without being hidden; the first SetData decides
// which of them stay visible.
LevelItem& MakeLevelItem(engine::Object& parent) {
    auto frame = engine::MakeImage(parent, "LevelItem", skin::CELL, engine::SpriteKind::Sliced);
    frame.rect.SetSizeDelta(ITEM);
    auto& item = frame.object.Add<LevelItem>();
    auto& touch = frame.object.Add<TouchItem>();
    item.button = &touch;
    // The connection is permanent, so it holds a handle and looks the item up at each tap instead
    // of keeping a raw pointer.
    engine::Handle<LevelItem> self(&item);
    touch.onClick.ConnectForever([self] {
        if (LevelItem* it = self.Get()) it->OnClick();
    });
    auto number = engine::MakeLabel(frame.object, "Number", "1");
    number.rect.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -skin::SPACE_S}, {200, 50});
    skin::StyleText(number.text, skin::TEXT_SMALL);
    item.levelIndex = &number.text;

    engine::Object& holder = engine::World::Current().CreateObject("ThumbHolder", &frame.object);
    holder.SetLocalPosition({0, 10, -0.01f});
    // Canvas units per mesh unit: 190 / 2.1 is about 90.5, so a thumbnail scaled to span 2.1 fills
    // the 190 box.
    const float unit = THUMB_BOX / ThumbPlacement::THUMB_SPAN;
    // Depth is squeezed to a thousandth, which turns the thumbnail's z of -2.5 into -0.0025 and
    // keeps it close to the cell's face.
    holder.SetLocalScale({unit, unit, 0.001f});
    engine::Object& mesh = engine::World::Current().CreateObject("thumb", &holder);
    item.thumb = &mesh.Add<engine::MeshRenderer>();
    // This is the holder and not the mesh object, so hiding it leaves the mesh's own position and
    // scale alone.
    item.thumbRend = &holder;

    engine::RectTransform& unlocked = engine::MakeRect(frame.object, "Unlocked");
    unlocked.Set({0, 0}, {1, 0}, {0.5f, 0}, {0, skin::SPACE_S}, {0, STAR});
    engine::SpriteRenderer* stars[3];
    for (int i = 0; i < 3; ++i) {
        auto star = engine::MakeImage(unlocked.GetObject(), "Star" + std::to_string(i + 1), LevelItem::STAR_OFF);
        star.rect.SetSizeDelta({STAR, STAR});
        // With a star of 62 and a gap of 4 the three stars sit at x = -66, 0 and 66.
        star.rect.SetAnchoredPosition({(static_cast<float>(i) - 1) * (STAR + 4), 0});
        // Stars, lock and gift are no pointer targets, so that a tap on them counts as a tap on
        // the cell.
        star.rect.SetPointerTarget(false);
        stars[i] = &star.sprite;
    }
    item.star1 = stars[0];
    item.star2 = stars[1];
    item.star3 = stars[2];
    item.unlockedUI = &unlocked.GetObject();
    auto lock = engine::MakeImage(frame.object, "Lock", "Icons/Lock");
    lock.rect.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, skin::SPACE_S}, {80, 80});
    lock.rect.SetPointerTarget(false);
    item.lockedUI = &lock.object;
    auto shadow = engine::MakeImage(frame.object, "GiftShadow", "Fx/Glow");
    shadow.rect.Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {130, 130});
    shadow.rect.SetPointerTarget(false);
    shadow.sprite.SetColor(engine::Rgba8(255, 230, 140, 200));
    auto gift = engine::MakeImage(frame.object, "GiftIcon", "Icons/Gift");
    gift.rect.Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {90, 90});
    gift.rect.SetPointerTarget(false);
    gift.object.SetLocalPosition(gift.object.LocalPosition() + glm::vec3(0, 0, -0.02f));
    item.giftShadow = &shadow.object;
    item.giftIcon = &gift.object;
    return item;
}
