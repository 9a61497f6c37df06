// Plays one clip at a time on its object: volume, pitch (by resampling), looping, mute, play, pause and
// stop, and where it is in the clip. It holds one voice of the world's mixer from its first play until
// it is destroyed; disabling it or deactivating its object stops it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<AudioClip> value);

    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    // Silent while muted, its volume kept.
    bool Mute() const { return mute; }
    void SetMute(bool value);
    bool PlayOnEnable() const { return playOnEnable; }
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

    // From the top (or from Time() when set while stopped); a source that is playing starts over.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Sounding right now: not paused, not stopped and not past the end of a clip that does not loop.
    bool IsPlaying() const;
    bool IsPaused() const;

    // Seconds into the clip.
    double Time() const;
    void SetTime(double seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Mixer* GetMixer() const;
    bool EnsureVoice();
    float Heard() const { return mute ? 0.f : volume; }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    double startSeconds = 0;
    Mixer::VoiceId voice = Mixer::NO_VOICE;
};

}  // namespace engine
