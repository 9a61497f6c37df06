/*
 * Builds the object trees of the collection row and the wardrobe cell, and stores in each root's
 * component the handles through which that component later drives its pictures, texts and marks.
 * MakeCollections registers both builders as templates and ties them to their pools, then makes
 * the Closet and the help popup if they are absent. Taps travel the other way: a button or touch
 * callback holds a weak handle to its component and calls the component's click method while it
 * still exists. The help popup's OK, close and back key all end in OnEscape.
 */
#include "meta/collections/CollectionViews.h"

#include "meta/collections/CollectionSceneItem.h"
#include "meta/collections/Wardrobe.h"
#include "meta/fx/Bursts.h"
#include "meta/shop/CardKit.h"

#include "core/pool/AppPool.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include <string>

namespace collections {
namespace {

using engine::Object;

constexpr float TITLE_Y = 70;
constexpr float ICON = 124;
constexpr float SLOT_GAP = 150;
// With a row 960 wide the first slot is centred on -480 + 105 = -375, so the four stand at -375,
// -225, -75 and 75, left of the reward at 330.
constexpr float FIRST_SLOT = -ROW_WIDTH / 2 + 105;
constexpr float BAR_W = 128;
constexpr float BAR_H = 28;
constexpr float REWARD_X = ROW_WIDTH / 2 - 150;
constexpr float WING_SIZE = 150;
const engine::Color BURST = engine::Rgba8(255, 226, 110);

// A plain sprite, not laid out by a rectangle, so that the wing table may place and turn it freely.
Object& Wing(Object& parent, const std::string& name, glm::vec2 size) {
    Object& wing = engine::World::Current().CreateObject(name, &parent);
    auto& picture = wing.Add<engine::SpriteRenderer>();
    picture.SetSize(size);
    return wing;
}

// The pool makes its copies with no parent and moves them under the caller's.
Object& PooledView(Object* parent, const char* name) {
    Object& root = engine::World::Current().CreateObject(name, parent);
    root.Add<engine::RectTransform>();
    return root;
}

// Spreads the direct children in depth by their order of creation, each 0.01 nearer than the one
// before: in the row the back gets 0, the wings -0.01, the ribbon -0.02 and the title -0.03. x and
// y are kept, but a z set earlier is replaced. Grandchildren are not touched, so nested parts set
// their own depth.
void Nearer(Object& parent) {
    float z = 0;
    for (Object* child : parent.Children()) {
        child->SetLocalPosition({child->LocalPosition().x, child->LocalPosition().y, z});
        z -= 0.01f;
    }
}

}  // namespace

// The order in which the parts are made is also their drawing depth, because Nearer goes by child
// order at the end. Moving a part up or down here changes what covers what.
Object& BuildCollectionRow(Object* parent) {
    Object& root = PooledView(parent, CollectionSceneItem::POOL_NAME);
    root.Get<engine::RectTransform>()->SetSizeDelta({ROW_WIDTH, ROW_HEIGHT});
    auto& row = root.Add<CollectionSceneItem>();
    // Centre 245 and height 370 make the panel reach from 60 to 430, so the ribbon, centred on 70,
    // overlaps its top edge.
    cardkit::Picture(root, "Back", "Collections/Row", {0, ROW_HEIGHT / 2 + 30}, {ROW_WIDTH, ROW_HEIGHT - 60}, true);

    // The wings hang from the middle of the title; the table moves them from there.
    auto& wings = cardkit::Box(root, "Wings", {0, TITLE_Y}, {10, 10});
    // Each pass adds one sub wing to either side, and both take the same numbered picture, so
    // index 0 and 1 in the two lists are matching pairs.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        row.leftSubWing.emplace_back(&Wing(wings.GetObject(), "LeftSubWing" + n, {WING_SIZE * 0.7f, WING_SIZE * 0.7f}));
        row.rightSubWing.emplace_back(
            &Wing(wings.GetObject(), "RightSubWing" + n, {WING_SIZE * 0.7f, WING_SIZE * 0.7f}));
        row.leftSubWing.back()->Get<engine::SpriteRenderer>()->SetSprite("Collections/sub_wing_" + n);
        row.rightSubWing.back()->Get<engine::SpriteRenderer>()->SetSprite("Collections/sub_wing_" + n);
        row.leftSubWing.back()->SetLocalPosition({-300, -40, 0.01f});
        row.rightSubWing.back()->SetLocalPosition({300, -40, 0.01f});
    }
    row.leftWing.emplace_back(&Wing(wings.GetObject(), "LeftWing", {WING_SIZE, WING_SIZE}));
    row.rightWing.emplace_back(&Wing(wings.GetObject(), "RightWing", {WING_SIZE, WING_SIZE}));
    cardkit::Picture(root, "Ribbon", skin::RIBBON, {0, TITLE_Y}, {600, 140}, true);
    row.titleText =
        &cardkit::Label(root, "Title", "", {0, TITLE_Y - skin::TITLE_LIFT}, {460, 70}, skin::TEXT_BODY, true);
    // A long title shrinks to fit its 460 by 70 box, but not below TEXT_SMALL.
    row.titleText->SetBestFit(true, skin::TEXT_SMALL);

