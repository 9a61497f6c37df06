/*
 * Builds the achievement banner, animates it and shows one whenever QuestManager reports an
 * achieved quest. MakeQuestBanner sets up the pool's template, the layer and the handler. From
 * then on each report runs CoShowBanner, which takes a view from AppPool, fills it with Init,
 * slides it in, waits, and gives it back when the slide-out ends. Banners and handler are reached
 * through handles across every wait, since either may be destroyed in the meantime. Positions are
 * canvas units, with 0 as the shown place and HIDDEN_Y as the place above the screen.
 */
#include "meta/quests/QuestBanner.h"

#include "meta/fx/Bursts.h"
#include "meta/shop/CardKit.h"

#include "core/pool/AppPool.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "progress/quests/Quest.h"
#include "ui/anim/AnimationTime.h"
#include "ui/common/CommonFunc.h"
#include "ui/messages/OverlayLayer.h"
#include "ui/skin/Skin.h"
#include "ui/tween/VrxTween.h"

#include <algorithm>

namespace {

using engine::Object;

constexpr const char* MOLD = "Meta/Quest2";
constexpr const char* LAYER = "QuestBannerLayer";
// Above the popups, below the toasts.
constexpr float LAYER_DEPTH = overlay::TOAST_DEPTH - 20;
constexpr float CANVAS_PER_WORLD = 96;
constexpr float WIDTH = 960;
// 1.85 * 96 = 177.6 canvas units.
constexpr float HEIGHT = QuestBannerHandler::BANNER_HEIGHT * CANVAS_PER_WORLD;
constexpr float TOP_MARGIN = 36;
constexpr float ICON = 150;
// The icon's centre, measured from the banner's middle: -480 + 40 + 75 = -365, which leaves 40
// units between the left edge and the icon.
constexpr float ICON_X = -WIDTH / 2 + 40 + ICON / 2;
constexpr float TEXT_LEFT = ICON_X + ICON / 2 + 24;
// The text starts at -365 + 75 + 24 = -266 and runs to 50 units short of the right edge: 480 - 50
// + 266 = 696 wide.
constexpr float TEXT_WIDTH = WIDTH / 2 - 50 - TEXT_LEFT;
const engine::Color GLINT = engine::Rgba8(255, 244, 190);

engine::Tweens& Tweener() { return engine::World::Current().Service<engine::Tweens>(); }

// Visits the object first, then its children depth first. The call must not add or remove
// children, because the walk is still going through the list.
void Each(Object& root, const std::function<void(Object&)>& call) {
    call(root);
    for (Object* child : root.Children()) Each(*child, call);
}

}  // namespace

// ------------------------------------------------------------------------------------------------ banner

void QuestBanner::Init(const Korvane::Quest::Quest& quest) {
    std::string title = quest.Title;
    // Works on a copy, so the quest keeps its own line breaks; "First\nWin" is shown as "First
    // Win" on the single title line.
    std::replace(title.begin(), title.end(), '\n', ' ');
    if (auto* text = txtQuestTitle.Get()) text->SetText(title);
    if (Object* back = iconBG.Get())
        if (engine::Drawable* drawable = CommonFunc::FindColoredObject(*back)) drawable->SetColor(iconBGColor);
}

void QuestBanner::StartShineEffect() {
    Object* root = shine.Get();
    if (!root) return;
    // The shine is switched on before its particle systems are told to play.
    root->SetActive(true);
    Each(*root, [](Object& object) {
        if (auto* particles = object.Get<engine::ParticleSystem>()) particles->Play();
    });
}

void QuestBanner::StopShineEffect() {
    Object* root = shine.Get();
    if (!root) return;
    Each(*root, [](Object& object) {
        if (auto* particles = object.Get<engine::ParticleSystem>()) {
            particles->Stop();
            // Clear also drops the glints already out, so a view that goes back to the pool does
            // not bring old ones into its next showing.
            particles->Clear();
        }
    });
}

void QuestBanner::FadeOutChild(Object& object, float duration, float alpha) {
    engine::Drawable* coloured = CommonFunc::FindColoredObject(object);
    if (!coloured) return;
    // A tween still running on this object would work against the new fade. It is finished first,
    // and the new fade is registered under the same object so that a later call can find it.
    Tweener().CompleteTarget(&object);
    Tweener().Fade(*coloured, object, alpha, duration);
}

