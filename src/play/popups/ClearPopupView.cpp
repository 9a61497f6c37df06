/*
 * Builds the five popups that can follow a level and runs the clear popup's stars, confetti and
 * coin flight. Each Make function takes a PopupFrame, adds a handler to its root, lays out rows
 * from top to bottom and binds the buttons to handler methods through Press. Where the popup has a
 * view, the builder stores references to its widgets there, and the handler gets a pointer to the
 * view. The ClearPopupView methods work only on those stored references and check them at each
 * use, so a missing widget is skipped. ResetStars belongs before PlayStars, since it cancels what
 * an earlier run left pending.
 */
#include "play/popups/ClearPopupView.h"

#include "play/popups/ClearPopupHandler.h"
#include "play/popups/ContinuePopupHandler.h"
#include "play/popups/FailPopupHandler.h"
#include "play/popups/LevelPopupHandler.h"
#include "play/popups/PopupImage.h"
#include "play/popups/RevivePopupHandler.h"

#include "core/screens/Scene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "ui/anim/IconAnimations.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::Object;

constexpr glm::vec2 MIDDLE{0.5f, 0.5f};
constexpr float STARS_HEIGHT = 300;
constexpr float STAR_SIZE = 230;
constexpr float SIDE_STAR_SCALE = 0.8f;
constexpr float SIDE_STAR_X = 230;
constexpr float SIDE_STAR_DROP = 40;
// Stars begin at 2.4 times their size and shrink into the socket, which reads as falling away from
// the viewer.
constexpr float STAR_START_SCALE = 2.4f;
constexpr float RAYS_SIZE = 620;
constexpr float RAYS_TURN_SECONDS = 24;
constexpr float RING_SIZE = 300;
constexpr float BURST_SIZE = 360;
constexpr float SCORES_HEIGHT = 210;
constexpr float COIN_SIZE = 72;
// The coin count times COIN_STAGGER, here 8 * 0.04 = 0.32 seconds, must stay below
// COIN_FLY_SECONDS, because FlyCoins subtracts it to get the flight time of one coin.
constexpr int FLYING_COINS = 8;
constexpr float COIN_STAGGER = 0.04f;
constexpr float COUNTER_TOP = 150;
constexpr float CONFETTI_WIDTH = 1100;
constexpr float REVIVE_RING = 300;
constexpr float GOAL_ROW_HEIGHT = 180;

// Which popup root and handler a view is built into, found again by type when a button fires.
template <class H>
void Call(engine::Handle<H> handler, void (H::*action)()) {
    if (H* h = handler.Get()) (h->*action)();
}

// Makes a button callback that holds a handle, not a reference, so a press after the handler is
// gone does nothing. H is deduced from both arguments and must agree, so the action has to be
// declared in the handler class itself; a method inherited from a base gives a different H and
// does not compile.
template <class H>
std::function<void()> Press(H& handler, void (H::*action)()) {
    engine::Handle<H> self(&handler);
    return [self, action] { Call(self, action); };
}