    // The slot number is the index in all three arrays, so picture, count and bar of one
    // collectable are found under the same index.
    for (int i = 0; i < CollectionSceneItem::COLLECTABLES; ++i) {
        const auto slot = static_cast<size_t>(i);
        const float x = FIRST_SLOT + i * SLOT_GAP;
        auto& box = cardkit::Box(root, "Collectable" + std::to_string(i), {x, 250}, {SLOT_GAP - 10, 260});
        Object& cell = box.GetObject();
        cardkit::Picture(cell, "Disc", "Collections/Slot", {0, 70}, {ICON + 10, ICON + 10});
        row.collections[slot] = &cardkit::Picture(cell, "Icon", "Collections/c_0_0", {0, 70}, {ICON - 10, ICON - 10});
        row.counts[slot] = &cardkit::Label(cell, "Count", "0/20", {0, 166}, {SLOT_GAP, 48}, skin::TEXT_SMALL);
        auto& bar = cardkit::Picture(cell, "Bar", skin::PROGRESS_BACK, {0, 214}, {BAR_W, BAR_H}, true);
        auto fill = engine::MakeImage(bar.GetObject(), "Fill", skin::PROGRESS_FILL_GOLD, engine::SpriteKind::Sliced);
        // The fill is pinned to the left end of the bar, as high as the bar and with no width, so
        // a row that has not been set up shows no progress.
        fill.rect.Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
        // The fill takes no pointer input of its own.
        fill.rect.SetPointerTarget(false);
        // Nearer does not reach this deep, so the fill is put in front of its bar by hand.
        fill.object.SetLocalPosition({fill.object.LocalPosition().x, fill.object.LocalPosition().y, -0.01f});
        row.progressBars[slot] = &fill.rect;
    }

    auto& reward = cardkit::Box(root, "Reward", {REWARD_X, 260}, {260, 330});
    Object& prize = reward.GetObject();
    cardkit::Picture(prize, "Glow", "Fx/Shine", {0, 90}, {250, 250}).SetColor(engine::Rgba8(255, 240, 170, 170));
    cardkit::Picture(prize, "Plate", "Collections/Slot", {0, 90}, {190, 190});
    row.rewardImage = &cardkit::Picture(prize, "RewardImage", "Clothing/3_acorn_s", {0, 90}, {160, 160});
    auto& state = cardkit::Picture(prize, "StateImage", "Collections/Complete", {0, 90}, {200, 200});
    state.GetObject().SetActive(false);
    row.stateImage = &state;
    auto& claimRoot = cardkit::Box(prize, "ClaimRoot", {0, 250}, {240, 120});
    // The button callback outlives this function, so it keeps a handle instead of a reference; if
    // the row is gone by the time of a tap, Get gives null and nothing happens.
    engine::Handle<CollectionSceneItem> self(&row);
    Object& claim = cardkit::Button(claimRoot.GetObject(),
                                    {"Claim", "Claim",
                                     [self] {
                                         if (CollectionSceneItem* item = self.Get()) item->OnClickClaim();
                                     },
                                     skin::ButtonColour::Green},
                                    {0, 60}, {230, 120}, {});
    // Two separate references: the root is the box round the button, for showing or hiding it
    // whole, and claimButton is the button object itself. The claimed stamp has the same place and
    // box size, so one can stand in for the other.
    row.claimBtnRoot = &claimRoot.GetObject();
    row.claimButton = &claim;
    auto& claimed = cardkit::Box(prize, "ClaimedRoot", {0, 250}, {240, 120});
    cardkit::Picture(claimed.GetObject(), "Stamp", "Collections/Claimed", {0, 60}, {230, 110});
    row.claimedRoot = &claimed.GetObject();
    row.claimEffect = &metafx::Burst(prize, "ClaimEffect", 22, 60, BURST);
    row.claimEffect->GetObject().SetLocalPosition({0, 0, -0.3f});
    Nearer(prize);
    // Depth is handed out once for the children that exist now, so this has to stay after the last
    // part is added.
    Nearer(root);
    return root;
}

