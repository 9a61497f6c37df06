/*
 * Runs a tile's view from one pooled use to the next: Init binds the model tile, Reset wipes what
 * the last use left, and ResetCollection picks the face and dimming. Every tint lands on the one
 * "Face" sprite, so the last SetTint in a call wins and the order of the steps matters. Wobble and
 * shake sequences are targeted at the root and flips at the pivot, so completing one kind leaves
 * the other running. Tween callbacks hold a Handle instead of `this`, because the view may be gone
 * when they fire. Matched and Release both drop the tap handler and give back the selection
 * marker.
 */
#include "play/tiles/TileUI.h"

#include "core/pool/AppPool.h"
#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "play/board_view/UIController.h"
#include "play/tiles/TileEffects.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

namespace {

using TState = board::Tile::TileState;

const engine::Color WHITE{1, 1, 1, 1};

// How a penguin's picture covers its square of cells: the picture grows with the square and its middle
// moves to the square's middle, up and to the right of the ground cell.
struct PenguinLook {
    int face;
    glm::vec3 scale;
    glm::vec3 offset;
};
constexpr float CELL_X = UIController::TILE_GAP_X;
constexpr float CELL_Y = UIController::TILE_GAP_Y;
const PenguinLook PENGUIN_LOOKS[] = {
    {95, {3, 3, 1}, {2 * CELL_X, 2 * CELL_Y, 0}},
    {96, {2.5f, 2.5f, 1}, {1.5f * CELL_X, 1.5f * CELL_Y, 0}},
    {97, {2, 2, 1}, {CELL_X, CELL_Y, 0}},
    {98, {1, 1, 1}, {0, 0, -1}},
};

engine::Tweens& TweensOf() { return engine::World::Current().Service<engine::Tweens>(); }

// The view's tap: a press on the tile takes it at once, as a finger expects of a tile.
class TileTouch : public engine::Component, public engine::PointerHandler {
public:
    // Only the press is handled, so a release or a drag over the tile never counts as a tap.
    bool Handles(engine::PointerEventKind kind) const override { return kind == engine::PointerEventKind::Down; }
    void OnPointerDown(engine::PointerEvent&) override {
        if (auto* view = GetObject().Get<TileUI>()) view->OnClickTile();
    }
};

}  // namespace

engine::Object& TileUI::Build(engine::Object* parent) {
    engine::World& world = engine::World::Current();
    engine::Object& root = world.CreateObject(POOL_NAME, parent);
    auto& box = root.Add<engine::BoxCollider>();
    box.SetSize({FACE_W, FACE_H, 0});
    root.Add<TileTouch>();
    engine::Object& pivotObject = world.CreateObject("Pivot", &root);
    engine::Object& imageObject = world.CreateObject("Image", &pivotObject);
    engine::Object& faceObject = world.CreateObject("Face", &imageObject);
    faceObject.Add<engine::SpriteRenderer>();
    root.SetLayer(COLLIDER_LAYER, true);
    // Comes after the collider and the named children, which Awake looks up.
    root.Add<TileUI>();
    return root;
}

// The child names must match those given in Build. A missing child leaves the handles below it
// empty, and the methods that use them check for that.
void TileUI::Awake() {
    engine::Object& root = GetObject();
    collider = root.Get<engine::BoxCollider>();
    pivot = root.Child("Pivot");
    if (pivot) image = pivot->Child("Image");
    if (image) {
        if (engine::Object* faceObject = image->Child("Face")) face = faceObject->Get<engine::SpriteRenderer>();
    }
}

void TileUI::Release() {
    // Tweens go first, so that none moves or flips the view after its return; the delayed call of
    // PlayBabyBird has this target too. The markers are pooled objects of their own and are handed
    // back before the view itself is released.
    TweensOf().KillTarget(&GetObject());
    if (pivot) TweensOf().KillTarget(pivot.Get());
    GiveBackSelectMarker();
    GiveBackHintMarker();
    if (engine::Object* bonus = BonustimeGo.Get()) AppPool::Abandon(*bonus);
    BonustimeGo = {};
    onClickTile = nullptr;
    GameRecycleBin::Release();
}

// Set-up and images.

void TileUI::Init(const std::shared_ptr<board::Tile>& modelTile) {
    if (engine::Object* bonus = BonustimeGo.Get()) AppPool::Abandon(*bonus);
    BonustimeGo = {};
    // The theme set and the tile are both stored before Reset, because Reset picks a face from the
    // tile and SetFace builds the sprite name from the set.
    if (UIController* controller = UIController::Instance()) collection = controller->Collection();
    tile = modelTile;
    Reset();
    // Set after Reset, so that StopHintAnim in there still kills the wobble under the id of the
    // view's former place.
    if (tile) tilePos = glm::vec3(tile->Ground().x, tile->Ground().y, tile->LayerIndex());
    // Reset ends with a white tint, so this last step is what dims a blocked tile. originLocalPos
    // is not touched by Init; the board view sets it through SetOriginLocalPos.
    ResetCollection();
}

