/*
 * Runs a prize chest from closed to claimed. Either Init resets the box, and a tap, a claim button
 * or OpenPrizeBox then starts the opening routine, which plays the animation, picks the prizes and
 * tosses one pooled view per unit out of the chest. PrizeItemsToTop later flies those views to a
 * destination, and each one is credited through ClaimSinglePrize when its flight calls back.
 * Release returns the views to the pool. The flag hasOpened, set by the routine, is what the tap
 * and claim handlers check.
 */
#include "meta/prizes/PrizeBox.h"

#include "meta/prizes/PrizeItem.h"
#include "meta/shop/CardKit.h"

#include "core/pool/AppPool.h"
#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "services/ads/AdManager.h"
#include "services/analytics/LoggingSystem.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/Skin.h"
#include "ui/sound/SoundHelper.h"

#include <random>

namespace {

using engine::Object;

constexpr glm::vec2 CARD{560, 700};
constexpr glm::vec2 CHEST{420, 420};
constexpr float CHEST_Y = 250;  // the chest's centre, from the view's top
// Centre of the button row, from the view's top. At 124 high it covers 548 to 672, inside the 700
// high card.
constexpr float CLAIM_Y = 610;
constexpr glm::vec2 CLAIM{250, 124};
constexpr float NEARER = -0.05f;
// Canvas units in one unit of the prize layer: the chest's lid sits at MOUTH.y, and prizes land just below
// the chest.
constexpr float PRIZE_UNIT = 178;
constexpr float PRIZE_ORIGIN = -110;  // below the chest's centre, so that the mouth is inside the chest

engine::Tweens& Tweens() { return engine::World::Current().Service<engine::Tweens>(); }

float Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(engine::World::Current().Random());
}

// A reference whose object is gone or was never set is skipped, so callers need no check.
void Show(const engine::ObjectRef& ref, bool on) {
    if (Object* object = ref.Get()) object->SetActive(on);
}

}  // namespace

void PrizeBoxAnimator::SetTrigger(const std::string& trigger) {
    // "play" is the one trigger handled; others are ignored.
    if (trigger != "play") return;
    Object* shown = chest.Get();
    if (!shown) return;
    auto& tweens = Tweens();
    // Copies of the references, looked up again inside the callback, since it runs later when the
    // squash has ended.
    engine::ObjectRef closed = top, open = body, bloom = glow;
    auto sequence = tweens.Sequence();
    sequence.Append(tweens.Scale(*shown, glm::vec3(1.12f, 0.86f, 1), SQUASH_SECONDS).SetEase(engine::Ease::OutQuad));
    // The pictures are swapped while the chest is at its flattest, between the squash and the
    // spring back to full size.
    sequence.AppendCallback([closed, open, bloom] {
        Show(closed, false);
        Show(open, true);
        if (Object* light = bloom.Get()) {
            light->SetActive(true);
            light->SetLocalScale(glm::vec3(0.3f));
            Tweens().Scale(*light, 1.f, POP_SECONDS).SetEase(engine::Ease::OutBack);
        }
    });
    sequence.Append(tweens.Scale(*shown, glm::vec3(1), POP_SECONDS).SetEase(engine::Ease::OutBack));
    // Ties the sequence to the chest so that Rewind can kill it by that target.
    sequence.SetTarget(shown);
}

void PrizeBoxAnimator::Rewind() {
    if (Object* shown = chest.Get()) {
        // The running sequence has to stop before anything is reset; left alive, it would
        // overwrite the scale and could swap the open picture back in.
        Tweens().KillTarget(shown);
        shown->SetLocalScale(glm::vec3(1));
    }
    Show(top, true);
    Show(body, false);
    Show(glow, false);
}

// State shared by both Init methods. Since isDouble is cleared here, it has to be set after Init.
// The views in prizeItems are not touched; emptying that list is Release's work.
void PrizeBox::Prepare() {
    isDouble = false;
    hasOpened = false;
    price = 0;
    lastItemZ = 0;
    if (PrizeBoxAnimator* animator = boxAnimator.Get()) animator->Rewind();
    SetPictures();
    // Must come after hasOpened is cleared, because UpdateItem ignores an opened box. A price of 0
    // hides the label.
    UpdateItem(0);
}

void PrizeBox::Init(Data::Package& package, Data::Level& level) {
    pack = &package;
    lv = &level;
    const Data::DataRoot* root = DataContainer::Root();
    // The number is looked up from the level, not from the package passed in; without loaded data
    // it is 0.
    packNum = root ? root->GetPackageIndex(level) : 0;
    isDailyBox = false;
    Prepare();
    Show(freeBtnRoot, false);
}

