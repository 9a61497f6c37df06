/*
 * Plays effects and music through reused sources and applies the on/off switches. Sound checks its
 * cached switches and hands the work to SoundManager, which finds the clip by name and takes a
 * source from soundPlayers, where a music channel's number is also its source's index. Fades on a
 * channel share one tween key, so that a new request can end the earlier fade first. Sounds goes
 * past the manager and plays through PlayOneShot's pool. AudioObserver has its own switches and
 * volume rate, apart from Sound's stored ones, and its instances follow them by signal.
 */
#include "ui/kit/sound/LegacySound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr const char* SFX_KEY = "Sound.enableSFX";
constexpr const char* BGM_KEY = "Sound.enableBGM";
// A key without a stored value counts as on; a stored value other than 1 counts as off.
constexpr int ON = 1;

// The one-shot pool: sources that have finished are used again.
struct OneShotPool {
    engine::ObjectRef holder;
    std::vector<engine::Handle<engine::AudioSource>> sources;
};

// Takes a handle because the owner may be gone when a wait ends; its notes are then skipped while
// the count runs on. A wait follows each note, so 2 runs play 20 notes over about 2 seconds.
engine::Routine CoPiano(engine::Handle<Sounds> owner, int runs) {
    for (int run = 0; run < runs; ++run) {
        for (int note = 0; note < Sounds::PIANO_RUN; ++note) {
            if (Sounds* sounds = owner.Get()) sounds->PlayPiano(note);
            co_await engine::Seconds(Sounds::NOTE_SECONDS);
        }
    }
}

}  // namespace

// Adds a source only when the known ones are busy or gone, so the pool grows with the number of
// overlapping clips. A null clip is ignored, and the sound switches are not read here.
void PlayOneShot(const ClipRef& clip, float volume) {
    if (!clip) return;
    auto& world = engine::World::Current();
    auto& pool = world.Service<OneShotPool>();
    engine::Object* holder = pool.holder.Get();
    if (!holder) {
        holder = &world.CreateObject("+OneShots");
        holder->SetPersistent(true);
        pool.holder = holder->Ref();
        // The old sources were children of the lost holder, so their handles are dropped with it.
        pool.sources.clear();
    }
    engine::AudioSource* free = nullptr;
    for (auto& handle : pool.sources)
        if (auto* source = handle.Get(); source && !source->IsPlaying()) {
            free = source;
            break;
        }
    if (!free) {
        free = &world.CreateObject("OneShot", holder).Add<engine::AudioSource>();
        pool.sources.emplace_back(free);
    }
    free->SetClip(clip);
    free->SetLoop(false);
    free->SetVolume(volume);
    free->Play();
}

// Loads both switches on the first call in a world and returns the cached state from then on. The
// setters write through this reference as well as to the settings, because the settings are not
// read again.
Sound::State& Sound::Read() {
    auto& state = engine::World::Current().Service<State>();
    if (!state.read) {
        const auto& settings = engine::World::Current().Service<engine::Settings>();
        state.enableSFX = settings.GetInt(SFX_KEY, ON) == ON;
        state.enableBGM = settings.GetInt(BGM_KEY, ON) == ON;
        state.read = true;
    }
    return state;
}

bool Sound::EnableSFX() { return Read().enableSFX; }
bool Sound::EnableBGM() { return Read().enableBGM; }

void Sound::SetEnableSFX(bool on) {
    Read().enableSFX = on;
    auto& settings = engine::World::Current().Service<engine::Settings>();
    settings.SetInt(SFX_KEY, on ? 1 : 0);
    settings.Save();
}

void Sound::SetEnableBGM(bool on) {
    Read().enableBGM = on;
    // Turning the switch on again does not bring the music back; that takes a new PlayBGM call.
    if (!on) StopBGM();
    auto& settings = engine::World::Current().Service<engine::Settings>();
    settings.SetInt(BGM_KEY, on ? 1 : 0);
    settings.Save();
}

void Sound::Play(const std::string& soundName, float volume, float pitch, bool loop) {
    if (!EnableSFX()) return;
    if (auto* manager = SoundManager::Instance()) manager->Play(soundName, volume, pitch, loop);
}