void QuestBanner::Appear() {
    auto* rect = GetObject().Get<engine::RectTransform>();
    if (!rect) return;
    // A pooled view may still be wherever its last use left it, so the start is set outright
    // before the slide to 0.
    rect->SetAnchoredPosition({0, HIDDEN_Y});
    VrxTween::MoveAnchorY(*rect, 0, SLIDE_SECONDS);
    StartShineEffect();
}

void QuestBanner::Dissapear(std::function<void()> onComplete) {
    auto* rect = GetObject().Get<engine::RectTransform>();
    if (!rect) return;
    // onComplete runs when the slide is over, not when this method returns; CoShowBanner relies on
    // that to recycle the view only once it is out of sight.
    VrxTween::MoveAnchorY(*rect, HIDDEN_Y, SLIDE_SECONDS, std::move(onComplete));
}

Object& QuestBanner::Build(Object* parent) {
    // The pool makes its copies with no parent and moves them under the caller's.
    Object& root = engine::World::Current().CreateObject(POOL_NAME, parent);
    auto& rect = root.Add<engine::RectTransform>();
    // Anchors and pivot are all at the top centre, so y is the distance of the banner's top edge
    // from its parent's. At 300 the bottom edge is 300 - 177.6 = 122.4 above the parent's top,
    // more than the 36 the banner root hangs below the layer's top.
    rect.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, HIDDEN_Y}, {WIDTH, HEIGHT});
    auto& banner = root.Add<QuestBanner>();

    // From the top centre of the banner, y down.
    auto& glow = cardkit::Box(root, "shine", {ICON_X, HEIGHT / 2}, {ICON + 120, ICON + 120});
    cardkit::Picture(glow.GetObject(), "Rays", "Fx/Shine", {0, (ICON + 120) / 2}, {ICON + 120, ICON + 120})
        .SetColor(engine::Rgba8(255, 236, 150, 220));
    metafx::Glints(glow.GetObject(), "Glints", {WIDTH - 80, HEIGHT - 40}, GLINT)
        .GetObject()
        .SetLocalPosition({WIDTH / 2 - ICON_X - 40, 0, -0.2f});
    banner.shine = &glow.GetObject();
    cardkit::Picture(root, "Plate", "Quests/Banner", {0, HEIGHT / 2}, {WIDTH, HEIGHT}, true);
    auto& back = cardkit::Picture(root, "iconBG", "Quests/IconBack", {ICON_X, HEIGHT / 2}, {ICON, ICON});
    banner.iconBG = &back.GetObject();
    cardkit::Picture(root, "Medal", "Icons/medal", {ICON_X, HEIGHT / 2 + 2}, {ICON - 14, ICON - 14});
    auto& unlocked = cardkit::Label(root, "unlocked", "Achievement unlocked", {TEXT_LEFT + TEXT_WIDTH / 2, 52},
                                    {TEXT_WIDTH, 46}, skin::TEXT_SMALL, true);
    unlocked.SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    banner.unlocked = &unlocked.GetObject();
    auto& title = cardkit::Label(root, "questTitle", "", {TEXT_LEFT + TEXT_WIDTH / 2, 112}, {TEXT_WIDTH, 70},
                                 skin::TEXT_TITLE - 6, true);
    title.SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    // A long title shrinks to fit its box, from TEXT_TITLE - 6 down to TEXT_BODY - 4 at the
    // smallest.
    title.SetBestFit(true, skin::TEXT_BODY - 4);
    banner.questTitle = &title.GetObject();
    banner.txtQuestTitle = &title;
    // The parts lie nearer than the plate, in the order made.
    float z = 0;
    // Six children get z from 0 for the shine to -0.05 for the title, so the plate covers the
    // rays. The glints sit at -0.2 inside the shine and so stay in front of everything. Adding
    // parts in another order changes what covers what.
    for (Object* child : root.Children()) {
        child->SetLocalPosition({child->LocalPosition().x, child->LocalPosition().y, z});
        z -= 0.01f;
    }
    return root;
}

// ------------------------------------------------------------------------------------------------ handler

void QuestBannerHandler::Awake() {
    // The hook may outlive this component, so it holds a handle; with the handler gone,
    // CoShowBanner ends at once.
    engine::Handle<QuestBannerHandler> self(this);
    Korvane::Quest::QuestManager::OnAchievedQuest() = [self](std::shared_ptr<Korvane::Quest::Quest> quest) {
        return CoShowBanner(self, std::move(quest));
    };
}

