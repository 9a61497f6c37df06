/*
 * Runs tweens and sequences once a frame. A TweenData is owned by `running` or, once inserted, by
 * its sequence, while callers hold Tween handles that look the data up by id on each call and do
 * nothing when it has ended. Update advances the tweens in `running`: Advance deals with delay,
 * loops and callbacks, and Apply sets the value, or for a sequence places its children on its
 * timeline. Ending a tween just sets `finished`; the data is freed at the end of Update, so
 * callbacks may kill or make tweens during the pass.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A std::exception from a callback is logged and goes no further, so one bad callback does not
// stop the other tweens of the pass.
void Call(const std::function<void()>& call) {
    if (!call) return;
    try {
        call();
    } catch (const std::exception& error) {
        Log::Errorf("A tween callback threw: {}", error.what());
    }
}

// Catmull-Rom through the points, by arc length so that the speed follows the ease and not the spacing.
glm::vec3 PointOnPath(const std::vector<glm::vec3>& points, const std::vector<float>& lengths, PathType type, float t) {
    // A path given no points holds just the object's own position. There is then no segment, and
    // the indexing below would run past the end.
    if (points.size() == 1) return points[0];
    const float total = lengths.back();
    // `lengths` holds the distance from the start to each point. With {0, 2, 6} and t = 0.5,
    // wanted is 3, which falls in segment 1 at local 0.25. The clamp stops eases that leave 0..1
    // at the ends of the path.
    const float wanted = std::clamp(t, 0.f, 1.f) * total;
    size_t segment = 0;
    while (segment + 2 < lengths.size() && lengths[segment + 1] < wanted) ++segment;
    const float span = lengths[segment + 1] - lengths[segment];
    // Two equal neighbours make a segment of length 0, which must not be divided by.
    const float local = span > 0 ? (wanted - lengths[segment]) / span : 0;
    const glm::vec3& p1 = points[segment];
    const glm::vec3& p2 = points[segment + 1];
    if (type == PathType::Linear) return glm::mix(p1, p2, local);
    // The first and last segments lack an outer neighbour, so their own end point stands in for
    // it.
    const glm::vec3& p0 = segment > 0 ? points[segment - 1] : p1;
    const glm::vec3& p3 = segment + 2 < points.size() ? points[segment + 2] : p2;
    const float u = local, u2 = u * u, u3 = u2 * u;
    // Gives p1 at u = 0 and p2 at u = 1; p0 and p3 only bend the curve between them.
    return 0.5f * ((2.f * p1) + (-p0 + p2) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * u3);
}

}  // namespace

// ---- Tween (handle) ----

TweenData* Tween::Data() const { return engine ? engine->Find(id) : nullptr; }
// An ended tween counts as inactive at once, even while its data still waits to be freed.
bool Tween::IsActive() const { return Data() != nullptr; }
bool Tween::IsPlaying() const {
    auto* data = Data();
    return data && !data->paused;
}
// Also true for a tween that was killed and for a handle without an engine.
bool Tween::IsComplete() const { return !IsActive(); }
float Tween::Duration() const {
    auto* data = Data();
    return data ? data->duration : 0;
}
// Seconds into all loops together, not counting the delay.
float Tween::Elapsed() const {
    auto* data = Data();
    return data ? data->position : 0;
}

Tween& Tween::SetEase(Ease ease, float amplitudeOrOvershoot, float period) {
    if (auto* data = Data()) data->ease = ease, data->amplitude = amplitudeOrOvershoot, data->period = period;
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    // A count of 0 is taken as 1; a negative count means looping for ever.
    if (auto* data = Data()) data->loops = count == 0 ? 1 : count, data->loopType = type;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // Both fields are needed: `delayLeft` is counted down by Advance for a tween that runs by
    // itself, while `delay` stays fixed and places a child within its sequence.
    if (auto* data = Data()) data->delay = data->delayLeft = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetId(TweenKey key) {
    if (auto* data = Data()) data->key = std::move(key);
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    // `hasTarget` tells a tween that has no target from one whose object is gone; Update ends the
    // latter.
    if (auto* data = Data()) data->target = ObjectRef(target), data->hasTarget = target != nullptr;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* data = Data()) data->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (auto* data = Data()) data->relative = relative;
    return *this;
}
Tween& Tween::From() {
    // Works at once and not at the start: it captures the values, then applies progress 0 so that
    // the object jumps to its starting state. It reads `relative`, so SetRelative must come before
    // it. Once the values are captured, a further call does nothing.
    if (auto* data = Data(); data && data->capture && !data->captured) {
        data->from = true;
        data->captured = true;
        data->capture(data->relative, true);
        data->apply(0, 0);
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> call) {
    if (auto* data = Data()) data->onStart = std::move(call);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> call) {
    if (auto* data = Data()) data->onUpdate = std::move(call);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> call) {
    if (auto* data = Data()) data->onStepComplete = std::move(call);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> call) {
    if (auto* data = Data()) data->onComplete = std::move(call);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> call) {
    if (auto* data = Data()) data->onKill = std::move(call);
    return *this;
}

namespace {

// The time an item takes up in its sequence: none for a callback, one loop for a child that loops
// for ever, and otherwise the delay and all loops. Place reads it when the child goes in, so loops
// and delay must be set before that; later changes do not lengthen the sequence.
float ItemLength(const TweenData::Item& item) {
    if (!item.tween) return 0;
    return item.tween->loops < 0 ? item.tween->duration : item.tween->delay + item.tween->Total();
}

void Place(TweenData& sequence, float at, std::unique_ptr<TweenData> child, std::function<void()> call) {
    TweenData::Item item;
    item.at = std::max(0.f, at);
    item.tween = std::move(child);
    item.call = std::move(call);
    // The parent keeps Complete and Kill on the child's handle from ending it apart from its
    // sequence.
    if (item.tween) item.tween->parent = &sequence;
    // The length grows only when the item ends later than all before it: a child of length 2
    // placed at 1 takes a sequence of 2.5 to 3.
    sequence.duration = std::max(sequence.duration, item.at + ItemLength(item));
    // Kept in time order; equal times keep the order they were placed in.
    auto place = std::upper_bound(sequence.items.begin(), sequence.items.end(), item.at,
                                  [](float time, const TweenData::Item& other) { return time < other.at; });
    sequence.items.insert(place, std::move(item));
}

}  // namespace

Tween& Tween::Insert(float at, Tween tween) {
    auto* data = Data();
    if (!data || !data->isSequence || !engine) return *this;
    // Only tweens in `running` can be inserted, so one that is already in a sequence is not found
    // and nothing happens. The id stays in `byId`, so the child's handle still works after the
    // move.
    auto found = std::find_if(engine->running.begin(), engine->running.end(),
                              [&](const auto& held) { return held->id == tween.id; });
    // A sequence put into itself would become its own owner.
    if (found == engine->running.end() || found->get() == data) return *this;
    // Ownership is taken out before the erase, which would otherwise destroy the tween.
    std::unique_ptr<TweenData> child = std::move(*found);
    engine->running.erase(found);
    Place(*data, at, std::move(child), nullptr);
    return *this;
}
Tween& Tween::Append(Tween tween) {
    if (auto* data = Data(); data && data->isSequence) {
        const float at = data->duration;
        // Remembered for Join. After appending A of 2 seconds and then B, a joined tween starts at
        // 2 together with B.
        data->lastAppendedAt = at;
        Insert(at, tween);
    }
    return *this;
}
Tween& Tween::Join(Tween tween) {
    if (auto* data = Data(); data && data->isSequence) Insert(data->lastAppendedAt, tween);
    return *this;
}
Tween& Tween::AppendInterval(float seconds) {
    // A gap is nothing but extra length, so the next Append starts after it. Join still goes by
    // the last appended tween.
    if (auto* data = Data(); data && data->isSequence) data->duration += std::max(0.f, seconds);
    return *this;
}
Tween& Tween::AppendCallback(std::function<void()> call) {
    if (auto* data = Data(); data && data->isSequence) Place(*data, data->duration, nullptr, std::move(call));
    return *this;
}
Tween& Tween::InsertCallback(float at, std::function<void()> call) {
    if (auto* data = Data(); data && data->isSequence) Place(*data, at, nullptr, std::move(call));
    return *this;
}
void Tween::Pause() {
    // Pausing a sequence holds its children too, as they move only through it.
    if (auto* data = Data()) data->paused = true;
}
void Tween::Play() {
    if (auto* data = Data()) data->paused = false;
}
void Tween::Complete() {
    // A tween inside a sequence is left alone, since its timeline decides when it ends.
    if (auto* data = Data(); data && !data->parent) engine->Finish(*data, true);
}
void Tween::Kill(bool complete) {
    if (auto* data = Data(); data && !data->parent) engine->Finish(*data, complete);
}

// ---- Tweens ----

Tweens::Tweens() : world(World::CurrentOrNull()) {
    // Without a current world there is no hook, and Update must be called by whoever holds this
    // object.
    if (world) {
        hook = world->AddHook(Phase::Update, [this] {
            const Time& time = world->GetTime();
            Update(static_cast<float>(time.DeltaTime()), static_cast<float>(time.UnscaledDeltaTime()));
        });
    }
}

Tweens::~Tweens() {
    // The stored world is used only while it is still the current one.
    if (world && World::CurrentOrNull() == world) world->RemoveHook(hook);
}

Tween Tweens::Add(std::unique_ptr<TweenData> data) {
    data->id = ++lastId;
    data->madeInFrame = frame;
    const uint64_t id = data->id;
    // The plain pointer stays good when `running` grows, because the vector moves the owning
    // pointers and not the data. Release must take the entry out before the data is freed.
    byId[id] = data.get();
    running.push_back(std::move(data));
    return Tween(this, id);
}

// A finished tween is hidden from its handles although its data lives until the end of Update.
TweenData* Tweens::Find(uint64_t id) const {
    auto found = byId.find(id);
    return found == byId.end() || found->second->finished ? nullptr : found->second;
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter and the setter are copied into the tween, so they share the current value through
    // this pointer.
    auto value = std::make_shared<float>(from);
    std::function<float()> get = [value] { return *value; };
    std::function<void(float)> set = [value, onValue](float next) {
        *value = next;
        if (onValue) onValue(next);
    };
    return To<float>(get, set, to, duration);
}

Tween Tweens::Sequence() {
    auto data = std::make_unique<TweenData>();
    data->isSequence = true;
    data->ease = Ease::Linear;
    return Add(std::move(data));
}

// A tween with nothing to apply, whose duration is the wait. Completing it early makes the call at
// once, while a plain kill drops it.
Tween Tweens::DelayedCall(float seconds, std::function<void()> call, bool unscaled) {
    auto data = std::make_unique<TweenData>();
    data->duration = std::max(0.f, seconds);
    data->onComplete = std::move(call);
    data->unscaled = unscaled;
    return Add(std::move(data));
}

namespace {

// Holds a reference that is resolved at each read, not a bare pointer, so that a tween may outlive
// its object: a destroyed one reads as T{}, and Setter below skips it.
template <class T>
std::function<T()> Getter(ObjectRef ref, T (*read)(const Object&)) {
    return [ref, read] {
        Object* object = ref.Get();
        return object ? read(*object) : T{};
    };
}

template <class T>
std::function<void(T)> Setter(ObjectRef ref, void (*write)(Object&, T)) {
    return [ref, write](T value) {
        if (Object* object = ref.Get()) write(*object, value);
    };
}

}  // namespace

Tween Tweens::Move(Object& object, glm::vec3 to, float duration) {
    auto get = Getter<glm::vec3>(&object, [](const Object& o) { return o.WorldPosition(); });
    auto set = Setter<glm::vec3>(&object, [](Object& o, glm::vec3 v) { o.SetWorldPosition(v); });
    return To<glm::vec3>(get, set, to, duration).SetTarget(&object);
}

Tween Tweens::LocalMove(Object& object, glm::vec3 to, float duration) {
    auto get = Getter<glm::vec3>(&object, [](const Object& o) { return o.LocalPosition(); });
    auto set = Setter<glm::vec3>(&object, [](Object& o, glm::vec3 v) { o.SetLocalPosition(v); });
    return To<glm::vec3>(get, set, to, duration).SetTarget(&object);
}

Tween Tweens::LocalMoveX(Object& object, float to, float duration) {
    auto get = Getter<float>(&object, [](const Object& o) { return o.LocalPosition().x; });
    auto set = Setter<float>(&object, [](Object& o, float v) {
        // The other two coordinates are read afresh at each step, so tweens of x and of y can run
        // on one object together.
        o.SetLocalPosition({v, o.LocalPosition().y, o.LocalPosition().z});
    });
    return To<float>(get, set, to, duration).SetTarget(&object);
}

Tween Tweens::LocalMoveY(Object& object, float to, float duration) {
    auto get = Getter<float>(&object, [](const Object& o) { return o.LocalPosition().y; });
    auto set = Setter<float>(&object, [](Object& o, float v) {
        o.SetLocalPosition({o.LocalPosition().x, v, o.LocalPosition().z});
    });
    return To<float>(get, set, to, duration).SetTarget(&object);
}

Tween Tweens::Scale(Object& object, glm::vec3 to, float duration) {
    auto get = Getter<glm::vec3>(&object, [](const Object& o) { return o.LocalScale(); });
    auto set = Setter<glm::vec3>(&object, [](Object& o, glm::vec3 v) { o.SetLocalScale(v); });
    return To<glm::vec3>(get, set, to, duration).SetTarget(&object);
}

// The three angles are tweened as plain numbers, so going from 0 to 350 degrees turns all the way
// up and not 10 degrees back.
Tween Tweens::Rotate(Object& object, glm::vec3 degrees, float duration) {
    auto get = Getter<glm::vec3>(&object, [](const Object& o) { return o.LocalRotation(); });
    auto set = Setter<glm::vec3>(&object, [](Object& o, glm::vec3 v) { o.SetLocalRotation(v); });
    return To<glm::vec3>(get, set, degrees, duration).SetTarget(&object);
}

namespace {

// Shared by all copies of the setter. `lengths` stays empty until the path is first applied, and
// then has one entry for each point.
struct PathState {
    std::vector<glm::vec3> points;
    std::vector<float> lengths;
};

void MeasurePath(PathState& path, PathType type) {
    path.lengths.assign(1, 0.f);
    for (size_t i = 1; i < path.points.size(); ++i) {
        float length = 0;
        if (type == PathType::Linear) {
            length = glm::distance(path.points[i - 1], path.points[i]);
        } else {
            // Sampled, as the curve is longer than the chord where it bends.
            constexpr int SAMPLES = 12;
            const std::vector<glm::vec3> pair{path.points[i - 1], path.points[i]};
            const std::vector<float> unit{0.f, 1.f};
            // Up to four points: the one before the pair, the pair, and the one after it, so that
            // the samples lie on the same curve the object will follow.
            std::vector<glm::vec3> around(path.points.begin() + static_cast<long>(i >= 2 ? i - 2 : i - 1),
                                          path.points.begin() + static_cast<long>(std::min(i + 2, path.points.size())));
            std::vector<float> spans(around.size());
            // Whole numbers as lengths give each segment a span of 1, so that u counts segments
            // evenly.
            for (size_t k = 0; k < spans.size(); ++k) spans[k] = static_cast<float>(k);
            // When there is a point before the pair, the pair is the second segment. For i = 2 of
            // four points, sample 6 has u = 1.5 and t = 0.5, which PointOnPath turns into the
            // middle of segment 1.
            const float first = i >= 2 ? 1.f : 0.f;
            glm::vec3 last = path.points[i - 1];
            for (int sample = 1; sample <= SAMPLES; ++sample) {
                const float u = first + static_cast<float>(sample) / SAMPLES;
                const float t = spans.back() > 0 ? u / spans.back() : 0;
                const glm::vec3 point = PointOnPath(around, spans, PathType::CatmullRom, t);
                length += glm::distance(last, point);
                last = point;
            }
        }
        path.lengths.push_back(path.lengths.back() + length);
    }
}

// Tweens a progress from 0 to 1 and turns each value into a point of the path, so that one float
// tween serves both world and local paths. The ease thus acts on the distance covered.
Tween MakePath(Tweens& tweens, Object& object, std::vector<glm::vec3> points, float duration, PathType type,
               bool local) {
    auto path = std::make_shared<PathState>();
    path->points = std::move(points);
    ObjectRef ref(&object);
    std::function<float()> get = [] { return 0.f; };
    std::function<void(float)> set = [ref, path, type, local](float t) {
        Object* at = ref.Get();
        if (!at) return;
        // The object's position becomes the first point when the path is first applied, not when
        // the tween is made. It is done once, so later loops follow the same path.
        if (path->lengths.empty()) {
            path->points.insert(path->points.begin(), local ? at->LocalPosition() : at->WorldPosition());
            MeasurePath(*path, type);
        }
        const glm::vec3 point = PointOnPath(path->points, path->lengths, type, t);
        if (local) {
            at->SetLocalPosition(point);
        } else {
            at->SetWorldPosition(point);
        }
    };
    return tweens.To<float>(get, set, 1.f, duration).SetTarget(&object);
}

}  // namespace

Tween Tweens::LocalPath(Object& object, std::vector<glm::vec3> points, float duration, PathType type) {
    return MakePath(*this, object, std::move(points), duration, type, true);
}

Tween Tweens::Path(Object& object, std::vector<glm::vec3> points, float duration, PathType type) {
    return MakePath(*this, object, std::move(points), duration, type, false);
}

namespace {

// Gives a function that finds the holder at each use. A component is looked up by its serial, and
// the callers cope with null; any other holder is kept by address and must outlive the tween.
std::function<ColorHolder*()> HolderOf(ColorHolder& holder) {
    if (auto* component = dynamic_cast<Component*>(&holder)) {
        const Serial serial = component->Id();
        return [serial]() -> ColorHolder* { return dynamic_cast<ColorHolder*>(ResolveComponent(serial)); };
    }
    return [&holder]() -> ColorHolder* { return &holder; };
}

}  // namespace

Tween Tweens::ColorTo(ColorHolder& holder, const Object& owner, Color to, float duration) {
    auto resolve = HolderOf(holder);
    std::function<glm::vec4()> get = [resolve] {
        ColorHolder* held = resolve();
        return held ? held->GetColor() : glm::vec4(1);
    };
    std::function<void(glm::vec4)> set = [resolve](glm::vec4 value) {
        if (ColorHolder* held = resolve()) held->SetColor(value);
    };
    // The owner is the target, so the tween ends with that object and can be killed through it.
    return To<glm::vec4>(get, set, to, duration).SetTarget(&owner);
}

Tween Tweens::Fade(ColorHolder& holder, const Object& owner, float alpha, float duration) {
    auto resolve = HolderOf(holder);
    std::function<float()> get = [resolve] {
        ColorHolder* held = resolve();
        return held ? held->GetColor().a : 1.f;
    };
    std::function<void(float)> set = [resolve](float value) {
        if (ColorHolder* held = resolve()) {
            // The colour is read again at each step and only its alpha replaced, so a fade keeps
            // changes that others make to red, green and blue.
            Color color = held->GetColor();
            color.a = value;
            held->SetColor(color);
        }
    };
    return To<float>(get, set, alpha, duration).SetTarget(&owner);
}

// The ids are gathered first because an action can run callbacks that add to `running` or end
// other tweens. Each is then looked up again, which skips those that ended meanwhile, though the
// result still counts them. Children of sequences are not in `running` and are not matched.
template <class Match>
int Tweens::ForEach(Match match, const std::function<void(TweenData&)>& action) {
    std::vector<uint64_t> ids;
    for (const auto& tween : running)
        if (!tween->finished && match(*tween)) ids.push_back(tween->id);
    for (uint64_t id : ids)
        if (TweenData* tween = Find(id)) action(*tween);
    return static_cast<int>(ids.size());
}

int Tweens::Kill(const TweenKey& key, bool complete) {
    // Tweens without a key hold an empty one, so an empty key would otherwise match all of them.
    if (key.Empty()) return 0;
    return ForEach([&](const TweenData& t) { return t.key == key; }, [&](TweenData& t) { Finish(t, complete); });
}
int Tweens::KillTarget(const Object* target, bool complete) {
    const ObjectRef ref(target);
    return ForEach([&](const TweenData& t) { return t.hasTarget && t.target == ref; },
                   [&](TweenData& t) { Finish(t, complete); });
}
int Tweens::Complete(const TweenKey& key) { return Kill(key, true); }
int Tweens::CompleteTarget(const Object* target) { return KillTarget(target, true); }
int Tweens::Pause(const TweenKey& key) {
    return ForEach([&](const TweenData& t) { return !key.Empty() && t.key == key; },
                   [](TweenData& t) { t.paused = true; });
}
int Tweens::PauseTarget(const Object* target) {
    const ObjectRef ref(target);
    return ForEach([&](const TweenData& t) { return t.hasTarget && t.target == ref; },
                   [](TweenData& t) { t.paused = true; });
}
int Tweens::Play(const TweenKey& key) {
    return ForEach([&](const TweenData& t) { return !key.Empty() && t.key == key; },
                   [](TweenData& t) { t.paused = false; });
}
int Tweens::PlayTarget(const Object* target) {
    const ObjectRef ref(target);
    return ForEach([&](const TweenData& t) { return t.hasTarget && t.target == ref; },
                   [](TweenData& t) { t.paused = false; });
}
// A paused tween does not count as tweening, though Count includes it.
bool Tweens::IsTweening(const TweenKey& key) const {
    if (key.Empty()) return false;
    return std::any_of(running.begin(), running.end(),
                       [&](const auto& t) { return !t->finished && !t->paused && t->key == key; });
}
bool Tweens::IsTweeningTarget(const Object* target) const {
    const ObjectRef ref(target);
    return std::any_of(running.begin(), running.end(),
                       [&](const auto& t) { return !t->finished && !t->paused && t->hasTarget && t->target == ref; });
}
void Tweens::KillAll(bool complete) {
    // Tweens that callbacks make during this call are not among the gathered ids and live on.
    ForEach([](const TweenData&) { return true; }, [&](TweenData& t) { Finish(t, complete); });
}
int Tweens::Count() const {
    return static_cast<int>(std::count_if(running.begin(), running.end(), [](const auto& t) { return !t->finished; }));
}

namespace {

void Begin(TweenData& tween) {
    if (tween.started) return;
    // The flag is set before any call goes out, so a callback that completes this tween does not
    // start it a second time.
    tween.started = true;
    // Captures at the first step after the delay, so what it reads is the state at that time.
    // Values already taken by From are kept.
    if (tween.capture && !tween.captured) {
        tween.captured = true;
        tween.capture(tween.relative, tween.from);
    }
    Call(tween.onStart);
}

// Apply and ApplyTimeline call each other, which is how sequences nest.
void Apply(TweenData& tween, float at);

// A sequence's own timeline at `time` within one loop: children there, callbacks passed on the way.
void ApplyTimeline(TweenData& sequence, float time, bool forward) {
    for (auto& item : sequence.items) {
        if (!item.tween) {
            // A callback is made once in a loop and only going forward. A long frame that jumps
            // past its time still makes it, as the test is for reached and not for equal.
            if (forward && !item.called && time >= item.at) {
                item.called = true;
                Call(item.call);
            }
            continue;
        }
        TweenData& child = *item.tween;
        // A child that has not started is left untouched until its time. One that has is still
        // applied when the time lies before it, so a sequence running backward brings it to its
        // beginning.
        if (time < item.at && !child.started) continue;
        // A child placed at 1 with a delay of 0.5 is 0.5 seconds in when the sequence is at 2.
        const float local = time - item.at - child.delay;
        if (local < 0 && !child.started) continue;
        Begin(child);
        const float total = child.loops < 0 ? child.duration : child.Total();
        const float at = std::clamp(local, 0.f, total);
        Apply(child, at);
        // The mark makes onComplete run once on reaching the end. It is cleared when the time
        // falls back before the end, so the next arrival calls it again.
        if (at >= total && !child.finished) {
            child.finished = true;
            Call(child.onComplete);
        } else if (at < total) {
            child.finished = false;
        }
    }
    sequence.sequenceTime = time;
}

// Lets callbacks and completions happen again in the next loop. `started` and the captured values
// stay, so children repeat from the values of their first run and do not call onStart again.
void ResetTimeline(TweenData& sequence) {
    for (auto& item : sequence.items) {
        item.called = false;
        if (item.tween) {
            item.tween->finished = false;
            if (item.tween->isSequence) ResetTimeline(*item.tween);
        }
    }
}

// Puts a tween in the state it has `at` seconds into all its loops.
void Apply(TweenData& tween, float at) {
    const float duration = tween.duration;
    int loop = 0;
    // With a duration of 0 this stays at the end, and the progress below is 1.
    float local = duration;
    if (duration > 0) {
        loop = static_cast<int>(std::floor(at / duration));
        // For duration 2 and 3 loops, second 5 is loop 2 at local 1. Second 6 would be the start
        // of a fourth loop; the limit makes it the end of loop 2, so the tween comes to rest on
        // its end value.
        if (tween.loops >= 0) loop = std::min(loop, tween.loops - 1);
        local = std::clamp(at - static_cast<float>(loop) * duration, 0.f, duration);
    }
    // Yoyo runs the odd loops in reverse: a quarter of the way into loop 1 the progress is 0.75.
    const bool backward = tween.loopType == LoopType::Yoyo && (loop % 2 == 1);
    tween.position = at;
    if (tween.isSequence) {
        const float time = backward ? duration - local : local;
        ApplyTimeline(tween, time, !backward);
        return;
    }
    if (!tween.apply) return;
    float progress = duration > 0 ? local / duration : 1;
    if (backward) progress = 1 - progress;
    const float eased = EaseValue(tween.ease, progress, duration, tween.amplitude, tween.period);
    tween.apply(eased, tween.loopType == LoopType::Incremental ? loop : 0);
}

}  // namespace

void Tweens::Advance(TweenData& tween, float delta) {
    if (tween.delayLeft > 0) {
        tween.delayLeft -= delta;
        if (tween.delayLeft > 0) return;
        // The time left over from the delay goes to the tween: with 0.1 to wait and a step of
        // 0.25, it advances by 0.15.
        delta = -tween.delayLeft;
        tween.delayLeft = 0;
    }
    Begin(tween);
    const float before = tween.position;
    const float total = tween.Total();
    float after = before + delta;
    // An endless tween has a negative total and so is not done here.
    const bool done = total >= 0 && after >= total;
    if (done) after = total;
    const float duration = tween.duration;
    if (duration > 0) {
        // Each loop end crossed: a sequence finishes that loop's timeline and starts the next afresh.
        const int first = static_cast<int>(std::floor(before / duration));
        const int last = static_cast<int>(std::floor(after / duration));
        // With duration 1, a step from 0.8 to 2.3 ends loops 0 and 1, so two step callbacks run.
        // The last loop is left out because its step callback belongs to the ending below.
        for (int loop = first; loop < last && (tween.loops < 0 || loop < tween.loops - 1); ++loop) {
            if (tween.isSequence) {
                const bool backward = tween.loopType == LoopType::Yoyo && loop % 2 == 1;
                // A loop running forward ends at the full duration, one running backward at 0.
                // Going there first lets children and callbacks near the end have their turn even
                // when the step jumps past them.
                ApplyTimeline(tween, backward ? 0 : duration, !backward);
                if (tween.loopType == LoopType::Restart) ResetTimeline(tween);
            }
            Call(tween.onStepComplete);
        }
    }
    Apply(tween, after);
    Call(tween.onUpdate);
    // onUpdate may have killed the tween, and then onComplete must not follow.
    if (done && !tween.finished) {
        // Set before the callbacks, so that a Kill or Complete made inside them finds nothing to
        // end. onKill runs after a normal end too.
        tween.finished = true;
        Call(tween.onStepComplete);
        Call(tween.onComplete);
        Call(tween.onKill);
    }
}

void Tweens::Finish(TweenData& tween, bool complete) {
    if (tween.finished) return;
    if (complete) {
        // A tween completed before its first step still captures its values and calls onStart.
        Begin(tween);
        tween.delayLeft = 0;
        // A tween that loops for ever completes at the end of its present loop.
        if (tween.loops < 0)
            tween.loops = tween.duration > 0 ? static_cast<int>(std::floor(tween.position / tween.duration)) + 1 : 1;
        // An endless tween of duration 2 at second 5 has been given 3 loops above, so it moves on
        // to the end of the third.
        Advance(tween, std::max(0.f, tween.Total() - tween.position));  // applies every step still due
        // Advance has already called onKill, which must not run twice.
        if (tween.finished) return;
    }
    // A plain kill leaves the values where they are and calls neither onComplete nor
    // onStepComplete.
    tween.finished = true;
    Call(tween.onKill);
}

// Takes the ids of the tween and of all its children out of `byId` before the data is freed, or
// handles would be led to freed memory.
void Tweens::Release(TweenData& tween) {
    for (auto& item : tween.items)
        if (item.tween) Release(*item.tween);
    byId.erase(tween.id);
}

void Tweens::Update(float scaled, float unscaled) {
    const long now = frame;
    // Tweens made during this pass (by callbacks) wait for the next frame.
    const size_t count = running.size();
    // The size is tested again at each round because a callback can move a tween into a sequence,
    // which shortens `running`.
    for (size_t i = 0; i < count && i < running.size(); ++i) {
        TweenData& tween = *running[i];
        // The frame number moves on only at the end of Update, so the first Update after a tween
        // is made leaves it still, and the one after that advances it.
        if (tween.finished || tween.paused || tween.madeInFrame >= now) continue;
        if (tween.hasTarget && !tween.target.Get()) {
            // No callback runs here, not even onKill.
            tween.finished = true;  // its object is gone: end quietly
            continue;
        }
        // Unscaled tweens take the second delta, which lets them keep their own pace when the
        // game's time is slowed or stopped.
        Advance(tween, tween.unscaled ? unscaled : scaled);
    }
    for (auto& tween : running)
        if (tween->finished) Release(*tween);
    std::erase_if(running, [](const auto& tween) { return tween->finished; });
    // Raised last, so that tweens made by callbacks in this pass carry its number and are advanced
    // in the next one.
    ++frame;
}

}  // namespace engine
