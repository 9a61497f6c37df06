// The engine's own mixer: voices that play clips (float stereo at 48 kHz) with volume, pitch and looping,
// summed under one master volume.
//
// Threads: the main thread owns the voices and calls everything except Mix; Mix runs on the audio thread
// (or in a test, on the caller's). The main thread hands its changes over as commands in a briefly locked
// queue that Mix swaps out at the start of each buffer; Mix publishes each voice's state back through
// atomics. Mix neither allocates, frees nor touches files: the main thread keeps every clip it handed
// over alive until Mix has confirmed it no longer reads it.
//
// Streamed clips (long music) play from an AudioStream made for each play or seek: a streaming thread of
// the mixer decodes ahead of the audio thread, which reads the stream's frames in order; a frame not yet
// decoded is heard as silence and the voice waits for it.
//
// Clicks: stopping, pausing, resuming and every change of volume ramp over RAMP_FRAMES instead of
// jumping. A clip started from its first frame starts at full volume, so attacks stay sharp.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Mixer {
public:
    static constexpr int MAX_VOICES = 256;
    static constexpr int RAMP_FRAMES = AudioClip::RATE * 5 / 1000;  // 5 ms
    static constexpr float MAX_PITCH = 8.f;
    using VoiceId = int;
    static constexpr VoiceId NO_VOICE = -1;

    struct PlaySettings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        double startSeconds = 0;
    };

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // Main thread. A voice is held by one player (a source) until released; NO_VOICE when all are taken.
    // A voice released while it sounds fades out first.
    VoiceId AcquireVoice();
    void ReleaseVoice(VoiceId voice);

    // Starts the clip on the voice from `startSeconds`, replacing whatever it played.
    void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const PlaySettings& settings);
    void Stop(VoiceId voice);
    void Pause(VoiceId voice);
    void Resume(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    void SetLoop(VoiceId voice, bool loop);
    void Seek(VoiceId voice, double seconds);

    // Sounding right now: played, not paused or stopped, and not yet run off the end of its clip. A play
    // that the audio thread has not taken yet counts as sounding.
    bool IsPlaying(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    // Where the voice is in its clip, in seconds, as of the last buffer mixed.
    double Position(VoiceId voice) const;

    // Main thread, when it mixes by its own clock: decodes now what the streams still lack for the next
    // `frames` frames (the streaming thread is usually ahead), so that mixing faster than a card would, as a
    // stepped clock does, hears every frame.
    void FillStreams(int frames);

    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume);

    // Audio thread: fills `out` with the next `frames` interleaved stereo frames (it does not add to it).
    void Mix(float* out, int frames);

private:
    enum class Op : uint8_t { PLAY, STOP, PAUSE, RESUME, VOLUME, PITCH, LOOP, SEEK, MASTER, RELEASE };
    struct Command {
        Op op;
        VoiceId voice;
        uint32_t epoch;
        const AudioClip* clip;
        float value;
        bool flag;
        double seconds;
        AudioStream* stream;
    };
    // DRAINING: released while sounding; the voice is free once its stop has faded out.
    enum class State : uint8_t { FREE, STOPPED, PLAYING, PAUSED, DRAINING };

    // What the main thread knows of a voice.
    struct Owner {
        State state = State::FREE;
        uint32_t epoch = 0;  // bumped by every play, pause, resume and stop
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<AudioStream> stream;  // of a streamed clip
        bool loop = false;
        double startSeconds = 0;
    };
    // What the audio thread mixes.
    struct Voice {
        const float* samples = nullptr;
        AudioStream* stream = nullptr;  // instead of samples
        int64_t frames = 0;
        double position = 0;
        // Of a stream: the two frames around the position, the stream's frame count the first of them is
        // (from where the stream began), how many of them are read, and that count's start in the clip.
        std::array<float, 4> window{};
        int64_t windowAt = 0;
        int windowFilled = 0;
        double streamed = 0;
        int64_t streamStart = 0;
        float pitch = 1;
        float volume = 1;
        float gain = 0;  // the volume heard now, ramping towards `volume`, or 0 when stopping or pausing
        bool loop = false;
        bool active = false;
        bool stopping = false;
        bool pausing = false;
        bool paused = false;
        bool listed = false;  // in `live`
        uint32_t epoch = 0;
    };
    // Published by the audio thread: the epoch it has applied, whether the voice sounds, and where it is.
    struct Status {
        std::atomic<uint64_t> packed{0};
        std::atomic<int64_t> frame{0};
    };

    void Send(Op op, VoiceId voice, float value = 0, bool flag = false, double seconds = 0,
              const AudioClip* clip = nullptr, AudioStream* stream = nullptr);
    void RetireClip(std::shared_ptr<const AudioClip> clip);
    void RetireStream(std::shared_ptr<AudioStream> stream);
    // A stream of the owner's clip from `seconds`, handed to the streaming thread; none when it fails.
    std::shared_ptr<AudioStream> StartStream(VoiceId voice, double seconds);
    void RunStreaming();
    void CollectRetired();
    bool Valid(VoiceId voice) const;
    bool Silent(VoiceId voice) const;
    void Free(VoiceId voice);

    void Apply(const Command& command);
    void MixVoice(Voice& voice, float* out, int frames) const;
    void MixStream(Voice& voice, float* out, int frames) const;
    static bool RampedOut(Voice& voice, float target);
    void List(VoiceId id);
    void Publish(VoiceId id);

    // Main thread.
    std::array<Owner, MAX_VOICES> owners;
    float masterVolume = 1;
    uint64_t sent = 0;
    struct Retired {
        uint64_t afterCommand;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<AudioStream> stream;
    };
    std::vector<Retired> retired;

    // The streaming thread and the streams it keeps filled.
    std::mutex streamingLock;
    std::condition_variable streamingWake;
    std::vector<std::weak_ptr<AudioStream>> streams;
    bool streamingStops = false;
    std::thread streaming;

    // Shared.
    std::mutex queueLock;
    std::vector<Command> queue;
    std::atomic<uint64_t> applied{0};
    std::array<Status, MAX_VOICES> status;

    // Audio thread.
    std::vector<Command> taking;
    std::array<Voice, MAX_VOICES> voices;
    std::vector<VoiceId> live;
    float masterGain = 1;
    float masterTarget = 1;
};

}  // namespace engine