void QuestBannerHandler::OnDestroy() { Korvane::Quest::QuestManager::OnAchievedQuest() = nullptr; }

engine::Routine QuestBannerHandler::OnAchievedQuest(std::shared_ptr<Korvane::Quest::Quest> quest) {
    return CoShowBanner(engine::Handle<QuestBannerHandler>(this), std::move(quest));
}

// Static, with a handle in place of `this`, because the routine sleeps for seconds and the handler
// can be destroyed while it does. Both early exits come before currentZ is touched, so its
// lowering and raising stay paired.
engine::Routine QuestBannerHandler::CoShowBanner(engine::Handle<QuestBannerHandler> self,
                                                 std::shared_ptr<Korvane::Quest::Quest> quest) {
    QuestBannerHandler* handler = self.Get();
    if (!handler || !quest) co_return;
    Object* view = AppPool::GetItemWithRect(QuestBanner::POOL_NAME, handler->questBannerRoot.Get());
    QuestBanner* banner = view ? view->Get<QuestBanner>() : nullptr;
    if (!banner) co_return;
    engine::Handle<QuestBanner> shown(banner);
    // Depth and scale are reset on each use because the view is pooled. This has to come before
    // Appear, which then sets the starting height.
    banner->GetObject().SetLocalPosition({0, 0, handler->currentZ});
    banner->GetObject().SetLocalScale(glm::vec3(1));
    banner->Init(*quest);
    // A banner begun while this one still holds its step lies one unit nearer: the first at 0, the
    // second at -1.
    handler->currentZ -= 1;
    banner->Appear();
    co_await engine::Seconds(SHOW_SECONDS);
    // Neither `banner` nor `handler` may be used after the wait without asking its handle again.
    if (QuestBanner* leaving = shown.Get())
        leaving->Dissapear([shown] {
            // The shine is stopped before the view is handed back, so nothing goes on playing in
            // the pool.
            if (QuestBanner* gone = shown.Get()) {
                gone->StopShineEffect();
                AppPool::Abandon(gone->GetObject());
            }
        });
    if ((handler = self.Get())) handler->currentZ += 1;
}

engine::Tween QuestBannerHandler::CoAnimateBanner(QuestBanner& banner) {
    engine::Handle<QuestBanner> self(&banner);
    engine::Tweens& tweens = Tweener();
    banner.StartShineEffect();
    engine::Tween sequence = tweens.Sequence();
    sequence.Append(tweens.LocalMove(banner.GetObject(), {0, QuestBanner::DOWN_Y, 0}, AnimationTime::QUEST_DOWN_TIME));
    sequence.AppendInterval(AnimationTime::QUEST_WAIT_TIME);
    sequence.AppendCallback([self] {
        if (QuestBanner* shown = self.Get()) shown->StopShineEffect();
    });
    // The time given is the end of the move and the wait, the same moment at which the shine
    // stops. The fades are separate tweens started from the callback, not steps of the sequence.
    sequence.InsertCallback(AnimationTime::QUEST_DOWN_TIME + AnimationTime::QUEST_WAIT_TIME, [self] {
        QuestBanner* shown = self.Get();
        if (!shown) return;
        Each(shown->GetObject(),
             [](Object& part) { QuestBanner::FadeOutChild(part, AnimationTime::QUEST_FADE_OUT, 0); });
    });
    return sequence;
}

QuestBannerHandler& MakeQuestBanner() {
    engine::World& world = engine::World::Current();
    auto& templates = world.Service<engine::Templates>();
    // The template and its pool entry are made together, once per world, and before the handler
    // exists, since its first banner already asks the pool for one.
    if (!templates.Has(MOLD)) {
        templates.Register(MOLD, [](engine::World&, Object* parent) -> Object& { return QuestBanner::Build(parent); });
        world.Service<AppPool>().AddTemplate(QuestBanner::POOL_NAME, MOLD);
    }
    Object& canvas = overlay::Layer(LAYER, LAYER_DEPTH);
    // A second call returns the handler already on the layer, so the achieved-quest hook is not
    // set again.
    if (Object* existing = canvas.Child("QuestBanner"))
        if (auto* handler = existing->Get<QuestBannerHandler>()) return *handler;
    engine::RectTransform& root = engine::MakeRect(canvas, "QuestBanner");
    root.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -TOP_MARGIN}, {WIDTH, HEIGHT});
    auto& handler = root.GetObject().Add<QuestBannerHandler>();
    handler.questBannerRoot = &root;
    return handler;
}