void PrizeBox::Init(Data::Level& level) {
    // A daily box has no package, so ClaimSinglePrize credits no collectables for it.
    pack = nullptr;
    lv = &level;
    packNum = -1;
    isDailyBox = true;
    Prepare();
    Show(freeBtnRoot, true);
}

void PrizeBox::SetPictures() {
    if (engine::SpriteRenderer* lid = topImage.Get()) lid->SetSprite(TOP_SPRITE);
    if (engine::SpriteRenderer* open = bodyImage.Get()) open->SetSprite(BODY_SPRITE);
}

void PrizeBox::UpdateItem(int newPrice) {
    // Once opened, the box keeps its price and label.
    if (hasOpened) return;
    price = newPrice;
    engine::TextRenderer* label = txtPrice.Get();
    if (!label) return;
    label->GetObject().SetActive(price > 0);
    if (price > 0) label->SetText(std::to_string(price));
}

void PrizeBox::OnClickPrizeBox() {
    if (hasOpened) return;
    if (CoinManager::HasEnoughCoin(price)) {
        SoundHelper::Play("open");
        StartRoutine(CoClickPrizeBox(engine::Handle<PrizeBox>(this)));
    } else {
        // The coins do not cover the price: the store opens and the box stays closed.
        SoundHelper::Play("click");
        Korvane::Scene::ShowPopup(STORE_POPUP);
    }
}

void PrizeBox::OnClickClaim() {
    // Hides both claim buttons at once, as they share this root.
    Show(freeBtnRoot, false);
    if (hasOpened) return;
    SoundHelper::Play("open");
    StartRoutine(CoClickPrizeBox(engine::Handle<PrizeBox>(this)));
}

void PrizeBox::OnClickAdsClaim() {
    if (hasOpened) return;
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    engine::Handle<PrizeBox> self(this);
    ads->ShowVideo([self] {
        PrizeBox* box = self.Get();
        // Checked again because the box may have been destroyed or opened by other means while the
        // video ran.
        if (!box || box->hasOpened) return;
        SoundHelper::Play("open");
        Show(box->freeBtnRoot, false);
        box->StartRoutine(CoClickPrizeBox(self));
    });
}

// Looks at neither the price nor hasOpened; the caller decides when the box opens.
void PrizeBox::OpenPrizeBox() {
    SoundHelper::Play("open");
    StartRoutine(CoClickPrizeBox(engine::Handle<PrizeBox>(this)));
}

// Turns the picked prizes into one entry per view. The value under ITEM is an item index, while
// under COIN and the collectables it is a count. With ITEM = 2, COIN = 3 and isDouble set, the
// result holds the index 2 twice and COIN six times. A count of 0 adds nothing.
std::vector<int> PrizeBox::ViewsOf(const PrizeMap& prizes, bool isDouble) {
    const int times = isDouble ? 2 : 1;
    std::vector<int> views;
    for (const auto& [key, value] : prizes) {
        if (key == RandomPrizePicker::ITEM) {
            for (int i = 0; i < times; ++i) views.push_back(value);
        } else if (key == RandomPrizePicker::COIN ||
                   (key >= RandomPrizePicker::COLLECTABLE_0 && key <= RandomPrizePicker::COLLECTABLE_3)) {
            for (int i = 0; i < value * times; ++i) views.push_back(key);
        }
    }
    return views;
}

// Opens the chest, then lets the prizes out, coins first.
engine::Routine PrizeBox::CoClickPrizeBox(engine::Handle<PrizeBox> self) {
    // The routine holds a handle and not a plain pointer, because the box can be destroyed during
    // the wait.
    PrizeBox* box = self.Get();
    if (!box) co_return;
    box->hasOpened = true;
    if (PrizeBoxAnimator* animator = box->boxAnimator.Get()) animator->SetTrigger("play");
    if (box->onClickPrizeBox) box->onClickPrizeBox();
    co_await engine::Seconds(OPEN_WAIT);
    // Looked up afresh after the wait. The prizes are picked only now, so pack, lv and isDouble
    // count as they stand at this moment, and onClickPrizeBox can still change them.
    box = self.Get();
    if (!box || !box->lv) co_return;
    const PrizeMap prizes = RandomPrizePicker::Get().PickPrizes(box->pack, *box->lv, box->isDailyBox);
    for (int type : ViewsOf(prizes, box->isDouble)) box->InitAndAnimateSingleItem(type);
}