// Centres a single-line label on the point given, measured from the parent's middle. Wrapping is
// off and best fit is on, so a long text is fitted to the box by its size and not by a second
// line.
engine::TextRenderer& Label(Object& parent, const std::string& name, const std::string& text, float size, glm::vec2 at,
                            glm::vec2 box, engine::Color colour = skin::BROWN, engine::Color outline = {0, 0, 0, 0}) {
    auto label = engine::MakeLabel(parent, name, text);
    label.rect.Set(MIDDLE, MIDDLE, MIDDLE, at, box);
    skin::StyleText(label.text, size, colour, outline);
    label.text.SetWrap(false);
    label.text.SetBestFit(true, skin::TEXT_SMALL);
    // A smaller z is nearer the viewer, as the confetti's positive z behind the panel shows; this
    // small step keeps the text from sharing a depth with its parent's picture.
    label.object.SetLocalPosition(label.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    return label.text;
}

void HideFrameClose(Object& root) {
    // The builders add their own ways out, bound to their handlers, so the frame's button must not
    // show beside them. A frame without one is accepted.
    if (Object* close = root.FindInDescendants("Close")) close->SetActive(false);
}

// Returns null when the frame has no title object or the object has no text, so whoever uses the
// stored title must check it.
engine::TextRenderer* TitleOf(Object& root) {
    Object* title = root.FindInDescendants("Title");
    return title ? title->Get<engine::TextRenderer>() : nullptr;
}

// Makes a one-shot particle burst that stays idle until someone calls Play. The rate is 0, so all
// particles come from the single burst at time 0. Speeds range from half the given value up to it:
// 420 gives 210 to 420.
engine::ParticleSystem& Burst(Object& parent, const std::string& name, const std::string& sprite, int count,
                              float speed, engine::Color tint) {
    Object& object = engine::World::Current().CreateObject(name, &parent);
    object.SetLocalPosition({0, 0, -0.05f});
    auto& particles = object.Add<engine::ParticleSystem>();
    engine::ParticleSettings settings;
    settings.looping = false;
    settings.playOnEnable = false;
    settings.duration = 0.6f;
    settings.rate = 0;
    settings.bursts = {{0, count}};
    settings.shape = engine::EmitShape::Circle;
    settings.radius = 40;
    settings.lifetime = {0.45f, 0.8f};
    settings.speed = {speed * 0.5f, speed};
    settings.spread = 360;
    settings.startSize = {26, 54};
    settings.endSizeScale = 0.2f;
    settings.spin = {-180, 180};
    // The tint holds for 70% of a particle's life, then only alpha falls to 0, so sparkles fade
    // out instead of vanishing.
    settings.colorOverLife = {{0, tint}, {0.7f, tint}, {1, engine::Color(tint.r, tint.g, tint.b, 0)}};
    settings.sprite = sprite;
    particles.SetSettings(settings);
    return particles;
}

// Confetti falling over the whole popup, in four colours.
void Confetti(Object& canvas, ClearPopupView& view) {
    static const engine::Color COLOURS[] = {engine::Rgba8(255, 98, 120), engine::Rgba8(255, 200, 40),
                                            engine::Rgba8(80, 190, 255), engine::Rgba8(110, 220, 120)};
    static const char* const SHAPES[] = {"Fx/ConfettiRect", "Fx/ConfettiStrip", "Fx/ConfettiDot", "Fx/ConfettiRect"};
    Object& holder = engine::World::Current().CreateObject("Confetti", &canvas);
    holder.SetLocalPosition({0, 1050, 0.2f});  // behind the panel, over the dimmed board
    // COLOURS, SHAPES and view.flowerEffect are indexed together without a check, so a fifth
    // colour needs a fifth shape and a fifth slot in the view.
    for (size_t i = 0; i < std::size(COLOURS); ++i) {
        Object& object = engine::World::Current().CreateObject(fmt::format("Confetti{}", i), &holder);
        auto& particles = object.Add<engine::ParticleSystem>();
        engine::ParticleSettings settings;
        settings.duration = 4;
        settings.looping = true;
        // The popup is built long before it may be shown, so the systems wait for PlayConfetti
        // instead of starting when their object is enabled.
        settings.playOnEnable = false;
        settings.rate = 5;
        settings.bursts = {{0, 12}};
        settings.shape = engine::EmitShape::Box;
        settings.boxSize = {CONFETTI_WIDTH, 40};
        settings.lifetime = {4, 5.5f};
        settings.speed = {160, 320};
        settings.direction = -90;
        settings.spread = 50;
        settings.gravity = {0, -90};
        settings.startSize = {22, 40};
        settings.rotation = {0, 360};
        settings.spin = {-240, 240};
        const engine::Color c = COLOURS[i];
        settings.colorOverLife = {{0, c}, {0.85f, c}, {1, engine::Color(c.r, c.g, c.b, 0)}};
        settings.sprite = SHAPES[i];
        particles.SetSettings(settings);
        view.flowerEffect[i] = &particles;
    }
}

// The states "star1" to "star3": that many stars fly in one after another, turning and shrinking into
// their sockets, while the rays behind them brighten.
engine::Animator& MakeStarAnimator(Object& row) {
    constexpr float SETTLE_SHARE = 0.75f;
    constexpr float OVERSHOOT = 0.92f;
    constexpr float START_TURN = -40;
    auto& animator = row.Add<engine::Animator>();
    // One state per possible result, so PlayStars can choose by name. The clips address "Rays" and
    // "Star1" to "Star3" by name among the row's children; those names must match the ones
    // MakeClearPopup gives.
    for (int count = 1; count <= ClearPopupView::STARS; ++count) {
        engine::AnimationClip clip;
        clip.Alpha("Rays", {{0, 0.f}, {ClearPopupView::STAR_FLY_SECONDS * 2, 1.f}});
        // Only the first count stars get tracks. In "star2" the third star is not touched and
        // keeps the state it had, which is why ResetStars has to hide all of them before a replay.
        for (int i = 0; i < count; ++i) {
            const std::string star = fmt::format("Star{}", i + 1);
            const float delay = ClearPopupView::STAR_STEP_SECONDS * static_cast<float>(i);
            const float landed = delay + ClearPopupView::STAR_FLY_SECONDS;
            // Star i waits i steps, then flies. Its scale goes from 2.4 down to 0.92 at 75% of the
            // flight and back up to 1 on landing, a small bounce, while its turn runs evenly from
            // -40 degrees to 0 over the whole flight. The keys at time 0 and at delay are equal,
            // so nothing moves during the wait.
            clip.Active(star, {{0, false}, {delay, true}})
                .Scale(star, {{0, glm::vec3(STAR_START_SCALE)},
                              {delay, glm::vec3(STAR_START_SCALE), engine::EaseOut},
                              {delay + ClearPopupView::STAR_FLY_SECONDS * SETTLE_SHARE, glm::vec3(OVERSHOOT),
                               engine::EaseInOut},
                              {landed, glm::vec3(1)}})
                .Rotation(star, {{0, glm::vec3(0, 0, START_TURN)},
                                 {delay, glm::vec3(0, 0, START_TURN), engine::EaseOut},
                                 {landed, glm::vec3(0)}});
        }
        animator.AddState(fmt::format("star{}", count), clip);
    }
    return animator;
}

// Roded peeks over the panel's top left corner; the arm turns about its shoulder.
void MakeRoded(Object& panel, ClearPopupView& view) {
    constexpr glm::vec2 SIZE{340, 380};
    constexpr glm::vec2 CORNER{0, 1};
    constexpr glm::vec2 AT{20, 50};
    constexpr glm::vec2 ARM_SIZE{120, 120};
    constexpr glm::vec2 SHOULDER{66, -36};  // from the body's middle
    constexpr glm::vec2 ARM_PIVOT{0.2f, 0.13f};
    constexpr float HOP = 30;
    constexpr float BELOW = 300;
    Object& holder = engine::World::Current().CreateObject("Roded", &panel);
    auto& rect = holder.Add<engine::RectTransform>();
    rect.Set(CORNER, CORNER, MIDDLE, AT, SIZE);
    // The figure overlaps the panel's corner and is only decoration, so it must not take presses
    // meant for what lies under it.
    rect.SetPointerTarget(false);
    holder.SetLocalPosition(holder.LocalPosition() + glm::vec3(0, 0, -0.06f));
    PopupImage(holder, "Body", "PlayPopups/Roded", {0, 0}, SIZE, 0);
    auto arm = PopupImage(holder, "Arm", "PlayPopups/RodedArm", {0, 0}, ARM_SIZE, 0.01f);
    // The pivot makes the arm swing about its shoulder end: on a 120 unit arm it lies 24 from the
    // left edge and 15.6 from the bottom. The anchored position then puts that point, not the
    // arm's middle, on SHOULDER.
    arm.rect.SetPivot(ARM_PIVOT);
    arm.rect.SetAnchoredPosition(SHOULDER);

    // Read only after the anchors and the depth offset are set, because both clips use absolute
    // positions built from it. Moving the holder later without rebuilding the clips would make it
    // jump back here.
    const glm::vec3 home = holder.LocalPosition();
    const glm::vec3 hidden = home + glm::vec3(0, -BELOW, 0);
    engine::AnimationClip bring;
    // He rises from 300 below to 30 above home by 0.35 seconds, drops to home at 0.5 and squashes
    // on landing. The arm holds still until 0.5, then waves until 1.3. An empty name means the
    // holder itself.
    bring
        .Position("",
                  {{0, hidden, engine::EaseOut}, {0.35f, home + glm::vec3(0, HOP, 0), engine::EaseInOut}, {0.5f, home}})
        .Scale("", {{0, glm::vec3(0.9f, 1.1f, 1)},
                    {0.35f, glm::vec3(1)},
                    {0.45f, glm::vec3(1.08f, 0.92f, 1)},
                    {0.6f, glm::vec3(1)}})
        .Rotation("Arm", {{0, glm::vec3(0)},
                          {0.5f, glm::vec3(0), engine::EaseInOut},
                          {0.7f, glm::vec3(0, 0, 24), engine::EaseInOut},
                          {0.9f, glm::vec3(0, 0, -8), engine::EaseInOut},
                          {1.1f, glm::vec3(0, 0, 24), engine::EaseInOut},
                          {1.3f, glm::vec3(0)}});
    engine::AnimationClip pop;
    // The reaction starts and ends at home with scale 1 and the arm at 0, so it can follow the
    // entrance without a visible jump. Width and height change in opposite directions, 1.12
    // against 0.88, to keep his bulk about the same.
    pop.Scale("", {{0, glm::vec3(1)},
                   {0.12f, glm::vec3(1.12f, 0.88f, 1), engine::EaseOut},
                   {0.3f, glm::vec3(0.94f, 1.08f, 1), engine::EaseInOut},
                   {0.45f, glm::vec3(1)}})
        .Position("", {{0, home}, {0.2f, home + glm::vec3(0, HOP, 0), engine::EaseInOut}, {0.45f, home}})
        .Rotation("Arm", {{0, glm::vec3(0)}, {0.15f, glm::vec3(0, 0, 30), engine::EaseInOut}, {0.45f, glm::vec3(0)}});
    auto& animator = holder.Add<engine::Animator>();
    animator.AddState(ClearPopupView::RODED_BRING, bring);
    animator.AddState(ClearPopupView::RODED_POP, pop);
    view.character = &animator;
    // Inactive from the start, so he is not seen at his corner before RODED_BRING is played; the
    // holder has to be activated for that.
    holder.SetActive(false);
}

}  // namespace