void TileUI::Reset() {
    GameRecycleBin::Reset();
    GetObject().SetLocalScale(glm::vec3(1));
    GetObject().SetLocalRotation(glm::vec3(0));
    if (pivot) pivot->SetLocalScale(glm::vec3(1));
    SetTint(WHITE);
    if (tile) {
        const int origin = tile->OriginImageIndex();
        // Penguins of every size share the picture of face 98; ApplyPenguinLook then scales it by
        // the original face.
        SetFace(board::faces::IsPenguin(origin) ? PENGUIN_FACE : tile->IsMemorialTile() ? BACK_FACE : origin);
    }
    ApplyPenguinLook();
    isHintOn = false;
    isSelected = false;
    if (tile) tile->IsFlip = false;
    StopSelectAnim();
    StopHintAnim();
}

void TileUI::ApplyPenguinLook() {
    glm::vec3 scale(1), offset(0);
    const bool penguin = tile && tile->Type() == board::TileType::PENGUIN;
    if (penguin)
        for (const PenguinLook& look : PENGUIN_LOOKS)
            if (look.face == tile->OriginImageIndex()) scale = look.scale, offset = look.offset;
    if (image) {
        image->SetLocalScale(scale);
        image->SetLocalPosition(imageDefaultPos + offset);
    }
    // Penguins take no taps. For any other tile this also undoes an earlier DisableColloder when
    // the view is reused.
    if (auto* box = collider.Get()) box->SetEnabled(!penguin);
}

void TileUI::ResetCollection() {
    if (UIController* controller = UIController::Instance()) collection = controller->Collection();
    if (!tile) return;
    SetFace(tile->ImageIndex());
    // Runs after the plain face was set, and replaces it for penguins and for tiles that lie face
    // down.
    UpdateImage(tile->ImageIndex());
}

void TileUI::UpdateImage(int imageIndex) {
    if (board::faces::IsPenguin(imageIndex)) {
        SetFace(PENGUIN_FACE);
    } else if (IsMemorialTile() && !IsFlip()) {
        SetFace(BACK_FACE);
    } else {
        SetFace(imageIndex);
        // Only this branch writes a tint; penguins and face-down tiles keep the one they have.
        SetTint(IsBlocked() ? DimColor() : WHITE);
    }
}

void TileUI::FlipToMemorial() { SetFace(BACK_FACE); }

void TileUI::SetMatchable(bool matchable) { SetMaskState(!matchable); }

// Dims only while the isHighLight setting is on, and counts it as on when there is no data root.
// Passing false writes white whatever the setting, which also wipes a selection or hint tint.
void TileUI::SetMaskState(bool active) {
    Data::DataRoot* root = DataContainer::Root();
    const bool highlight = !root || root->gameData.record().setting.isHighLight;
    SetTint(active && highlight ? DimColor() : WHITE);
}

// Selection, hint and refusal.

void TileUI::Select() {
    // Set before the animation, because the flip of a face-down tile checks it when it ends.
    isSelected = true;
    SoundHelper::Play("no2");
    PlaySelectAnim();
}

void TileUI::PlaySelectAnim() {
    if (IsBlocked()) SetTint(WHITE);
    if (isHintOn) {
        GiveBackHintMarker();
        SetTint(WHITE);
    }
    // A face-down tile gets its marker and tint only when the flip has finished, in
    // PlayFlipToNormalTile, so the back is never shown as selected.
    if (IsMemorialTile()) {
        SelectMemorialTile();
        return;
    }
    TakeSelectMarker();
    SetTint(SELECT_COLOR);
}

void TileUI::Unselect() {
    if (IsMemorialTile()) PlayFlipToMemorialTile();
    isSelected = false;
    StopSelectAnim();
    // isHintOn stays set here; Reset and StopHintAnim are what clear it.
    if (isHintOn) {
        GiveBackHintMarker();
        SetMaskState(false);
        SetTint(WHITE);
    }
}

void TileUI::StopSelectAnim() {
    // Returns to the resting tint, so callers that want another colour must set it after this
    // call.
    SetTint(IsBlocked() ? DimColor() : WHITE);
    GiveBackSelectMarker();
}

