// How soon an effect sounds: from AudioSource::Play to the moment the sound card's thread has mixed it,
// on whatever device SDL opens (the dummy driver stands in where there is no card).
#include "Bench.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

constexpr int STARTS = 20;

void MeasureEffectStart(bench::Report& report) {
    engine::SteppedClock clock;
    engine::WorldConfig config;
    config.clock = &clock;
    config.writableFolder = std::filesystem::temp_directory_path();
    engine::World world(config);
    auto& audio = world.Service<engine::Audio>();
    audio.SetOutput(engine::Audio::Output::DEVICE);
    if (audio.GetOutput() != engine::Audio::Output::DEVICE) return;
    auto& source = world.CreateObject("source").Add<engine::AudioSource>();
    source.SetClip(engine::AudioClip::FromMono("blip", std::vector<float>(2400, 0.5f)));
    std::vector<double> taken;
    using Steady = std::chrono::steady_clock;
    for (int i = 0; i < STARTS; ++i) {
        const auto start = Steady::now();
        source.Play();
        while (source.Time() == 0 && Steady::now() - start < std::chrono::seconds(1)) std::this_thread::yield();
        taken.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
        while (source.IsPlaying() && Steady::now() - start < std::chrono::seconds(1))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Starts land at different points of the card's buffer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + i % 7));
    }
    report.Add("effect_start_median_ms", bench::Median(taken));
    report.Add("effect_start_worst_ms", *std::max_element(taken.begin(), taken.end()));
}

const bench::Register effectStart("effect_start", MeasureEffectStart);

}  // namespace
