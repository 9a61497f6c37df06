// The on-screen view of one board tile. The board view takes one from the pool "TileUI" per tile, binds it
// to the model tile (Init), places it, and drives its looks: the face of the current theme, the dimming of
// a blocked tile, the selection and hint markers, the face-down tiles that show their face only while
// selected, the wobble of a hinted pair, the shake of a refused tap, the shuffle flights and the end of a
// tile. A tap on the view goes back to the board view through `onClickTile`, and only while no popup is
// open.
//
// The view's object tree: the root (at the board position, with the collider) > "Pivot" (the face flips
// by scaling it) > "Image" (the offset and scale of the picture) > "Face" (the sprite). The sprite's pivot
// is the middle of the face, so the root's position is the middle of the tile's face.
#pragma once

#include "board/tiles/Tile.h"
#include "core/pool/GameRecycleBin.h"
#include "data/remote/DataSprites.h"
#include "engine/core/ColorHolder.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {
class BoxCollider;
class SpriteRenderer;
class Object;
}  // namespace engine

class TileUI : public GameRecycleBin {
public:
    using TileState = board::Tile::TileState;

    static constexpr const char* POOL_NAME = "TileUI";
    static constexpr const char* SELECT_POOL_NAME = "TileSelect";
    static constexpr const char* HINT_POOL_NAME = "TileHint";
    static constexpr const char* BIRD_POOL_NAME = "BabyBeanEffect";
    static constexpr const char* BONUS_POOL_NAME = "TileBonus";
    // The layer of the tile colliders: the board's deselect test looks for them alone.
    static constexpr int COLLIDER_LAYER = 10;
    static constexpr int BACK_FACE = 94;
    static constexpr int PENGUIN_FACE = 98;

    inline static const engine::Color SELECT_COLOR = engine::Rgba8(253, 255, 137);
    inline static const engine::Color HINT_START_COLOR = engine::Rgba8(218, 255, 210);
    inline static const engine::Color DIM_COLOR = {0.7f, 0.7f, 0.7f, 1};
    // Theme 2 is the brightest and is dimmed more.
    inline static const engine::Color DIM_COLOR_BRIGHT_THEME = {0.5f, 0.5f, 0.5f, 1};
    static constexpr int BRIGHT_THEME = 2;

    static constexpr float SHUFFLE_DEST_Y = 20;
    inline static const glm::vec3 SHUFFLE_DEST_X = {20, 0, 0};
    static constexpr float SHUFFLE_ANIM_DURATION = 0.4f;
    static constexpr float START_ANIM_DURATION = 0.1f;
    static constexpr float FLIP_HALF_TIME = 0.15f;
    static constexpr float REMAIN_MATCH_TIME = 0.2f;
    static constexpr float BABY_BIRD_DELAY = 0.6f;
    // Markers lie just in front of the face.
    static constexpr float MARKER_Z = -0.01f;
    // Our pictures are centred on the face, so ordinary tiles need no offset.
    inline static const glm::vec3 imageDefaultPos = {0, 0, 0};
    // The collider covers the face, in world units.
    static constexpr float FACE_W = 1.34f;
    static constexpr float FACE_H = 2.08f;

    // Tap handler set by the board view; cleared when the tile leaves the board.
    std::function<void(TileUI*)> onClickTile;
    // A pooled bonus-time marker placed on the view in the endless mode by the board view.
    engine::ObjectRef BonustimeGo;

    void Awake() override;
    void Release() override;

    // Set-up and images.
    void Init(const std::shared_ptr<board::Tile>& modelTile);
    void Reset() override;
    void ResetCollection();
    void UpdateImage(int imageIndex);
    void FlipToMemorial();
    void SetMatchable(bool matchable);
    void SetMaskState(bool active);

    // Selection, hint and refusal.
    void Select();
    void PlaySelectAnim();
    void Unselect();
    void StopSelectAnim();
    void PlayHintAnim(float duration, float degree);
    void StopHintAnim();
    void PlayNotSelectable(float duration, float degree);

    // Face-down tiles.
    void SelectMemorialTile(std::function<void()> onComplete = {});
    void PlayFlipToNormalTile(std::function<void()> onComplete = {});
    void PlayFlipToMemorialTile();

    // Board animations, on the view's local position.
    void PlayEnterAnim();
    void PlayShuffleStartAnim();
    void PlayShuffleStartAnimHorizontal(bool isLeft);
    void PlaySpreadAnim(glm::vec3 destination);
    void PlayShuffleEndAnim(std::function<void()> onComplete = {});
    void PlayRemainMatch(std::function<void()> onComplete = {});
    void PlayBabyBird(std::function<void()> onComplete = {});
    void DisableColloder();
    void SwitchMatchEffect(bool on);
    // Leaves the board: back to the pool.
    void Matched();

    // The tap of the view's collider.
    void OnClickTile();

    // Reading.
    const std::shared_ptr<board::Tile>& GetTile() const { return tile; }
    TileState _tileState() const;
    int X() const { return static_cast<int>(tilePos.x); }
    int Y() const { return static_cast<int>(tilePos.y); }
    int Z() const { return static_cast<int>(tilePos.z); }
    glm::vec3 Pos() const { return tilePos; }
    bool IsHintOn() const { return isHintOn; }
    bool IsSelected() const { return isSelected; }
    int LayerIndex() const;
    bool IsMemorialTile() const;
    bool IsFlip() const;
    glm::vec3 OriginLocalPos() const { return originLocalPos; }
    void SetOriginLocalPos(glm::vec3 value) { originLocalPos = value; }
    // The sprite name shown now ("Tiles0/tile_12"), and its tint; for tests and pictures.
    const std::string& ShownSprite() const;
    engine::Color Tint() const;
    bool HasSelectMarker() const { return static_cast<bool>(_selectGo); }
    bool HasHintMarker() const { return static_cast<bool>(_hintGo); }
    bool TakesTaps() const;
    // The id of the hint wobble's tween.
    std::string HintTweenId() const;

    // The sprite name of a face in a theme's tile set ("Tiles3/tile_7").
    static std::string SpriteName(const DataSprites::TileSet& set, int face);

    // The view template behind the pool name "TileUI".
    static engine::Object& Build(engine::Object* parent);

private:
    void SetFace(int face);
    void SetTint(engine::Color color);
    engine::Color DimColor() const;
    bool IsBlocked() const;
    void TakeSelectMarker();
    void GiveBackSelectMarker();
    void GiveBackHintMarker();
    void ApplyPenguinLook();
    void PlayFlip(int secondHalfFace, std::function<void()> atEnd);

    std::shared_ptr<board::Tile> tile;
    DataSprites::TileSet collection;
    glm::vec3 tilePos{0};
    glm::vec3 originLocalPos{0};
    bool isHintOn = false;
    bool isSelected = false;
    engine::ObjectRef _hintGo;
    engine::ObjectRef _selectGo;
    engine::ObjectRef pivot;
    engine::ObjectRef image;
    engine::Handle<engine::SpriteRenderer> face;
    engine::Handle<engine::BoxCollider> collider;
};
