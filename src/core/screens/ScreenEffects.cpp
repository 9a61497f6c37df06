/*
 * Covers the whole view in three ways, each built from code on first use and kept for later calls.
 * The fader copies one colour onto a sprite in front of its camera every frame, so fading is only
 * a tween of that colour. The spotlight tweens the scale of an empty object, and each tween step
 * rebuilds a black mesh with a hole of that scale and shape. The play scene's panel lives on a
 * popup canvas instead, and is destroyed once it has faded or scaled out. State hangs on the
 * current world, reached through handles that are checked where objects may have gone.
 */
#include "core/screens/ScreenEffects.h"

#include "core/screens/Popups.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <stdexcept>

namespace {

constexpr const char* WHITE_SPRITE = "Skin/Dim";
// Far enough beyond the view that the dark plane always reaches past its edges.
constexpr float PLANE_REACH = 4;

// Makes a child "cam" that takes the owner as its root. Depth decides what covers what: the
// spotlight passes 1001 and the fader 1002, so the fader lies over the spotlight.
engine::Camera& EffectCamera(engine::Object& owner, float depth) {
    auto& camera = engine::World::Current().CreateObject("cam", &owner).Add<engine::Camera>();
    camera.SetDepth(depth);
    camera.SetFillsWindow(true);
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetRoot(&owner);
    return camera;
}

// A fan: vertex 0 at the origin, then `count` outline points turned by `step` degrees from (0, 1).
engine::Mesh Fan(int count, float step, const std::function<float(int)>& radius) {
    engine::Mesh mesh;
    mesh.vertices.emplace_back(0, 0, 0);
    for (int k = 1; k <= count; ++k) {
        const float angle = glm::radians(-step * static_cast<float>(k - 1));
        const float r = radius(k);
        mesh.vertices.emplace_back(-std::sin(angle) * r, std::cos(angle) * r, 0);
    }
    for (int k = 1; k <= count; ++k) {
        mesh.triangles.push_back(0);
        mesh.triangles.push_back(static_cast<uint16_t>(k));
        // The last triangle returns to point 1, which closes the outline; index 0 is the centre
        // and never an outline point.
        mesh.triangles.push_back(static_cast<uint16_t>(k == count ? 1 : k + 1));
    }
    return mesh;
}

}  // namespace

// ---- fader ----

void GUISceneFader::Awake() {
    Singleton<GUISceneFader>::Awake();
    camera = &EffectCamera(GetObject(), EFFECT_CAMERA_DEPTH + 2);
    auto& quad = GetWorld().CreateObject("box", &GetObject()).Add<engine::SpriteRenderer>();
    quad.SetSprite(WHITE_SPRITE);
    box = &quad;
    // Sizes and tints the new box at once rather than leaving it with the sprite's own look until
    // the next late update.
    LateUpdate();
}

// Runs every frame, so the box follows both a changed view size and whatever a tween has written
// to the colour. At alpha 0 the renderer is switched off and nothing is drawn.
void GUISceneFader::LateUpdate() {
    engine::SpriteRenderer* quad = box.Get();
    engine::Camera* view = camera.Get();
    if (!quad || !view) return;
    // A little beyond the edges, as the box is drawn from (-10, -10) to 10 past the far corner.
    quad->SetSize(view->VisibleSize() * 1.05f);
    quad->SetColor(fadeColor);
    quad->SetEnabled(fadeColor.a > 0);
}

GUISceneFader& GUISceneFader::Ensure() {
    if (GUISceneFader* fader = Instance()) return *fader;
    engine::Object& object = engine::World::Current().CreateObject("GUISceneFader");
    // Persistent, so that a fade can run on while scene files are exchanged.
    object.SetPersistent(true);
    auto& fader = object.Add<GUISceneFader>();
    return fader;
}

// Only the colour field is tweened; LateUpdate carries it to the sprite. The tween starts from the
// colour of the moment, which for a new fader is black at alpha 0.3. Both functions hold a handle
// instead of the bare pointer, so a step that comes after the fader's end writes nothing.
void GUISceneFader::TweenTo(engine::Color color, float seconds) {
    engine::Handle<GUISceneFader> self(this);
    std::function<glm::vec4()> get = [self] { return self ? self->fadeColor : glm::vec4(0); };
    std::function<void(glm::vec4)> set = [self](glm::vec4 value) {
        if (GUISceneFader* fader = self.Get()) fader->fadeColor = value;
    };
    GetWorld().Service<engine::Tweens>().To<glm::vec4>(get, set, color, seconds).SetTarget(&GetObject());
}

