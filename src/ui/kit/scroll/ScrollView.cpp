/*
 * Turns the pointer's press, drag and release into moves of one root object along the line through
 * its items. Update drives it: Press records where the finger and the root were, Drag offsets the
 * root from that record and picks targetIndex, and Release settles on the current or the target
 * item. A drag past the spacing and a release both end in SetScrollIndex, which computes the
 * resting place from initPosition, so Awake must have read that first.
 */
#include "ui/kit/scroll/ScrollView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace {

// A zero vector stays zero; dividing by its length would put NaN into the root's position.
glm::vec3 Unit(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : glm::vec3(0);
}

constexpr float SNAP_Y_FROM = 10;

}  // namespace

void ScrollView::Awake() {
    engine::Object* root = itemRoot.Get();
    if (root && root->Parent() != &GetObject()) engine::Log::Warning("Item Root's Parent must be ScrollView!!!");
    // Drag adds offsets between items, measured inside the root, to the root's own position; the
    // two agree while this scale is 1.
    if (root && root->LocalScale() != glm::vec3(1))
        engine::Log::Warning("Item Root's LocalScale must be Vector3.one!!!");
    for (const auto& item : items)
        if (engine::Object* object = item.Get(); object && object->Parent() != root)
            engine::Log::Warning("Scroll Items Root's Parent must be ItemRoot!!!");
    if (root) initPosition = root->LocalPosition();
}

void ScrollView::Start() { SetScrollIndex(currentIndex, 0); }

engine::Camera* ScrollView::Camera() const {
    if (auto* camera = viewCamera.Get()) return camera;
    engine::Object* main = GetWorld().FindObject("Main Camera");
    return main ? main->Get<engine::Camera>() : nullptr;
}

engine::Object* ScrollView::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(index)].Get();
}

bool ScrollView::HitsSelf(glm::vec2 pixel) const {
    engine::Camera* camera = Camera();
    if (!camera) return false;
    const auto hit = GetWorld().Service<engine::Input>().Router().HitTest(*camera, pixel);
    return hit.object == &GetObject();
}

glm::vec3 ScrollView::PointerWorld(glm::vec2 pixel) const {
    engine::Camera* camera = Camera();
    return camera ? camera->ScreenToWorld(pixel) : glm::vec3(0);
}

void ScrollView::Update() {
    const auto& time = GetWorld().GetTime();
    engine::Camera* camera = Camera();
    auto* collider = GetObject().Get<engine::PointerTarget>();
    if (time.TimeScale() == 0 || time.DeltaTime() == 0 || !camera || !camera->GetObject().ActiveInHierarchy() ||
        !camera->Enabled() || !collider || !collider->Enabled())
        return;
    auto& input = GetWorld().Service<engine::Input>();
    const glm::vec2 pixel = input.PointerPosition();
    if (input.PointerWentDown() && !buttonDown) {
        buttonDown = true;
        Press(pixel);
    }
    if (input.PointerHeld() && !input.PointerWentUp() && buttonDown) Drag(pixel);
    if (input.PointerWentUp() && buttonDown) {
        buttonDown = false;
        Release();
    }
}

void ScrollView::Send(const std::string& message, const Notify& callback) {
    if (engine::Object* target = targetObject.Get(); target && !message.empty())
        target->Send(message, engine::Any(GetObject().Ref()), engine::Delivery::Optional);
    if (callback) callback(*this);
}

void ScrollView::Press(glm::vec2 pixel) {
    engine::Object* root = itemRoot.Get();
    if (!root || !HitsSelf(pixel)) return;
    // A glide still running would move the root after its position is recorded below, so it is
    // finished first.
    GetWorld().Service<engine::Tweens>().CompleteTarget(root);
    marginLock = true;
    downPosition = PointerWorld(pixel);
    rootPosition = root->LocalPosition();
    Send(messageScrollBegin, onScrollBegin);
}