// Swings three times, settles, and then puts the hint marker on the tile. The marker waits for the
// end of the wobble.
void TileUI::PlayHintAnim(float duration, float degree) {
    isHintOn = true;
    StopSelectAnim();
    if (IsBlocked()) SetTint(WHITE);
    SetTint(HINT_START_COLOR);
    auto& tweens = TweensOf();
    engine::Object& root = GetObject();
    auto sequence = tweens.Sequence();
    // The whole wobble lasts 1.8 times `duration`: six quarters make 1.5 and the two settling
    // turns add 0.3. With 10 degrees it goes -10, 10 three times over, then -5 and 0.
    const float quarter = duration / 4, settle = duration * 0.15f;
    for (int swing = 0; swing < 3; ++swing) {
        sequence.Append(tweens.Rotate(root, {0, 0, -degree}, quarter));
        sequence.Append(tweens.Rotate(root, {0, 0, degree}, quarter));
    }
    sequence.Append(tweens.Rotate(root, {0, 0, -degree / 2}, settle));
    sequence.Append(tweens.Rotate(root, {0, 0, 0}, settle));
    sequence.SetTarget(&root).SetId(HintTweenId());
    engine::Handle<TileUI> self(this);
    sequence.OnComplete([self] {
        TileUI* view = self.Get();
        // A hint that was stopped meanwhile must not leave a marker behind.
        if (!view || !view->isHintOn) return;
        // An older marker goes back first, since overwriting _hintGo would lose the only reference
        // to it.
        view->GiveBackHintMarker();
        if (engine::Object* marker = AppPool::GetItem(HINT_POOL_NAME, &view->GetObject())) {
            marker->SetLocalPosition({0, 0, MARKER_Z});
            marker->SetLocalScale(glm::vec3(1));
            marker->SetLocalRotation(glm::vec3(0));
            view->_hintGo = marker;
        }
    });
}

void TileUI::StopHintAnim() {
    // Cleared before the tweens are completed, so that a wobble completed by the next step sees
    // the flag off and takes no marker.
    isHintOn = false;
    auto& tweens = TweensOf();
    tweens.CompleteTarget(&GetObject());
    tweens.Kill(HintTweenId());
    // A wobble cut short can leave the tile tilted.
    GetObject().SetLocalRotation(glm::vec3(0));
    SetTint(WHITE);
    SetMaskState(false);
    GiveBackHintMarker();
}

void TileUI::PlayNotSelectable(float duration, float degree) {
    auto& tweens = TweensOf();
    engine::Object& root = GetObject();
    // A second refused tap ends the running shake first, so the new one does not start from a
    // tilted tile.
    tweens.CompleteTarget(&root);
    // Four equal turns fill `duration`: with 10 degrees they go to -10, 10, -5 and 0.
    const float quarter = duration / 4;
    auto sequence = tweens.Sequence();
    sequence.Append(tweens.Rotate(root, {0, 0, -degree}, quarter));
    sequence.Append(tweens.Rotate(root, {0, 0, degree}, quarter));
    sequence.Append(tweens.Rotate(root, {0, 0, -degree / 2}, quarter));
    sequence.Append(tweens.Rotate(root, {0, 0, 0}, quarter));
    sequence.SetTarget(&root);
}

// Face-down tiles.

void TileUI::SelectMemorialTile(std::function<void()> onComplete) { PlayFlipToNormalTile(std::move(onComplete)); }

// Squeezes the pivot to zero width and opens it again, 0.3 s in all. When there is no pivot or
// tile, or the tile is already matched, it returns without calling `atEnd`, so callers must not
// count on the callback.
void TileUI::PlayFlip(int secondHalfFace, std::function<void()> atEnd) {
    if (!pivot || !tile || tile->IsMatched()) return;
    auto& tweens = TweensOf();
    engine::Object& pivotObject = *pivot.Get();
    // Tapping quickly can ask for the opposite flip while one is under way; that one is completed
    // first, so two flips never scale the pivot together.
    tweens.CompleteTarget(&pivotObject);
    engine::Handle<TileUI> self(this);
    auto sequence = tweens.Sequence();
    sequence.Append(tweens.Scale(pivotObject, {0, 1, 1}, FLIP_HALF_TIME).SetEase(engine::Ease::OutSine));
    // The face changes at zero width, where the swap can't be seen.
    sequence.AppendCallback([self, secondHalfFace] {
        if (TileUI* view = self.Get()) view->SetFace(secondHalfFace);
    });
    sequence.Append(tweens.Scale(pivotObject, {1, 1, 1}, FLIP_HALF_TIME).SetEase(engine::Ease::Linear));
    sequence.SetTarget(&pivotObject);
    sequence.OnComplete(std::move(atEnd));
}

