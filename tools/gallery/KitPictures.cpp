// Pictures of the UI kit's visible pieces: the pager with its dots, the flat meshes with the colour
// button and the loading gauge, the sprite mesh rewrites beside plain scaling, a popup flying in over its
// dimmed background, and the snapping item scroller settling on its next item.
#include "Gallery.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "ui/layout/WideBackdrop.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "ui/kit/anim/AnimationHelper.h"
#include "ui/kit/mesh/ColorButton.h"
#include "ui/kit/mesh/PlaneMeshes.h"
#include "ui/kit/scroll/ScrollPage.h"
#include "ui/kit/scroll/ScrollView.h"
#include "ui/kit/sprite/SpriteMeshes.h"

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Object;
using engine::SpriteRenderer;
using engine::World;

constexpr float UNITS_PER_PIXEL = 1.0f / engine::Camera::PIXELS_PER_UNIT;
constexpr int UI_LAYER = 5;
const Color BROWN = engine::Rgba8(127, 39, 6);

// A themed background behind everything, and the world camera that draws the pieces.
engine::Camera& Stage(World& world, int background = 1) {
    Object& eye = world.CreateObject("Main Camera");
    auto& camera = eye.Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetFillsWindow(true);
    camera.SetClear(true, engine::Rgba8(23, 69, 56));
    // Draws every layer except the UI one. UiCanvas makes a second camera with the opposite mask,
    // so no layer is drawn by both.
    camera.SetCullingMask(~(1u << UI_LAYER));
    Object& back = world.CreateObject("Background");
    back.SetLocalPosition({0, 0, 10});
    auto& picture = back.Add<SpriteRenderer>();
    picture.SetSprite("Background" + std::to_string(background) + "/bg");
    picture.SetNativeSize(UNITS_PER_PIXEL * 1.35f);
    back.Add<WideBackdrop>().SetCamera(&camera);
    return camera;
}

// The name serves both as the object's name and as the sprite to show. The position is local to
// the parent, or to the world when the parent is null, and the size is in world units. The
// returned reference lets a caller go on to set a fill, as the gauge does.
SpriteRenderer& Sprite(World& world, Object* parent, const std::string& name, glm::vec3 at, glm::vec2 size,
                       engine::SpriteKind kind = engine::SpriteKind::Simple) {
    Object& object = world.CreateObject(name, parent);
    object.SetLocalPosition(at);
    auto& sprite = object.Add<SpriteRenderer>();
    sprite.SetSprite(name);
    sprite.SetKind(kind);
    sprite.SetBorderScale(UNITS_PER_PIXEL);
    sprite.SetSize(size);
    return sprite;
}

engine::TextRenderer& Label(World& world, Object* parent, const std::string& text, glm::vec3 at, float size,
                            Color color = BROWN) {
    Object& object = world.CreateObject("Label", parent);
    object.SetLocalPosition(at);
    auto& label = object.Add<engine::TextRenderer>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    return label;
}

engine::Canvas& UiCanvas(World& world) {
    Object& eye = world.CreateObject("UICamera");
    auto& camera = eye.Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitWidth);
    // Only the UI layer passes this mask, and the canvas root is put on that layer below. The
    // depth of 1 orders this camera relative to the one from Stage, whose depth is left at its
    // default.
    camera.SetCullingMask(1u << UI_LAYER);
    camera.SetDepth(1);
    Object& root = world.CreateObject("Canvas");
    root.SetLayer(UI_LAYER);
    auto& canvas = root.Add<engine::Canvas>();
    canvas.SetCamera(&camera);
    return canvas;
}