// Makes a cell 230 wide and 290 high: a square for the item and a strip of 60 beyond it for the
// price. It shows no real item until CharacterItem::Init fills it.
Object& BuildWardrobeCell(Object* parent) {
    Object& root = PooledView(parent, CharacterItem::POOL_NAME);
    auto& rect = *root.Get<engine::RectTransform>();
    rect.SetSizeDelta({CELL_SIZE, CELL_SIZE + 60});
    // The touch component sits on the root, so the root's own rectangle has to accept the pointer.
    rect.SetPointerTarget(true);
    auto& cell = root.Add<CharacterItem>();
    cell.imgItemBG = &cardkit::Picture(root, "Back", cell.imgUnselect, {0, CELL_SIZE / 2}, {CELL_SIZE, CELL_SIZE});
    auto& selected = cardkit::Picture(root, "Select", "Collections/SelectRing", {0, CELL_SIZE / 2},
                                      {CELL_SIZE + 10, CELL_SIZE + 10});
    selected.GetObject().SetActive(false);
    cell.select = &selected.GetObject();
    auto& picture = cardkit::Picture(root, "Item", "Clothing/0_witchhat_s_new", {0, CELL_SIZE / 2},
                                     {CELL_SIZE - 40, CELL_SIZE - 40});
    // Both fields must name the same picture: Init sets the sprite through imgItem, while
    // SetItemUI scales through image. With two different pictures the scale would miss the sprite
    // shown.
    cell.image = &picture;
    cell.imgItem = &picture;
    auto& mark = cardkit::Box(root, "TypeMark", {0, 26}, {CELL_SIZE - 20, 50});
    cardkit::Picture(mark.GetObject(), "Tag", "Collections/Tag", {0, 25}, {CELL_SIZE - 20, 50}, true);
    cell.txtTypeMark =
        &cardkit::Label(mark.GetObject(), "Text", "", {0, 25}, {CELL_SIZE - 40, 44}, skin::TEXT_SMALL, true);
    // The type mark is likewise one object behind two fields, and Init switches both together.
    cell.typeMark = &mark.GetObject();
    cell.typeMarkGo = &mark.GetObject();
    auto& lock = cardkit::Picture(root, "Lock", "Icons/Lock", {CELL_SIZE / 2 - 40, CELL_SIZE - 40}, {64, 64});
    cell.lockGo = &lock.GetObject();
    auto& check = cardkit::Picture(root, "Check", "Collections/Check", {-CELL_SIZE / 2 + 40, CELL_SIZE - 40}, {64, 64});
    check.GetObject().SetActive(false);
    cell.checkMark = &check.GetObject();
    auto& priceBox = cardkit::Box(root, "Price", {0, CELL_SIZE + 32}, {CELL_SIZE, 56});
    cell.txtPrice = &cardkit::Label(priceBox.GetObject(), "Text", "", {0, 28}, {CELL_SIZE, 52}, skin::TEXT_SMALL);
    cell.priceRoot = &priceBox.GetObject();
    engine::Handle<CharacterItem> self(&cell);
    auto& touch = root.Add<TouchItem>();
    // Connected once for the life of the view. What a tap does changes with each use through
    // onClickItem, so a reused cell needs no new connection here.
    touch.onClick.ConnectForever([self] {
        if (CharacterItem* item = self.Get()) item->OnClickItem();
    });
    Nearer(root);
    return root;
}

}  // namespace collections

