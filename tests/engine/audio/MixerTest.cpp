/*
 * Checks the mixer by calling Mix directly and reading the samples it wrote, so apart from the
 * last test no audio thread or device is involved. A test gives commands to a voice, pulls frames
 * with MixFrames, and compares them with values worked out by hand. Mixing is also what moves time
 * on: a clip advances, a ramp progresses and a released voice fades only as frames are pulled. How
 * many frames a test mixes between two commands is therefore part of what it checks.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

using namespace engine;

namespace {

constexpr float EPSILON = 1e-5f;

// A level signal makes gain directly readable: whatever differs from the value in the output comes
// from volume, ramps or the clip's end.
std::shared_ptr<AudioClip> Constant(int frames, float value) {
    return AudioClip::FromMono("constant", std::vector<float>(static_cast<size_t>(frames), value));
}

// Interleaved stereo, mixed in buffers of `block` frames as a device would ask for them.
std::vector<float> MixFrames(Mixer& mixer, int frames, int block = 256) {
    // Two floats per frame, left then right, so frame n starts at index n * 2.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    // The last buffer is cut to what is left, or Mix would write past the end. 2000 frames in
    // blocks of 256 make seven full blocks (1792 frames) and one of 208.
    for (int done = 0; done < frames; done += block) mixer.Mix(out.data() + done * 2, std::min(block, frames - done));
    return out;
}

// Counts frames with an exact non-zero sample on either side, wherever they lie. A signal that
// crosses zero would be undercounted, so the callers play constant clips.
int SoundingFrames(const std::vector<float>& out) {
    int count = 0;
    for (size_t i = 0; i < out.size(); i += 2) count += out[i] != 0 || out[i + 1] != 0;
    return count;
}

struct MixerTest : ::testing::Test {
    Mixer mixer;
    // Must stay below mixer: members are initialised in the order of declaration, and this one
    // calls into it.
    Mixer::VoiceId voice = mixer.AcquireVoice();
};

}  // namespace

TEST_F(MixerTest, PlaysAClipAtItsVolumeOnBothSidesAndThenFallsSilent) {
    mixer.Play(voice, Constant(1000, 0.5f), {.volume = 0.5f});
    EXPECT_TRUE(mixer.IsPlaying(voice));
    const auto out = MixFrames(mixer, 2000);
    // 0.5 in the clip times a volume of 0.5 gives 0.25. The very first frame is checked too, so a
    // fresh Play must start at full volume without fading in.
    for (int frame = 0; frame < 1000; ++frame) {
        ASSERT_NEAR(out[frame * 2], 0.25f, EPSILON) << frame;
        ASSERT_NEAR(out[frame * 2 + 1], 0.25f, EPSILON) << frame;
    }
    EXPECT_EQ(SoundingFrames(out), 1000);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(MixerTest, PitchResamplesTheClipToAShorterOrLongerSound) {
    struct Case {
        float pitch;
        int frames;
    };
    // The expected length is 1200 / pitch, for example 1200 / 1.5 = 800. The 4000 frames mixed per
    // case outlast the longest sound (2400), so the voice is silent again before the next case
    // reuses it.
    for (const Case& c : {Case{1, 1200}, Case{2, 600}, Case{0.5f, 2400}, Case{1.5f, 800}}) {
        mixer.Play(voice, Constant(1200, 1), {.pitch = c.pitch});
        EXPECT_EQ(SoundingFrames(MixFrames(mixer, 4000)), c.frames) << "pitch " << c.pitch;
    }
}

TEST_F(MixerTest, PitchInterpolatesBetweenFrames) {
    // A ramp played at half speed passes through the midpoints of its frames.
    std::vector<float> ramp(100);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 100;
    mixer.Play(voice, AudioClip::FromMono("ramp", ramp), {.pitch = 0.5f});
    const auto out = MixFrames(mixer, 20);
    // Output frame n reads the clip at n / 2, and the ramp climbs 0.01 per clip frame. Frame 3
    // reads position 1.5, halfway between 0.01 and 0.02, which is 0.015.
    for (int frame = 0; frame < 20; ++frame) EXPECT_NEAR(out[frame * 2], frame * 0.005f, EPSILON) << frame;
}

TEST_F(MixerTest, LoopingHasNoGapAtTheSeam) {
    // 100 whole periods of 48 frames: looped, the sine must go on as if the clip never ended.
    constexpr int PERIOD = 48;
    constexpr int LENGTH = PERIOD * 100;
    std::vector<float> sine(LENGTH);
    for (int i = 0; i < LENGTH; ++i) sine[i] = std::sin(2 * std::numbers::pi_v<float> * i / PERIOD);
    mixer.Play(voice, AudioClip::FromMono("sine", sine), {.loop = true});
    // Three passes and a bit cross the seam three times. With blocks of 333 the first seam, at
    // frame 4800, falls 138 frames into a block, so wrapping has to work in the middle of a
    // buffer.
    const int frames = LENGTH * 3 + 17;
    const auto out = MixFrames(mixer, frames, 333);
    for (int frame = 0; frame < frames; ++frame)
        ASSERT_NEAR(out[frame * 2], sine[frame % LENGTH], EPSILON) << "frame " << frame;
    EXPECT_TRUE(mixer.IsPlaying(voice));
}

TEST_F(MixerTest, LoopingAtAPitchThatDoesNotDivideTheClipCarriesTheFractionAcrossTheSeam) {
    std::vector<float> ramp(10);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i);
    mixer.Play(voice, AudioClip::FromMono("ramp", ramp), {.pitch = 1.5f, .loop = true});
    const auto out = MixFrames(mixer, 9);
    // Positions 0, 1.5, ... 9 (the last frame), then 10.5 wraps to 0.5.
    const float expected[] = {0, 1.5f, 3, 4.5f, 6, 7.5f, 9, 0.5f, 2};
    // Restarting at 0 instead of keeping the fraction would make the last two values 0 and 1.5.
    for (int frame = 0; frame < 9; ++frame) EXPECT_NEAR(out[frame * 2], expected[frame], EPSILON) << frame;
}

TEST_F(MixerTest, StopRampsToSilenceInsteadOfCutting) {
    // Looping keeps the 100-frame clip sounding through the 500 frames below, so the silence
    // measured later can only come from Stop.
    mixer.Play(voice, Constant(100, 1), {.loop = true});
    MixFrames(mixer, 500);
    mixer.Stop(voice);
    // The voice counts as stopped at once, before any frame of the ramp has been mixed.
    EXPECT_FALSE(mixer.IsPlaying(voice));
    const auto out = MixFrames(mixer, 1000);
    EXPECT_GT(out[0], 0.99f);
    // Compares left samples of neighbouring frames: the ramp has to fall on every frame, without a
    // plateau.
    for (int frame = 1; frame < Mixer::RAMP_FRAMES; ++frame) ASSERT_LT(out[frame * 2], out[frame * 2 - 2]) << frame;
    EXPECT_NEAR(SoundingFrames(out), Mixer::RAMP_FRAMES, 2);
}

TEST_F(MixerTest, PauseHoldsThePlaceAndResumeFadesBackIn) {
    mixer.Play(voice, Constant(AudioClip::RATE, 0.5f), {});
    MixFrames(mixer, AudioClip::RATE / 10);
    mixer.Pause(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_TRUE(mixer.IsPaused(voice));
    // The pause ramp still reads the clip, so the place moves on by RAMP_FRAMES after Pause.
    // Enough is mixed here to finish the ramp before the position is taken.
    MixFrames(mixer, 1000);
    const double held = mixer.Position(voice);
    // Position is in seconds: a tenth of a second played plus the ramp, give or take two frames.
    EXPECT_NEAR(held, (AudioClip::RATE / 10.0 + Mixer::RAMP_FRAMES) / AudioClip::RATE, 2.0 / AudioClip::RATE);
    EXPECT_EQ(SoundingFrames(MixFrames(mixer, 1000)), 0);
    EXPECT_DOUBLE_EQ(mixer.Position(voice), held);

    mixer.Resume(voice);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    const auto out = MixFrames(mixer, 1000);
    EXPECT_LT(out[0], 0.01f);
    // The first * 2 goes to twice the ramp's length, well past its end; the second turns the frame
    // into a sample index.
    EXPECT_NEAR(out[Mixer::RAMP_FRAMES * 2 * 2], 0.5f, EPSILON);
}

TEST_F(MixerTest, MasterVolumeScalesEverythingAndRampsToItsNewValue) {
    mixer.Play(voice, Constant(4000, 1), {});
    mixer.SetMasterVolume(0.5f);
    // The getter gives the new target straight away, while the gain heard below still starts near
    // 1 and glides down.
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.5f);
    const auto out = MixFrames(mixer, 2000);
    EXPECT_GT(out[0], 0.99f);
    EXPECT_NEAR(out[1000 * 2], 0.5f, EPSILON);
}

TEST_F(MixerTest, SeveralVoicesSum) {
    const Mixer::VoiceId other = mixer.AcquireVoice();
    ASSERT_NE(other, voice);
    mixer.Play(voice, Constant(1000, 0.25f), {});
    mixer.Play(other, std::make_shared<AudioClip>("stereo", std::vector<float>(2000, 0.5f)), {});
    const auto out = MixFrames(mixer, 10);
    EXPECT_NEAR(out[0], 0.75f, EPSILON);
    EXPECT_NEAR(out[1], 0.75f, EPSILON);
    mixer.ReleaseVoice(other);
    // Twice the ramp's length, so the last sample holds only the remaining voice at 0.25, after a
    // start near 0.75.
    const auto released = MixFrames(mixer, Mixer::RAMP_FRAMES * 2);
    EXPECT_GT(released[0], 0.74f) << "a released voice fades out";
    EXPECT_NEAR(released.back(), 0.25f, EPSILON);
}

TEST_F(MixerTest, VolumeChangesGlideInsteadOfJumping) {
    mixer.Play(voice, Constant(4000, 1), {});
    // Some frames are mixed at full volume first, so the change reaches a voice that is already
    // sounding.
    MixFrames(mixer, 100);
    mixer.SetVolume(voice, 0);
    const auto out = MixFrames(mixer, 1000);
    EXPECT_GT(out[0], 0.99f);
    EXPECT_NEAR(SoundingFrames(out), Mixer::RAMP_FRAMES, 2);
    EXPECT_TRUE(mixer.IsPlaying(voice)) << "a silent voice is still playing";
}

TEST_F(MixerTest, AReplacedClipIsKeptAliveUntilTheAudioThreadHasLetGoOfIt) {
    auto first = Constant(1000, 1);
    // Watches the clip without owning it. The test's own reference is moved into Play, so from
    // then on only the mixer can keep the clip alive.
    std::weak_ptr<AudioClip> watch = first;
    mixer.Play(voice, std::move(first), {});
    MixFrames(mixer, 10);
    mixer.Play(voice, Constant(1000, 0.5f), {});
    EXPECT_FALSE(watch.expired()) << "the audio thread may still be reading it";
    MixFrames(mixer, 10);
    // The old clip must be gone after a mix that has taken up the new one and one further command.
    // The volume itself does not matter here.
    mixer.SetVolume(voice, 1);
    EXPECT_TRUE(watch.expired());
}

// Random commands from this thread run against a second thread that mixes without pause. Sound is
// not checked; what counts is that the calls survive each other and that the voices can be
// acquired again at the end.
TEST_F(MixerTest, TheMainThreadAndTheAudioThreadWorkAtOnce) {
    std::atomic<bool> running{true};
    std::thread audio([&] {
        std::vector<float> out(512 * 2);
        while (running) mixer.Mix(out.data(), 512);
    });
    // A fixed seed repeats the choice of commands from run to run, though their timing against the
    // audio thread still varies.
    std::mt19937 random(7);
    std::vector<Mixer::VoiceId> voices{voice};
    for (int i = 0; i < 20; ++i) voices.push_back(mixer.AcquireVoice());
    for (int round = 0; round < 20000; ++round) {
        const size_t pick = random() % voices.size();
        const Mixer::VoiceId id = voices[pick];
        switch (random() % 5) {
            case 0:
                mixer.Play(id, Constant(200 + static_cast<int>(random() % 500), 0.1f), {.loop = random() % 2 == 0});
                break;
            case 1: mixer.Stop(id); break;
            case 2: mixer.SetVolume(id, 0.5f); break;
            case 3: mixer.SetPitch(id, 1.5f); break;
            case 4:
                // Released voices fade out on the audio thread first, so this may find none for a while.
                mixer.ReleaseVoice(id);
                // When no voice is free this stores NO_VOICE, and later rounds pass it to Play,
                // Stop and the rest, so these calls have to accept it.
                voices[pick] = mixer.AcquireVoice();
                break;
        }
        (void)mixer.IsPlaying(id);
    }
    running = false;
    // The join comes before the mixing below, so that Mix is never run by two threads at once, and
    // before the locals the thread uses are destroyed.
    audio.join();
    for (Mixer::VoiceId id : voices) mixer.ReleaseVoice(id);
    MixFrames(mixer, Mixer::RAMP_FRAMES * 2);
    // Acquiring the full MAX_VOICES succeeds only if every voice released above has finished its
    // fade and come back.
    for (int i = 0; i < Mixer::MAX_VOICES; ++i) ASSERT_NE(mixer.AcquireVoice(), Mixer::NO_VOICE) << "none is lost";
}
