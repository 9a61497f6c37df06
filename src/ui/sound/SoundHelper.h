// The one entry point for sound: plays effects by clip name at the effects volume while effects are on,
// music on channels at 0.35 while music is on, and keeps the switches and volumes in stored settings
// ("Sound.enableSFX", "Sound.enableBGM" — 1 is on, anything else off — "Sound.volumeMaster",
// "Sound.volumeSFX", "Sound.volumeBGM"), saving at once when they change.
#pragma once

#include <string>

class SoundHelper {
public:
    static constexpr float MUSIC_VOLUME = 0.35f;

    static void Play(const std::string& clipName, bool loop = false, float pitch = 1);
    static void PlayBGM(const std::string& clipName, int channel = 0, bool loop = true, bool useFade = true);
    static void StopBGM(int channel, bool useFade, float fadeTime);
    static void StopBGMAll(bool useFade);
    static void Stop(const std::string& clipName);
    static void StopAll();
    static bool IsPlaying(const std::string& clipName);
    static void SetMaxChannelForClip(const std::string& clipName, int maxChn);

    static bool EnableSFX();
    static void SetEnableSFX(bool on);
    static bool EnableBGM();
    static void SetEnableBGM(bool on);
    static float VolumeMaster();
    static void SetVolumeMaster(float volume);
    static float VolumeSFX();
    static void SetVolumeSFX(float volume);
    static float VolumeBGM() { return MUSIC_VOLUME; }

    struct State {
        bool ready = false;
        bool enableSFX = true;
        bool enableBGM = true;
        float volumeMaster = 1;
        float volumeSFX = 1;
        float volumeBGM = 1;
    };

private:
    static State& Ready();
};