// The builders do not depend on one another, so their order is free. MakeClearPopup reads
// World::Current, so a current world must exist before this runs.
void MakeLevelEndPopups() {
    MakeClearPopup();
    MakeFailPopup();
    MakeContinuePopup();
    MakeRevivePopup();
    MakeLevelPopup();
}

// Builds the full set of widgets for both the level and the daily result, including pairs that
// share one place. The texts set here, such as "LEVEL 1" and "0:00", are placeholders until real
// values are written through the view.
void MakeClearPopup() {
    engine::World& world = engine::World::Current();
    auto frame = PopupFrame::Make(ClearPopupHandler::NAME, "LEVEL 1");
    HideFrameClose(frame.root);
    auto& view = frame.root.Add<ClearPopupView>();
    auto& handler = frame.root.Add<ClearPopupHandler>();
    handler.view = &view;
    view.lvNumTitle = TitleOf(frame.root);
    Confetti(frame.canvas.GetObject(), view);

    // The stars, the middle one raised, over rays that turn slowly.
    frame.view.Space("Stars", STARS_HEIGHT);
    // Last() is the row added most recently, so it has to be read before the next row is added;
    // the same holds for each use of it in these builders.
    Object& stars = frame.view.Last();
    auto rays = PopupImage(stars, "Rays", "PlayPopups/Rays", {0, 10}, {RAYS_SIZE, RAYS_SIZE}, 0);
    // Starts invisible, since the star clips raise the alpha from 0 and ResetStars returns it
    // there.
    rays.sprite.SetColor({1, 1, 1, 0});
    view.rays = &rays.object;
    // The outer stars are smaller and lower: star 1 is at (-230, -30) with size 184, star 2 at (0,
    // 10) with size 230, star 3 at (230, -30) with size 184. Socket, ring and star share the point
    // and differ in depth: 0.02, 0.03 and 0.04.
    for (int i = 0; i < ClearPopupView::STARS; ++i) {
        const float side = static_cast<float>(i - 1);
        const float scale = i == 1 ? 1 : SIDE_STAR_SCALE;
        const glm::vec2 at{side * SIDE_STAR_X, i == 1 ? 10 : 10 - SIDE_STAR_DROP};
        PopupImage(stars, fmt::format("Socket{}", i + 1), "PlayPopups/StarSocket", at, glm::vec2(STAR_SIZE * scale),
                   0.02f);
        auto ring =
            PopupImage(stars, fmt::format("Ring{}", i + 1), "Fx/BurstRing", at, glm::vec2(BURST_SIZE * scale), 0.03f);
        ring.object.SetActive(false);
        view.starRings[static_cast<size_t>(i)] = &ring.object;
        // The 0.8 goes into the image's size and not into the object's scale, because the clips
        // drive each star's scale to 1 and would overwrite a scale set here.
        auto star = PopupImage(stars, fmt::format("Star{}", i + 1), "PlayPopups/StarBig", at,
                               glm::vec2(STAR_SIZE * scale), 0.04f);
        star.object.SetActive(false);
        view.stars[static_cast<size_t>(i)] = &star.object;
        view.starScales[static_cast<size_t>(i)] = scale;
        // The sparkles are a child of the star, so they move with it and are hidden whenever it
        // is.
        view.starBursts[static_cast<size_t>(i)] =
            &Burst(star.object, "Sparkles", "Fx/Sparkle", 14, 420, engine::Rgba8(255, 236, 140));
    }

    view.uiAnimator = &MakeStarAnimator(stars);

    // The time left and the best, or the endless score and the best score.
    frame.view.Inset("Scores", SCORES_HEIGHT);
    Object& scores = frame.view.Last();
    // Quarter of the content width, with x measured from the middle. With a content width of 800,
    // column is 200: the icon sits at -330, 70 in from the left edge, the score texts at -160 and
    // the best texts at 210.
    const float column = frame.view.ContentWidth() / 4;
    view.ObjLevel = &PopupImage(scores, "ObjLevel", "Icons/Timer", {-column * 2 + 70, 0}, {84, 84}).object;
    // Same place as ObjLevel, so the two icons are meant to be shown one at a time.
    view.ObjDaily = &PopupImage(scores, "ObjDaily", "Icons/Trophy", {-column * 2 + 70, 0}, {84, 84}).object;
    view.TxtTitleScore =
        &Label(scores, "TxtTitleScore", "TIME REMAIN", skin::TEXT_SMALL, {-column + 40, 45}, {300, 50});
    view.TxtScore = &Label(scores, "TxtScore", "0:00", skin::TEXT_TITLE, {-column + 40, -30}, {300, 80});
    view.TxtTitleBest = &Label(scores, "TxtTitleBest", "BEST TIME", skin::TEXT_SMALL, {column + 10, 45}, {300, 50});
    view.TxtBest = &Label(scores, "TxtBest", "0:00", skin::TEXT_TITLE, {column + 10, -30}, {300, 80});
    auto badge = PopupImage(scores, "ObjNew", "Skin/BadgeRed", {-column + 150, 95}, {150, 80}, 0.03f);
    Label(badge.object, "Label", "NEW!", skin::TEXT_SMALL, {0, 2}, {130, 60}, skin::WHITE, engine::Rgba8(140, 20, 20));
    badge.object.SetLocalRotation({0, 0, -14});
    badge.object.SetActive(false);
    view.ObjNew = &badge.object;

    // The prize: coins and the gift, or the replay line.
    frame.view.Space("Prize", 110);
    Object& prize = frame.view.Last();
    auto& coinText = Label(prize, "TxtCoin", "", skin::TEXT_TITLE, {0, 0}, {frame.view.ContentWidth(), 100});
    coinText.SetRichText(true);
    view.TxtCoin = &coinText;
    // Shares its place with TxtCoin; showing both would print one line over the other.
    view.TxtReplay = &Label(prize, "TxtReplay", "Play again and beat your best!", skin::TEXT_BODY, {0, 0},
                            {frame.view.ContentWidth(), 80});

    frame.view.Button("Btnx3", "Triple it!", Press(handler, &ClearPopupHandler::Onx3Coin), skin::ButtonColour::Orange,
                      "Icons/Video");
    view.Btnx3 = &frame.view.Last();
    auto& attention = frame.view.Last().Add<AnimIcon>();
    attention.Type = TypeAnimIcon::Zoom;
    view.Btnx3Anim = &attention;
    // The height one button row takes, gap included. ShowTripleButton moves the rows below and
    // resizes the panel by this amount, so it must change together with the layout.
    view.tripleRowHeight = skin::BUTTON_HEIGHT + skin::SPACE_M;
    view.panel = &frame.view.PanelObject();
    MakeRoded(frame.view.PanelObject(), view);

    frame.view.Buttons(
        {{"Exit", "", Press(handler, &ClearPopupHandler::OnClickCloseButton), skin::ButtonColour::Blue, "Icons/Home"},
         {"Replay", "", Press(handler, &ClearPopupHandler::OnClickReplay), skin::ButtonColour::Blue, "Icons/Undo"},
         {"Next", "Next", Press(handler, &ClearPopupHandler::OnClickNextButton), skin::ButtonColour::Green,
          "Icons/Play"}});
    // Last() is a button inside the row here, so its parent is the row, which lets both levels of
    // the choice, level or daily, be switched with one object.
    view.BtnLevel = frame.view.Last().Parent();
    if (Object* row = view.BtnLevel.Get()) row->SetName("BtnLevel");
    // The daily row takes the same place; only one of the two shows.
    frame.view.Buttons({{"DailyHome", "Home", Press(handler, &ClearPopupHandler::OnClickHomeDaily),
                         skin::ButtonColour::Blue, "Icons/Home"},
                        {"DailyReplay", "Again", Press(handler, &ClearPopupHandler::OnClickReplayDaily),
                         skin::ButtonColour::Green, "Icons/Undo"}});
    Object* daily = frame.view.Last().Parent();
    view.BtnDaily = daily;
    if (daily) {
        daily->SetName("BtnDaily");
        if (auto* rect = daily->Get<engine::RectTransform>())
            if (auto* levelRect = view.BtnLevel.Get()->Get<engine::RectTransform>()) {
                // The daily row was laid out below the level row, so it is lifted onto it; the
                // negative gap then gives back the height it took, or the panel would end with an
                // empty row.
                rect->SetAnchoredPosition(levelRect->AnchoredPosition());
                frame.view.Gap(-(skin::BUTTON_HEIGHT + skin::SPACE_M));
            }
    }

    // The coin counter the prize flies to, at the top of the screen.
    auto& counterRect = engine::MakeRect(frame.canvas.GetObject(), "coinViewItem");
    // Anchored to the top centre of the canvas, not the panel, with its middle 150 below the edge,
    // so resizing the panel does not move it.
    counterRect.Set({0.5f, 1}, {0.5f, 1}, MIDDLE, {0, -COUNTER_TOP}, {skin::COUNTER_WIDTH, skin::COUNTER_HEIGHT});
    View counter(counterRect.GetObject());
    counter.Counter("CoinCounter", "Icons/Coin", "0");
    view.coinViewItem = &counterRect.GetObject();
    if (Object* found = counterRect.GetObject().FindInDescendants("CoinCounter"))
        view.coinCounter = found->GetInChildren<engine::TextRenderer>(true);
    if (Object* icon = counterRect.GetObject().FindInDescendants("CoinCounter"))
        view.coinIcon = icon->GetInChildren<engine::SpriteRenderer>(true)
                            ? &icon->GetInChildren<engine::SpriteRenderer>(true)->GetObject()
                            : nullptr;
    // Hidden until FlyCoins switches it on.
    counterRect.GetObject().SetActive(false);
    (void)world;
}