void Sound::PlayBGM(const std::string& soundName, float volume, int channel, bool loop, bool useFade) {
    if (!EnableBGM()) return;
    if (auto* manager = SoundManager::Instance()) manager->PlayBGM(soundName, volume, channel, loop, useFade);
}

void Sound::StopBGM() {
    if (auto* manager = SoundManager::Instance()) manager->StopBGM();
}

void Sound::Stop(const std::string& soundName) {
    if (auto* manager = SoundManager::Instance()) manager->Stop(soundName);
}

bool Sound::IsPlaySound(const std::string& soundName) {
    auto* manager = SoundManager::Instance();
    return manager && manager->IsPlaySound(soundName);
}

void Sound::SetBGMVolume(float volume) {
    if (auto* manager = SoundManager::Instance()) manager->SetBGMVolume(volume);
}

void Sound::SetVolume(float vol) { engine::World::Current().Service<engine::Audio>().SetVolume(vol); }

void SoundManager::Awake() {
    Singleton::Awake();
    engine::Object& holder = GetWorld().CreateObject("+SoundManager");
    sounds = holder.Ref();
    // The name table is filled in this method alone, so without clips later requests find nothing
    // and no channels are set up.
    if (clips.empty()) {
        engine::Log::Warning("SoundManager.Awake : no clips");
        return;
    }
    // Null entries are skipped, and emplace keeps the first of two clips with the same name.
    for (const auto& clip : clips)
        if (clip) audioClips.emplace(clip->Name(), clip);
    // Made in order, so that source 0 serves channel 0, source 1 channel 1, and so on.
    for (int channel = 0; channel < BGMChannelCount; ++channel) {
        CreateAudioSource();
        bgmChannels.push_back(channel);
    }
}

ClipRef SoundManager::Find(const std::string& soundName) const {
    auto found = audioClips.find(soundName);
    if (found != audioClips.end()) return found->second;
    engine::Log::Warning("Can't found audio clip - " + soundName);
    return nullptr;
}

// Appends to soundPlayers, so the indexes that serve as channel numbers do not shift.
engine::AudioSource& SoundManager::CreateAudioSource() {
    engine::Object* holder = sounds.Get();
    if (!holder) {
        holder = &GetWorld().CreateObject("+SoundManager");
        sounds = holder->Ref();
    }
    auto& source = GetWorld().CreateObject("SoundPlayer", holder).Add<engine::AudioSource>();
    soundPlayers.emplace_back(&source);
    return source;
}

// Sources below FIRST_EFFECT_SOURCE are passed over because a silent music channel would look idle
// too. A looping effect keeps its source busy until it is stopped.
engine::AudioSource& SoundManager::GetSoundPlayer() {
    for (size_t i = FIRST_EFFECT_SOURCE; i < soundPlayers.size(); ++i)
        if (auto* source = soundPlayers[i].Get(); source && !source->IsPlaying()) return *source;
    return CreateAudioSource();
}

void SoundManager::Play(const std::string& soundName, float volume, float pitch, bool loop) {
    ClipRef clip = Find(soundName);
    if (!clip) return;
    engine::AudioSource& source = GetSoundPlayer();
    // A reused source still carries the last effect's settings, so all of them are written before
    // it plays.
    source.SetClip(clip);
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.Play();
}

// Makes sources until the index exists: channel 3 with one source adds three. A negative channel,
// or one whose source was destroyed, gives null, which the caller must check.
engine::AudioSource* SoundManager::Channel(int channel) {
    while (channel >= 0 && static_cast<size_t>(channel) >= soundPlayers.size()) CreateAudioSource();
    return channel >= 0 ? soundPlayers[static_cast<size_t>(channel)].Get() : nullptr;
}

// Fades from whatever volume the source has, so a fade-in needs it set to 0 first. Getter and
// setter go through a handle because the source may be destroyed during the fade.
void SoundManager::FadeTo(engine::AudioSource& source, int channel, float volume) {
    engine::Handle<engine::AudioSource> handle(&source);
    auto& tweens = GetWorld().Service<engine::Tweens>();
    std::function<float()> get = [handle] { return handle.Get() ? handle.Get()->Volume() : 0.f; };
    std::function<void(float)> set = [handle](float value) {
        if (auto* alive = handle.Get()) alive->SetVolume(value);
    };
    tweens.To<float>(get, set, volume, FADE_SECONDS).SetEase(engine::Ease::OutQuad).SetId(FadeKey(channel));
}

