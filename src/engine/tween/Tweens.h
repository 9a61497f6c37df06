// The one tween engine: values eased over time, sequences, curved paths and delayed calls.
//
//   auto& tweens = world.Service<Tweens>();
//   tweens.LocalMove(panel, {0, 0, 0}, 0.7f).From(start).SetEase(Ease::OutElastic, 0.8f, 0.44f).SetId(this);
//   auto sequence = tweens.Sequence();
//   sequence.Append(tweens.Scale(icon, 1.2f, 0.1f)).AppendCallback([] { … }).SetLoops(-1, LoopType::Yoyo);
//
// Tweens advance in the frame after the one that made them, at Phase::Update (after every component's
// Update, before routines), by scaled time unless SetUnscaled. A tween with a target object dies with it,
// silently. Time left over when a loop ends carries into the next loop. A tween is killed once complete.
// Ids are numbers, texts or pointers (an owner's address); kill, complete, pause and play work by id or
// by target.
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Object;
class World;

enum class LoopType { Restart, Yoyo, Incremental };
enum class PathType { Linear, CatmullRom };

class TweenKey {
public:
    TweenKey() = default;
    TweenKey(int64_t number) : value(number) {}                                 // NOLINT
    TweenKey(int number) : value(static_cast<int64_t>(number)) {}               // NOLINT
    TweenKey(std::string text) : value(std::move(text)) {}                      // NOLINT
    TweenKey(const char* text) : value(std::string(text)) {}                    // NOLINT
    TweenKey(const void* owner) : value(reinterpret_cast<uintptr_t>(owner)) {}  // NOLINT
    bool Empty() const { return std::holds_alternative<std::monostate>(value); }
    bool operator==(const TweenKey&) const = default;

private:
    std::variant<std::monostate, int64_t, std::string, uintptr_t> value;
};

struct TweenData;
class Tweens;

// A handle to a tween; every setter returns the handle. A handle to a finished tween does nothing.
class Tween {
public:
    Tween() = default;
    Tween(Tweens* engine, uint64_t id) : engine(engine), id(id) {}

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    uint64_t Id() const { return id; }
    float Duration() const;  // one loop
    float Elapsed() const;   // within all loops

    Tween& SetEase(Ease ease, float amplitudeOrOvershoot = UNSET, float period = 0);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);  // -1: for ever
    Tween& SetDelay(float seconds);
    Tween& SetId(TweenKey key);
    Tween& SetTarget(const Object* target);
    Tween& SetUnscaled(bool unscaled = true);
    // End values count from the start value.
    Tween& SetRelative(bool relative = true);
    // Runs from the end value to the present one; the value jumps there now.
    Tween& From();

    Tween& OnStart(std::function<void()> call);
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnStepComplete(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);
    Tween& OnKill(std::function<void()> call);

    // Sequences: Append places after what is there, Join beside the last appended, Insert at a time.
    Tween& Append(Tween tween);
    Tween& Join(Tween tween);
    Tween& Insert(float at, Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> call);
    Tween& InsertCallback(float at, std::function<void()> call);

    void Pause();
    void Play();
    // Jumps to the end (every step not yet applied is applied, in order) and ends the tween.
    void Complete();
    // Ends the tween where it is; with complete, as Complete.
    void Kill(bool complete = false);

    explicit operator bool() const { return IsActive(); }

private:
    friend class Tweens;
    TweenData* Data() const;
    Tweens* engine = nullptr;
    uint64_t id = 0;
};

class Tweens {
public:
    Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    // A value from its present reading to `end`; T is float, glm::vec2, glm::vec3 or glm::vec4.
    template <class T>
    Tween To(std::function<T()> get, std::function<void(T)> set, T end, float duration);
    Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    Tween Sequence();
    Tween DelayedCall(float seconds, std::function<void()> call, bool unscaled = false);