// Three chapter pages side by side; the pager rests on the middle one with its neighbours peeking in.
void BuildPager(World& world) {
    Stage(world, 2);
    engine::Canvas& canvas = UiCanvas(world);
    engine::RectTransform& view = engine::MakeRect(canvas.GetObject(), "Pager");
    view.SetSizeDelta({1080, 1100});
    view.SetAnchoredPosition({0, 60});
    // The view stays inactive while its pages are built and the pager is added and configured. It
    // is switched on only when the content and all the fields are in place, so the pager never
    // becomes active with half of its settings.
    view.GetObject().SetActive(false);
    engine::RectTransform& content = engine::MakeRect(view.GetObject(), "Content");
    const char* titles[] = {"Bamboo Grove", "Cherry Blossom", "Lotus Pond"};
    const char* cards[] = {"Chapters/packImage_0", "Chapters/packImage_8", "Chapters/packImage_1"};
    for (int i = 0; i < 3; ++i) {
        // The pages get a size but no position here, since placing them side by side with the gap
        // is the pager's work.
        auto page = engine::MakeImage(content.GetObject(), "Page" + std::to_string(i), "Skin/Panel",
                                      engine::SpriteKind::Sliced);
        page.rect.SetSizeDelta({820, 1040});
        auto card = engine::MakeImage(page.object, "Card", cards[i]);
        card.rect.SetSizeDelta({680, 520});
        card.rect.SetAnchoredPosition({0, 150});
        auto title = engine::MakeLabel(page.object, "Title", titles[i], 64);
        title.rect.SetSizeDelta({700, 100});
        title.rect.SetAnchoredPosition({0, -220});
        title.text.SetColor(BROWN);
        auto play = engine::MakeImage(page.object, "Play", "Skin/ButtonGreen", engine::SpriteKind::Sliced);
        play.rect.SetSizeDelta({360, 140});
        play.rect.SetAnchoredPosition({0, -380});
        auto word = engine::MakeLabel(play.object, "Text", "Play", 54);
        word.rect.SetSizeDelta({300, 100});
        word.text.SetColor(Color(1, 1, 1, 1));
    }
    auto& pager = view.GetObject().Add<UScrollPage>();
    pager.SetContent(&content);
    pager.pageGap = 60;
    pager.useIndicator = true;
    pager.indicatorFromScroll = 40;
    pager.indicatorSelected = "Skin/BadgeGreen";
    pager.indicatorUnselected = "Skin/BadgeRed";
    view.GetObject().SetActive(true);
    // Once the pager has laid its pages out, it glides to the middle one.
    engine::Handle<UScrollPage> handle(&pager);
    // The call runs later from the tween service, so it holds a handle and not the reference. If
    // the pager is gone by then, Get gives null and nothing happens. The delay must stay well
    // under the picture's settling time of 1.2 seconds, or the glide would still be under way at
    // the capture.
    world.Service<engine::Tweens>().DelayedCall(0.05f, [handle] {
        // Pages count from zero, so 1 is the middle one, "Cherry Blossom".
        if (UScrollPage* alive = handle.Get()) alive->MoveTo(1);
    });
}