void SoundManager::PlayBGM(const std::string& soundName, float volume, int channel, bool loop, bool useFade) {
    engine::Log::Write(engine::LogLevel::Debug,
                       "SoundManager.PlayBGM : " + soundName + " ch:" + std::to_string(channel));
    // Looked up before the channel is touched, so an unknown name leaves the present music
    // playing.
    ClipRef clip = Find(soundName);
    if (!clip) return;
    auto& tweens = GetWorld().Service<engine::Tweens>();
    // Ends the channel's earlier fade before the source is examined; otherwise two tweens would
    // write the same volume.
    tweens.Complete(FadeKey(channel));
    engine::AudioSource* source = Channel(channel);
    if (!source) return;
    // StopBGM and SetBGMVolume work through this list; the check keeps a channel from being listed
    // twice.
    if (std::find(bgmChannels.begin(), bgmChannels.end(), channel) == bgmChannels.end()) bgmChannels.push_back(channel);
    if (source->IsPlaying()) {
        if (source->Clip() == clip) return;
        if (useFade) {
            engine::Handle<engine::AudioSource> handle(source);
            std::function<float()> get = [handle] { return handle.Get() ? handle.Get()->Volume() : 0.f; };
            std::function<void(float)> set = [handle](float value) {
                if (auto* alive = handle.Get()) alive->SetVolume(value);
            };
            // The old clip fades for 0.5 seconds, 0.3 seconds of silence follow, then the clip is
            // swapped and rises for 0.5: 1.3 seconds in all, with the new clip starting after 0.8.
            auto sequence = tweens.Sequence();
            sequence.Append(tweens.To<float>(get, set, 0.f, FADE_SECONDS).SetEase(engine::Ease::OutQuad))
                .AppendInterval(GAP_SECONDS)
                .AppendCallback([handle, clip, loop] {
                    if (auto* alive = handle.Get()) {
                        alive->SetClip(clip);
                        alive->SetLoop(loop);
                        alive->Play();
                    }
                })
                .Append(tweens.To<float>(get, set, volume, FADE_SECONDS).SetEase(engine::Ease::OutQuad))
                .SetId(FadeKey(channel));
            return;
        }
        source->SetClip(clip);
        source->SetLoop(loop);
        source->Play();
        return;
    }
    source->SetClip(clip);
    source->SetLoop(loop);
    if (useFade) {
        source->SetVolume(0);
        FadeTo(*source, channel, volume);
    } else {
        source->SetVolume(volume);
    }
    source->Play();
}

// Each playing channel fades to 0 and is stopped at the end of the fade, so IsPlaySound can still
// report the music for up to half a second.
void SoundManager::StopBGM() {
    auto& tweens = GetWorld().Service<engine::Tweens>();
    for (int channel : bgmChannels) {
        engine::AudioSource* source = Channel(channel);
        if (!source || !source->IsPlaying()) continue;
        tweens.Complete(FadeKey(channel));
        engine::Handle<engine::AudioSource> handle(source);
        std::function<float()> get = [handle] { return handle.Get() ? handle.Get()->Volume() : 0.f; };
        std::function<void(float)> set = [handle](float value) {
            if (auto* alive = handle.Get()) alive->SetVolume(value);
        };
        tweens.To<float>(get, set, 0.f, FADE_SECONDS)
            .SetEase(engine::Ease::OutQuad)
            .SetId(FadeKey(channel))
            .OnComplete([handle] {
                // The volume is left at 0; PlayBGM sets it again when it starts an idle source.
                if (auto* alive = handle.Get()) alive->Stop();
            });
    }
}

// Cuts off each playing source with that clip name at once, music as well as effects, without a
// fade.
void SoundManager::Stop(const std::string& soundName) {
    for (auto& handle : soundPlayers)
        if (auto* source = handle.Get();
            source && source->IsPlaying() && source->Clip() && source->Clip()->Name() == soundName)
            source->Stop();
}