void ScrollView::Drag(glm::vec2 pixel) {
    engine::Object* root = itemRoot.Get();
    if (!root || !HitsSelf(pixel)) return;
    currentPosition = PointerWorld(pixel);
    glm::vec3 d = (currentPosition - downPosition) * scrollSensitivity;
    d.z = 0;
    if (d == glm::vec3(0)) return;
    if (glm::length(d) > margin) {
        if (marginLock) Send(messageScroll, onScroll);
        // Once unlocked, the root follows the finger even back inside the margin, until the next
        // press locks it again.
        marginLock = false;
    } else if (marginLock) {
        return;
    }
    if (items.empty()) return;
    const int last = static_cast<int>(items.size()) - 1;
    currentIndex = std::min(currentIndex, last);
    engine::Object* current = Item(currentIndex);
    if (!current) return;
    const glm::vec3 c = current->LocalPosition();
    const glm::vec3 u = Unit(d);
    if (items.size() >= 2) {
        if (currentIndex == 0) {
            targetIndex = 1;
        } else if (currentIndex == last) {
            targetIndex = last - 1;
        } else {
            // With items at x 0, 2 and 4, item 1 current and a drag to the right, n + u is 2 long
            // and p + u is 0, so item 0 becomes the target.
            const glm::vec3 p = Unit(Item(currentIndex - 1)->LocalPosition() - c);
            const glm::vec3 n = Unit(Item(currentIndex + 1)->LocalPosition() - c);
            const glm::vec3 towardsNext = n + u, towardsPrev = p + u;
            // Dragging towards the next item's side brings the previous one home.
            targetIndex = glm::dot(towardsNext, towardsNext) > glm::dot(towardsPrev, towardsPrev) ? currentIndex - 1
                                                                                                  : currentIndex + 1;
        }
    }
    // With no other item to aim at, the direction is turned against the drag, so g comes out
    // negative and is halved.
    glm::vec3 a(defaultDirection, 0);
    if (glm::dot(a, d) > 0) a = -a;
    if (targetIndex != currentIndex)
        if (engine::Object* target = Item(targetIndex)) a = c - target->LocalPosition();
    // g is the cosine between the drag and the line, so g times the drag's length is its
    // projection: a drag of 2 at 45 degrees towards the target moves the root by about 1.41. More
    // than 60 degrees off the line, the root stays put.
    float g = glm::dot(Unit(a), u);
    if (std::abs(g) < ACROSS) return;
    if (g < 0) g *= 0.5f;
    root->SetLocalPosition(rootPosition + Unit(a) * g * glm::length(d));
    if (g > 0 && glm::dot(a, a) < glm::dot(d, d)) {
        SetScrollIndex(targetIndex, 0);
        // Both records are renewed after the jump, so the same drag goes on from the new item
        // instead of counting the covered distance twice.
        downPosition = currentPosition;
        rootPosition = root->LocalPosition();
    }
}

void ScrollView::Release() {
    engine::Object* root = itemRoot.Get();
    if (!root || items.empty()) return;
    engine::Object* current = Item(std::min(currentIndex, static_cast<int>(items.size()) - 1));
    engine::Object* target = Item(targetIndex);
    if (!current || !target) return;
    const glm::vec3 s = current->LocalPosition() - target->LocalPosition();
    const glm::vec3 d = (currentPosition - downPosition) * scrollSensitivity;
    // With a spacing of 2 and a rate of 0.25, a drag longer than 0.5 along s moves on. If both
    // indexes are equal, s is 0 and the current item comes home.
    const bool moveOn = glm::dot(d, s) > 0 && glm::length(d) > glm::length(s) * bounceBackRate;
    const int destination = moveOn ? targetIndex : currentIndex;
    float time = 0;
    if (bounceBackSpeed > 0) {
        engine::Object* end = Item(destination);
        // r is roughly the way left to the resting place. Time grows with its square root: at
        // speed 1, 1 unit takes 1 second and 4 units take 2.
        const glm::vec3 r = root->LocalPosition() - initPosition + (end ? end->LocalPosition() : glm::vec3(0));
        time = std::sqrt(glm::length(r)) / bounceBackSpeed;
    }
    SetScrollIndex(destination, time);
}

void ScrollView::SetScrollIndex(int index, float time) {
    engine::Object* root = itemRoot.Get();
    if (!root) return;
    auto& tweens = GetWorld().Service<engine::Tweens>();
    tweens.CompleteTarget(root);
    // Just the upper end is clamped; an empty list gives -1, and the root then stays where it is.
    const int i = std::min(index, static_cast<int>(items.size()) - 1);
    // Sent before currentIndex changes, so a listener that calls GetScrollIndex here still gets
    // the old index.
    if (i != currentIndex) Send(messageScroll, onScroll);
    currentIndex = targetIndex = i;
    engine::Object* item = Item(i);
    if (!item) return;
    // The rest position, in the root's parent's units: the root moved so that the item sits at home.
    const glm::vec3 offset = root->WorldPosition() - item->WorldPosition();
    const engine::Object* parent = root->Parent();
    // Passing the parent's origin plus the world offset back through the parent turns the offset
    // into its local units. With unscaled, unrotated objects an item at x 2 gives -2, wherever the
    // root is now.
    glm::vec3 q = (parent ? parent->InverseTransformPoint(parent->TransformPoint(glm::vec3(0)) + offset) : offset) +
                  initPosition + (haveExpendSlot ? EXPAND_SLOT : glm::vec3(0));
    // From a home at 0 without the slot offset, item 1 at y -2 gives q (0, 2), raised to 3; item 1
    // at x 2 gives q.x -2 and is not raised.
    if ((q.y > SNAP_Y_FROM || i >= 1) && q.x >= 0) q.y += 1;
    if (time <= 0) {
        root->SetLocalPosition(q);
        Send(messageScrollEnd, onScrollEnd);
        return;
    }
    // The component may be gone before the glide ends, so the callback holds a handle and not
    // this.
    engine::Handle<ScrollView> self(this);
    tweens.LocalMove(*root, q, time).SetEase(engine::Ease::InOutCubic).OnComplete([self] {
        if (ScrollView* alive = self.Get()) alive->Send(alive->messageScrollEnd, alive->onScrollEnd);
    });
}