    // On objects: these set the object as the target.
    Tween Move(Object& object, glm::vec3 to, float duration);
    Tween LocalMove(Object& object, glm::vec3 to, float duration);
    Tween LocalMoveX(Object& object, float to, float duration);
    Tween LocalMoveY(Object& object, float to, float duration);
    Tween Scale(Object& object, glm::vec3 to, float duration);
    Tween Scale(Object& object, float to, float duration) { return Scale(object, glm::vec3(to), duration); }
    Tween Rotate(Object& object, glm::vec3 degrees, float duration);
    // A curve through the present position and `points`.
    Tween LocalPath(Object& object, std::vector<glm::vec3> points, float duration,
                    PathType type = PathType::CatmullRom);
    Tween Path(Object& object, std::vector<glm::vec3> points, float duration, PathType type = PathType::CatmullRom);
    // On a colour holder that lives on `owner`.
    Tween ColorTo(ColorHolder& holder, const Object& owner, Color to, float duration);
    Tween Fade(ColorHolder& holder, const Object& owner, float alpha, float duration);

    // By id or target; each returns how many tweens it touched.
    int Kill(const TweenKey& key, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    int Complete(const TweenKey& key);
    int CompleteTarget(const Object* target);
    int Pause(const TweenKey& key);
    int PauseTarget(const Object* target);
    int Play(const TweenKey& key);
    int PlayTarget(const Object* target);
    bool IsTweening(const TweenKey& key) const;
    bool IsTweeningTarget(const Object* target) const;
    void KillAll(bool complete = false);
    // Running top-level tweens.
    int Count() const;

    // Called by the world once a frame.
    void Update(float scaled, float unscaled);

private:
    friend class Tween;
    Tween Add(std::unique_ptr<TweenData> data);
    TweenData* Find(uint64_t id) const;
    template <class Match>
    int ForEach(Match match, const std::function<void(TweenData&)>& action);
    void Advance(TweenData& tween, float delta);
    void Finish(TweenData& tween, bool complete);
    void Release(TweenData& tween);

    World* world = nullptr;
    uint64_t hook = 0;
    uint64_t lastId = 0;
    long frame = 0;
    std::vector<std::unique_ptr<TweenData>> running;
    std::unordered_map<uint64_t, TweenData*> byId;
};

// What a tween holds; the engine's business only.
struct TweenData {
    uint64_t id = 0;
    TweenKey key;
    ObjectRef target;
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    float delayLeft = 0;
    float position = 0;  // seconds into all loops
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float amplitude = UNSET;
    float period = 0;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool finished = false;
    bool relative = false;
    bool from = false;
    bool captured = false;
    long madeInFrame = 0;
    TweenData* parent = nullptr;

    // Value tweens: read the start (and apply From or relative), then set the value at an eased progress
    // in a given loop.
    std::function<void(bool relative, bool from)> capture;
    std::function<void(float eased, int loop)> apply;

    // Sequences.
    struct Item {
        float at = 0;
        std::unique_ptr<TweenData> tween;
        std::function<void()> call;
        bool called = false;
    };
    bool isSequence = false;
    std::vector<Item> items;
    float lastAppendedAt = 0;
    float sequenceTime = 0;  // within the present loop, for callbacks

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    float Total() const { return loops < 0 ? -1 : duration * loops; }
};

template <class T>
Tween Tweens::To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    struct Values {
        T start{};
        T end{};
    };
    auto values = std::make_shared<Values>();
    values->end = end;
    auto data = std::make_unique<TweenData>();
    data->duration = duration;
    data->capture = [values, get](bool relative, bool from) {
        const T present = get();
        if (relative) values->end = present + values->end;
        if (from) {
            values->start = values->end;
            values->end = present;
        } else {
            values->start = present;
        }
    };
    data->apply = [values, set](float eased, int loop) {
        const T step = values->end - values->start;
        set(values->start + step * static_cast<float>(loop) + step * eased);
    };
    return Add(std::move(data));
}

}  // namespace engine
