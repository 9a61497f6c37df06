/*
 * Checks decoding of clips and their playback, from files written into a scratch folder or from
 * samples made in memory, up to the mixed output. Most tests choose an output first: with MANUAL
 * the test pulls the samples itself and can check exact values, with DEVICE the sound card's
 * thread pulls them and the test waits with a time limit, and without a choice the test world's
 * clock moves playback on. Buffers hold two interleaved channels, so the left sample of frame n is
 * at 2 * n and the right one follows it.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "testing/TestWorld.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// A 16-bit mono WAV of `frames` frames of `value`.
void WriteWav(const std::filesystem::path& path, int rate, int frames, float value) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Writes the lowest byte first, as WAV requires, whatever the machine's own byte order: 16 in
    // four bytes becomes 16, 0, 0, 0.
    auto put = [&](uint32_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((number >> (8 * i)) & 0xFF));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples. For 100 frames that is 236.
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame, then bits per sample; all three must agree with the
    // mono 16-bit samples below.
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    // Goes through the signed type first, so a negative value keeps its two's complement bits when
    // it becomes unsigned.
    const auto sample = static_cast<uint16_t>(static_cast<int16_t>(value * 32767));
    for (int i = 0; i < frames; ++i) put(sample, 2);
}

// Collects warnings and errors while it lives. The handler holds a pointer to this object, so the
// destructor must take it out again; it leaves an empty handler, not an earlier one.
struct LogCapture {
    LogCapture() {
        Log::SetHandler([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) lines += std::string(text) + "\n";
        });
    }
    ~LogCapture() { Log::SetHandler({}); }
    std::string lines;
};

struct AudioSourceTest : ::testing::Test {
    // Makes clip paths such as "Sounds/a.wav" relative to the scratch folder.
    AudioSourceTest() { world().Service<Content>().SetRoot(content.Path()); }
    World& world() { return test.World(); }
    Audio& audio() { return world().Service<Audio>(); }
    // Pulls the given number of frames on the calling thread, which moves playing sources on by
    // the same stretch.
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        audio().GetMixer().Mix(out.data(), frames);
        return out;
    }
    // Creates a speaker object per call. The clip may be null, which the test of broken clips
    // uses.
    AudioSource& Source(std::shared_ptr<AudioClip> clip) {
        auto& source = world().CreateObject("speaker").Add<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    testing_support::TestWorld test;
    testing_support::ScratchFolder content;
};

}  // namespace

TEST_F(AudioSourceTest, ClipsDecodeFromContentIntoTheMixersFormatAndAreCached) {
    WriteWav(content.Path() / "Sounds/full.wav", AudioClip::RATE, AudioClip::RATE / 10, 0.5f);
    WriteWav(content.Path() / "Sounds/low.wav", 22050, 2205, 0.5f);
    auto full = AudioClip::Load("Sounds/full.wav");
    auto low = AudioClip::Load("Sounds/low.wav");
    ASSERT_TRUE(full && low);
    EXPECT_EQ(full->Frames(), AudioClip::RATE / 10);
    EXPECT_NEAR(full->Samples()[1000], 0.5f, 1e-3);
    EXPECT_NEAR(low->Length(), 0.1, 0.002) << "converted to the mixer's rate";
    // The right channel of frame 2000: a mono file must fill both channels, also after the change
    // of rate.
    EXPECT_NEAR(low->Samples()[2 * 2000 + 1], 0.5f, 1e-2);
    // Compares pointers: the second load must hand back the same clip object.
    EXPECT_EQ(AudioClip::Load("Sounds/full.wav"), full);
}

TEST_F(AudioSourceTest, OggVorbisClipsDecode) {
    WriteWav(content.Path() / "tone.wav", 44100, 22050, 0.25f);
    const auto ogg = content.Path() / "Sounds/tone.ogg";
    const std::string encode = "oggenc -Q -o '" + ogg.string() + "' '" + (content.Path() / "tone.wav").string() + "'";
    // The encoder is an outside program, so the test is skipped rather than failed where it is not
    // installed.
    if (std::system(encode.c_str()) != 0) GTEST_SKIP() << "no oggenc to make an Ogg Vorbis file";
    auto clip = AudioClip::Load("Sounds/tone.ogg");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
    // The tolerance is wider than for WAV because Vorbis does not keep samples exactly.
    EXPECT_NEAR(clip->Samples()[2 * 12000], 0.25f, 0.02f);
}

TEST_F(AudioSourceTest, LongMusicStreamsAsItPlaysAcrossTheLoopSeamAndToItsEnd) {
    constexpr int RATE = 44100, SECONDS = 25;
    WriteWav(content.Path() / "long.wav", RATE, RATE * SECONDS, 0.25f);
    const auto ogg = content.Path() / "Sounds/long.ogg";
    const std::string encode = "oggenc -Q -o '" + ogg.string() + "' '" + (content.Path() / "long.wav").string() + "'";
    if (std::system(encode.c_str()) != 0) GTEST_SKIP() << "no oggenc to make an Ogg Vorbis file";
    auto clip = AudioClip::Load("Sounds/long.ogg");
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->IsStreamed()) << "longer than " << AudioClip::STREAM_SECONDS << " s";
    // A streamed clip is never held decoded as a whole, so there is no sample array to ask for.
    EXPECT_EQ(clip->Samples(), nullptr);
    EXPECT_NEAR(clip->Length(), SECONDS, 0.01);

    audio().SetOutput(Audio::Output::MANUAL);
    auto& source = Source(clip);
    // Mixes in card-sized buffers, decoding before each what it needs, as a main thread that mixes does.
    const auto play = [&](double seconds) {
        std::vector<float> heard;
        for (int done = 0; done < seconds * AudioClip::RATE; done += Audio::BUFFER_FRAMES) {
            audio().GetMixer().FillStreams(Audio::BUFFER_FRAMES);
            const auto buffer = Mix(Audio::BUFFER_FRAMES);
            heard.insert(heard.end(), buffer.begin(), buffer.end());
        }
        return heard;
    };
    // Counts samples well below the tone's level of 0.25; the positions are in samples, two per
    // frame, not in frames.
    const auto quiet = [](const std::vector<float>& samples, size_t from, size_t to) {
        return std::count_if(samples.begin() + from, samples.begin() + to, [](float v) { return std::abs(v) < 0.1f; });
    };

    source.SetLoop(true);
    // Playing 0.6 s from here puts the loop's seam in the middle: 0.3 s up to the end, then 0.3 s
    // from the start.
    source.SetTime(SECONDS - 0.3);
    source.Play();
    const auto looped = play(0.6);
    // Past the fade-in of a play from the middle, no gap, not even at the seam.
    EXPECT_EQ(quiet(looped, Mixer::RAMP_FRAMES * 2, looped.size()), 0);
    EXPECT_NEAR(looped[looped.size() / 2], 0.25f, 0.03f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3, 0.02) << "from the top again";

    source.SetLoop(false);
    // Seeks while the source is still playing, without a new Play. The check from sample 0 below
    // means that the seek itself may not leave a gap.
    source.SetTime(SECONDS - 0.2);
    const auto ending = play(0.4);
    EXPECT_FALSE(source.IsPlaying());
    // The sample index where the clip should end. The checks leave 400 samples, or 200 frames, on
    // either side for the edge to be slightly off.
    const size_t endAt = static_cast<size_t>(0.2 * AudioClip::RATE) * 2;
    EXPECT_EQ(quiet(ending, 0, endAt - 400), 0);
    EXPECT_EQ(quiet(ending, endAt + 400, ending.size()), static_cast<long>(ending.size() - endAt - 400))
        << "silent after the end";
}

TEST_F(AudioSourceTest, MissingOrBrokenClipsAreErrorsThatNameThePath) {
    LogCapture log;
    std::filesystem::create_directories(content.Path() / "Sounds");
    // Begins with the Ogg signature, so the failure comes from the content after it. The stream is
    // a temporary that closes at the end of the statement, so the file is complete before it is
    // loaded.
    std::ofstream(content.Path() / "Sounds/broken.ogg") << "OggS but not really a stream at all";
    std::ofstream(content.Path() / "Sounds/empty.wav");
    for (const char* path : {"Sounds/missing.ogg", "Sounds/broken.ogg", "Sounds/empty.wav"}) {
        EXPECT_EQ(AudioClip::Load(path), nullptr) << path;
        // The log grows over the loop, but the three paths differ, so an earlier message cannot
        // satisfy a later check.
        EXPECT_NE(log.lines.find(path), std::string::npos) << log.lines;
    }
    auto& source = Source(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TheDeviceComesBackAfterSdlWasShutDown) {
    WriteWav(content.Path() / "Sounds/a.wav", AudioClip::RATE, AudioClip::RATE / 100, 0.5f);
    // Shows that the clip decodes before SDL goes down, so a failure further on points to the
    // restart.
    ASSERT_TRUE(AudioClip::Load("Sounds/a.wav"));
    SDL_Quit();
    test.Restart();
    // The constructor set the root before the restart, so it has to be set again.
    world().Service<Content>().SetRoot(content.Path());
    ASSERT_TRUE(audio().HasDevice());
    audio().SetOutput(Audio::Output::DEVICE);
    auto& source = Source(AudioClip::Load("Sounds/a.wav"));
    source.Play();
    const auto start = std::chrono::steady_clock::now();
    // Nothing in the test mixes here, so the 10 ms clip can end just because the card's thread
    // pulls it. The limit of a second keeps a dead device from hanging the test.
    while (source.IsPlaying() && std::chrono::steady_clock::now() - start < std::chrono::seconds(1))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(source.IsPlaying()) << "the card's thread runs again";
}

TEST_F(AudioSourceTest, ASourcePlaysItsClipThroughTheMixerWithVolumePitchAndMute) {
    audio().SetOutput(Audio::Output::MANUAL);
    auto& source = Source(AudioClip::FromMono("tone", std::vector<float>(1000, 1.f)));
    source.SetVolume(0.5f);
    source.SetPitch(2);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    auto out = Mix(400);
    EXPECT_NEAR(out[0], 0.5f, 1e-5);
    // At pitch 2 the 400 frames mixed use up 800 frames of the clip.
    EXPECT_NEAR(source.Time(), 800.0 / AudioClip::RATE, 1e-9);
    source.SetMute(true);
    // A muted source keeps running: 200 frames are left, which pitch 2 uses up within the first
    // 100 of these 400.
    out = Mix(400);
    EXPECT_EQ(out[2 * 399], 0.f);
    EXPECT_FALSE(source.IsPlaying()) << "pitch 2 plays the 1000 frames in 500";

    audio().SetVolume(0.5f);
    source.SetMute(false);
    source.SetPitch(1);
    source.Play();
    out = Mix(1000);
    // 0.5 of the listener times 0.5 of the source gives 0.25, read at the middle of the clip.
    EXPECT_NEAR(out[2 * 500], 0.25f, 1e-5) << "the listener's volume applies over the source's";
}

TEST_F(AudioSourceTest, PlayFromASetTimeAndPauseKeepsIt) {
    audio().SetOutput(Audio::Output::MANUAL);
    auto& source = Source(AudioClip::FromMono("tone", std::vector<float>(AudioClip::RATE, 1.f)));
    source.SetTime(0.5);
    source.Play();
    Mix(AudioClip::RATE / 10);
    EXPECT_NEAR(source.Time(), 0.6, 1e-6);
    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());
    Mix(AudioClip::RATE / 10);
    // Read after the mix, so anything that still ran on after the pause is already included, and
    // the resumed play is measured from there.
    const double held = source.Time();
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Mix(AudioClip::RATE / 100);
    EXPECT_NEAR(source.Time(), held + 0.01, 1e-6);
}

TEST_F(AudioSourceTest, AHeadlessWorldPlaysSoundsOnItsOwnClock) {
    auto& source = Source(AudioClip::FromMono("half a second", std::vector<float>(24000, 1.f)));
    source.Play();
    // The clip lasts 0.5 s: at 0.4 s it must still play, and at 0.55 s it must have ended. No
    // output is chosen and no Mix is called.
    test.Advance(std::chrono::milliseconds(400));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.4, 0.02);
    test.Advance(std::chrono::milliseconds(150));
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    // Four times the clip's length, so the loop has to wrap several times.
    test.Advance(std::chrono::seconds(2));
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ASourceFallsSilentWhenItsObjectIsDeactivatedOrDestroyed) {
    audio().SetOutput(Audio::Output::MANUAL);
    auto& first = Source(AudioClip::FromMono("a", std::vector<float>(AudioClip::RATE, 0.25f)));
    auto& second = Source(AudioClip::FromMono("b", std::vector<float>(AudioClip::RATE, 0.5f)));
    first.SetLoop(true);
    first.Play();
    second.Play();
    // Two sources are added together: 0.25 + 0.5.
    EXPECT_NEAR(Mix(10)[0], 0.75f, 1e-5);

    first.GetObject().SetActive(false);
    EXPECT_FALSE(first.IsPlaying());
    first.Play();
    EXPECT_FALSE(first.IsPlaying()) << "an inactive source does not play";
    second.GetObject().Destroy();
    test.Frame();
    // Lets the fade-outs of both sources run through before complete silence is demanded.
    Mix(Mixer::RAMP_FRAMES * 2);
    EXPECT_EQ(Mix(10)[0], 0.f);
}

TEST_F(AudioSourceTest, TheSoundCardsThreadPullsTheMixerAndPlaysAnEffectToItsEnd) {
    using Clock = std::chrono::steady_clock;
    ASSERT_TRUE(audio().HasDevice()) << "the dummy driver stands in for a card";
    audio().SetOutput(Audio::Output::DEVICE);
    ASSERT_EQ(audio().GetOutput(), Audio::Output::DEVICE);
    auto& source = Source(AudioClip::FromMono("blip", std::vector<float>(2400, 1.f)));
    // How soon an effect starts is a figure of the bench; here the card's thread must take it at all.
    for (int i = 0; i < 3; ++i) {
        // Both waits below share this start, so a round takes at most about five seconds even if
        // the card's thread never runs.
        const auto start = Clock::now();
        source.Play();
        while (source.Time() == 0 && Clock::now() - start < std::chrono::seconds(5)) std::this_thread::yield();
        EXPECT_GT(source.Time(), 0) << "the card's thread mixed the play";
        // Has to end before the next round, which plays the same source again from its finished
        // state.
        while (source.IsPlaying() && Clock::now() - start < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(source.IsPlaying()) << "the card's thread ran the 50 ms clip to its end";
    }
}
