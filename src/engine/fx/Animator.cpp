/*
 * Samples keyed clips and writes the result to an object and those below it. Play picks a state,
 * resolves each track's path and notes the pose it starts from; Advance moves the time on, and
 * Apply writes the blended values. The targets list runs parallel to the tracks of the current
 * clip, and Play rebuilds it. When a clip ends, its last pose is written first, then the signal
 * goes out, then the follow-up state may start.
 */
#include "engine/fx/Animator.h"

#include "engine/core/ColorHolder.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

float LinearEase(float t) { return t; }
float StepEase(float t) { return t >= 1 ? 1.f : 0.f; }
// Halfway through the time this is already at 0.75.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }
float EaseInOut(float t) { return t * t * (3 - 2 * t); }

namespace {

// State() and NameAt() return references, so their empty answer needs a string that outlives the
// call.
const std::string NO_NAME;

// The key at or before `time`, and how far towards the next one `time` lies.
std::pair<size_t, float> Segment(const std::vector<float>& times, float time) {
    // An empty list also gives index 0, so callers check for keys before they use it.
    if (times.size() < 2 || time <= times.front()) return {0, 0.f};
    if (time >= times.back()) return {times.size() - 1, 0.f};
    // upper_bound finds the first key strictly later than the time. With keys at 0, 0.5, 0.5 and
    // 1, time 0.5 lands on the second of the equal pair, which makes an instant jump.
    const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const float span = times[next] - times[next - 1];
    return {next - 1, span > 0 ? (time - times[next - 1]) / span : 1.f};
}

// Every numeric property travels as a vec3, with single numbers in x, so that one blend in Apply
// serves them all.
glm::vec3 ReadValue(const Object& object, TrackKind kind) {
    switch (kind) {
        case TrackKind::Position: return object.LocalPosition();
        case TrackKind::Rotation: return object.LocalRotation();
        case TrackKind::Scale: return object.LocalScale();
        case TrackKind::Alpha:
            // The first colour holder speaks for the object; an AlphaGroup is asked only when
            // there is no holder, and without either the object counts as opaque.
            for (ColorHolder* holder : object.GetAll<ColorHolder>()) return glm::vec3(holder->GetColor().a, 0, 0);
            if (auto* group = object.Get<AlphaGroup>()) return glm::vec3(group->Alpha(), 0, 0);
            return glm::vec3(1, 0, 0);
        case TrackKind::Active: return glm::vec3(object.ActiveSelf() ? 1 : 0, 0, 0);
        case TrackKind::Sprite: break;
    }
    return glm::vec3(0);
}

void WriteValue(Object& object, TrackKind kind, glm::vec3 value) {
    switch (kind) {
        case TrackKind::Position: object.SetLocalPosition(value); break;
        case TrackKind::Rotation: object.SetLocalRotation(value); break;
        case TrackKind::Scale: object.SetLocalScale(value); break;
        case TrackKind::Alpha:
            // Writing reaches every holder and the group as well, and leaves red, green and blue
            // as they are.
            for (ColorHolder* holder : object.GetAll<ColorHolder>()) {
                Color color = holder->GetColor();
                color.a = value.x;
                holder->SetColor(color);
            }
            if (auto* group = object.Get<AlphaGroup>()) group->SetAlpha(value.x);
            break;
        case TrackKind::Active:
            // The flag was stored as 0 or 1, hence the threshold. Apply runs on every advance, so
            // SetActive is called only on a real change.
            if (object.ActiveSelf() != (value.x >= 0.5f)) object.SetActive(value.x >= 0.5f);
            break;
        case TrackKind::Sprite: break;
    }
}

// These kinds have no values in between: they skip the crossfade, and Play records no starting
// pose for them.
bool IsStepped(TrackKind kind) { return kind == TrackKind::Sprite || kind == TrackKind::Active; }

}  // namespace

// The reference is good only until the next track is added, as the vector may move its elements.
// The builders below fill the track straight away.
AnimationClip::Track& AnimationClip::AddTrack(std::string path, TrackKind kind) {
    tracks.push_back({std::move(path), kind});
    return tracks.back();
}

