// The older sound stack, beside the sound layer of SoundHelper and sharing its two stored switches
// ("Sound.enableSFX", "Sound.enableBGM": 1 is on). Five pieces:
//   Sound          a static front with the switches, in front of SoundManager;
//   SoundManager   clips by name, a growing pool of sources, music channels that fade over FADE_SECONDS;
//   Sounds         named clip slots, a run of piano notes and the one-shot requests to skip a popup sound;
//   AudioObserver  mutes or scales the source on its object when the global switches or volume change;
//   EventPlaySound plays a clip once, for animation events.
// Clips played "once" go through PlayOneShot: a free source of a small pool, at a volume (1 by default).
// All state lives in the world.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "ui/kit/controls/KitPressButton.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using ClipRef = std::shared_ptr<engine::AudioClip>;

// Plays a clip once on a free source of the world's one-shot pool.
void PlayOneShot(const ClipRef& clip, float volume = 1);

class Sound {
public:
    static bool EnableSFX();
    static bool EnableBGM();
    // Both store the value and save at once, changed or not; turning music off stops it.
    static void SetEnableSFX(bool on);
    static void SetEnableBGM(bool on);

    static void Play(const std::string& soundName, float volume = 1, float pitch = 1, bool loop = false);
    static void PlayBGM(const std::string& soundName, float volume = 1, int channel = 0, bool loop = true,
                        bool useFade = true);
    static void StopBGM();
    static void Stop(const std::string& soundName);
    static void StopByName(const std::string& soundName) { Stop(soundName); }
    static bool IsPlaySound(const std::string& soundName);
    static void SetBGMVolume(float volume);
    // The listener's volume over every source.
    static void SetVolume(float vol);

    struct State {
        bool read = false;
        bool enableSFX = true;
        bool enableBGM = true;
    };

private:
    static State& Read();
};

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float GAP_SECONDS = 0.3f;
    static constexpr size_t FIRST_EFFECT_SOURCE = 2;  // sources 0 and 1 are never handed out for effects

    std::vector<ClipRef> clips;  // set before the object becomes active
    int BGMChannelCount = 1;

    void Awake() override;

    void Play(const std::string& soundName, float volume, float pitch, bool loop);
    void PlayBGM(const std::string& soundName, float volume, int channel, bool loop, bool useFade);
    void Stop(const std::string& soundName);
    void StopBGM();
    bool IsPlaySound(const std::string& soundName) const;
    void SetBGMVolume(float volume);
    bool IsExistSound(const std::string& soundName) const { return audioClips.count(soundName) > 0; }
    engine::AudioSource& CreateAudioSource();
    engine::AudioSource& GetSoundPlayer();

    const std::vector<engine::Handle<engine::AudioSource>>& SoundPlayers() const { return soundPlayers; }
    const std::vector<int>& BgmChannels() const { return bgmChannels; }
    engine::Object* Holder() const { return sounds.Get(); }
    static std::string FadeKey(int channel) { return "BGM_Fade" + std::to_string(channel); }

private:
    ClipRef Find(const std::string& soundName) const;
    engine::AudioSource* Channel(int channel);
    void FadeTo(engine::AudioSource& source, int channel, float volume);

    std::unordered_map<std::string, ClipRef> audioClips;
    std::vector<engine::Handle<engine::AudioSource>> soundPlayers;
    engine::ObjectRef sounds;
    std::vector<int> bgmChannels;
};

class Sounds : public Singleton<Sounds> {
public:
    static constexpr int PIANO_RUN = 10;
    static constexpr double NOTE_SECONDS = 0.1;
    static constexpr float PIANO_VOLUME = 0.5f;

    // One-shot requests to skip the next popup sound.
    struct Flags {
        bool IgnorePopupShow = false;
        bool IgnorePopupClose = false;
    };
    static Flags& Skip();

    ClipRef Music_Main, BtnTap, BtnClick, Pick, Wrong, Swap, Collect, Warning, Sfx_Collect_Coin, Ready_Collect_Coin,
        Explosion, StartGame;
    std::vector<ClipRef> ListPiano;  // at least PIANO_RUN notes
    ClipRef NemBoom, Win, Lose, IconClick, CollectStarLast, ReadyRocket, Sfx_Hide_Popup, Sfx_Show_Popup, Spin;

    void PlayPiano(int value);
    // `value` runs of the notes 0 to 9, one every NOTE_SECONDS of game time; a new call replaces a run.
    void PlaySound(int value);
    void StopSound();

private:
    engine::RoutineId notes = 0;
};

class AudioObserver : public engine::Component {
public:
    struct Shared {
        engine::Signal<> onChangeVolumeRate;
        engine::Signal<bool> onChangeSFX;
        engine::Signal<bool> onChangeBGM;
        float _volumeRate = 1;
        bool _sfx = true;
        bool _bgm = true;
    };
    static Shared& Global();

    static void SetVolume(float volumeRate);
    static void SetSFX(bool on);
    static void SetBGM(bool on);

    float _volume = 1;  // the source's own full volume
    bool sfx = true;    // an effect source (or music)

    void Awake() override;
    void OnDestroy() override;
    void Apply();

private:
    engine::Subscription volumeChanged, sfxChanged, bgmChanged;
};

// The object's observer, added when there is none.
AudioObserver& RegisterAudioObserver(engine::AudioSource& source);
// For a button: gives it the pressed sound when it has none, and a source when its object has none.
AudioObserver& RegisterAudioObserver(KitPressButton& button, const ClipRef& buttonPressedSound);

class EventPlaySound : public engine::Component {
public:
    void PlaySound(const ClipRef& clip) { PlayOneShot(clip); }
};
