/*
 * Exercises the old sound interface on a test world: the stored switches, a manager's clips and
 * music channels, music fades, observers on single sources, and the timed piano run. The fixture
 * puts audio on the clock output, so playback and fades move on when a test advances time, and
 * collects warnings from the log for tests to compare. A manager gets its clips while its object
 * is inactive and starts when that object is switched on. Static calls such as Sound::Play and
 * AudioObserver::SetSFX reach the same managers and sources that the tests hold directly, so a
 * switch set through one shows in the other.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/Settings.h"
#include "testing/TestWorld.h"
#include "ui/kit/sound/LegacySound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using namespace std::chrono_literals;

// Builds a clip of constant level 0.1 with seconds * RATE samples, so a test picks the exact
// playing time: Tone("a", 5) lasts five seconds and the default two.
ClipRef Tone(std::string name, double seconds = 2) {
    return AudioClip::FromMono(std::move(name),
                               std::vector<float>(static_cast<size_t>(seconds * AudioClip::RATE), 0.1f));
}

class LegacySoundTest : public ::testing::Test {
protected:
    LegacySoundTest() {
        World().Service<Audio>().SetOutput(Audio::Output::CLOCK);
        // The handler captures this fixture and appends to `warnings`, so it must not outlive it.
        Log::SetHandler([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    // Clearing the handler in the destructor body comes before the members are destroyed.
    // `warnings` goes before `test`, so a warning logged while the world is torn down would
    // otherwise land in a dead vector.
    ~LegacySoundTest() override { Log::SetHandler(nullptr); }

    SoundManager& MakeManager(std::vector<ClipRef> clips, int channels = 2) {
        Object& object = World().CreateObject("SoundManager");
        // The object stays off until the clips and channel count are in place, because the
        // manager's start reads them: started at Add it would find an empty list and warn "no
        // clips".
        object.SetActive(false);
        auto& manager = object.Add<SoundManager>();
        manager.clips = std::move(clips);
        manager.BGMChannelCount = channels;
        object.SetActive(true);
        return manager;
    }
    engine::World& World() { return test.World(); }

    testing_support::TestWorld test;
    std::vector<std::string> warnings;
};

}  // namespace

TEST_F(LegacySoundTest, TheSwitchesShareTheStoredKeysAndSaveAtOnce) {
    World().Service<Settings>().SetInt("Sound.enableSFX", 0);
    // Any stored number other than 1 counts as off, so 7 must read as false.
    World().Service<Settings>().SetInt("Sound.enableBGM", 7);
    EXPECT_FALSE(Sound::EnableSFX());
    EXPECT_FALSE(Sound::EnableBGM()) << "only 1 is on";

    SoundManager& manager = MakeManager({Tone("click")});
    Sound::Play("click");
    EXPECT_FALSE(Sound::IsPlaySound("click")) << "effects are off";
    Sound::SetEnableSFX(true);
    Sound::Play("click");
    EXPECT_TRUE(manager.IsPlaySound("click"));
    Sound::Stop("click");
    EXPECT_FALSE(Sound::IsPlaySound("click"));

    Sound::SetEnableBGM(true);
    // After the restart the switches are read through static calls and a fresh World() lookup,
    // which shows that the setters had already stored them, with SetEnableBGM replacing the 7 by
    // 1.
    test.Restart();
    EXPECT_TRUE(Sound::EnableSFX());
    EXPECT_TRUE(Sound::EnableBGM());
    EXPECT_EQ(World().Service<Settings>().GetInt("Sound.enableBGM"), 1);
}

TEST_F(LegacySoundTest, TheManagerKnowsItsClipsByNameAndKeepsTheMusicChannelsForMusic) {
    MakeManager({});
    EXPECT_EQ(warnings, std::vector<std::string>{"SoundManager.Awake : no clips"});
    warnings.clear();

    // The list holds a duplicate name and a null entry on purpose. The first "a", two seconds
    // long, must win over the five second one, and the null must be passed over.
    SoundManager& manager = MakeManager({Tone("a"), Tone("b"), Tone("a", 5), nullptr});
    EXPECT_TRUE(manager.IsExistSound("a"));
    EXPECT_FALSE(manager.IsExistSound("c"));
    EXPECT_EQ(manager.BgmChannels(), (std::vector<int>{0, 1}));
    EXPECT_EQ(manager.Holder()->Name(), "+SoundManager");

    manager.Play("c", 1, 1, false);
    EXPECT_EQ(warnings, std::vector<std::string>{"Can't found audio clip - c"});
    for (int i = 0; i < 3; ++i) manager.Play("a", 0.5f, 1, false);
    // Two reserved music channels plus three overlapping effects make five sources; the unknown
    // "c" added none. The assertion stops the test before index 4 is read.
    ASSERT_EQ(manager.SoundPlayers().size(), 5u);
    EXPECT_FALSE(manager.SoundPlayers()[0].Get()->IsPlaying());
    EXPECT_FALSE(manager.SoundPlayers()[1].Get()->IsPlaying());
    EXPECT_EQ(manager.SoundPlayers()[4].Get()->Clip()->Length(), 2) << "a later clip of the same name is ignored";
    // The clips last 2 s, so after 2.1 s all three effect sources are idle and "b" needs no sixth
    // one.
    test.Advance(2.1s);
    manager.Play("b", 1, 1, false);
    EXPECT_EQ(manager.SoundPlayers().size(), 5u) << "a finished source is used again";
}

TEST_F(LegacySoundTest, MusicFadesInAndAChangeOfPieceFadesOutPausesAndFadesIn) {
    SoundManager& manager = MakeManager({Tone("calm", 10), Tone("bright", 10)});
    // The first piece lands on the second of the two music channels, index 1, and later pieces
    // keep to that source, so one reference serves the whole test.
    AudioSource& channel = *manager.SoundPlayers()[1].Get();
    manager.PlayBGM("calm", 0.8f, 1, true, true);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_EQ(channel.Volume(), 0);
    test.Advance(0.6s);
    EXPECT_NEAR(channel.Volume(), 0.8f, 1e-5);

    manager.PlayBGM("calm", 0.2f, 1, true, true);
    test.Advance(0.6s);
    EXPECT_NEAR(channel.Volume(), 0.8f, 1e-5) << "the same piece again changes nothing";

    manager.PlayBGM("bright", 0.5f, 1, true, true);
    // At 0.55 s the old piece has faded to zero but is still the clip, which is the pause. By 0.85
    // s the new clip is in, and another 0.6 s completes its fade in.
    test.Advance(0.55s);
    EXPECT_NEAR(channel.Volume(), 0, 1e-5);
    EXPECT_EQ(channel.Clip()->Name(), "calm");
    test.Advance(0.3s);
    EXPECT_EQ(channel.Clip()->Name(), "bright");
    test.Advance(0.6s);
    EXPECT_NEAR(channel.Volume(), 0.5f, 1e-5);
    EXPECT_TRUE(channel.Loop());

    // A new request jumps a running fade to its end.
    manager.PlayBGM("calm", 0.4f, 1, true, false);
    // No time passes between the request and this check, so the clip is swapped within the call.
    // The requested 0.4 is not applied; the volume stays at the 0.5 of the earlier piece.
    EXPECT_EQ(channel.Clip()->Name(), "calm");
    EXPECT_NEAR(channel.Volume(), 0.5f, 1e-5) << "without a fade the volume stays";

    // Stopping also fades, so the channel still plays right after the call and is silent only once
    // the fade has run.
    Sound::StopBGM();
    EXPECT_TRUE(channel.IsPlaying());
    test.Advance(0.6s);
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(LegacySoundTest, ObserversMuteOrScaleTheirSourceWithTheGlobalSwitches) {
    Object& effect = World().CreateObject("effect");
    auto& effectSource = effect.Add<AudioSource>();
    // The volume is set before the observer is registered, because the observer records it as its
    // base: 0.6 times a global 0.5 gives the 0.3 below.
    effectSource.SetVolume(0.6f);
    AudioObserver& effectObserver = RegisterAudioObserver(effectSource);
    EXPECT_EQ(&RegisterAudioObserver(effectSource), &effectObserver);
    EXPECT_EQ(effectObserver._volume, 0.6f);

    Object& music = World().CreateObject("music");
    auto& musicSource = music.Add<AudioSource>();
    // Switched off while `sfx` is changed, so the observer first runs already marked as music.
    music.SetActive(false);
    music.Add<AudioObserver>().sfx = false;
    music.SetActive(true);

    AudioObserver::SetVolume(0.5f);
    EXPECT_NEAR(effectSource.Volume(), 0.3f, 1e-6);
    AudioObserver::SetSFX(false);
    EXPECT_TRUE(effectSource.Mute());
    EXPECT_EQ(effectSource.Volume(), 0);
    EXPECT_FALSE(musicSource.Mute());
    EXPECT_NEAR(musicSource.Volume(), 0.5f, 1e-6);
    AudioObserver::SetBGM(false);
    EXPECT_TRUE(musicSource.Mute());
    AudioObserver::SetSFX(true);
    // Switching back on works from the recorded base, 0.6 * 0.5, and not from the source's current
    // volume, which muting had set to 0.
    EXPECT_NEAR(effectSource.Volume(), 0.3f, 1e-6);

    Object& button = World().CreateObject("button");
    auto& sound = button.Add<KitPressButton>();
    const ClipRef tap = Tone("tap");
    RegisterAudioObserver(sound, tap);
    EXPECT_EQ(sound.pressedSound, tap);
    EXPECT_NE(button.Get<AudioSource>(), nullptr);
    RegisterAudioObserver(sound, Tone("other"));
    EXPECT_EQ(sound.pressedSound, tap) << "a button keeps its own sound";

    // A press sounds on the button's own source, which its observer keeps muted while effects are off.
    sound.OnPointerDown(*std::make_unique<PointerEvent>());
    AudioSource& source = *button.Get<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), tap);
    AudioObserver::SetSFX(false);
    EXPECT_TRUE(source.Mute());
}

TEST_F(LegacySoundTest, APianoRunPlaysTheTenNotesInOrderTenASecond) {
    Object& object = World().CreateObject("Sounds");
    auto& sounds = object.Add<Sounds>();
    // Each note is named by its index and lasts 0.05 s, half the gap between notes, so one has
    // ended before the next begins.
    for (int note = 0; note < Sounds::PIANO_RUN; ++note) sounds.ListPiano.push_back(Tone(std::to_string(note), 0.05));
    // Names the clip of the first sounding source in the one-shot pool, or gives an empty string
    // when the pool does not exist yet or all its sources are idle.
    auto lastNote = [this]() -> std::string {
        Object* pool = World().FindObject("+OneShots");
        if (!pool) return "";
        for (Object* child : pool->Children())
            if (auto* source = child->Get<AudioSource>(); source->IsPlaying()) return source->Clip()->Name();
        return "";
    };
    sounds.PlaySound(2);
    EXPECT_EQ(lastNote(), "0");
    // Note 3 sounds from 0.30 to 0.35 s, so 0.34 s falls inside it. The next check, at 1.04 s,
    // falls in the eleventh note, which is "0" again.
    test.Advance(0.34s);
    EXPECT_EQ(lastNote(), "3");
    test.Advance(0.7s);
    EXPECT_EQ(lastNote(), "0") << "the second run";
    EXPECT_NEAR(World().FindObject("+OneShots")->Children().front()->Get<AudioSource>()->Volume(), 0.5f, 1e-6);
    test.Advance(1.2s);
    EXPECT_EQ(lastNote(), "") << "twenty notes in all";

    sounds.PlaySound(1);
    test.Advance(0.15s);
    sounds.StopSound();
    test.Advance(0.3s);
    EXPECT_EQ(lastNote(), "");
}
