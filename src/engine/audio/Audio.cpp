#include "engine/audio/Audio.h"

#include "engine/audio/AudioStream.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr const char* DUMMY_DRIVER = "dummy";
constexpr int SCRATCH_FRAMES = 1024;

// SDL's audio thread, through SDL_mixer's music hook: the stream is already in the mixer's format.
void Feed(void* mixer, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioClip::CHANNELS);
    static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

bool InitAudio(const char* forcedDriver) {
    if (forcedDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, forcedDriver, SDL_HINT_OVERRIDE);
    const bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (forcedDriver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return ok;
}

bool OpenMixer() {
    // No changes allowed: SDL converts for the card, and every chunk decodes straight to our format.
    if (Mix_OpenAudioDevice(AudioClip::RATE, AUDIO_F32SYS, AudioClip::CHANNELS, Audio::BUFFER_FRAMES, nullptr, 0) != 0)
        return false;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate != AudioClip::RATE || format != AUDIO_F32SYS ||
        channels != AudioClip::CHANNELS) {
        Mix_CloseAudio();
        SDL_SetError("the device did not take float stereo at 48 kHz");
        return false;
    }
    return true;
}

// The device is the process's, like the window: opened by the first world that wants sound and kept
// until the process ends, so that a restart of the game (a new world) does not reopen the card.
struct Device {
    bool tried = false;
    bool open = false;
    std::string driver;
};
Device device;

bool DeviceAlive() { return SDL_WasInit(SDL_INIT_AUDIO) != 0 && Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

}  // namespace

Audio::Audio() : world(World::Current()) {
    scratch.resize(static_cast<size_t>(SCRATCH_FRAMES) * AudioClip::CHANNELS);
    const bool headless = world.Config().headless;
    OpenDevice(headless);
    SetOutput(headless ? Output::CLOCK : Output::DEVICE);
}

Audio::~Audio() { SetOutput(Output::MANUAL); }

bool Audio::OpenDevice(bool dummyOnly) {
    if (device.tried && device.open && !DeviceAlive()) {
        // Someone shut SDL's audio down (SDL_Quit at the end of a window's life): start again.
        Mix_CloseAudio();
        device = Device{};
    }
    if (device.tried) {
        deviceOpen = device.open;
        driver = device.driver;
        return deviceOpen;
    }
    device.tried = true;
    if (!dummyOnly) {
        if (InitAudio(nullptr)) {
            if (OpenMixer()) {
                deviceOpen = true;
            } else {
                Log::Infof("No sound device ({}); sounds go to the dummy driver", SDL_GetError());
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        } else {
            Log::Infof("No sound ({}); sounds go to the dummy driver", SDL_GetError());
        }
    }
    if (!deviceOpen && InitAudio(DUMMY_DRIVER)) {
        if (OpenMixer()) {
            deviceOpen = true;
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!deviceOpen) {
        Log::Warningf("No audio at all ({}): the game runs silent", SDL_GetError());
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver = name ? name : "";
    device.open = true;
    device.driver = driver;
    return true;
}

void Audio::SetOutput(Output value) {
    if (value == Output::DEVICE && !deviceOpen) value = Output::CLOCK;
    if (hooked) {
        // Takes SDL's audio lock, so no buffer is being mixed once this returns.
        Mix_HookMusic(nullptr, nullptr);
        hooked = false;
    }
    if (clockHook) {
        world.RemoveHook(clockHook);
        clockHook = 0;
    }
    output = value;
    pendingFrames = 0;
    if (value == Output::DEVICE) {
        Mix_HookMusic(&Feed, &mixer);
        hooked = true;
    } else if (value == Output::CLOCK) {
        clockHook = world.AddHook(Phase::BeginFrame, [this] { Pull(world.GetTime().UnscaledDeltaTime()); });
    }
}

void Audio::Pull(double seconds) {
    pendingFrames += seconds * AudioClip::RATE;
    auto frames = static_cast<int64_t>(std::floor(pendingFrames));
    pendingFrames -= static_cast<double>(frames);
    while (frames > 0) {
        const int chunk = static_cast<int>(std::min<int64_t>(frames, SCRATCH_FRAMES));
        // Pitched voices read further ahead than the frames mixed.
        mixer.FillStreams(static_cast<int>(chunk * Mixer::MAX_PITCH) + 2);
        mixer.Mix(scratch.data(), chunk);
        frames -= chunk;
    }
}

std::shared_ptr<AudioClip> Audio::Decode(std::string name, const std::vector<uint8_t>& bytes,
                                         std::string& error) const {
    if (!deviceOpen) {
        error = "no audio device to decode with";
        return nullptr;
    }
    if (bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    if (const auto frames = AudioStream::Length(bytes); frames && *frames > AudioClip::STREAM_SECONDS * AudioClip::RATE)
        return AudioClip::Streamed(std::move(name), bytes, *frames);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    const size_t count = chunk->alen / sizeof(float);
    std::vector<float> samples(count - count % AudioClip::CHANNELS);
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

}  // namespace engine
