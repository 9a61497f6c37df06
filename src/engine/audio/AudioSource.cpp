/*
 * Keeps a source's settings in its own fields and passes them on to one voice of the world's
 * mixer. The voice is taken by Play and given back in OnDestroy; before that the setters reach the
 * mixer with NO_VOICE, which changes nothing there, and Play hands over the stored values. A start
 * time set while stopped waits in `startSeconds` for the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

Mixer* AudioSource::GetMixer() const {
    Audio* audio = GetWorld().FindService<Audio>();
    return audio ? &audio->GetMixer() : nullptr;
}

bool AudioSource::EnsureVoice() {
    // A voice once taken is kept through stops; after a failure the next Play tries again.
    if (voice != Mixer::NO_VOICE) return true;
    voice = GetWorld().Service<Audio>().GetMixer().AcquireVoice();
    if (voice == Mixer::NO_VOICE) Log::Warningf("No free voice for the sound of {}", GetObject().Name());
    return voice != Mixer::NO_VOICE;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value == clip) return;
    Stop();
    clip = std::move(value);
    // A start time chosen for the old clip may lie past the end of the new one.
    startSeconds = 0;
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    if (Mixer* mixer = GetMixer()) mixer->SetVolume(voice, Heard());
}

void AudioSource::SetPitch(float value) {
    pitch = std::clamp(value, 0.f, Mixer::MAX_PITCH);
    if (Mixer* mixer = GetMixer()) mixer->SetPitch(voice, pitch);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (Mixer* mixer = GetMixer()) mixer->SetLoop(voice, loop);
}

void AudioSource::SetMute(bool value) {
    mute = value;
    if (Mixer* mixer = GetMixer()) mixer->SetVolume(voice, Heard());
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled() || !EnsureVoice()) return;
    GetMixer()->Play(voice, clip, {Heard(), pitch, loop, startSeconds});
    // Used up by this play, so that the next one starts from the top.
    startSeconds = 0;
}

void AudioSource::Stop() {
    if (Mixer* mixer = GetMixer()) mixer->Stop(voice);
}

void AudioSource::Pause() {
    if (Mixer* mixer = GetMixer()) mixer->Pause(voice);
}

void AudioSource::UnPause() {
    if (Mixer* mixer = GetMixer()) mixer->Resume(voice);
}

bool AudioSource::IsPlaying() const {
    Mixer* mixer = GetMixer();
    return mixer && mixer->IsPlaying(voice);
}

bool AudioSource::IsPaused() const {
    Mixer* mixer = GetMixer();
    return mixer && mixer->IsPaused(voice);
}

double AudioSource::Time() const {
    Mixer* mixer = GetMixer();
    // A voice that is stopped or has run out reports where the next play starts, not where it
    // ended.
    if (mixer && (mixer->IsPlaying(voice) || mixer->IsPaused(voice))) return mixer->Position(voice);
    return startSeconds;
}

void AudioSource::SetTime(double seconds) {
    const double length = clip ? clip->Length() : 0;
    // Without a clip the length is 0, so the time becomes 0 whatever was asked.
    startSeconds = std::clamp(seconds, 0.0, length);
    Mixer* mixer = GetMixer();
    if (mixer && (mixer->IsPlaying(voice) || mixer->IsPaused(voice))) {
        mixer->Seek(voice, startSeconds);
        startSeconds = 0;
    }
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (Mixer* mixer = GetMixer()) mixer->ReleaseVoice(voice);
    voice = Mixer::NO_VOICE;
}

}  // namespace engine