// Appends the keys in time order, keeping times, eases and the stored values parallel, because
// sampling uses one index for all three.
template <class V, class Store>
static void Fill(AnimationClip::Track& track, const std::vector<Key<V>>& keys, Store store, float& length) {
    std::vector<Key<V>> sorted = keys;
    // The stable sort keeps keys of equal time in the order given, which decides the value a jump
    // ends on.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key<V>& a, const Key<V>& b) { return a.time < b.time; });
    for (const Key<V>& key : sorted) {
        track.times.push_back(key.time);
        // ValueAt calls the ease unchecked, so a null one is replaced here.
        track.eases.push_back(key.ease ? key.ease : LinearEase);
        store(key.value);
        // All tracks share this length, so the clip lasts as long as its longest track.
        length = std::max(length, key.time);
    }
}

AnimationClip& AnimationClip::Position(std::string path, const std::vector<Key<glm::vec3>>& keys) {
    Track& track = AddTrack(std::move(path), TrackKind::Position);
    Fill(
        track, keys, [&](const glm::vec3& value) { track.values.push_back(value); }, length);
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string path, const std::vector<Key<glm::vec3>>& keys) {
    Track& track = AddTrack(std::move(path), TrackKind::Rotation);
    Fill(
        track, keys, [&](const glm::vec3& value) { track.values.push_back(value); }, length);
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, const std::vector<Key<glm::vec3>>& keys) {
    Track& track = AddTrack(std::move(path), TrackKind::Scale);
    Fill(
        track, keys, [&](const glm::vec3& value) { track.values.push_back(value); }, length);
    return *this;
}

AnimationClip& AnimationClip::Alpha(std::string path, const std::vector<Key<float>>& keys) {
    Track& track = AddTrack(std::move(path), TrackKind::Alpha);
    Fill(
        track, keys, [&](float value) { track.values.push_back(glm::vec3(value, 0, 0)); }, length);
    return *this;
}

// Names go into their own list and the numeric values stay empty.
AnimationClip& AnimationClip::Sprite(std::string path, const std::vector<Key<std::string>>& keys) {
    Track& track = AddTrack(std::move(path), TrackKind::Sprite);
    Fill(
        track, keys, [&](const std::string& value) { track.names.push_back(value); }, length);
    return *this;
}

AnimationClip& AnimationClip::Active(std::string path, const std::vector<Key<bool>>& keys) {
    Track& track = AddTrack(std::move(path), TrackKind::Active);
    Fill(
        track, keys, [&](bool value) { track.values.push_back(glm::vec3(value ? 1 : 0, 0, 0)); }, length);
    return *this;
}

// With 1.1 at 0.3 s easing out to 1 at 0.4 s, time 0.35 has share 0.5, eased to 0.75, and the
// result is 1.025.
glm::vec3 AnimationClip::ValueAt(const Track& track, float time) {
    if (track.values.empty()) return glm::vec3(0);
    const auto [key, share] = Segment(track.times, time);
    // Also covers the last key, which has no next one to mix with.
    if (share <= 0 || key + 1 >= track.values.size()) return track.values[key];
    const float eased = IsStepped(track.kind) ? StepEase(share) : track.eases[key](share);
    return glm::mix(track.values[key], track.values[key + 1], eased);
}

// Names cannot be mixed: with keys at 0 and 0.5, time 0.49 still shows the first.
const std::string& AnimationClip::NameAt(const Track& track, float time) {
    if (track.names.empty()) return NO_NAME;
    const auto [key, share] = Segment(track.times, time);
    return share >= 1 && key + 1 < track.names.size() ? track.names[key + 1] : track.names[key];
}

