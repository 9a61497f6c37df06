/*
 * Dresses a pooled prize view and flies it to its destination. RegisterPrizeTemplates ties both
 * view kinds to their pool names, so it has to run before the pool is asked for either. Build
 * makes the image and the trail once per view, while Init runs for each new prize, since a reused
 * view still carries the state of its last one. TotheTop ends a flight by hiding the view and then
 * telling the holder through a callback.
 */
#include "meta/prizes/PrizeItem.h"

#include "meta/prizes/PrizeBox.h"

#include "core/pool/AppPool.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

#include <array>

namespace {

// Wider than the picture so that the glow shows around it: (1.15 - 0.62) / 2 leaves 0.265 units on
// each side.
constexpr float TRAIL = 1.15f;
constexpr float TRAIL_BEHIND = 0.02f;

struct Kind {
    int type;
    const char* picture;
};
constexpr std::array<Kind, 10> KINDS = {{
    {0, "Icons/Hint"},
    {1, "Icons/Shuffle"},
    {2, "Icons/Bomb"},
    {3, "Icons/Timer"},
    {PrizeItem::HEART, "Prizes/Heart"},
    {10, "Prizes/Collectable0"},
    {11, "Prizes/Collectable1"},
    {12, "Prizes/Collectable2"},
    {13, "Prizes/Collectable3"},
    {99, "Icons/Coin"},
}};

}  // namespace

std::string PrizeItem::PictureOf(int prizeType) {
    for (const Kind& kind : KINDS)
        if (kind.type == prizeType) return kind.picture;
    return "";
}

// The pack number is ignored. The trail goes off because a reused view may have flown with it on.
// A type with no picture, such as 5, leaves the current sprite in place.
void PrizeItem::Init(int, int prizeType) {
    type = prizeType;
    if (engine::Object* glow = trail.Get()) glow->SetActive(false);
    const std::string picture = PictureOf(prizeType);
    if (engine::SpriteRenderer* image = itemImage.Get(); image && !picture.empty()) image->SetSprite(picture);
}

void PrizeItem::SetTrailOn() {
    if (engine::Object* glow = trail.Get()) glow->SetActive(true);
}

void PrizeItem::TotheTop(engine::Object& view, std::vector<glm::vec3> points, float delay, float duration,
                         std::function<void()> arrived) {
    auto& tweens = engine::World::Current().Service<engine::Tweens>();
    engine::ObjectRef flown(&view);
    // InQuad starts slowly: at half the duration the view has covered a quarter of the path. The
    // callback holds a handle instead of the reference because it runs after this function has
    // returned, and arrived is called whether or not the view still exists.
    tweens.Path(view, std::move(points), duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([flown, arrived] {
            if (engine::Object* done = flown.Get()) done->SetActive(false);
            if (arrived) arrived();
        });
}

engine::Object& PrizeItem::Build(engine::Object* parent) {
    engine::World& world = engine::World::Current();
    engine::Object& view = world.CreateObject(POOL_NAME, parent);
    auto& item = view.Add<PrizeItem>();
    engine::Object& glow = world.CreateObject("Trail", &view);
    glow.SetLocalPosition({0, 0, TRAIL_BEHIND});
    auto& streak = glow.Add<engine::SpriteRenderer>();
    streak.SetSprite("Prizes/Trail");
    streak.SetSize(glm::vec2(TRAIL));
    glow.SetActive(false);
    engine::Object& picture = world.CreateObject("Image", &view);
    auto& image = picture.Add<engine::SpriteRenderer>();
    image.SetSprite("Icons/Coin");
    image.SetSize(glm::vec2(SIZE));
    item.itemImage = &image;
    item.trail = &glow;
    return view;
}

void RegisterPrizeTemplates() {
    engine::World& world = engine::World::Current();
    auto& templates = world.Service<engine::Templates>();
    auto& pool = world.Service<AppPool>();
    // Each template has its own check, so one registered earlier does not keep the other from
    // being added.
    if (!templates.Has(PrizeItem::TEMPLATE)) {
        templates.Register(PrizeItem::TEMPLATE, [](engine::World&, engine::Object* parent) -> engine::Object& {
            return PrizeItem::Build(parent);
        });
        pool.AddTemplate(PrizeItem::POOL_NAME, PrizeItem::TEMPLATE);
    }
    if (!templates.Has(PrizeBox::TEMPLATE)) {
        templates.Register(PrizeBox::TEMPLATE, [](engine::World&, engine::Object* parent) -> engine::Object& {
            return PrizeBox::Build(parent);
        });
        pool.AddTemplate(PrizeBox::POOL_NAME, PrizeBox::TEMPLATE);
    }
}