// Brings the stars, rings and rays back to the state they were built in. Tweens are killed along
// with the hiding, because a landing still pending from the last run would otherwise light its
// ring on the cleared row.
void ClearPopupView::ResetStars() {
    auto& tweens = engine::World::Current().Service<engine::Tweens>();
    for (size_t i = 0; i < stars.size(); ++i) {
        if (Object* star = stars[i].Get()) {
            tweens.KillTarget(star);
            star->SetActive(false);
        }
        if (Object* ring = starRings[i].Get()) {
            tweens.KillTarget(ring);
            ring->SetActive(false);
        }
    }
    if (Object* r = rays.Get()) {
        tweens.KillTarget(r);
        if (auto* sprite = r->Get<engine::SpriteRenderer>()) sprite->SetColor({1, 1, 1, 0});
    }
    if (engine::Animator* animator = uiAnimator.Get()) animator->Stop();
}

// Starts the star clip for the result and, beside it, timed calls that add a sparkle burst and a
// ring to each landing. Call ResetStars first: nothing here hides earlier stars or ends an earlier
// turning of the rays.
void ClearPopupView::PlayStars(int count) {
    engine::World& world = engine::World::Current();
    auto& tweens = world.Service<engine::Tweens>();
    count = std::clamp(count, 0, STARS);
    // There is no "star0" state, so a count of 0 plays "star1", while the loop below adds no burst
    // or ring.
    if (engine::Animator* animator = uiAnimator.Get()) animator->Play(fmt::format("star{}", std::max(count, 1)));
    if (Object* r = rays.Get()) {
        r->SetLocalRotation({0, 0, 0});
        // One turn in 24 seconds is 15 degrees a second. Linear easing keeps that speed across the
        // seam between loops, and the turning goes on until ResetStars kills it.
        tweens.Rotate(*r, {0, 0, -360}, RAYS_TURN_SECONDS).SetLoops(-1).SetEase(engine::Ease::Linear);
    }
    for (int i = 0; i < count; ++i) {
        Object* star = stars[static_cast<size_t>(i)].Get();
        if (!star) continue;
        const float delay = STAR_STEP_SECONDS * static_cast<float>(i);
        // The call runs later, when the popup may be gone, so it holds a handle and looks the view
        // up again.
        engine::Handle<ClearPopupView> self(this);
        auto land = [self, i] {
            ClearPopupView* v = self.Get();
            if (!v) return;
            if (auto* burst = v->starBursts[static_cast<size_t>(i)].Get()) burst->Play();
            if (Object* ring = v->starRings[static_cast<size_t>(i)].Get()) {
                // The ring grows from 0.3 to 1.4 while fading out over the same 0.45 seconds. It
                // ends transparent but still active; ResetStars switches it off.
                ring->SetActive(true);
                ring->SetLocalScale(glm::vec3(0.3f));
                auto& t = engine::World::Current().Service<engine::Tweens>();
                t.Scale(*ring, 1.4f, 0.45f).SetEase(engine::Ease::OutQuad);
                if (auto* sprite = ring->Get<engine::SpriteRenderer>()) {
                    engine::Handle<engine::SpriteRenderer> fade(sprite);
                    t.Value(1, 0, 0.45f, [fade](float a) {
                        if (auto* s = fade.Get()) s->SetColor({1, 0.93f, 0.6f, a});
                    });
                }
            }
        };
        // Fires at 80% of the flight, just after the star reaches its smallest scale at 75%. The
        // star is set as target so that KillTarget in ResetStars also cancels this call.
        tweens.DelayedCall(delay + STAR_FLY_SECONDS * 0.8f, land).SetTarget(star);
    }
}

