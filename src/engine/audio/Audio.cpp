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
#include <fstream>
#include <iterator>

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

Audio::~Audio() {
    {
        std::lock_guard guard(loaderLock);
        loaderStopping = true;
        jobs.clear();
    }
    loaderWake.notify_all();
    if (loader.joinable()) loader.join();
    if (adoptHook) world.RemoveHook(adoptHook);
    SetOutput(Output::MANUAL);
}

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
    // One decode at a time: the loader thread's and the main thread's share SDL_mixer's decoders.
    static std::mutex decoder;
    std::lock_guard guard(decoder);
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

namespace engine {

void Audio::Preload(const std::vector<std::string>& paths) {
    if (!deviceOpen || paths.empty()) return;
    Content& content = world.Service<Content>();
    {
        std::lock_guard guard(loaderLock);
        for (const std::string& path : paths) {
            auto file = content.Resolve(path);
            jobs.push_back({path, file.value_or(std::filesystem::path())});
            ++preloadAsked;
        }
        if (!loader.joinable()) loader = std::thread([this] { RunLoader(); });
    }
    if (!adoptHook) adoptHook = world.AddHook(Phase::EndFrame, [this] { AdoptPreloaded(); });
    loaderWake.notify_one();
}

float Audio::PreloadProgress() const {
    std::lock_guard guard(loaderLock);
    return preloadAsked == 0 ? 1.f : static_cast<float>(preloadFinished) / static_cast<float>(preloadAsked);
}

void Audio::RunLoader() {
    std::unique_lock guard(loaderLock);
    while (true) {
        loaderWake.wait(guard, [this] { return loaderStopping || !jobs.empty(); });
        if (loaderStopping) return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        decoding = job.path;
        guard.unlock();

        Loaded outcome;
        std::ifstream in(job.file, std::ios::binary);
        std::vector<uint8_t> bytes;
        if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (job.file.empty() || !in) {
            outcome.error = "the file is missing or unreadable";
        } else {
            outcome.clip = Decode(job.path, bytes, outcome.error);
        }

        guard.lock();
        decoding.clear();
        loaded.insert_or_assign(job.path, std::move(outcome));
        ++preloadFinished;
        loaderDone.notify_all();
    }
}

std::optional<Audio::Loaded> Audio::TakePreloaded(const std::string& path) {
    std::unique_lock guard(loaderLock);
    auto queued = [&] {
        return decoding == path ||
               std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.path == path; });
    };
    if (loaded.find(path) == loaded.end() && !queued()) return std::nullopt;
    loaderDone.wait(guard, [&] { return loaded.find(path) != loaded.end(); });
    auto found = loaded.find(path);
    Loaded outcome = std::move(found->second);
    loaded.erase(found);
    return outcome;
}

void Audio::AdoptPreloaded() {
    std::vector<std::string> ready;
    {
        std::lock_guard guard(loaderLock);
        for (const auto& [path, outcome] : loaded) ready.push_back(path);
    }
    // Through the cache, which takes each outcome (and reports a failure) once; an outcome for a path
    // that was cached meanwhile is dropped.
    for (const std::string& path : ready) {
        AudioClip::Load(path);
        std::lock_guard guard(loaderLock);
        loaded.erase(path);
    }
}

}  // namespace engine
