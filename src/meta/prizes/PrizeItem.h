// One prize shown by a prize box or flown by the pushed gift popup: the pooled view "Prize", a picture of
// its kind with a glowing trail that shows while it flies. Its type is an item index 0 to 3 (hint,
// shuffle, bomb, timer), 4 a heart, a collectable kind 10 to 13, or 99 a coin.
//
// A prize view is SIZE units wide in the units of the layer it lies in, which its holder scales.
#pragma once

#include "core/pool/GameRecycleBin.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

class PrizeItem : public GameRecycleBin {
public:
    static constexpr const char* POOL_NAME = "Prize";
    static constexpr const char* TEMPLATE = "Prizes/Prize";
    static constexpr int HEART = 4;
    static constexpr float SIZE = 0.62f;

    engine::Handle<engine::SpriteRenderer> itemImage;
    engine::ObjectRef trail;
    int type = 0;

    void Init(int packNum, int prizeType);
    void SetTrailOn();
    int Type() const { return type; }

    // The picture of a prize type; empty for a type with none.
    static std::string PictureOf(int prizeType);
    // Flies the view up to its counter along a curve through `points` to the last, then hides it and
    // calls back.
    static void TotheTop(engine::Object& view, std::vector<glm::vec3> points, float delay, float duration,
                         std::function<void()> arrived);

    static engine::Object& Build(engine::Object* parent);
};

// Registers the "Prize" and "PrizeBox" templates with the pool; later calls do nothing.
void RegisterPrizeTemplates();