void TileUI::PlayFlipToNormalTile(std::function<void()> onComplete) {
    if (!tile || tile->IsMatched()) return;
    engine::Handle<TileUI> self(this);
    PlayFlip(tile->ImageIndex(), [self, onComplete] {
        TileUI* view = self.Get();
        // The tile may have been unselected during the flip; then it gets no marker or tint and is
        // not counted as turned up. `onComplete` still runs, even if the view is gone.
        if (view && view->isSelected && view->tile) {
            view->tile->IsFlip = true;
            view->SetTint(SELECT_COLOR);
            if (!view->_selectGo) view->TakeSelectMarker();
        }
        if (onComplete) onComplete();
    });
}

void TileUI::PlayFlipToMemorialTile() {
    if (!tile || tile->IsMatched()) return;
    engine::Handle<TileUI> self(this);
    PlayFlip(BACK_FACE, [self] {
        // IsFlip drops only at the end, so the tile still counts as face up while it turns back.
        if (TileUI* view = self.Get(); view && view->tile) view->tile->IsFlip = false;
    });
}

// Board animations.

void TileUI::PlayEnterAnim() {
    // Moves from wherever the view stands now, so originLocalPos and the starting place must be
    // set before the call.
    TweensOf().LocalMove(GetObject(), originLocalPos, START_ANIM_DURATION).SetEase(engine::Ease::OutSine);
}

void TileUI::PlayShuffleStartAnim() {
    StopSelectAnim();
    // Flies to the fixed height y = 20, not 20 above its place; x and depth stay those of its
    // origin.
    TweensOf()
        .LocalMove(GetObject(), {originLocalPos.x, SHUFFLE_DEST_Y, originLocalPos.z}, SHUFFLE_ANIM_DURATION)
        .SetEase(engine::Ease::OutSine);
}

void TileUI::PlayShuffleStartAnimHorizontal(bool isLeft) {
    // This flight is relative to the origin: a tile at x = 3 goes to -17 on the left or 23 on the
    // right.
    const glm::vec3 to = isLeft ? originLocalPos - SHUFFLE_DEST_X : originLocalPos + SHUFFLE_DEST_X;
    TweensOf().LocalMove(GetObject(), to, SHUFFLE_ANIM_DURATION);
}

void TileUI::PlaySpreadAnim(glm::vec3 destination) {
    auto& tweens = TweensOf();
    tweens.CompleteTarget(&GetObject());
    tweens.LocalMove(GetObject(), destination, SHUFFLE_ANIM_DURATION);
}

void TileUI::PlayShuffleEndAnim(std::function<void()> onComplete) {
    auto& tweens = TweensOf();
    tweens.CompleteTarget(&GetObject());
    // Only the move carries the callback; the scale runs beside it for the same 0.4 s and restores
    // size 1.
    tweens.LocalMove(GetObject(), originLocalPos, SHUFFLE_ANIM_DURATION).OnComplete(std::move(onComplete));
    tweens.Scale(GetObject(), 1.0f, SHUFFLE_ANIM_DURATION);
}

void TileUI::PlayRemainMatch(std::function<void()> onComplete) {
    auto& tweens = TweensOf();
    tweens.CompleteTarget(&GetObject());
    engine::Handle<TileUI> self(this);
    // Shrinks the tile to nothing in 0.2 s. Matched comes before the callback, so the caller finds
    // the view already off the board. Reset restores the scale for the next use.
    tweens.Scale(GetObject(), {0, 0, 1}, REMAIN_MATCH_TIME).OnComplete([self, onComplete] {
        if (TileUI* view = self.Get()) view->Matched();
        if (onComplete) onComplete();
    });
}

// Once the delay has passed, `onComplete` is called on every path: at once if the view is gone or
// the pool gives no bird, otherwise after the bird's own 1.0 s, which is 1.6 s from this call.
void TileUI::PlayBabyBird(std::function<void()> onComplete) {
    engine::Handle<TileUI> self(this);
    TweensOf()
        .DelayedCall(BABY_BIRD_DELAY,
                     [self, onComplete] {
                         TileUI* view = self.Get();
                         if (!view) {
                             if (onComplete) onComplete();
                             return;
                         }
                         auto* bird = AppPool::GetItem<BirdEffect>(BIRD_POOL_NAME, &view->GetObject());
                         // Hides the face by alpha only; the view must stay active, because the
                         // bird is its child.
                         view->SetTint({1, 1, 1, 0});
                         if (!bird) {
                             view->Matched();
                             if (onComplete) onComplete();
                             return;
                         }
                         bird->Init(view->tile ? view->tile->OriginImageIndex() : PENGUIN_FACE);
                         bird->Play([self, onComplete] {
                             if (TileUI* still = self.Get()) still->Matched();
                             if (onComplete) onComplete();
                         });
                     })
        .SetTarget(&GetObject());
}

