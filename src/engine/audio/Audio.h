// The world's sound: the mixer, where its output goes, the decoder for clips and the listener's (global)
// volume. A world service: `world.Service<Audio>()`.
//
// Output: a world with a window feeds the sound card (SDL_mixer's device at the mixer's format, the
// mixer hooked in as its music stream, so SDL's audio thread calls Mixer::Mix). A headless world pulls
// the mixer by its own clock instead, one frame's worth of sound per frame, so that sounds end on the
// stepped clock of a test; a test that mixes by hand switches the output to MANUAL. With no sound card
// the dummy driver stands in, and with not even that the game runs silent and clips load as none.
// The device belongs to the process: the first world opens it (a headless one only the dummy driver)
// and it stays open for the worlds after.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class Audio {
public:
    // Frames per buffer of the sound card: 512 at 48 kHz is 10.7 ms.
    static constexpr int BUFFER_FRAMES = 512;

    enum class Output { DEVICE, CLOCK, MANUAL };

    Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    Mixer& GetMixer() { return mixer; }

    // The listener's volume, over every source.
    float Volume() const { return mixer.MasterVolume(); }
    void SetVolume(float volume) { mixer.SetMasterVolume(volume); }

    Output GetOutput() const { return output; }
    // DEVICE falls back to CLOCK when no device could be opened.
    void SetOutput(Output value);
    // Whether a device (a sound card, or the dummy driver) is open, so that clips can be decoded.
    bool HasDevice() const { return deviceOpen; }
    // The SDL audio driver in use ("alsa", "pulseaudio", "dummy"), empty when none.
    const std::string& Driver() const { return driver; }

    // Ogg Vorbis or WAV bytes to a clip in the mixer's format; none, with the reason in `error`.
    std::shared_ptr<AudioClip> Decode(std::string name, const std::vector<uint8_t>& bytes, std::string& error) const;

private:
    bool OpenDevice(bool dummyOnly);
    void Pull(double seconds);

    World& world;
    Mixer mixer;
    Output output = Output::MANUAL;
    bool deviceOpen = false;
    bool hooked = false;
    std::string driver;
    uint64_t clockHook = 0;
    double pendingFrames = 0;
    std::vector<float> scratch;
};

}  // namespace engine
