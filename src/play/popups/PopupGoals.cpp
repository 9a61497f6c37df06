/*
 * Turns a level's goal lists into pooled widgets and hands them back. Set always starts with
 * Clear, so it can be called repeatedly on the same row.
 */
#include "play/popups/PopupGoals.h"

#include "core/pool/AppPool.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <algorithm>

// The widgets are given up before the goals are freed, since they were set up with references to
// them. Widgets already destroyed are skipped.
void PopupGoals::Clear() {
    for (auto& held : items)
        if (MissionItem* item = held.Get()) item->Abandon();
    items.clear();
    goals.clear();
}

void PopupGoals::Set(engine::Object* root, const std::vector<int>& types, const std::vector<int>& amounts,
                     MissionItem::ItemType look) {
    Clear();
    if (!root) return;
    // The goal views are the play HUD's; a popup may show them before any HUD was built.
    RegisterHudTemplates();
    const size_t count = std::min<size_t>(types.size(), MAX_GOALS);
    for (size_t index = 0; index < count; ++index) {
        // Types decide the count: extra amounts are ignored, and a type without an amount gets 0.
        const int amount = index < amounts.size() ? amounts[index] : 0;
        // Held by pointer so that a goal keeps its address when the vector grows.
        goals.push_back(std::make_unique<board::Mission>(static_cast<board::Mission::MType>(types[index]), amount));
        const glm::vec3 slot = count == 1 ? SINGLE_SLOT : GOAL_SLOTS[index];
        engine::Object* made = nullptr;
        if (auto* rect = root->Get<engine::RectTransform>()) {
            made = AppPool::GetItemWithRect(MissionItem::POOL_NAME, rect);
            if (made)
                if (auto* own = made->Get<engine::RectTransform>())
                    own->SetAnchoredPosition(glm::vec2(slot) * engine::Camera::PIXELS_PER_UNIT);
        } else {
            made = AppPool::GetItem(MissionItem::POOL_NAME, root);
            if (made) made->SetLocalPosition(slot);
        }
        MissionItem* item = made ? made->Get<MissionItem>() : nullptr;
        if (!item) continue;
        // A pooled widget may still carry the scale of its last use.
        made->SetLocalScale(glm::vec3(1));
        item->Init(*goals.back(), look);
        items.push_back(item);
    }
}
