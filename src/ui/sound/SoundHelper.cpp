/*
 * Puts the stored sound switches and volumes in front of the GameSound bank. The calls here go
 * through Ready, which on first use reads the settings into State, builds the bank's clips and
 * applies the volumes, so no caller has to set anything up. After that the getters answer from
 * State, and a setter updates State, saves, and passes on what must change at once.
 */
#include "ui/sound/SoundHelper.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "ui/sound/GameSound.h"

namespace {

engine::Settings& Store() { return engine::World::Current().Service<engine::Settings>(); }

}  // namespace

SoundHelper::State& SoundHelper::Ready() {
    State& state = engine::World::Current().Service<State>();
    if (state.ready) return state;
    state.ready = true;
    engine::Settings& settings = Store();
    // A setting that was never stored reads as 1, so sound starts switched on and at full volume.
    state.enableSFX = settings.GetInt("Sound.enableSFX", 1) == 1;
    state.enableBGM = settings.GetInt("Sound.enableBGM", 1) == 1;
    state.volumeMaster = settings.GetFloat("Sound.volumeMaster", 1);
    state.volumeSFX = settings.GetFloat("Sound.volumeSFX", 1);
    state.volumeBGM = settings.GetFloat("Sound.volumeBGM", 1);
    GameSound& bank = GameSound::Instance();
    bank.Initialize();
    bank.SetVolumeSFX(state.volumeSFX);
    bank.SetVolumeBGM(state.volumeBGM);
    engine::World::Current().Service<engine::Audio>().SetVolume(state.volumeMaster);
    return state;
}

void SoundHelper::Play(const std::string& clipName, bool loop, float pitch) {
    const State& state = Ready();
    // The switch is checked only when a play is requested, so turning effects off does not cut one
    // that is already sounding.
    if (state.enableSFX) GameSound::Instance().Play(clipName, state.volumeSFX, loop, pitch);
}

void SoundHelper::PlayBGM(const std::string& clipName, int channel, bool loop, bool useFade) {
    // A request made while music is off is dropped and not remembered, so the caller has to ask
    // again once it is on.
    if (Ready().enableBGM) GameSound::Instance().PlayBGM(clipName, MUSIC_VOLUME, channel, loop, useFade);
}

void SoundHelper::StopBGM(int channel, bool useFade, float fadeTime) {
    Ready();
    GameSound::Instance().StopBGM(channel, useFade, fadeTime);
}

void SoundHelper::StopBGMAll(bool useFade) {
    Ready();
    GameSound::Instance().StopBGMAll(useFade);
}

void SoundHelper::Stop(const std::string& clipName) {
    Ready();
    GameSound::Instance().Stop(clipName);
}

void SoundHelper::StopAll() {
    Ready();
    GameSound::Instance().StopAll();
}

bool SoundHelper::IsPlaying(const std::string& clipName) {
    Ready();
    return GameSound::Instance().IsPlaying(clipName);
}

void SoundHelper::SetMaxChannelForClip(const std::string& clipName, int maxChn) {
    Ready();
    GameSound::Instance().SetMaxChannelForClip(clipName, maxChn);
}

bool SoundHelper::EnableSFX() { return Ready().enableSFX; }

void SoundHelper::SetEnableSFX(bool on) {
    State& state = Ready();
    // An unchanged value returns here and costs no write to the store.
    if (state.enableSFX == on) return;
    state.enableSFX = on;
    Store().SetInt("Sound.enableSFX", on ? 1 : 0);
    Store().Save();
}

bool SoundHelper::EnableBGM() { return Ready().enableBGM; }

void SoundHelper::SetEnableBGM(bool on) {
    State& state = Ready();
    if (state.enableBGM == on) return;
    state.enableBGM = on;
    Store().SetInt("Sound.enableBGM", on ? 1 : 0);
    Store().Save();
    // Each channel fades out over GameSound::FADE_SECONDS. Switching on starts nothing by itself.
    if (!on) GameSound::Instance().StopBGMAll(true);
}

float SoundHelper::VolumeMaster() { return Ready().volumeMaster; }

void SoundHelper::SetVolumeMaster(float volume) {
    State& state = Ready();
    if (state.volumeMaster == volume) return;
    state.volumeMaster = volume;
    Store().SetFloat("Sound.volumeMaster", volume);
    Store().Save();
    engine::World::Current().Service<engine::Audio>().SetVolume(volume);
}

float SoundHelper::VolumeSFX() { return Ready().volumeSFX; }

void SoundHelper::SetVolumeSFX(float volume) {
    State& state = Ready();
    if (state.volumeSFX == volume) return;
    state.volumeSFX = volume;
    Store().SetFloat("Sound.volumeSFX", volume);
    Store().Save();
    // Reaches the sources that already exist, except those of clips on music channels; later plays
    // take the new value from State.
    GameSound::Instance().SetVolumeSFX(volume);
}