bool ClearPopupView::StarsPlaying() const {
    const engine::Animator* animator = uiAnimator.Get();
    // Judged by the share of the clip played, not by its end, since the rays can brighten longer
    // than the stars fly: in "star1" the star lands after one flight time while the ray track
    // lasts two. Without an animator the answer is false.
    return animator && animator->IsPlaying() && animator->NormalizedTime() < STARS_DONE;
}

// Shows or hides the triple button and closes or opens the gap it leaves. Hiding lifts both button
// rows by tripleRowHeight and makes the panel that much shorter; showing does the reverse.
void ClearPopupView::ShowTripleButton(bool on) {
    if (Object* button = Btnx3.Get()) button->SetActive(on);
    // The shifts below are relative, so repeating one would push the rows further each time.
    // tripleShown must match the layout, which is built with the button's row in place.
    if (on == tripleShown) return;
    tripleShown = on;
    const float shift = on ? -tripleRowHeight : tripleRowHeight;
    // Both rows move, even the hidden one, so they stay on the same place whichever is shown
    // later.
    for (const engine::ObjectRef& row : {BtnLevel, BtnDaily})
        if (Object* r = row.Get())
            if (auto* rect = r->Get<engine::RectTransform>())
                rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(0, shift));
    if (Object* p = panel.Get())
        if (auto* rect = p->Get<engine::RectTransform>()) rect->SetSizeDelta(rect->SizeDelta() - glm::vec2(0, shift));
}

