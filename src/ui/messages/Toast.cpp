/*
 * Keeps one toast per world and walks it through scale-in, hold and departure. CheckInstance finds
 * the toast through a handle held as a world service, or builds its objects. AppearAt resets it
 * and starts the scale tween, whose completion starts CoHold; that routine then calls Leave, and
 * the end of the fade hides the object. isStop turns new requests away until then, while isClosing
 * confines taps to the hold.
 */
#include "ui/messages/Toast.h"

#include "ui/buttons/TouchItem.h"
#include "ui/messages/OverlayLayer.h"
#include "ui/skin/Skin.h"

#include "core/GameStatics.h"
#include "core/screens/Popups.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"

#include <array>
#include <utility>

namespace {

struct ToastState {
    // When this handle no longer resolves, CheckInstance builds a new toast in its place.
    engine::Handle<Toast> instance;
};

// The icon behind each name the callers use.
constexpr std::array<std::pair<const char*, const char*>, 5> ICONS{{
    {"coin", "Icons/Coin"},
    {"bomb", "Icons/Bomb"},
    {"hint", "Icons/Hint"},
    {"shuffle", "Icons/Shuffle"},
    {"timer", "Icons/Timer"},
}};

}  // namespace

// <sprite name="coin">, <sprite="coin" index=0> and <sprite name=coin index=0>: the first word after
// the "=" names the sprite.
std::string Toast::WithIcons(const std::string& content) {
    // Copies plain text through and rewrites tags one by one. A tag naming coin, with or without
    // quotes or an index, comes out with the name Icons/Coin.
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t open = content.find("<sprite", at);
        const size_t close = open == std::string::npos ? open : content.find('>', open);
        // This one test covers both no further tag and a tag that never closes; the rest of the
        // text is then copied unchanged after the loop.
        if (close == std::string::npos) break;
        out += content.substr(at, open - at);
        const std::string tag = content.substr(open, close - open + 1);
        std::string name;
        if (const size_t equals = tag.find('='); equals != std::string::npos) {
            // Skips spaces and quotes after the equals sign, then reads up to the next space,
            // quote or closing bracket. For ="coin" index=0 the name is coin; a tag with nothing
            // after the sign gives an empty name.
            size_t from = tag.find_first_not_of(" \"", equals + 1);
            size_t to = from == std::string::npos ? from : tag.find_first_of(" \">", from);
            if (from != std::string::npos) name = tag.substr(from, to - from);
        }
        std::string sprite;
        for (const auto& [key, icon] : ICONS)
            if (name == key) sprite = icon;
        // A name missing from ICONS keeps its tag exactly as written.
        out += sprite.empty() ? tag : "<sprite name=\"" + sprite + "\">";
        at = close + 1;
    }
    return out + content.substr(at);
}

Toast* Toast::Instance() { return engine::World::Current().Service<ToastState>().instance.Get(); }

// This is the text after WithIcons, so its sprite names can differ from those the caller passed.
const std::string& Toast::Content() const { return txtContent->Text(); }

Toast& Toast::CheckInstance() {
    ToastState& state = engine::World::Current().Service<ToastState>();
    if (Toast* existing = state.instance.Get()) return *existing;
    engine::Object* canvas = Popups::CanvasPopup3();
    if (!canvas) canvas = &overlay::Layer("ToastLayer", overlay::TOAST_DEPTH);

    engine::RectTransform& rootRect = engine::MakeRect(*canvas, "Toast");
    rootRect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::Object& root = rootRect.GetObject();
    root.SetLocalPosition(root.LocalPosition() + glm::vec3(0, 0, -1));
    auto& group = root.Add<engine::AlphaGroup>();
    // The group spans the whole canvas and blocks the pointer, which is why the object has to be
    // deactivated once faded and not just left at alpha zero.
    group.SetBlocksPointer(true);

    auto background = engine::MakeImage(root, "Bg", skin::DIM_SPRITE);
    background.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    background.sprite.SetColor({0, 0, 0, 0.35f});
    background.rect.SetPointerTarget(false);
    // AppearAt turns the backdrop on for the centred variant.
    background.object.SetActive(false);

    auto body = engine::MakeImage(root, "Render", skin::TOAST, engine::SpriteKind::Sliced);
    body.rect.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, BOTTOM_START_Y}, {WIDTH, HEIGHT});
    body.object.SetLocalPosition(body.object.LocalPosition() + glm::vec3(0, 0, -0.01f));
    auto label = engine::MakeLabel(body.object, "TxtContent", "");
    // Stretched over the body with 112 units off the width and 32 off the height, the label gets
    // 748 by 118, set 4 units above the middle.
    label.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {-2 * skin::SPACE_L, -skin::SPACE_M});
    skin::StyleText(label.text, skin::TEXT_BUTTON, skin::WHITE, engine::Rgba8(40, 16, 2));
    label.text.SetBestFit(true, skin::TEXT_SMALL);
    label.object.SetLocalPosition(label.object.LocalPosition() + glm::vec3(0, 0, -0.01f));

    Toast& toast = root.Add<Toast>();
    toast.canvasGroup = &group;
    toast.render = &body.object;
    toast.txtContent = &label.text;
    toast.bg = &background.object;
    engine::Handle<Toast> self(&toast);
    // The callback holds a handle, so a tap that finds the toast gone does nothing.
    body.object.Add<TouchItem>().onClick.ConnectForever([self] {
        if (Toast* shown = self.Get()) shown->OnCloseToast();
    });
    state.instance = &toast;
    return toast;
}