bool SoundManager::IsPlaySound(const std::string& soundName) const {
    for (const auto& handle : soundPlayers)
        if (auto* source = handle.Get();
            source && source->IsPlaying() && source->Clip() && source->Clip()->Name() == soundName)
            return true;
    return false;
}

void SoundManager::SetBGMVolume(float volume) {
    for (int channel : bgmChannels)
        if (auto* source = Channel(channel)) source->SetVolume(volume);
}

Sounds::Flags& Sounds::Skip() { return engine::World::Current().Service<Flags>(); }

// A value outside ListPiano is ignored and PlayOneShot drops an empty slot, so a short list leaves
// silent beats in a run.
void Sounds::PlayPiano(int value) {
    if (value >= 0 && static_cast<size_t>(value) < ListPiano.size())
        PlayOneShot(ListPiano[static_cast<size_t>(value)], PIANO_VOLUME);
}

// The earlier run is stopped first, or both would sound together. With 0 or less the new routine
// plays nothing, so the call just ends the earlier run.
void Sounds::PlaySound(int value) {
    StopSound();
    notes = StartRoutine(CoPiano(engine::Handle<Sounds>(this), value));
}

void Sounds::StopSound() {
    if (notes) StopRoutine(notes);
    notes = 0;
}

AudioObserver::Shared& AudioObserver::Global() { return engine::World::Current().Service<Shared>(); }

// An equal rate sends no signal. The rate is stored before the signal because Apply reads it from
// the shared state.
void AudioObserver::SetVolume(float volumeRate) {
    auto& shared = Global();
    if (volumeRate == shared._volumeRate) return;
    shared._volumeRate = volumeRate;
    shared.onChangeVolumeRate();
}

void AudioObserver::SetSFX(bool on) {
    Global()._sfx = on;
    Global().onChangeSFX(on);
}

void AudioObserver::SetBGM(bool on) {
    Global()._bgm = on;
    Global().onChangeBGM(on);
}

void AudioObserver::Awake() {
    auto& shared = Global();
    volumeChanged = shared.onChangeVolumeRate.Connect([this] { Apply(); });
    sfxChanged = shared.onChangeSFX.Connect([this](bool) { Apply(); });
    bgmChanged = shared.onChangeBGM.Connect([this](bool) { Apply(); });
    // Must be read before Apply overwrites it. A source at 0.8 under a rate of 0.5 plays at 0.4;
    // reading that 0.4 as the full volume would scale it twice.
    if (auto* source = GetObject().Get<engine::AudioSource>()) _volume = source->Volume();
    Apply();
}

// The handlers capture this, so they must be disconnected before the component goes, or a later
// signal would call into a destroyed object.
void AudioObserver::OnDestroy() {
    volumeChanged.Reset();
    sfxChanged.Reset();
    bgmChanged.Reset();
}

// Computes from _volume and not from the source's present volume, so repeated calls do not add up.
// A change to sfx or _volume after Awake shows at the next call.
void AudioObserver::Apply() {
    auto* source = GetObject().Get<engine::AudioSource>();
    if (!source) return;
    const auto& shared = Global();
    const bool allowed = sfx ? shared._sfx : shared._bgm;
    source->SetVolume(allowed ? _volume * shared._volumeRate : 0.f);
    source->SetMute(!allowed);
}

AudioObserver& RegisterAudioObserver(engine::AudioSource& source) {
    engine::Object& object = source.GetObject();
    // Keeping the observer that is there also keeps its _volume, which a new one would read from
    // an already scaled source.
    if (auto* observer = object.Get<AudioObserver>()) return *observer;
    return object.Add<AudioObserver>();
}

AudioObserver& RegisterAudioObserver(KitPressButton& button, const ClipRef& buttonPressedSound) {
    if (!button.pressedSound && buttonPressedSound) button.pressedSound = buttonPressedSound;
    engine::Object& object = button.GetObject();
    // The source is added before the observer, whose Awake takes its full volume from it.
    if (!object.Get<engine::AudioSource>()) object.Add<engine::AudioSource>();
    if (auto* observer = object.Get<AudioObserver>()) return *observer;
    return object.Add<AudioObserver>();
}