void ClearPopupView::PlayConfetti() {
    for (auto& one : flowerEffect)
        if (auto* p = one.Get()) p->Play();
}

void ClearPopupView::StopConfetti() {
    for (auto& one : flowerEffect)
        if (auto* p = one.Get()) p->Stop();
}

// Sends coins from the prize text to the counter and counts the label from one total to the other.
// It only shows the change; the totals are given by the caller. Without a counter or prize text it
// returns before anything is created, and no sound plays.
void ClearPopupView::FlyCoins(int from, int to) {
    Object* counter = coinViewItem.Get();
    auto* text = TxtCoin.Get();
    if (!counter || !text) return;
    counter->SetActive(true);
    if (auto* label = coinCounter.Get()) label->SetText(std::to_string(from));
    engine::World& world = engine::World::Current();
    auto& tweens = world.Service<engine::Tweens>();
    Object* canvas = counter->Parent();
    const glm::vec3 start = text->GetObject().WorldPosition();
    Object* icon = coinIcon.Get();
    // Falls back to the counter's own position when no icon was found at build time.
    const glm::vec3 end = icon ? icon->WorldPosition() : counter->WorldPosition();
    for (int i = 0; i < FLYING_COINS; ++i) {
        auto coin = engine::MakeImage(*canvas, "FlyingCoin", "Icons/Coin");
        coin.rect.SetSizeDelta({COIN_SIZE, COIN_SIZE});
        coin.rect.SetPointerTarget(false);
        // Scatter from the index instead of a random number, so it is the same on each run. For i
        // from 0 to 7, x runs from -0.48 to 0.36 and y stays within 0.24 of the start.
        const float spreadX = static_cast<float>((i * 37) % 9 - 4) * 0.12f;
        const float spreadY = static_cast<float>((i * 53) % 7 - 3) * 0.08f;
        coin.object.SetWorldPosition(start + glm::vec3(spreadX, spreadY, -0.6f));
        // The middle point of each path moves from 1.4 right of centre for the first coin to 1.05
        // left for the last, so the coins fan out and meet again at the icon.
        const glm::vec3 bend = (start + end) * 0.5f + glm::vec3(1.4f - 0.35f * static_cast<float>(i % 8), 0.8f, -0.6f);
        const float delay = COIN_STAGGER * static_cast<float>(i);
        // Shortened by the whole stagger so that the last coin, which starts 0.28 seconds late,
        // lands 0.04 seconds before COIN_FLY_SECONDS.
        const float flight = COIN_FLY_SECONDS - COIN_STAGGER * FLYING_COINS;
        engine::ObjectRef flying(&coin.object);
        tweens.Path(coin.object, {bend, end + glm::vec3(0, 0, -0.6f)}, flight)
            .SetDelay(delay)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([flying] {
                // The coins are created anew on each call, so each one is destroyed on arrival;
                // the handle covers a coin that is already gone.
                if (Object* o = flying.Get()) o->GetWorld().Destroy(*o);
            });
    }
    engine::Handle<engine::TextRenderer> label = coinCounter;
    // Counting starts at 40% of COIN_FLY_SECONDS and takes that time in full, so it ends at 1.4
    // times COIN_FLY_SECONDS, after the last coin has landed.
    tweens
        .Value(static_cast<float>(from), static_cast<float>(to), COIN_FLY_SECONDS,
               [label](float value) {
                   if (auto* l = label.Get()) l->SetText(std::to_string(static_cast<int>(std::lround(value))));
               })
        .SetDelay(COIN_FLY_SECONDS * 0.4f);
    SoundHelper::Play("prize");
}

