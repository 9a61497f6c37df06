// Keyed animations with named states. A clip is a set of tracks, each a property of the animator's object
// or of an object below it (by path, "Body/Wing"): local position, rotation or scale, colour alpha, the
// sprite shown, or the active flag. Keys hold values at times; between two keys the value follows the
// ease of the earlier key (StepEase holds it until the next key). Sprite and active tracks always step.
//
//   AnimationClip show;
//   show.Scale("", {{0, glm::vec3(0)}, {0.3f, glm::vec3(1.1f), EaseOut}, {0.4f, glm::vec3(1)}});
//   show.Alpha("Glow", {{0, 0.f}, {0.4f, 1.f}});
//   animator.AddState("show", show);
//   animator.Play("show");               // a cut; Play("idle", 0.2f) crossfades for 0.2 s
//
// Time is the frame's scaled time (or real time when asked) times the animator's speed and the state's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Maps 0..1 to 0..1; any of the tween engine's eases will do.
using EaseFunction = float (*)(float);
float LinearEase(float t);
// Holds the earlier key's value until the next key.
float StepEase(float t);
// Starts fast and settles (a quadratic ease out).
float EaseOut(float t);
// Starts and ends gently (a smooth step).
float EaseInOut(float t);

template <class V>
struct Key {
    float time = 0;
    V value{};
    EaseFunction ease = LinearEase;  // towards the next key
};

enum class TrackKind { Position, Rotation, Scale, Alpha, Sprite, Active };

class AnimationClip {
public:
    struct Track {
        std::string path;  // below the animator's object; empty for the object itself
        TrackKind kind = TrackKind::Position;
        std::vector<float> times;
        std::vector<glm::vec3> values;   // numbers (alpha and the active flag in x)
        std::vector<std::string> names;  // sprite names
        std::vector<EaseFunction> eases;
    };

    AnimationClip& SetLoop(bool on) {
        loop = on;
        return *this;
    }
    bool Loops() const { return loop; }
    // The time of the last key.
    float Length() const { return length; }
    const std::vector<Track>& Tracks() const { return tracks; }

    AnimationClip& Position(std::string path, const std::vector<Key<glm::vec3>>& keys);
    AnimationClip& Rotation(std::string path, const std::vector<Key<glm::vec3>>& keys);
    AnimationClip& Scale(std::string path, const std::vector<Key<glm::vec3>>& keys);
    AnimationClip& Alpha(std::string path, const std::vector<Key<float>>& keys);
    AnimationClip& Sprite(std::string path, const std::vector<Key<std::string>>& keys);
    AnimationClip& Active(std::string path, const std::vector<Key<bool>>& keys);

    // A numeric track's value at `time` (clamped to its keys), and a sprite track's name.
    static glm::vec3 ValueAt(const Track& track, float time);
    static const std::string& NameAt(const Track& track, float time);

private:
    Track& AddTrack(std::string path, TrackKind kind);

    std::vector<Track> tracks;
    float length = 0;
    bool loop = false;
};

class Animator : public Component {
public:
    void AddState(std::string name, AnimationClip clip, float speed = 1);
    bool HasState(std::string_view name) const;
    // Played whenever the object is enabled.
    void SetDefaultState(std::string name) { defaultState = std::move(name); }
    // When `from` (not looping) ends, `to` plays, crossfading for `fade` seconds.
    void SetNext(std::string_view from, std::string to, float fade = 0);

    // Plays a state from its start: at once, or blending from the pose now shown over `fade` seconds.
    // False (and nothing changes) for a state that does not exist.
    bool Play(std::string_view state, float fade = 0);
    // Holds the pose as it is.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    // The state playing or last played; empty before any.
    const std::string& State() const;
    // Seconds into the state's clip, and the same as a share of its length (wrapping when it loops).
    float StateTime() const { return time; }
    float NormalizedTime() const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value < 0 ? 0 : value; }
    bool UnscaledTime() const { return unscaledTime; }
    void SetUnscaledTime(bool on) { unscaledTime = on; }

    // The state whose clip has just ended (never for a looping clip).
    Signal<const std::string&> clipEnded;

    // Moves the animation on by `seconds` of the animator's time and applies the pose.
    void Advance(float seconds);

    void OnEnable() override;
    void Update() override;

private:
    struct Entry {
        std::string name;
        AnimationClip clip;
        float speed = 1;
        std::string next;
        float nextFade = 0;
    };
    struct Target {
        ObjectRef object;
        glm::vec3 from{0};  // the pose at the start of a crossfade
    };

    const Entry* Find(std::string_view name) const;
    Object* Resolve(const std::string& path) const;
    void Apply();

    std::vector<Entry> states;
    std::string defaultState;
    int current = -1;
    std::vector<Target> targets;  // one per track of the current clip
    float time = 0;
    float fade = 0;
    float faded = 0;
    float speed = 1;
    bool playing = false;
    bool unscaledTime = false;
};

}  // namespace engine
