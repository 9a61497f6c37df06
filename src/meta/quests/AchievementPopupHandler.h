// "AchievementPopup": the list of achievements, one AchievementItem row per quest of the list's data
// (AchievementScrollController::listData), recycled as the list scrolls. The game lists no quest, so the
// popup says plainly that there is nothing yet. The close button and the back key close it.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class ListView;
}
namespace Korvane::Quest {
class MahjongQuest;
}
class AchievementItem;
class PopupFrame;

// The list view's data source: how many rows, how tall, and the row for a data index.
class AchievementScrollController : public engine::Component {
public:
    using MakeCell = std::function<engine::Object&(engine::Object& content)>;

    engine::Handle<engine::ListView> listView;
    MakeCell achievementItemCell;
    float cellHeight = 200;
    std::vector<std::shared_ptr<Korvane::Quest::MahjongQuest>> listData;
    std::vector<engine::Handle<AchievementItem>> listAchievementItem;

    void Start() override;
    int NumberOfCells() const { return static_cast<int>(listData.size()); }
    float CellSize() const { return cellHeight; }
    // Sets the cell up for element `index` of listData and remembers it.
    void CellFor(engine::Object& cell, int index);
    // Shows listData again (after a caller changed it).
    void Reload();
};

class AchievementPopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "AchievementPopup";

    engine::Handle<PopupFrame> frame;
    engine::Handle<AchievementScrollController> scrollController;
    engine::ObjectRef emptyRoot;

    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override;
    void OnClickClose();
};

void MakeAchievementPopup();