void GUISceneFader::FadeIn(float seconds) { Ensure().TweenTo({0, 0, 0, 0}, seconds); }
void GUISceneFader::FadeOut(float seconds, float alpha) { Ensure().TweenTo({0, 0, 0, alpha}, seconds); }

// ---- spotlight ----

GUISceneSpotlight::State& GUISceneSpotlight::Get() { return engine::World::Current().Service<State>(); }

engine::Mesh GUISceneSpotlight::StarMesh() {
    // Odd points lie at radius 1 and even ones at 0.5, which gives five tips with the first
    // pointing up.
    return Fan(10, 36, [](int k) { return k % 2 == 1 ? 1.f : 0.5f; });
}
engine::Mesh GUISceneSpotlight::CircleMesh() {
    return Fan(30, 12, [](int) { return 1.f; });
}
engine::Mesh GUISceneSpotlight::HexagonMesh() {
    return Fan(6, 60, [](int) { return 1.f; });
}
engine::Mesh GUISceneSpotlight::TileMesh() {
    // A tile's outline with rounded corners, for the custom spot.
    return Fan(36, 10, [](int k) {
        // The same angle as Fan uses for point k; its sign does not matter, as the absolute values
        // below make all four quarters alike.
        const float angle = glm::radians(10.f * static_cast<float>(k - 1));
        const float x = std::abs(std::sin(angle)), y = std::abs(std::cos(angle));
        const float half = 0.65f, halfHeight = 1.f;
        const float power = 6;
        // Distance from the centre to the curve (x / 0.65)^6 + (y / 1)^6 = 1 along this direction.
        // Straight up (k = 1) it gives 1, straight sideways (k = 10) 0.65; the high power keeps
        // the sides nearly straight and rounds only the corners.
        return 1 / std::pow(std::pow(x / half, power) + std::pow(y / halfHeight, power), 1 / power);
    });
}

// Builds the objects once and returns early while the root lives; if the root has gone, all parts
// are made anew. Show and Hide call it first because they use the root and the spot without
// checking them.
void GUISceneSpotlight::SInit() {
    State& state = Get();
    if (state.spotlight) return;
    engine::World& world = engine::World::Current();
    engine::Object& root = world.CreateObject(kSpotlightTag);
    root.SetPersistent(true);
    root.SetLocalPosition({0, 0, -150});
    engine::Camera& camera = EffectCamera(root, EFFECT_CAMERA_DEPTH + 1);
    engine::Object& plane = world.CreateObject("plane", &root);
    plane.Add<engine::MeshRenderer>().SetColor({0, 0, 0, 1});
    engine::Object& spot = world.CreateObject("spot", &root);
    state.spotlight = &root;
    state.plane = &plane;
    state.spot = &spot;
    state.cam = &camera.GetObject();
    state.shape = std::make_shared<engine::Mesh>(CircleMesh());
    const glm::vec2 size = camera.VisibleSize();
    // The scale at which the hole clears the view. For a view of 6 by 8 the diagonal is 10 and the
    // amount 20, while the corners are only 5 from the centre; even the star's inner points, at
    // radius 0.5, then lie 10 out.
    state.amount = 2 * glm::length(size);
    plane.SetLocalScale({1, 1, 0.1f});
    // Scale 0 means closed: the hole has no area and the plane covers everything. Redraw needs the
    // shape and the amount set above.
    spot.SetLocalScale({0, 0, 1});
    Redraw();
}

// Picks the outline that Redraw cuts out. An empty or unknown name keeps the shape in use, so Hide
// without a mode opens with the shape that Show closed with.
void GUISceneSpotlight::Mode(const std::string& mode) {
    State& state = Get();
    engine::Object* spot = state.spot.Get();
    if (mode == "StarSpotlight") {
        state.shape = std::make_shared<engine::Mesh>(StarMesh());
    } else if (mode == "Spotlight") {
        state.shape = std::make_shared<engine::Mesh>(CircleMesh());
    } else if (mode == "HexagonSpotlight") {
        state.shape = std::make_shared<engine::Mesh>(HexagonMesh());
        // The hexagon mesh has a corner at the top; a turn of 30 degrees puts a flat edge there.
        if (spot) spot->SetLocalRotation({0, 0, 30});
    } else if (mode == "Custom") {
        if (!state.spotImg && spot) {
            engine::Object& image = engine::World::Current().CreateObject("spotImg", state.spotlight.Get());
            image.SetLocalPosition({0, 0, 5});
            state.spotImg = &image;
        }
        state.shape = std::make_shared<engine::Mesh>(TileMesh());
    }
}

