/*
 * Drives the sound bank and its static helper in a test world whose mixer is pulled by hand, so a
 * test can measure what would be heard as sample peaks. A test starts sound through SoundHelper or
 * GameSound, lets the world run for a frame or a stretch of time, then reads either the mixed
 * samples or the state of the bank's players. Output is set to MANUAL before the bank is
 * initialized, and that order holds for each fixture test. The last test makes a world of its own,
 * since it reads only stored switches.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "testing/TestWorld.h"
#include "ui/sound/GameSound.h"
#include "ui/sound/SoundHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

class SoundLayerTest : public ::testing::Test {
protected:
    // The fatal assertion here keeps a test body from running without a bank; the bodies
    // dereference FindClipInfoByName directly.
    void SetUp() override {
        audio.SetOutput(Audio::Output::MANUAL);
        GameSound::Instance().Initialize();
        ASSERT_NE(GameSound::Instance().FindClipInfoByName("click"), nullptr) << "no sound bank in the content folder";
    }

    // Peak of the next `seconds` of mixed sound, the frames advancing with it.
    float Listen(double seconds) {
        float peak = 0;
        const int frames = static_cast<int>(seconds * AudioClip::RATE);
        std::vector<float> buffer(static_cast<size_t>(Audio::BUFFER_FRAMES) * AudioClip::CHANNELS);
        // Whole buffers are mixed, so the stretch heard rounds up to a multiple of BUFFER_FRAMES.
        for (int done = 0; done < frames; done += Audio::BUFFER_FRAMES) {
            audio.GetMixer().Mix(buffer.data(), Audio::BUFFER_FRAMES);
            for (float sample : buffer) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    // Must stay declared above `audio`, which is taken from this world when the fixture is built.
    testing_support::TestWorld test;
    Audio& audio = test.World().Service<Audio>();
};

}  // namespace

TEST_F(SoundLayerTest, ANamedEffectSoundsAndASwitchedOffOneDoesNot) {
    SoundHelper::Play("pump");
    test.Frame();
    EXPECT_GT(Listen(0.2), 0.2f);
    EXPECT_TRUE(SoundHelper::IsPlaying("pump"));
    SoundHelper::SetEnableSFX(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(test.World().Service<Settings>().GetInt("Sound.enableSFX", -1), 0);
    // Mixes a second and ignores its peak, so that what may be left of "pump" cannot count against
    // the silence measured below.
    Listen(1);
    SoundHelper::Play("click");
    test.Frame();
    EXPECT_LT(Listen(0.2), 1e-4f);
    EXPECT_FALSE(SoundHelper::IsPlaying("no such clip"));
}

TEST_F(SoundLayerTest, TheMusicLoopsWithoutAGap) {
    SoundHelper::PlayBGM("ingame", 0, true, false);
    test.Frame();
    const double length = GameSound::Instance().FindClipInfoByName("ingame")->GetPlayer(0)->Clip()->Length();
    ASSERT_GE(length, 90);
    // Starting half a second before the end puts the seam in the middle of the one second mixed
    // below.
    GameSound::Instance().FindClipInfoByName("ingame")->GetPlayer(0)->SetTime(length - 0.5);
    // Across the seam no stretch of 20 ms falls silent. Mixed a buffer at a time, the streamed music decoded
    // before each as a mixing main thread does.
    const int window = AudioClip::RATE / 50;
    std::vector<float> buffer(static_cast<size_t>(AudioClip::RATE) * AudioClip::CHANNELS);
    for (int done = 0; done < AudioClip::RATE; done += Audio::BUFFER_FRAMES) {
        audio.GetMixer().FillStreams(Audio::BUFFER_FRAMES);
        // The last call asks only for the frames that remain, or it would write past the
        // one-second buffer.
        audio.GetMixer().Mix(buffer.data() + static_cast<ptrdiff_t>(done) * AudioClip::CHANNELS,
                             std::min(Audio::BUFFER_FRAMES, AudioClip::RATE - done));
    }
    for (int start = 0; start + window <= AudioClip::RATE; start += window) {
        float peak = 0;
        // `start` counts frames and `i` counts samples: two interleaved channels make frame 960
        // begin at sample 1920.
        for (int i = start * 2; i < (start + window) * 2; ++i)
            peak = std::max(peak, std::abs(buffer[static_cast<size_t>(i)]));
        EXPECT_GT(peak, 1e-3f) << "silent at " << start << " frames from half a second before the seam";
    }
}

TEST_F(SoundLayerTest, MusicSwitchedBackOnDuringItsFadeOutPlaysAgain) {
    SoundHelper::PlayBGM("ingame");
    test.Advance(std::chrono::seconds(1));
    ASSERT_TRUE(SoundHelper::IsPlaying("ingame"));
    SoundHelper::SetEnableBGM(false);
    test.Advance(std::chrono::milliseconds(200));
    SoundHelper::SetEnableBGM(true);
    // What a screen does when the switch comes on: start the music unless it plays.
    if (!SoundHelper::IsPlaying("ingame")) SoundHelper::PlayBGM("ingame");
    // Long enough for a leftover fade-out to do its harm: the music must still play, and at full
    // volume rather than at the level the fade had reached.
    test.Advance(std::chrono::seconds(2));
    EXPECT_TRUE(SoundHelper::IsPlaying("ingame"));
    EXPECT_NEAR(GameSound::Instance().VolumeOfBGM(), SoundHelper::MUSIC_VOLUME, 1e-3);
}

TEST_F(SoundLayerTest, FadingBetweenTunesFadesOutWaitsAndFadesIn) {
    GameSound& bank = GameSound::Instance();
    bank.PlayBGM("clear", 0.35f, 0, true, false);
    test.Frame();
    bank.PlayBGM("ingame", 0.35f, 0, true, true);
    // Both tunes use channel 0. After 400 ms the old one is nearly out while the new one is still
    // at exactly 0, so the fades run one after the other and do not cross; a second later the new
    // one is at 0.35.
    test.Advance(std::chrono::milliseconds(400));
    EXPECT_LT(bank.FindClipInfoByName("clear")->GetPlayer(0)->Volume(), 0.1f);
    EXPECT_FLOAT_EQ(bank.FindClipInfoByName("ingame")->GetPlayer(0)->Volume(), 0);
    test.Advance(std::chrono::milliseconds(1000));
    EXPECT_NEAR(bank.FindClipInfoByName("ingame")->GetPlayer(0)->Volume(), 0.35f, 1e-3);
    EXPECT_FALSE(bank.IsPlaying("clear"));
}

TEST_F(SoundLayerTest, ALimitedClipDropsAPlayWhenEverySourceSounds) {
    int warnings = 0;
    // The handler holds a reference to a local, so it has to be taken out before the test returns.
    Log::SetHandler([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    SoundHelper::SetMaxChannelForClip("prize", 2);
    SoundHelper::Play("prize");
    SoundHelper::Play("prize");
    // With two sources allowed and no frame run in between, the third play finds both busy: it
    // logs one warning and adds no source.
    SoundHelper::Play("prize");
    Log::SetHandler(nullptr);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(GameSound::Instance().FindClipInfoByName("prize")->sources.size(), 2u);
}

TEST_F(SoundLayerTest, AChannelFarAlongMakesEmptyOnesBeforeIt) {
    GameSound& bank = GameSound::Instance();
    // Channel 2 on an empty list grows it to three entries. Queries and StopBGMAll have to cope
    // with the null ones.
    bank.PlayBGM("ingame", 0.35f, 2, true, false);
    ASSERT_EQ(bank.clipsForBGM.size(), 3u);
    EXPECT_EQ(bank.clipsForBGM[0], nullptr);
    EXPECT_FALSE(bank.IsPlayingBGM(1));
    EXPECT_TRUE(bank.IsPlayingBGM(2));
    bank.StopBGMAll(true);
    EXPECT_FALSE(bank.IsPlayingBGM(2));
}

TEST(SoundSwitchesTest, AStoredValueOtherThanOneReadsAsOff) {
    testing_support::TestWorld test;
    // Only 1 means on, so 2 reads as off, while the effects key that this test never writes reads
    // as on. The reported volume stays 0.35 although the music is off.
    test.World().Service<Settings>().SetInt("Sound.enableBGM", 2);
    EXPECT_FALSE(SoundHelper::EnableBGM());
    EXPECT_TRUE(SoundHelper::EnableSFX());
    EXPECT_FLOAT_EQ(SoundHelper::VolumeBGM(), 0.35f);
}
