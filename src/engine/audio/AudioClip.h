// A sound in the mixer's format (float stereo at 48 kHz, interleaved), by content path ("Sounds/click.ogg")
// or from samples made in code. Effects are decoded whole; Ogg Vorbis longer than STREAM_SECONDS (music) is
// kept encoded and streamed as it plays (AudioStream), so that it costs neither its decoding in one frame
// nor its whole length in memory. Clips are immutable once made, so the audio thread reads them without
// locks; whoever plays one keeps it alive until the mixer lets it go.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    // The rate of the shipped sounds and music, so that they play without being resampled.
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;
    static constexpr double STREAM_SECONDS = 20;

    // Interleaved stereo frames at RATE.
    AudioClip(std::string name, std::vector<float> frames);
    // One channel, copied to both sides.
    static std::shared_ptr<AudioClip> FromMono(std::string name, const std::vector<float>& mono);
    // Ogg Vorbis kept encoded, `frames` long at RATE.
    static std::shared_ptr<AudioClip> Streamed(std::string name, std::vector<uint8_t> encoded, int64_t frames);

    // The clip at a content path, decoded on first request and cached; none (with an error naming the
    // path) when the file is missing or cannot be decoded. Needs a running world.
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    const std::string& Name() const { return name; }
    int64_t Frames() const { return frameCount; }
    double Length() const { return static_cast<double>(frameCount) / RATE; }
    // None for a streamed clip.
    const float* Samples() const { return IsStreamed() ? nullptr : samples.data(); }
    bool IsStreamed() const { return !encoded.empty(); }
    const std::vector<uint8_t>& Encoded() const { return encoded; }

private:
    std::string name;
    std::vector<float> samples;
    std::vector<uint8_t> encoded;
    int64_t frameCount = 0;
};

}  // namespace engine