void RevivePopupView::SetFill(float share) {
    // Limits the share to 0 to 1, so a countdown that runs slightly past its end still gives a
    // valid ring.
    if (auto* ring = ImgProgress.Get()) ring->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
}

void MakeFailPopup() {
    auto frame = PopupFrame::Make(FailPopupHandler::NAME, "Level Failed");
    auto& view = frame.root.Add<FailPopupView>();
    auto& handler = frame.root.Add<FailPopupHandler>();
    handler.view = &view;
    view.title = TitleOf(frame.root);
    // The frame's round close answers "Close" here.
    if (Object* close = frame.root.FindInDescendants("Close")) close->SetActive(false);
    // Named "CloseFail" so that it is not confused with the frame's own "Close", which was just
    // hidden.
    frame.view.Close(Press(handler, &FailPopupHandler::OnClickClose), "CloseFail");

    frame.view.Space("Stars", 200);
    Object& stars = frame.view.Last();
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{static_cast<float>(i - 1) * 190, i == 1 ? 10.f : -20.f};
        PopupImage(stars, fmt::format("FailSocket{}", i + 1), "PlayPopups/StarSocket", at, {170, 170}, 0.02f);
        auto star = PopupImage(stars, fmt::format("FailStar{}", i + 1), "PlayPopups/StarBig", at, {170, 170}, 0.03f);
        // The stars lie over their sockets at 55% opacity, so they look faded next to those of the
        // clear popup.
        star.sprite.SetColor({1, 1, 1, 0.55f});
        view.stars[static_cast<size_t>(i)] = &star.object;
    }
    frame.view.Text("Message", "No more moves on this board.\nGive it another go?");
    Object& message = frame.view.Last();
    view.message = &message;
    // The goals take the message's place when they are shown.
    if (auto* place = message.Get<engine::RectTransform>(); place && message.Parent()) {
        // Copies the message's anchors, pivot and position so the goals land on the same spot,
        // with a height of their own. If the message has no rectangle or parent, missionItemRoot
        // stays unset.
        auto& goals = engine::MakeRect(*message.Parent(), "missionItemRoot");
        goals.Set(place->AnchorMin(), place->AnchorMax(), place->Pivot(), place->AnchoredPosition(),
                  {frame.view.ContentWidth(), GOAL_ROW_HEIGHT});
        goals.GetObject().SetLocalPosition(goals.GetObject().LocalPosition() + glm::vec3(0, 0, -0.02f));
        view.missionItemRoot = &goals.GetObject();
    }
    frame.view.Button("Retry", "Try again", Press(handler, &FailPopupHandler::OnClickReplay), skin::ButtonColour::Green,
                      "Icons/Undo");
    view.retryBtn = &frame.view.Last();
    // Steps back by one row, so the ad button, and after it the free one, land on Retry's place.
    // The third button has no such step, which puts Leave below the stack.
    frame.view.Gap(-(skin::BUTTON_HEIGHT + skin::SPACE_M));
    frame.view.Button("RetryAd", "Try again", Press(handler, &FailPopupHandler::OnClickAdBtn),
                      skin::ButtonColour::Orange, "Icons/Video");
    view.adBtn = &frame.view.Last();
    frame.view.Gap(-(skin::BUTTON_HEIGHT + skin::SPACE_M));
    frame.view.Button("RetryFree", "Try again", Press(handler, &FailPopupHandler::OnClickFreeBtn),
                      skin::ButtonColour::Green, "Icons/Play");
    view.freeBtn = &frame.view.Last();
    frame.view.Button("Leave", "Levels", Press(handler, &FailPopupHandler::OnClickClose), skin::ButtonColour::Blue,
                      "Icons/Home");
    // Leaves Retry as the visible one of the three stacked buttons until another is chosen; two
    // active at once would overlap.
    view.adBtn.Get()->SetActive(false);
    view.freeBtn.Get()->SetActive(false);
}

