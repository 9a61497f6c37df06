// The sound bank: every clip the game names, each with its own pool of audio sources, and the music
// channels with their fades. Loaded once from "Config/SoundSettings.json" ({"warnOnSkip": true,
// "audioClips": [{"name": "click", "file": "Sounds/click.ogg"}, …]}). Screens do not call it; they go
// through SoundHelper.
//
// A clip counts as playing while one of its sources has a volume above 0 (stopping sets it to 0), and
// while it is not fading out to a stop: music switched back on during its fade-out plays again.
#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

class GameSound {
public:
    static constexpr const char* themeSettingsAssetName = "Config/SoundSettings.json";
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float GAP_SECONDS = 0.3f;

    class ClipInfo {
    public:
        ClipInfo(std::string name, std::string file) : name(std::move(name)), file(std::move(file)) {}
        bool Play(float volume, bool loop, float pitch);
        void Stop();
        bool IsPlaying() const;
        void SetVolume(float volume);
        void SetPitch(float amount);
        void SetMaxChannel(int max);
        engine::AudioSource* GetPlayer(int index);

        const std::string name;
        const std::string file;
        int maxCnt = 0;
        std::vector<engine::Handle<engine::AudioSource>> sources;
        // Fading out towards a stop.
        bool stopping = false;

    private:
        engine::AudioSource* CreateAudioSource();
        void PlayClip(engine::AudioSource& source, float volume, bool loop, float pitch);
        std::shared_ptr<engine::AudioClip> clip;
    };

    GameSound();
    static GameSound& Instance();
    void Initialize();

    void Play(const std::string& clipName, float volume, bool loop, float pitch);
    void Stop(const std::string& clipName);
    void StopAll();
    bool IsPlaying(const std::string& clipName) const;
    void PlayBGM(const std::string& clipName, float volume, int channel, bool loop, bool useFade);
    void StopBGM(int channel, bool useFade, float fadeTime);
    void StopBGMAll(bool useFade);
    bool IsPlayingBGM(int channel) const;
    void SetVolumeSFX(float volume);
    void SetVolumeBGM(float volume);
    float VolumeOfBGM() const;
    void SetVolumeOfBGM(float volume);
    void SetMaxChannelForClip(const std::string& clipName, int maxChn);
    void SetPitch(const std::string& clipName, float amount, bool useFade);
    ClipInfo* FindClipInfoByName(const std::string& clipName) const;

    bool warnOnSkip = true;
    std::vector<ClipInfo*> clipsForBGM;

private:
    bool OnMusicChannel(const ClipInfo* info) const;
    std::vector<std::pair<std::string, std::string>> audioClips;  // name, file
    std::unordered_map<std::string, std::unique_ptr<ClipInfo>> clipDic;
    bool initialized = false;
};
