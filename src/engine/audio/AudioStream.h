// Plays a streamed clip (long Ogg Vorbis music, kept encoded): decodes it a little ahead of where it plays
// into a ring of frames in the mixer's format, so that two minutes of music cost a second of samples
// rather than all of them, and starting the music costs no whole decode.
//
// Threads: made on the main thread, which decodes the first moments at once (Fill) so that it sounds from
// the first buffer; afterwards filled by the mixer's streaming thread, or by whoever mixes on the main thread
// just before it mixes (one at a time), and read only by the audio thread (Read). A seek makes a new stream.
#pragma once

#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioStream {
public:
    // How far ahead the decoding runs.
    static constexpr int RING_FRAMES = AudioClip::RATE;
    // What the main thread decodes before the first buffer.
    static constexpr int FIRST_FRAMES = AudioClip::RATE / 8;

    // The length at RATE of Ogg Vorbis bytes; none when they are not Ogg Vorbis.
    static std::optional<int64_t> Length(const std::vector<uint8_t>& encoded);

    // From `startFrame` (at RATE) of a streamed clip; on failure, with the reason in `error`.
    static std::unique_ptr<AudioStream> Open(std::shared_ptr<const AudioClip> clip, int64_t startFrame, bool loop,
                                             std::string& error);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    // Whether to go on from the top after the end; read when the decoding reaches it.
    void SetLoop(bool value) { loop.store(value, std::memory_order_relaxed); }

    // Decodes until the ring holds `frames` frames (at most RING_FRAMES), or the clip ended without looping.
    void Fill(int frames = RING_FRAMES);

    // Audio thread: takes one frame (left, right). False when none is ready: `Ended()` tells whether one
    // will come.
    bool Read(float& left, float& right);
    // Nothing is left to read and the decoding has reached the end without looping.
    bool Ended() const;

private:
    struct Decoder;
    AudioStream(std::shared_ptr<const AudioClip> clip, bool loop);
    void Write(const float* frames, int count);

    std::shared_ptr<const AudioClip> clip;
    std::mutex filling;
    std::unique_ptr<Decoder> decoder;
    std::vector<float> ring;
    std::atomic<uint64_t> written{0};
    std::atomic<uint64_t> read{0};
    std::atomic<bool> loop;
    std::atomic<bool> finished{false};
};

}  // namespace engine