// The flag is ignored: a toast started here always holds off later ones until its fade ends.
void Toast::Show(const std::string& content, bool /*isStop*/) { CheckInstance().AppearBot(content, true); }

void Toast::AppearBot(const std::string& content, bool stop) { AppearAt(content, stop, false); }
void Toast::Appear(const std::string& content, bool stop) { AppearAt(content, stop, true); }

void Toast::SetRenderY(float y) {
    if (engine::Object* body = render.Get()) {
        auto* rect = body->Get<engine::RectTransform>();
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }
}

float Toast::RenderY() const {
    engine::Object* body = render.Get();
    return body ? body->Get<engine::RectTransform>()->AnchoredPosition().y : 0;
}

// The rise and the fade carry the toast's key, but the scale-in has no id and is reached through
// the text object it targets.
void Toast::CancelTweens() {
    auto& tweens = GetWorld().Service<engine::Tweens>();
    tweens.Kill(engine::TweenKey(this));
    if (engine::Object* body = render.Get()) tweens.KillTarget(body);
    if (txtContent) tweens.KillTarget(&txtContent->GetObject());
    tweens.KillTarget(&GetObject());
}

void Toast::AppearAt(const std::string& content, bool stop, bool centre) {
    if (engine::Object* backdrop = bg.Get()) backdrop->SetActive(centre);
    // With stop false this does not return on the next request, which then restarts the toast from
    // the beginning.
    if (isStop) return;
    isStop = stop;
    centred = centre;
    GetObject().SetActive(true);
    canvasGroup->SetAlpha(1);
    txtContent->SetText(WithIcons(content));
    engine::Object& text = txtContent->GetObject();
    text.SetLocalScale(glm::vec3(0));
    if (engine::Object* body = render.Get()) {
        auto* rect = body->Get<engine::RectTransform>();
        const glm::vec2 anchor = centre ? glm::vec2(0.5f, 0.5f) : glm::vec2(0.5f, 0);
        rect->SetAnchors(anchor, anchor);
    }
    // The y is measured from the anchors just set: 0 from the canvas middle, or 900 above the
    // bottom edge.
    SetRenderY(centre ? 0 : BOTTOM_START_Y);
    CancelTweens();
    // Taps are refused until the text has finished scaling in.
    isClosing = true;
    // A hold left over from an interrupted show would otherwise send the new message away early.
    StopAllRoutines();
    engine::Handle<Toast> self(this);
    const float endY = centre ? CENTRE_END_Y : BOTTOM_END_Y;
    GetWorld()
        .Service<engine::Tweens>()
        .Scale(text, 1.f, SCALE_IN_SECONDS)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, endY] {
            Toast* toast = self.Get();
            if (!toast) return;
            toast->isClosing = false;
            toast->StartRoutine(CoHold(self, endY));
        });
}

// The handle is passed by value and lives in the coroutine, so it can be resolved again after the
// wait, when the toast may be gone.
engine::Routine Toast::CoHold(engine::Handle<Toast> toast, float endY) {
    co_await engine::Seconds(HOLD_SECONDS);
    if (Toast* shown = toast.Get()) shown->Leave(endY, RISE_SECONDS, FADE_SECONDS);
}

void Toast::Leave(float endY, float riseSeconds, float fadeSeconds) {
    isClosing = true;
    auto& tweens = GetWorld().Service<engine::Tweens>();
    engine::Handle<Toast> self(this);
    // The rise starts from the current height, so leaving causes no jump.
    const float startY = RenderY();
    tweens
        .Value(startY, endY, riseSeconds,
               [self](float y) {
                   if (Toast* toast = self.Get()) toast->SetRenderY(y);
               })
        .SetEase(engine::Ease::InQuint)
        .SetTarget(render.Get())
        .SetId(engine::TweenKey(this));
    engine::Handle<engine::AlphaGroup> group = canvasGroup;
    // The fade outlasts the rise at both speeds, 1.1 s against 1 s and 0.55 s against 0.5 s, so
    // its completion can end the whole toast.
    tweens
        .Value(canvasGroup->Alpha(), 0, fadeSeconds,
               [group](float alpha) {
                   if (auto* fading = group.Get()) fading->SetAlpha(alpha);
               })
        .SetEase(engine::Ease::InQuint)
        .SetTarget(&GetObject())
        .SetId(engine::TweenKey(this))
        .OnComplete([self] {
            Toast* toast = self.Get();
            if (!toast) return;
            // From here AppearAt accepts a new message.
            toast->isStop = false;
            if (engine::Object* backdrop = toast->bg.Get()) backdrop->SetActive(false);
            // A faded toast leaves the screen whole, so that it takes no more taps.
            toast->GetObject().SetActive(false);
        });
}

// The hold's routine is left running: when its second ends it leaves again from wherever the toast is.
void Toast::OnCloseToast() {
    // isClosing is false only from the end of the scale-in until Leave begins, so a tap at another
    // moment has no effect.
    if (GameStatics::Get().IsAnimating || isClosing) return;
    CancelTweens();
    Leave(CENTRE_END_Y, EARLY_RISE_SECONDS, EARLY_FADE_SECONDS);
}