// Quads with vertex colours, soft spots and a ring, a colour button held down, and the loading gauge.
void BuildMeshes(World& world) {
    Stage(world, 0);
    Sprite(world, nullptr, "Skin/Panel", {0, 0.3f, 1}, {10.4f, 15.2f}, engine::SpriteKind::Sliced);
    Label(world, nullptr, "Meshes", {0, 6.6f, 0}, 0.7f);

    const Color sky = engine::Rgba8(120, 190, 255), sea = engine::Rgba8(20, 90, 170);
    const Color dawn = engine::Rgba8(255, 210, 120), dusk = engine::Rgba8(230, 90, 80);
    // Four colours for each quad, one per corner. The first two sets alternate a pair, which gives
    // a plain two-colour blend, while the third has a different colour at each corner and shows
    // the blend in both directions.
    const std::vector<Color> palettes[] = {{sea, sky, sea, sky}, {dusk, dawn, dusk, dawn}, {sea, dawn, dusk, sky}};
    for (int i = 0; i < 3; ++i) {
        Object& object = world.CreateObject("Quad");
        // The quads stand at x = -3, 0 and 3.
        object.SetLocalPosition({-3 + 3.0f * i, 4.2f, 0});
        auto& quad = object.Add<PlaneMeshObject>();
        quad.scale = {1.2f, 1.2f, 1};
        quad.colors = palettes[i];
    }

    // A glow behind a coin, a shadow under a tile, and a ring.
    Object& glow = world.CreateObject("Glow");
    glow.SetLocalPosition({-2.8f, 0.9f, 0});
    auto& light = glow.Add<PlaneRoundSpotObject>();
    light.outerRadius = 1.5f;
    light.divideCount = 48;
    light.SetColorOuterBlur(engine::Rgba8(255, 236, 140));
    // The coin is a child of the glow, so it shares its centre, and its depth of -0.1 keeps it in
    // front of the spot.
    Sprite(world, &glow, "Icons/Coin", {0, 0, -0.1f}, {1.4f, 1.4f});

    Object& shadow = world.CreateObject("Shadow");
    shadow.SetLocalPosition({0.2f, 0.6f, 0});
    // Squashing the height turns the round spot into a flat ellipse: the radius of 1.3 becomes a
    // half height of 0.585, so the shadow spans y from about 0.02 to 1.19. The tile's lower edge
    // is at 1.45 - 1.04 = 0.41, inside that span, so the tile seems to stand on its shadow.
    shadow.SetLocalScale({1, 0.45f, 1});
    auto& dark = shadow.Add<PlaneRoundSpotObject>();
    dark.outerRadius = 1.3f;
    dark.SetColorOuterBlur(Color(0.1f, 0.05f, 0, 0.55f));
    Sprite(world, nullptr, "Tiles0/tile_5", {0.2f, 1.45f, -0.1f}, {1.34f, 2.08f});

    Object& ring = world.CreateObject("Ring");
    ring.SetLocalPosition({3, 0.9f, 0});
    auto& band = ring.Add<PlaneRoundSpotObject>();
    band.innerRadius = 0.9f;
    band.outerRadius = 1.3f;
    band.divideCount = 60;
    band.innerColor = engine::Rgba8(255, 200, 60);
    // The outer colour has zero alpha, so the band fades out between radius 0.9 and 1.3 instead of
    // ending in a hard edge.
    band.outerColor = engine::Rgba8(255, 120, 40, 0);

    // A colour button caught while held: its disc and label take the pressed colour.
    Object& button = world.CreateObject("ColourButton");
    button.SetLocalPosition({-1.6f, -2.4f, 0});
    auto& disc = button.Add<PlaneRoundSpotObject>();
    disc.outerRadius = 0.9f;
    disc.innerColor = engine::Rgba8(110, 200, 90);
    disc.outerColor = engine::Rgba8(40, 130, 60);
    button.Add<engine::BoxCollider>().SetSize({1.8f, 1.8f, 0});
    auto& press = button.Add<KitPressButton>();
    // The object is inactive while ColorButton is added, so its button, target and pressed colour
    // are all set before it first becomes active. The disc, which is the target, already has its
    // normal colours by then.
    button.SetActive(false);
    auto& colour = button.Add<ColorButton>();
    colour.button = &press;
    colour.targetObject = button.Ref();
    colour.downColor = engine::Rgba8(255, 170, 60);
    button.SetActive(true);
    // Pressed by a direct call, since no pointer acts in the gallery. It has to follow the
    // activation above, and nothing here releases it, so the pressed colour is still there at the
    // capture.
    colour.OnPress();
    Label(world, nullptr, "Held", {-1.6f, -3.7f, 0}, 0.42f);

    Object& idle = world.CreateObject("IdleButton");
    idle.SetLocalPosition({1.6f, -2.4f, 0});
    // This is a bare disc with the same radius and colours as the held button before its press. It
    // has no collider or button component and serves only for comparison, so a change to the other
    // disc's colours must be repeated here.
    auto& still = idle.Add<PlaneRoundSpotObject>();
    still.outerRadius = 0.9f;
    still.innerColor = engine::Rgba8(110, 200, 90);
    still.outerColor = engine::Rgba8(40, 130, 60);
    Label(world, nullptr, "Released", {1.6f, -3.7f, 0}, 0.42f);

    // The gauge, part way.
    Object& gauge = world.CreateObject("Gauge");
    gauge.SetLocalPosition({0, -5.2f, 0});
    Sprite(world, &gauge, "Skin/ProgressBack", {0, 0, 0}, {6, 0.7f}, engine::SpriteKind::Sliced);
    auto& fill = Sprite(world, &gauge, "Skin/ProgressFill", {0, 0, -0.1f}, {5.8f, 0.5f}, engine::SpriteKind::Sliced);
    // The fill starts empty, and RadialProgress, which is given this sprite below, raises it while
    // the picture settles.
    fill.SetFill(engine::FillMethod::Horizontal, 0);
    auto& percent = Label(world, &gauge, "", {0, 0.85f, -0.1f}, 0.5f);
    Object& loading = world.CreateObject("Loading", &gauge);
    loading.SetLocalPosition({0, -0.85f, -0.1f});
    auto& loadingText = loading.Add<engine::TextRenderer>();
    loadingText.SetText("Loading");
    loadingText.SetFontSize(0.4f);
    loadingText.SetColor(BROWN);
    auto& progress = gauge.Add<RadialProgress>();
    progress.LoadingText = loading.Ref();
    progress.ProgressIndicator = &percent;
    progress.LoadingBar = &fill;
    // The reading at the capture depends on this speed and on the 1.0 second settling time given
    // at registration, so a change to either moves the gauge.
    progress.speed = 64;  // two thirds full when the picture settles
}

