/*
 * Builds clips from interleaved samples, from one channel or from bytes left encoded, and loads
 * them by content path. A decoded clip fills `samples`; a streamed one leaves that empty and fills
 * `encoded`, which is what IsStreamed tests. Load asks the content cache, whose callback reads the
 * bytes and has Audio decode them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> frames)
    : name(std::move(name)), samples(std::move(frames)), frameCount(static_cast<int64_t>(samples.size() / CHANNELS)) {
    // Drops a half frame at the end: 5 samples count as 2 frames, so 4 samples stay.
    samples.resize(static_cast<size_t>(frameCount) * CHANNELS);
}

std::shared_ptr<AudioClip> AudioClip::FromMono(std::string name, const std::vector<float>& mono) {
    std::vector<float> stereo(mono.size() * CHANNELS);
    for (size_t i = 0; i < mono.size(); ++i) stereo[i * 2] = stereo[i * 2 + 1] = mono[i];
    return std::make_shared<AudioClip>(std::move(name), std::move(stereo));
}

std::shared_ptr<AudioClip> AudioClip::Streamed(std::string name, std::vector<uint8_t> encoded, int64_t frames) {
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{});
    clip->encoded = std::move(encoded);
    // The constructor counted 0 frames from the empty samples, so the length has to be given.
    clip->frameCount = frames;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    World& world = World::Current();
    Content& content = world.Service<Content>();
    Audio& audio = world.Service<Audio>();
    const std::string key(path);
    return content.Cached<AudioClip>(key, [&]() -> std::shared_ptr<AudioClip> {
        // Without a device the game is silent by design: no error for every clip.
        if (!audio.HasDevice()) return nullptr;
        auto bytes = content.ReadBytes(key);
        if (!bytes) return nullptr;
        std::string error;
        auto clip = audio.Decode(key, *bytes, error);
        if (!clip) Log::Errorf("Sound {} could not be decoded: {}", key, error);
        return clip;
    });
}

}  // namespace engine