void PrizeBox::InitAndAnimateSingleItem(int type) {
    Object* layer = prizeLayer.Get();
    if (!layer) layer = &GetObject();
    PrizeItem* item = AppPool::GetItem<PrizeItem>(PrizeItem::POOL_NAME, layer);
    // Without a view from the pool this prize is not shown, nor added to prizeItems.
    if (!item) return;
    item->Init(packNum, type);
    prizeItems.emplace_back(item);
    Object& view = item->GetObject();
    view.SetLocalPosition(MOUTH);
    // Starts at zero size, so nothing is seen at the mouth until the growth begins.
    view.SetLocalScale(glm::vec3(0));
    const float x = Uniform(ANIM_MIN_X, ANIM_MAX_X);
    const float y = Uniform(ANIM_MIN_Y, ANIM_MAX_Y);
    // Each prize gets its own depth so that overlapping ones do not share a plane: -0.2 for the
    // first, -0.3 for the second, -0.4 for the third.
    const float z = -0.1f * static_cast<float>(lastItemZ) - 0.2f;
    ++lastItemZ;
    const float delay = Uniform(0, MAX_START_DELAY);
    const int b = 1 + engine::World::Current().RandomRange(2);
    // The bounce rises in proportion to the fall. For a landing at y = -1 the lift is BOUNCE_STEP
    // times b, and the arc's first waypoint below is at MOUTH.y + 2.
    const float lift = -y * BOUNCE_STEP * static_cast<float>(b);

    auto& tweens = Tweens();
    auto sequence = tweens.Sequence();
    sequence.AppendCallback([] { SoundHelper::Play("no1"); });
    sequence.AppendInterval(delay);
    sequence.Append(tweens.LocalPath(view, {{x / 2, MOUTH.y - 2 * y, -0.1f}, {x, y, z}}, ARC_SECONDS)
                        .SetEase(engine::Ease::InQuad));
    // Inserted at the delay and not appended, so the prize grows while it flies along the arc.
    sequence.Insert(delay, tweens.Scale(view, 1.f, GROW_SECONDS));
    sequence.Append(tweens.LocalPath(view, {{x, y + lift, z}, {x, y, z}}, BOUNCE_STEP * static_cast<float>(b))
                        .SetEase(engine::Ease::OutBounce)
                        .SetLoops(b));
    // Lets PrizeItemsToTop stop a toss that is still running by killing the view's tweens.
    sequence.SetTarget(&view);
}

void PrizeBox::PrizeItemsToTop(glm::vec3 destination) {
    int coins = 0;
    engine::Handle<PrizeBox> self(this);
    for (const auto& handle : prizeItems) {
        PrizeItem* item = handle.Get();
        if (!item) continue;
        Object& view = item->GetObject();
        // The toss must end before the flight starts, or two tweens would move the same view.
        Tweens().KillTarget(&view);
        item->SetTrailOn();
        const glm::vec3 from = view.WorldPosition();
        std::vector<glm::vec3> points;
        constexpr float WIDEN[] = {1.01f, 1.015f, 1.01f};
        constexpr float SHARE[] = {0.25f, 0.5f, 0.75f};
        for (int i = 0; i < 3; ++i) {
            glm::vec3 point = from + (destination - from) * SHARE[i];
            // Bends the path by scaling world x, so the bend grows with the distance from x = 0.
            // Flying from x = 2 to x = 4, the three points are at 2.525, 3.045 and 3.535 and not
            // at 2.5, 3 and 3.5.
            point.x *= WIDEN[i];
            points.push_back(point);
        }
        points.push_back(destination);
        // Read now and captured by value, so that the claim does not depend on the item when the
        // flight ends.
        const int type = item->Type();
        if (type == RandomPrizePicker::COIN) ++coins;
        PrizeItem::TotheTop(view, std::move(points), Uniform(0, FLY_MAX_DELAY), Uniform(FLY_MIN, FLY_MAX),
                            [self, type] {
                                if (PrizeBox* box = self.Get()) box->ClaimSinglePrize(type);
                            });
    }
    // Coins are logged once as a total, although each is credited singly on arrival.
    if (coins > 0) LoggingSystem::logEvent("Buy_Item", {"Coin", std::to_string(coins), "PrizeBox"});
}

void PrizeBox::ClaimSinglePrize(int type) {
    // Item indices share one number range with the COIN and COLLECTABLE codes. This test comes
    // first, so a code placed in 0 to 3 would be credited as an item.
    if (type >= 0 && type <= 3) {
        Korvane::Wallet::Gain(RandomPrizePicker::GetItemNameByIndex(type), 1, "");
        Korvane::Wallet::Save();
    } else if (type >= RandomPrizePicker::COLLECTABLE_0 && type <= RandomPrizePicker::COLLECTABLE_3) {
        if (!pack) return;
        const int kind = type - RandomPrizePicker::COLLECTABLE_0;
        pack->record().SetCollectCount(kind, pack->record().CollectCount(kind) + 1);
        pack->SaveContext();
    } else if (type == RandomPrizePicker::COIN) {
        CoinManager::Add(1, "");
    }
}