// The same panel stretched by plain scaling (borders smeared) and as a nine-slice grid (borders kept), and
// bars cropped to three progresses.
void BuildSpriteMeshes(World& world) {
    Stage(world, 3);
    Label(world, nullptr, "Scaled", {0, 7.7f, 0}, 0.55f, Color(1, 1, 1, 1));
    Object& plain = world.CreateObject("Plain");
    plain.SetLocalPosition({0, 5.2f, 0});
    // This panel and the grid below share the sprite, the size and the scale, so both end up 4 *
    // 2.4 = 9.6 wide and 3.6 high. Keep those numbers equal in both: then the only difference to
    // be seen is what KitSpriteExpand does.
    plain.SetLocalScale({2.4f, 1, 1});
    auto& plainSprite = plain.Add<SpriteRenderer>();
    plainSprite.SetSprite("Skin/Panel");
    plainSprite.SetSize({4, 3.6f});

    Label(world, nullptr, "Nine-slice grid", {0, 2.6f, 0}, 0.55f, Color(1, 1, 1, 1));
    Object& grid = world.CreateObject("Grid");
    grid.SetLocalPosition({0, 0.1f, 0});
    grid.SetLocalScale({2.4f, 1, 1});
    auto& gridSprite = grid.Add<SpriteRenderer>();
    gridSprite.SetSprite("Skin/Panel");
    gridSprite.SetSize({4, 3.6f});
    // The grid is inactive until the margins are set, so the component does not become active with
    // its default ones.
    grid.SetActive(false);
    auto& expand = grid.Add<KitSpriteExpand>();
    expand.marginRate = {0.2f, 0.225f, 0.6f, 0.575f};  // the panel's rim and its deeper lower lip
    grid.SetActive(true);

    const float values[] = {3, 6.5f, 10};
    for (int i = 0; i < 3; ++i) {
        // The bars stand at y = -3.6, -4.9 and -6.2.
        const float y = -3.6f - 1.3f * i;
        Sprite(world, nullptr, "Skin/ProgressBack", {0, y, 0}, {7.5f, 0.8f}, engine::SpriteKind::Sliced);
        Object& bar = world.CreateObject("Bar");
        bar.SetLocalPosition({-3.6f, y, -0.1f});
        auto& fill = bar.Add<SpriteRenderer>();
        fill.SetSprite("Skin/ProgressFillGold");
        fill.SetSize({7.2f, 0.56f});
        // With the pivot at the left edge, the bar starts at x = -3.6 and its full width of 7.2
        // reaches 3.6. That centres it in the 7.5 wide back with 0.15 to spare at each end, and
        // the left end stays in place however much is cropped.
        fill.SetPivot({0, 0.5f});
        bar.SetActive(false);
        // The value is set while the bar is inactive, so it is there when the component first
        // becomes active.
        bar.Add<KitSpriteProgress>().value = values[i];
        bar.SetActive(true);
    }
}