void GUISceneSpotlight::Redraw() {
    State& state = Get();
    engine::Object* spot = state.spot.Get();
    engine::Object* plane = state.plane.Get();
    if (!spot || !plane || !state.shape) return;
    // The plane covers everything outside the spot: for each edge of the shape, the band between it and
    // the same edge pushed far outwards (the shapes are fans around their centre).
    const glm::mat4 place = spot->LocalMatrix();
    // Four times the open scale, so the outer rim stays outside the hole even when the spot is
    // fully open: with an amount of 20 the rim is 80 out. The lower bound of 1 keeps a rim if the
    // amount is 0.
    const float reach = PLANE_REACH * std::max(state.amount, 1.f);
    auto mesh = std::make_shared<engine::Mesh>();
    const auto& outline = state.shape->vertices;
    // Vertex 0 is the fan's centre and takes no part in the outline.
    const size_t count = outline.size() - 1;
    for (size_t k = 1; k <= count; ++k) {
        const glm::vec3 inner = glm::vec3(place * glm::vec4(outline[k], 1));
        // With w = 0 the spot's position drops out and only its turn and scale act. At scale 0 the
        // result has no length to divide by, so the unscaled outline point supplies the direction.
        const glm::vec3 direction = glm::vec3(place * glm::vec4(outline[k], 0));
        const float length = glm::length(direction);
        const glm::vec3 outward = length > 1e-6f ? direction / length : glm::normalize(outline[k]);
        mesh->vertices.push_back(inner);
        mesh->vertices.push_back(glm::vec3(place[3]) + outward * reach);
    }
    for (size_t k = 0; k < count; ++k) {
        // Each outline point has two vertices, the inner at 2k and the outer at 2k + 1. The modulo
        // joins the last band to the first: with 6 points, k = 5 gives a = 10 and b = 0.
        const auto a = static_cast<uint16_t>(2 * k), b = static_cast<uint16_t>(2 * ((k + 1) % count));
        for (uint16_t index :
             {a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(b + 1), a, static_cast<uint16_t>(b + 1), b})
            mesh->triangles.push_back(index);
    }
    plane->Get<engine::MeshRenderer>()->SetMesh(std::move(mesh));
}

// Halts the running scale tween before another takes over the spot. A halted Hide does not reach
// its completion step, so it cannot switch the root off under a new Show.
void GUISceneSpotlight::StopProgress() {
    State& state = Get();
    if (!state.progress) return;
    engine::Tween(&engine::World::Current().Service<engine::Tweens>(), state.progress).Pause();
}

void GUISceneSpotlight::Show(float seconds, const std::string& mode) {
    SInit();
    State& state = Get();
    state.spotlight->SetActive(true);
    Mode(mode);
    StopProgress();
    engine::Object& spot = *state.spot.Get();
    // The scale found here is the one the spot shrinks to, before it is thrown wide open on the
    // next line. That is why a finished Hide sets the scale back to 0: the next Show then closes
    // fully.
    const glm::vec3 present = spot.LocalScale();
    spot.SetLocalScale({state.amount, state.amount, 1});
    auto tween = engine::World::Current().Service<engine::Tweens>().Scale(spot, present, seconds).OnUpdate(&Redraw);
    state.progress = tween.Id();
    // Replaces the mesh left from the last run at once, so the plane matches the wide open spot
    // before the first tween step.
    Redraw();
}

void GUISceneSpotlight::Hide(float seconds, const std::string& mode) {
    SInit();
    State& state = Get();
    Mode(mode);
    StopProgress();
    engine::Object& spot = *state.spot.Get();
    auto tween = engine::World::Current()
                     .Service<engine::Tweens>()
                     .Scale(spot, {state.amount, state.amount, 1}, seconds)
                     .SetEase(engine::Ease::InQuad)
                     .OnUpdate(&Redraw)
                     .OnComplete([] {
                         // Looks the state up again when the tween ends instead of keeping
                         // pointers, as the objects may have gone by then.
                         State& done = Get();
                         if (engine::Object* root = done.spotlight.Get()) root->SetActive(false);
                         if (engine::Object* shrunk = done.spot.Get()) shrunk->SetLocalScale({0, 0, 0});
                     });
    state.progress = tween.Id();
}

// ---- the play scene's fade panel ----

