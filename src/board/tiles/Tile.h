// One tile: its face and kind, the square of cells it covers, its layer and its state, and the saved form
// of a tile. A tile reports its changes to an ITileListener (the game); the tiles of working copies (the
// deal, the solvable shuffle) have none.
#pragma once

#include "board/tiles/Faces.h"
#include "board/tiles/Point.h"

#include <vector>

namespace board {

class Tile;

class ITileListener {
public:
    virtual ~ITileListener() = default;
    // The tile became free (true) or blocked (false).
    virtual void OnChangeState(Tile& self, bool isMatchable) = 0;
    // A penguin tile became free.
    virtual void OnChangeBabyBirdState(Tile& self) = 0;
    // The tile received a new face.
    virtual void OnShuffle(Tile& self, int imgIndex) = 0;
};

// The saved record of one tile, in the saved board's lists of the board and of the undo tray.
struct TileState {
    int imgIndex = 0;
    int x = 0;
    int y = 0;
    // Counted from the lowest layer of the board, also after the endless mode added layers underneath.
    int layer = 0;
    int is_memory = 0;

    friend bool operator==(const TileState&, const TileState&) = default;
};

class Tile {
public:
    using TileType = board::TileType;
    // Only MATCHED is an empty place for the free-tile rule; MATCHING is never assigned by the model.
    enum class TileState { NONE = 0, MATCHABLE = 1, MATCHING = 2, UNMATCHABLE = 3, MATCHED = 4 };

    Tile() = default;

    // Blocked, with the face as its initial face; tells the listener nothing.
    void Init(int imgIndex, Point ground, int layer, ITileListener* listener);
    void SetBounds(Point ground);
    void SetTypeByIndex(int imgIndex) { type = faces::KindOf(imgIndex); }
    // A new face; cells, initial face and state stay.
    void Shuffle(int imgIndex);
    // The initial face, blocked; no notification.
    void Reset();
    void SetMatchable(bool isMatchable);
    void Match();
    void ForceMatched() { tileState = TileState::MATCHED; }
    bool ContainPoint(Point target) const;
    bool ContainBounds(const std::vector<Point>& cells) const;

    TileType Type() const { return type; }
    TileState State() const { return tileState; }
    bool IsMatched() const { return tileState == TileState::MATCHED; }
    const std::vector<Point>& Bounds() const { return bounds; }
    // The first cell; a tile without cells has none, and asking is a fault.
    Point Ground() const { return bounds.at(0); }
    int LayerIndex() const { return layerIndex; }
    void SetLayerIndex(int layer) { layerIndex = layer; }
    int ImageIndex() const { return imageIndex; }
    int OriginImageIndex() const { return originImageIndex; }
    bool IsMemorialTile() const { return isMemorialTile; }
    void SetIsMemorialTile(bool value) { isMemorialTile = value; }
    ITileListener* Listener() const { return listener; }
    void SetListener(ITileListener* value) { listener = value; }

    int BoundScale = 0;
    // Set by the tile view while a face-down tile shows its face; the model never reads it.
    bool IsFlip = false;

private:
    TileType type = TileType::NONE;
    TileState tileState = TileState::NONE;
    std::vector<Point> bounds;
    int layerIndex = -1;
    int imageIndex = -1;
    int originImageIndex = -1;
    bool isMemorialTile = false;
    ITileListener* listener = nullptr;
};

}  // namespace board