// A reward popup on its way in: the background already dimmed, the panel overshooting its size.
void BuildPopupShow(World& world) {
    Stage(world, 1);
    const char* faces[] = {"tile_3", "tile_14", "tile_27", "tile_33", "tile_38", "tile_41"};
    // Two rows of three: the remainder picks x from -1.5, 0 and 1.5, and the integer division
    // picks y = 1.1 for the first three tiles and -1.1 for the rest.
    for (int i = 0; i < 6; ++i)
        Sprite(world, nullptr, std::string("Tiles0/") + faces[i], {(i % 3 - 1) * 1.5f, (i / 3) * -2.2f + 1.1f, 0},
               {1.34f, 2.08f});
    Object& dim = world.CreateObject("Dim");
    // Depth sets the order: the tiles are at 0, the dimming at -1 and the popup at -2, so the
    // shade covers the tiles but not the panel.
    dim.SetLocalPosition({0, 0, -1});
    auto& shade = dim.Add<SpriteRenderer>();
    shade.SetSize({40, 40});
    // The shade starts switched off and is handed to the show animation along with the popup and
    // its alpha group.
    dim.SetActive(false);
    Object& popup = world.CreateObject("Popup");
    popup.SetLocalPosition({0, 0, -2});
    auto& group = popup.Add<engine::AlphaGroup>();
    Sprite(world, &popup, "Skin/Panel", {0, 0, 0}, {8.4f, 7.2f}, engine::SpriteKind::Sliced);
    Sprite(world, &popup, "Skin/Ribbon", {0, 3.4f, -0.1f}, {7.6f, 1.9f}, engine::SpriteKind::Sliced);
    Label(world, &popup, "Well done!", {0, 3.5f, -0.2f}, 0.62f, Color(1, 1, 1, 1));
    Sprite(world, &popup, "Icons/ChestOpen", {0, 0.4f, -0.1f}, {3, 3});
    Label(world, &popup, "+ 50 coins", {0, -1.7f, -0.1f}, 0.55f);
    Sprite(world, &popup, "Skin/ButtonGreen", {0, -2.8f, -0.1f}, {3.8f, 1.45f}, engine::SpriteKind::Sliced);
    Label(world, &popup, "Claim", {0, -2.75f, -0.2f}, 0.55f, Color(1, 1, 1, 1));
    // Called last, when the popup has all its children. The picture's settling time of 0.95
    // seconds is what picks the moment of the flight that is captured, so retiming the animation
    // means choosing that number again.
    AnimationHelper::AnimatePopupShowScaleFull(nullptr, &dim, &popup, &group, 1, nullptr);
}

// A row of tiles on a shelf, settling on its second tile.
void BuildScrollView(World& world) {
    engine::Camera& camera = Stage(world, 4);
    Sprite(world, nullptr, "Skin/Bar", {0, -0.4f, 1}, {11.25f, 4.2f}, engine::SpriteKind::Sliced);
    Label(world, nullptr, "Pick a tile set", {0, 2.6f, 0}, 0.62f);
    Object& scroller = world.CreateObject("Scroller");
    scroller.Add<engine::BoxCollider>().SetSize({11.25f, 3, 0});
    Object& root = world.CreateObject("Items", &scroller);
    // The scroller stays inactive until its camera, root and full list of items are set, so the
    // view does not start with an empty list.
    scroller.SetActive(false);
    auto& view = scroller.Add<ScrollView>();
    view.viewCamera = &camera;
    view.itemRoot = root.Ref();
    for (int i = 0; i < 6; ++i) {
        Object& item = world.CreateObject("Item", &root);
        // Items are 2.6 apart and each tile is 1.34 * 1.3, about 1.74 wide, which leaves a gap of
        // about 0.86.
        item.SetLocalPosition({2.6f * i, 0, 0});
        auto& tile = item.Add<SpriteRenderer>();
        // The theme cycles through four sets while the face advances by six: tile_1 of Tiles0,
        // tile_7 of Tiles1, tile_13 of Tiles2, tile_19 of Tiles3, then tile_25 of Tiles0 and
        // tile_31 of Tiles1.
        tile.SetSprite("Tiles" + std::to_string(i % 4) + "/tile_" + std::to_string(1 + 6 * i));
        tile.SetSize({1.34f * 1.3f, 2.08f * 1.3f});
        view.items.push_back(item.Ref());
    }
    scroller.SetActive(true);
    // The first call puts the view on the third item at once, which gives the second call a
    // distance to travel. The 0.4 second settling time is shorter than the 0.6 second move, so the
    // capture falls while the row is still gliding.
    view.SetScrollIndex(2, 0);
    view.SetScrollIndex(1, 0.6f);
}

// These objects exist for their constructors, which add the pictures during static initialisation.
// The last argument is part of the picture: it decides how far a tween or a gauge has come when
// the window is captured.
const gallery::Register pager("Kit-Pager", BuildPager, 1.2);
const gallery::Register meshes("Kit-Meshes", BuildMeshes, 1.0);
const gallery::Register spriteMeshes("Kit-SpriteMeshes", BuildSpriteMeshes, 0.2);
const gallery::Register popupShow("Kit-PopupShow", BuildPopupShow, 0.95);
const gallery::Register scrollView("Kit-ScrollView", BuildScrollView, 0.4);

}  // namespace