void TileUI::DisableColloder() {
    if (auto* box = collider.Get()) box->SetEnabled(false);
}

void TileUI::SwitchMatchEffect(bool /*on*/) {}

// The marker is given back before the view, so that it does not go into the pool as the view's
// child.
void TileUI::Matched() {
    StopSelectAnim();
    onClickTile = nullptr;
    AppPool::Abandon(GetObject());
}

// Tap.

void TileUI::OnClickTile() {
    if (!onClickTile || Korvane::Scene::IsPopupOpen()) return;
    // The handler runs from a copy: a tap can lead to Matched, which clears onClickTile, and a
    // function must not be destroyed while it runs.
    auto handler = onClickTile;
    handler(this);
}

// Reading.

TileUI::TileState TileUI::_tileState() const { return tile ? tile->State() : TState::NONE; }
// A view with no tile reads as layer 0, state NONE, neither face down nor flipped.
int TileUI::LayerIndex() const { return tile ? tile->LayerIndex() : 0; }
bool TileUI::IsMemorialTile() const { return tile && tile->IsMemorialTile(); }
bool TileUI::IsFlip() const { return tile && tile->IsFlip; }

const std::string& TileUI::ShownSprite() const {
    // The result is a reference, so the empty name must outlive the call.
    static const std::string none;
    auto* sprite = face.Get();
    return sprite ? sprite->SpriteName() : none;
}

engine::Color TileUI::Tint() const {
    auto* sprite = face.Get();
    return sprite ? sprite->GetColor() : WHITE;
}

// Does not look at popups, which OnClickTile checks on its own.
bool TileUI::TakesTaps() const {
    auto* box = collider.Get();
    return box && box->Enabled() && GetObject().ActiveInHierarchy() && onClickTile;
}

std::string TileUI::HintTweenId() const { return fmt::format("tileHint{}{}{}", X(), Y(), Z()); }

// Without a tile set the name falls back to theme 0, so face 12 gives "Tiles0/tile_12".
std::string TileUI::SpriteName(const DataSprites::TileSet& set, int faceNumber) {
    return fmt::format("Tiles{}/tile_{}", set ? set->theme : 0, faceNumber);
}

// Helpers.

void TileUI::SetFace(int faceNumber) {
    auto* sprite = face.Get();
    if (!sprite) return;
    const std::string name = SpriteName(collection, faceNumber);
    // The name holds both theme and face, so a change of either passes this test and a repeated
    // call costs nothing more.
    if (sprite->SpriteName() == name) return;
    sprite->SetSprite(name);
    if (const engine::SpriteFrame* frame = sprite->Frame()) {
        sprite->SetSize(frame->size / engine::Camera::PIXELS_PER_UNIT);
        // Size and pivot belong to the frame, so they are set anew with each picture.
        sprite->SetPivot(frame->pivot);
    }
}

void TileUI::SetTint(engine::Color color) {
    if (auto* sprite = face.Get()) sprite->SetColor(color);
}

engine::Color TileUI::DimColor() const {
    Data::DataRoot* root = DataContainer::Root();
    // Without saved data the theme counts as 0, which gives the lighter dimming of 0.7.
    const int theme = root ? root->gameData.record().themeId : 0;
    return theme == BRIGHT_THEME ? DIM_COLOR_BRIGHT_THEME : DIM_COLOR;
}

bool TileUI::IsBlocked() const { return _tileState() == TState::UNMATCHABLE; }

void TileUI::TakeSelectMarker() {
    // Taking a second marker would overwrite the reference to the first, which could then not be
    // given back.
    if (_selectGo) return;
    if (engine::Object* marker = AppPool::GetItem(SELECT_POOL_NAME, &GetObject())) {
        marker->SetLocalPosition({0, 0, MARKER_Z});
        marker->SetLocalScale(glm::vec3(1));
        marker->SetLocalRotation(glm::vec3(0));
        _selectGo = marker;
    }
}

void TileUI::GiveBackSelectMarker() {
    if (engine::Object* marker = _selectGo.Get()) AppPool::Abandon(*marker);
    // Cleared even when the marker is already gone, so that TakeSelectMarker can take a new one.
    _selectGo = {};
}

void TileUI::GiveBackHintMarker() {
    if (engine::Object* marker = _hintGo.Get()) AppPool::Abandon(*marker);
    _hintGo = {};
}