// The one place that closes the popup, with an empty result. It does nothing if the frame is
// already gone.
void CollectionHelpPopupHandler::OnEscape() {
    if (PopupFrame* popup = frame.Get()) popup->Close(engine::Any{});
}

// The click sound belongs to the buttons; the back key enters at OnEscape and so plays none from
// here.
void CollectionHelpPopupHandler::OnClickClose() {
    SoundHelper::Play("click");
    OnEscape();
}

void CollectionHelpPopupHandler::OnClickOK() {
    SoundHelper::Play("click");
    OnEscape();
}

namespace {

void MakeHelpPopup() {
    auto frame = PopupFrame::Make(CollectionHelpPopupHandler::NAME, "Collections");
    auto& handler = frame.root.Add<CollectionHelpPopupHandler>();
    handler.frame = &frame.frame;
    engine::Handle<CollectionHelpPopupHandler> self(&handler);
    // Hides a close button that came with the frame. The search runs before the popup adds its
    // own, so it cannot hide that one.
    if (engine::Object* old = frame.view.PanelObject().FindInDescendants("Close")) old->SetActive(false);
    frame.view.Close([self] {
        if (auto* popup = self.Get()) popup->OnClickClose();
    });
    frame.view.Space("Pictures", 200);
    // Last has to be read right after Space, while the spacer is still the newest piece; it
    // becomes the parent of the four pictures.
    engine::Object& pictures = frame.view.Last();
    // Steps of 180 from -270 give -270, -90, 90 and 270, centred in the popup. The pictures are
    // those of package 0.
    for (int i = 0; i < 4; ++i)
        cardkit::Picture(pictures, "Collectable" + std::to_string(i), "Collections/c_0_" + std::to_string(i),
                         {-270 + i * 180.f, 100}, {150, 150});
    frame.view.Text("Step1", "Prize chests hold collectables: every package has four of its own.")
        .Text("Step2", "Find 20 of each, and the package's wardrobe item is yours to claim.");
    frame.view.Icon("Reward", "Clothing/3_acorn_s", {180, 180});
    frame.view.Button(
        "OK", "OK",
        [self] {
            if (auto* popup = self.Get()) popup->OnClickOK();
        },
        skin::ButtonColour::Green);
}

}  // namespace

// May be called again: each part is made only if it is not there yet.
void MakeCollections() {
    engine::World& world = engine::World::Current();
    auto& templates = world.Service<engine::Templates>();
    auto& pool = world.Service<AppPool>();
    struct Entry {
        const char* pool;
        const char* mold;
        engine::Object& (*build)(engine::Object*);
    };
    const Entry entries[] = {
        {CollectionSceneItem::POOL_NAME, "Meta/CollectionSceneItem", collections::BuildCollectionRow},
        {CharacterItem::POOL_NAME, "Meta/CharacterItem", collections::BuildWardrobeCell},
    };
    for (const Entry& entry : entries) {
        // A known mold skips the pool entry as well, so the two are always added together.
        if (templates.Has(entry.mold)) continue;
        // The function pointer is copied because the template keeps the lambda after the local
        // table is gone.
        auto build = entry.build;
        templates.Register(
            entry.mold, [build](engine::World&, engine::Object* parent) -> engine::Object& { return build(parent); });
        pool.AddTemplate(entry.pool, entry.mold);
    }
    // The Closet is filled only when it is created here, so the data model should be loaded first;
    // a later call does not fill it again.
    if (!Closet::Instance()) world.CreateObject("Closet").Add<Closet>().FillFromModel();
    for (engine::Object* root : world.Roots())
        if (root->FindInDescendants(CollectionHelpPopupHandler::NAME)) return;
    MakeHelpPopup();
}