FxSceneSwitch& FxSceneSwitch::CheckInstance(SwitchType type) {
    struct Slot {
        engine::Handle<FxSceneSwitch> instance;
    };
    auto& slot = engine::World::Current().Service<Slot>();
    FxSceneSwitch* fx = slot.instance.Get();
    if (!fx || fx->GetObject().Destroying()) {
        if (type == SwitchType::None) throw std::runtime_error("FxSceneSwitch has no instance");
        engine::World& world = engine::World::Current();
        engine::Object* canvas = Popups::CanvasPopup3();
        engine::Object& object =
            world.CreateObject(type == SwitchType::Fade ? "Fx Scene Switch" : "Fx Scene Switch Cartoon", canvas);
        fx = &object.Add<FxSceneSwitch>();
        fx->type = type;
        engine::Object& panel = world.CreateObject("img", &object);
        auto& image = panel.Add<engine::SpriteRenderer>();
        image.SetSprite(WHITE_SPRITE);
        // Covers any screen shape: the canvas is in design pixels.
        image.SetSize({10000, 10000});
        image.SetColor({0, 0, 0, 1});
        fx->img = &image;
        engine::Object& black = world.CreateObject("black", &object);
        auto& cover = black.Add<engine::SpriteRenderer>();
        cover.SetSprite(WHITE_SPRITE);
        cover.SetSize({10000, 10000});
        cover.SetColor({0, 0, 0, 1});
        black.SetActive(false);
        fx->black = &black;
        slot.instance = fx;
    }
    // The largest possible index asks for the last place among the canvas's children, and this is
    // repeated on every call because others may have been added since.
    fx->GetObject().SetSiblingIndex(~size_t{0});
    return *fx;
}

void FxSceneSwitch::ShowFadeIn(std::function<void()> done, bool isNewGame) {
    FxSceneSwitch& fx = CheckInstance(SwitchType::Fade);
    engine::SpriteRenderer& image = *fx.img.Get();
    // A new game fades from clear to black. Otherwise the panel is black from the start, and the
    // fade from 1 to 1 merely holds it for 0.2 seconds before the callback.
    image.SetColor({0, 0, 0, isNewGame ? 0.f : 1.f});
    auto& tweens = engine::World::Current().Service<engine::Tweens>();
    tweens.Fade(image, image.GetObject(), 1, 0.2f).SetEase(engine::Ease::Linear).OnComplete(std::move(done));
}

void FxSceneSwitch::ShowFadeOut() {
    FxSceneSwitch& fx = CheckInstance(SwitchType::Fade);
    engine::SpriteRenderer& image = *fx.img.Get();
    image.SetColor({0, 0, 0, 1});
    // The completion step destroys the whole panel object, not just the image; the reference
    // covers the case that it has gone before the fade ends.
    engine::ObjectRef object(&fx.GetObject());
    auto& tweens = engine::World::Current().Service<engine::Tweens>();
    tweens.Fade(image, image.GetObject(), 0, 0.2f).SetEase(engine::Ease::Linear).OnComplete([object] {
        if (engine::Object* gone = object.Get()) gone->Destroy();
    });
}

// Unless it is a new game, the cover goes on and the callback runs before this method returns, so
// callers must be ready for that. For a new game both wait for the end of the 0.3 second tween.
// Either way the cover is on first, and the callback's work happens behind it.
void FxSceneSwitch::ShowCartoonIn(std::function<void()> done, bool isNewGame) {
    FxSceneSwitch& fx = CheckInstance(SwitchType::Cartoon);
    engine::Object* black = fx.black.Get();
    engine::Object& image = fx.img.Get()->GetObject();
    if (!isNewGame) {
        if (black) black->SetActive(true);
        if (done) done();
        return;
    }
    fx.GetObject().SetLocalScale(glm::vec3(5));
    if (black) black->SetActive(false);
    engine::ObjectRef blackRef(black);
    auto& tweens = engine::World::Current().Service<engine::Tweens>();
    tweens.Scale(image, 1.f, 0.3f).SetEase(engine::Ease::Linear).OnComplete([blackRef, done] {
        if (engine::Object* cover = blackRef.Get()) cover->SetActive(true);
        if (done) done();
    });
}

void FxSceneSwitch::ShowCartoonOut() {
    FxSceneSwitch& fx = CheckInstance(SwitchType::Cartoon);
    // Takes back the scale of 5 that ShowCartoonIn may have left on the panel object; the tween
    // below scales only the image inside it.
    fx.GetObject().SetLocalScale(glm::vec3(1));
    if (engine::Object* black = fx.black.Get()) black->SetActive(false);
    engine::ObjectRef object(&fx.GetObject());
    auto& tweens = engine::World::Current().Service<engine::Tweens>();
    tweens.Scale(fx.img.Get()->GetObject(), 5.f, 0.3f).SetEase(engine::Ease::Linear).OnComplete([object] {
        if (engine::Object* gone = object.Get()) gone->Destroy();
    });
}