// A known name gets the new clip and speed but keeps its place and its follow-up from SetNext.
void Animator::AddState(std::string name, AnimationClip clip, float stateSpeed) {
    for (Entry& state : states) {
        if (state.name == name) {
            state.clip = std::move(clip), state.speed = stateSpeed;
            return;
        }
    }
    states.push_back({std::move(name), std::move(clip), stateSpeed});
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

// The pointer is into the vector, so it holds only until a state is added.
const Animator::Entry* Animator::Find(std::string_view name) const {
    for (const Entry& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

// The first state must exist already; the second is looked up only when it is due to play.
void Animator::SetNext(std::string_view from, std::string to, float nextFade) {
    for (Entry& state : states) {
        if (state.name == from) {
            state.next = std::move(to), state.nextFade = nextFade;
            return;
        }
    }
    Log::Errorf("Animator on {} has no state {}", GetObject().Name(), from);
}

const std::string& Animator::State() const { return current >= 0 ? states[current].name : NO_NAME; }

float Animator::NormalizedTime() const {
    if (current < 0) return 0;
    const float length = states[current].clip.Length();
    // A clip without length counts as finished rather than dividing by zero.
    return length > 0 ? time / length : 1.f;
}

Object* Animator::Resolve(const std::string& path) const {
    return path.empty() ? &GetObject() : GetObject().FindPath(path);
}

// The lookup comes first, so an unknown name leaves the running state untouched.
bool Animator::Play(std::string_view name, float fadeSeconds) {
    const Entry* state = Find(name);
    if (!state) {
        Log::Errorf("Animator on {} has no state {}", GetObject().Name(), name);
        return false;
    }
    // Kept as an index because adding states may move the entries.
    current = static_cast<int>(state - states.data());
    targets.clear();
    for (const AnimationClip::Track& track : state->clip.Tracks()) {
        Target target;
        Object* object = Resolve(track.path);
        target.object = object;
        // Read from the object itself, so a fade that interrupts another starts from the
        // half-blended pose on show.
        if (object && !IsStepped(track.kind)) target.from = ReadValue(*object, track.kind);
        // Added even when the path found nothing, to keep the indices in step with the tracks.
        targets.push_back(target);
    }
    time = 0;
    fade = std::max(fadeSeconds, 0.f);
    faded = 0;
    playing = true;
    // Shows the first pose at once: the clip's start for a cut, the old pose for a fade.
    Apply();
    return true;
}

void Animator::Apply() {
    if (current < 0) return;
    const AnimationClip& clip = states[current].clip;
    // With a fade of 0.2 s, 0.05 s in gives 0.25 of the clip and 0.75 of the old pose.
    const float blend = fade > 0 ? std::min(faded / fade, 1.f) : 1.f;
    const auto& tracks = clip.Tracks();
    for (size_t i = 0; i < tracks.size() && i < targets.size(); ++i) {
        Object* object = targets[i].object.Get();
        if (!object) continue;
        const AnimationClip::Track& track = tracks[i];
        if (track.kind == TrackKind::Sprite) {
            const std::string& name = AnimationClip::NameAt(track, time);
            if (auto* sprite = object->Get<SpriteRenderer>(); sprite && sprite->SpriteName() != name)
                sprite->SetSprite(name);
        } else if (IsStepped(track.kind)) {
            WriteValue(*object, track.kind, AnimationClip::ValueAt(track, time));
        } else {
            WriteValue(*object, track.kind, glm::mix(targets[i].from, AnimationClip::ValueAt(track, time), blend));
        }
    }
}

void Animator::Advance(float seconds) {
    if (!playing || current < 0 || seconds <= 0) return;
    const Entry& state = states[current];
    const float length = state.clip.Length();
    // The fade ignores the state's speed, so a state at speed 2 still fades in over the seconds
    // asked for.
    faded += seconds;
    time += seconds * state.speed;
    bool ended = false;
    if (time >= length) {
        // A loop keeps the overshoot: length 0.4 and time 0.45 go on at 0.05. A looping clip of
        // length zero ends like any other, as fmod by zero has no result.
        if (state.clip.Loops() && length > 0)
            time = std::fmod(time, length);
        else
            time = length, ended = true;
    }
    Apply();
    if (!ended) return;
    // Cleared before the signal, so that the check after it can tell whether a receiver called
    // Play.
    playing = false;
    // Copies, since a receiver may add states and so invalidate the reference to this one.
    const std::string name = state.name;
    const std::string next = state.next;
    const float nextFade = state.nextFade;
    clipEnded(name);
    // A receiver may have played something else already.
    if (!next.empty() && !playing && State() == name) Play(next, nextFade);
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    const Time& clock = GetWorld().GetTime();
    // The animator's own speed is applied here, so a direct caller of Advance passes seconds
    // already scaled.
    Advance(static_cast<float>((unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime()) * speed));
}

}  // namespace engine