void MakeContinuePopup() {
    auto frame = PopupFrame::Make(ContinuePopupHandler::NAME, "Out of Moves!");
    auto& view = frame.root.Add<ContinuePopupView>();
    auto& handler = frame.root.Add<ContinuePopupHandler>();
    handler.view = &view;
    view.titleText = TitleOf(frame.root);
    if (Object* close = frame.root.FindInDescendants("Close")) close->SetActive(false);
    frame.view.Close(Press(handler, &ContinuePopupHandler::OnClickClose), "CloseContinue");

    frame.view.Space("Remedy", 220);
    Object& remedy = frame.view.Last();
    view.shuffleRoot = &PopupImage(remedy, "shuffleRoot", "Icons/Shuffle", {0, 0}, {200, 200}).object;
    view.timerRoot = &PopupImage(remedy, "timerRoot", "Icons/Timer", {0, 0}, {200, 200}).object;
    // Shares the middle of the row with the shuffle picture, which is the one shown at first.
    view.timerRoot.Get()->SetActive(false);
    frame.view.Text("Desc", "No more possible moves!\nShuffle to continue.");
    view.descText = frame.view.Last().Get<engine::TextRenderer>();

    // One place holds the item, the coins or the free continue; the video and giving up lie below.
    constexpr float ONE_ROW = skin::BUTTON_HEIGHT + skin::SPACE_M;
    frame.view.Button("Use", "Use one", Press(handler, &ContinuePopupHandler::OnClickUse), skin::ButtonColour::Green,
                      "Icons/Check");
    view.useBtnRoot = &frame.view.Last();
    // Puts the coin button over Use, as the next gap puts the free one over both. Only the free
    // one is switched off below, so the choice between Use and Coin is left to the code that shows
    // the popup.
    frame.view.Gap(-ONE_ROW);
    frame.view.Button("Coin", "Add time  000", Press(handler, &ContinuePopupHandler::OnClickCoin),
                      skin::ButtonColour::Green);
    view.coinBtnRoot = &frame.view.Last();
    if (auto* label = frame.view.Last().GetInChildren<engine::TextRenderer>(true)) {
        // Rich text is on so that the label can take markup around the amount; the text set above
        // is a placeholder.
        label->SetRichText(true);
        view.coinAmount = label;
    }
    frame.view.Gap(-ONE_ROW);
    frame.view.Button("Free", "Continue free", Press(handler, &ContinuePopupHandler::OnClickFree),
                      skin::ButtonColour::Green, "Icons/Play");
    view.tutorialBtnRoot = &frame.view.Last();
    view.tutorialBtnRoot.Get()->SetActive(false);
    frame.view.Buttons(
        {{"ShowAd", "Free", Press(handler, &ContinuePopupHandler::OnClickShowAd), skin::ButtonColour::Orange,
          "Icons/Video"},
         {"GiveUp", "Give up", Press(handler, &ContinuePopupHandler::OnClickGiveUp), skin::ButtonColour::Blue, ""}});
    view.adBtn = &frame.view.Last();
    // The row that holds the video and give up buttons, kept so both can be shown or hidden
    // together.
    view.normalBtnRoot = frame.view.Last().Parent();
}

void MakeRevivePopup() {
    auto frame = PopupFrame::Make(RevivePopupHandler::NAME, "Keep Going?");
    auto& view = frame.root.Add<RevivePopupView>();
    auto& handler = frame.root.Add<RevivePopupHandler>();
    handler.view = &view;
    if (Object* close = frame.root.FindInDescendants("Close")) close->SetActive(false);
    frame.view.Close(Press(handler, &RevivePopupHandler::OnClickClose), "CloseRevive");

    frame.view.Space("Countdown", REVIVE_RING + skin::SPACE_S);
    Object& countdown = frame.view.Last();
    PopupImage(countdown, "RingBack", "PlayPopups/RingBack", {0, 0}, {REVIVE_RING, REVIVE_RING}, 0.01f);
    auto fill = PopupImage(countdown, "ImgProgress", "PlayPopups/RingFill", {0, 0}, {REVIVE_RING, REVIVE_RING}, 0.02f);
    // Starts full, with a share of 1; SetFill on the view then changes the share as time runs.
    fill.sprite.SetFill(engine::FillMethod::Radial360, 1, true, 2);
    view.ImgProgress = &fill.sprite;
    view.TxtTime = &Label(countdown, "TxtTime", "10", 110, {0, 0}, {200, 140});
    frame.view.Text("Message", "Time is up! Watch a short video to get more time and keep your score.");
    frame.view.Button("Revive", "More time", Press(handler, &RevivePopupHandler::OnClickRevive),
                      skin::ButtonColour::Orange, "Icons/Video");
    // Declining runs the same handler method as the round close, so both ways out behave alike.
    frame.view.Button("NoThanks", "No, thanks", Press(handler, &RevivePopupHandler::OnClickClose));
}

// Has a handler but no view, since no widget here is kept for a later change. The frame's close is
// replaced by one bound to OnClickExit, so that closing the menu goes through the handler like the
// other choices.
void MakeLevelPopup() {
    auto frame = PopupFrame::Make(LevelPopupHandler::NAME, "Menu");
    auto& handler = frame.root.Add<LevelPopupHandler>();
    if (Object* close = frame.root.FindInDescendants("Close")) close->SetActive(false);
    frame.view.Close(Press(handler, &LevelPopupHandler::OnClickExit), "MenuExit");
    frame.view.Text("Message", "Where to next?")
        .Button("MenuRestart", "Restart level", Press(handler, &LevelPopupHandler::OnClickRestart),
                skin::ButtonColour::Blue, "Icons/Undo")
        .Button("MenuNext", "Next level", Press(handler, &LevelPopupHandler::OnClickNew), skin::ButtonColour::Green,
                "Icons/Play")
        .Button("MenuEndless", "Endless mode", Press(handler, &LevelPopupHandler::OnClickUnless),
                skin::ButtonColour::Blue, "Icons/Timer")
        .Button("MenuLevels", "All levels", Press(handler, &LevelPopupHandler::OnClickLevel), skin::ButtonColour::Blue,
                "Icons/Home");
}