// Hands the surviving views back to the pool and forgets them; the open state and price stay until
// the next Init.
void PrizeBox::Release() {
    for (const auto& handle : prizeItems)
        if (PrizeItem* item = handle.Get()) AppPool::Abandon(item->GetObject());
    prizeItems.clear();
}

engine::Object& PrizeBox::Build(engine::Object* parent) {
    engine::World& world = engine::World::Current();
    Object& holder = parent ? *parent : world.CreateObject("PrizeBoxes");
    auto& card = cardkit::Box(holder, POOL_NAME, {0, CARD.y / 2}, CARD);
    Object& root = card.GetObject();
    auto& box = root.Add<PrizeBox>();
    auto& animator = root.Add<PrizeBoxAnimator>();
    box.boxAnimator = &animator;

    auto& glow = cardkit::Picture(root, "Glow", "Fx/Shine", {0, CHEST_Y}, {CHEST.x + 200, CHEST.y + 200});
    glow.SetColor(engine::Rgba8(255, 232, 140, 220));
    glow.GetObject().SetActive(false);
    auto chest = engine::MakeImage(root, "Chest", "Fx/Shine");
    chest.rect.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -CHEST_Y}, CHEST);
    // Fully transparent: this image only carries the touch area and the scale, so the closed and
    // open pictures inside it squash together.
    chest.sprite.SetColor(engine::Color(1, 1, 1, 0));
    chest.object.SetLocalPosition(chest.object.LocalPosition() + glm::vec3(0, 0, NEARER));
    auto& touch = chest.object.Add<TouchItem>();
    engine::Handle<PrizeBox> self(&box);
    touch.onClick.ConnectForever([self] {
        if (PrizeBox* tapped = self.Get()) tapped->OnClickPrizeBox();
    });
    auto& top = cardkit::Picture(chest.object, "Top", TOP_SPRITE, {0, CHEST.y / 2}, CHEST);
    auto& body = cardkit::Picture(chest.object, "Body", BODY_SPRITE, {0, CHEST.y / 2}, CHEST);
    body.GetObject().SetActive(false);
    box.topImage = &top;
    box.bodyImage = &body;
    animator.chest = &chest.object;
    animator.top = &top.GetObject();
    animator.body = &body.GetObject();
    animator.glow = &glow.GetObject();

    // Centred at 250 + 210 + 10 = 470, which is 10 below the chest's lower edge.
    auto& price = cardkit::Label(root, "Price", "", {0, CHEST_Y + CHEST.y / 2 + 10}, {300, 60}, skin::TEXT_BODY);
    price.GetObject().SetActive(false);
    box.txtPrice = &price;

    // Prizes leave the chest's mouth and land below it.
    Object& layer = world.CreateObject("PrizeLayer", &chest.object);
    layer.SetLocalPosition({0, PRIZE_ORIGIN, 4 * NEARER});
    // Item positions are in prize units of 178 canvas units each. Depth is left at 1, so the small
    // z steps between prizes are not enlarged.
    layer.SetLocalScale({PRIZE_UNIT, PRIZE_UNIT, 1});
    box.prizeLayer = &layer;

    auto& claims = cardkit::Box(root, "FreeBtnRoot", {0, CLAIM_Y}, {CARD.x, CLAIM.y});
    const TapGuard guard;
    // The buttons are centred at -135 and 135 and are 250 wide, which leaves 20 between them.
    cardkit::Button(claims.GetObject(),
                    {"Claim", "Open",
                     [self] {
                         if (PrizeBox* tapped = self.Get()) tapped->OnClickClaim();
                     },
                     skin::ButtonColour::Green},
                    {-CLAIM.x / 2 - 10, CLAIM.y / 2}, CLAIM, guard);
    cardkit::Button(claims.GetObject(),
                    {"AdsClaim", "Open",
                     [self] {
                         if (PrizeBox* tapped = self.Get()) tapped->OnClickAdsClaim();
                     },
                     skin::ButtonColour::Orange, "Icons/Video"},
                    {CLAIM.x / 2 + 10, CLAIM.y / 2}, CLAIM, guard);
    box.freeBtnRoot = &claims.GetObject();
    // Stays hidden until Init for a daily box shows it.
    claims.GetObject().SetActive(false);
    return root;
}
