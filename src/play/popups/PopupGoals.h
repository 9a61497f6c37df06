// The goals of a level laid out on a popup: one pooled "Mission" widget per goal, built from the level's
// (type, amount) lists, in the look of the popup (the ready card's READY, the fail popup's FAIL). There is
// room for two: at GOAL_SLOTS, or in the middle for a single goal. The row owns the goals its widgets show.
#pragma once

#include "board/goals/Mission.h"
#include "engine/core/Handle.h"
#include "play/hud/MissionItem.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {
class Object;
}

class PopupGoals {
public:
    static constexpr int MAX_GOALS = 2;
    inline static const glm::vec3 GOAL_SLOTS[MAX_GOALS] = {{-1.5f, 0, -1}, {1.5f, 0, -1}};
    inline static const glm::vec3 SINGLE_SLOT = {0, 0, -1};

    // Gives the widgets back, then lays out the new goals under `root` (a canvas rectangle or a plain object).
    void Set(engine::Object* root, const std::vector<int>& types, const std::vector<int>& amounts,
             MissionItem::ItemType look);
    // Gives every widget back to the pool.
    void Clear();

    const std::vector<engine::Handle<MissionItem>>& Items() const { return items; }

    ~PopupGoals() { Clear(); }

private:
    std::vector<std::unique_ptr<board::Mission>> goals;
    std::vector<engine::Handle<MissionItem>> items;
};
