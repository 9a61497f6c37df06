/*
 * Plays named clips through a pool of audio sources per clip, and runs music on numbered channels
 * with faded changes. The constructor reads names and files, and Initialize turns them into
 * ClipInfo objects; until then a lookup by name finds nothing. An effect goes from its name to a
 * ClipInfo, which picks or creates a source. Music uses the same objects: a channel points at one,
 * and its fades drive source 0 of that pool under the channel's tween key.
 */
#include "ui/sound/GameSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* HOLDER_NAME = "SoundManager";

// The holder of every audio source, kept across scene loads.
engine::Object& SoundParent() {
    // The slot belongs to the current world's services. If the held object is gone, Get gives null
    // and a new holder is made.
    struct Slot {
        engine::ObjectRef soundParent;
    };
    auto& slot = engine::World::Current().Service<Slot>();
    if (engine::Object* held = slot.soundParent.Get()) return *held;
    engine::Object& holder = engine::World::Current().CreateObject(HOLDER_NAME);
    holder.SetPersistent(true);
    slot.soundParent = &holder;
    return holder;
}

engine::Tweens& TweenEngine() { return engine::World::Current().Service<engine::Tweens>(); }

// One key per channel, such as BGM_Fade_0. PlayBGM and StopBGM share it, so either can finish the
// other's fade before starting its own.
std::string FadeKey(int channel) { return "BGM_Fade_" + std::to_string(channel); }

// A fade of a source's volume, eased out quadratically.
engine::Tween FadeSource(engine::AudioSource* source, float to, float seconds) {
    // The tween runs on after this call and may outlast the source, so both functions keep a
    // handle. Once the source is gone, reads give 0 and writes do nothing.
    engine::Handle<engine::AudioSource> held(source);
    std::function<float()> get = [held] { return held ? held->Volume() : 0.f; };
    std::function<void(float)> set = [held](float volume) {
        if (engine::AudioSource* live = held.Get()) live->SetVolume(volume);
    };
    return TweenEngine().To<float>(get, set, to, seconds).SetEase(engine::Ease::OutQuad);
}

}  // namespace

// ---- ClipInfo ----

engine::AudioSource* GameSound::ClipInfo::CreateAudioSource() {
    engine::Object& object =
        engine::World::Current().CreateObject(name + "_" + std::to_string(sources.size()), &SoundParent());
    auto& source = object.Add<engine::AudioSource>();
    source.SetVolume(0);
    sources.emplace_back(&source);
    return &source;
}

// Fills the pool up to the index, whatever maxCnt says, so GetPlayer(0) on an unused clip creates
// its first source. The index must be 0 or more.
engine::AudioSource* GameSound::ClipInfo::GetPlayer(int index) {
    while (static_cast<int>(sources.size()) <= index) CreateAudioSource();
    return sources[static_cast<size_t>(index)].Get();
}

void GameSound::ClipInfo::PlayClip(engine::AudioSource& source, float volume, bool loop, float pitch) {
    // Loaded on the first play and shared by the whole pool. A load that gives null is tried again
    // at the next play.
    if (!clip) clip = engine::AudioClip::Load(file);
    if (!clip) return;
    source.SetClip(clip);
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.Play();
}

// Reuses the first idle source. With none idle, maxCnt decides: at 0 the pool grows by one, while
// a positive limit drops the request and returns false. After SetMaxChannel(3) on a fresh clip,
// three overlapping plays sound and a fourth is skipped.
bool GameSound::ClipInfo::Play(float volume, bool loop, float pitch) {
    engine::AudioSource* free = nullptr;
    for (const auto& held : sources)
        if (engine::AudioSource* source = held.Get(); source && !source->IsPlaying()) {
            free = source;
            break;
        }
    if (!free) {
        if (maxCnt > 0) {
            if (GameSound::Instance().warnOnSkip)
                engine::Log::Warningf("XoSoundHelper : ChannelCount({}) for clip[{}] exceeded. skipping..", maxCnt,
                                      name);
            return false;
        }
        free = CreateAudioSource();
    }
    // A new play clears the fade-out mark, or IsPlaying would go on answering false.
    stopping = false;
    PlayClip(*free, volume, loop, pitch);
    return true;
}

void GameSound::ClipInfo::Stop() {
    for (const auto& held : sources)
        if (engine::AudioSource* source = held.Get(); source && source->IsPlaying()) {
            // IsPlaying goes by volume, so a stopped source has to be muted as well.
            source->SetVolume(0);
            source->Stop();
        }
    stopping = false;
}

bool GameSound::ClipInfo::IsPlaying() const {
    if (stopping) return false;
    for (const auto& held : sources)
        if (engine::AudioSource* source = held.Get(); source && source->Volume() > 0) return true;
    return false;
}

void GameSound::ClipInfo::SetVolume(float volume) {
    for (const auto& held : sources)
        if (engine::AudioSource* source = held.Get()) source->SetVolume(volume);
}

void GameSound::ClipInfo::SetPitch(float amount) {
    for (const auto& held : sources)
        if (engine::AudioSource* source = held.Get()) source->SetPitch(amount);
}

// Creates the missing sources at once, because Play adds none while a limit is set. A larger pool
// is not cut down, and 0 lifts the limit.
void GameSound::ClipInfo::SetMaxChannel(int max) {
    maxCnt = max;
    if (max > 0)
        while (static_cast<int>(sources.size()) < max) CreateAudioSource();
}

// ---- the bank ----

GameSound::GameSound() {
    auto& content = engine::World::Current().Service<engine::Content>();
    const auto text = content.ReadText(themeSettingsAssetName);
    if (!text) return;
    const auto settings = engine::ParseJson(*text);
    if (!settings.is_object() || !settings.contains("audioClips") || !settings["audioClips"].is_array()) {
        engine::Log::Errorf("{} is not a sound bank", themeSettingsAssetName);
        return;
    }
    warnOnSkip = settings.value("warnOnSkip", true);
    for (const auto& entry : settings["audioClips"])
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string() && entry.contains("file") &&
            entry["file"].is_string())
            audioClips.emplace_back(entry["name"].get<std::string>(), entry["file"].get<std::string>());
}

GameSound& GameSound::Instance() { return engine::World::Current().Service<GameSound>(); }

void GameSound::Initialize() {
    if (initialized || audioClips.empty()) return;
    initialized = true;
    SoundParent();
    // If a name is listed twice, the first entry wins. The objects sit behind unique_ptr and are
    // not removed later, so raw pointers in clipsForBGM and in tween callbacks stay valid while
    // the bank lives.
    for (const auto& [name, file] : audioClips)
        if (!clipDic.count(name)) clipDic.emplace(name, std::make_unique<ClipInfo>(name, file));
}

GameSound::ClipInfo* GameSound::FindClipInfoByName(const std::string& clipName) const {
    auto found = clipDic.find(clipName);
    return found == clipDic.end() ? nullptr : found->second.get();
}

bool GameSound::OnMusicChannel(const ClipInfo* info) const {
    return std::find(clipsForBGM.begin(), clipsForBGM.end(), info) != clipsForBGM.end();
}

void GameSound::Play(const std::string& clipName, float volume, bool loop, float pitch) {
    if (ClipInfo* info = FindClipInfoByName(clipName)) info->Play(volume, loop, pitch);
}

void GameSound::Stop(const std::string& clipName) {
    if (ClipInfo* info = FindClipInfoByName(clipName)) info->Stop();
}

void GameSound::StopAll() {
    for (auto& [name, info] : clipDic) info->Stop();
}

bool GameSound::IsPlaying(const std::string& clipName) const {
    const ClipInfo* info = FindClipInfoByName(clipName);
    return info && info->IsPlaying();
}

// With a fade, music already on the channel goes down over 0.5 s, a gap of 0.3 s follows, then the
// new clip starts and rises over 0.5 s: 1.3 s in all. If nothing was playing there, only the start
// and the rise remain.
void GameSound::PlayBGM(const std::string& clipName, float volume, int channel, bool loop, bool useFade) {
    if (channel < 0) return;
    while (static_cast<int>(clipsForBGM.size()) <= channel) clipsForBGM.push_back(nullptr);
    ClipInfo* previous = clipsForBGM[static_cast<size_t>(channel)];
    ClipInfo* next = FindClipInfoByName(clipName);
    // An unknown name leaves the channel's current music assigned and playing.
    if (!next) {
        engine::Log::Errorf("XoSound.PlayBGM fail : clip not found {}", clipName);
        return;
    }
    clipsForBGM[static_cast<size_t>(channel)] = next;
    const std::string key = FadeKey(channel);
    // The channel's earlier fade is finished before the playing states below are read, so that two
    // sequences do not drive the same source.
    TweenEngine().Complete(key);
    // The same music asked for again while it plays goes on as it is.
    if (previous == next && next->IsPlaying()) return;
    if (!useFade) {
        if (previous) previous->Stop();
        next->Play(volume, loop, 1);
        return;
    }
    const bool previousPlays = previous && previous->IsPlaying();
    const float startVolume = next->GetPlayer(0)->IsPlaying() ? next->GetPlayer(0)->Volume() : 0.f;
    auto job = TweenEngine().Sequence().SetId(key);
    if (previousPlays && previous != next) {
        job.Append(FadeSource(previous->GetPlayer(0), 0, FADE_SECONDS)).AppendInterval(GAP_SECONDS);
    }
    // Play sets the full volume, so the same callback puts source 0 back to startVolume for the
    // rise to begin there. That is 0 unless the source was already playing.
    job.AppendCallback([next, volume, loop, startVolume] {
        next->Play(volume, loop, 1);
        if (engine::AudioSource* first = next->GetPlayer(0)) first->SetVolume(startVolume);
    });
    std::function<float()> get = [next] { return next->GetPlayer(0)->Volume(); };
    std::function<void(float)> set = [next](float value) { next->GetPlayer(0)->SetVolume(value); };
    job.Append(TweenEngine().To<float>(get, set, volume, FADE_SECONDS).SetEase(engine::Ease::OutQuad));
    if (previousPlays && previous != next) job.AppendCallback([previous] { previous->Stop(); });
}

void GameSound::StopBGM(int channel, bool useFade, float fadeTime) {
    if (channel < 0 || channel >= static_cast<int>(clipsForBGM.size())) return;
    ClipInfo* info = clipsForBGM[static_cast<size_t>(channel)];
    // A clip already fading out to a stop does not count as playing, so a second call leaves that
    // fade to finish.
    if (!info || !info->IsPlaying()) return;
    const std::string key = FadeKey(channel);
    TweenEngine().Complete(key);
    if (!useFade) {
        info->Stop();
        return;
    }
    // Set after Complete, because Play clears this mark and the earlier sequence may contain a
    // start. From here IsPlaying answers false while the source is still audible, which lets
    // PlayBGM start the same clip again.
    info->stopping = true;
    TweenEngine().Sequence().SetId(key).Append(FadeSource(info->GetPlayer(0), 0, fadeTime)).AppendCallback([info] {
        info->Stop();
    });
}

void GameSound::StopBGMAll(bool useFade) {
    for (int channel = 0; channel < static_cast<int>(clipsForBGM.size()); ++channel)
        StopBGM(channel, useFade, FADE_SECONDS);
}

bool GameSound::IsPlayingBGM(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(clipsForBGM.size())) return false;
    const ClipInfo* info = clipsForBGM[static_cast<size_t>(channel)];
    return info && info->IsPlaying();
}

void GameSound::SetVolumeSFX(float volume) {
    // A clip on a music channel is left out even after it has stopped, since StopBGM does not take
    // it off the channel.
    for (auto& [name, info] : clipDic)
        if (!OnMusicChannel(info.get())) info->SetVolume(volume);
}

void GameSound::SetVolumeBGM(float volume) {
    for (ClipInfo* info : clipsForBGM)
        if (info) info->GetPlayer(0)->SetVolume(volume);
}

float GameSound::VolumeOfBGM() const {
    // Reads channel 0 without GetPlayer, which would create a source just to answer a question.
    if (clipsForBGM.empty() || !clipsForBGM[0] || clipsForBGM[0]->sources.empty()) return 0;
    const engine::AudioSource* first = clipsForBGM[0]->sources[0].Get();
    return first ? first->Volume() : 0;
}

void GameSound::SetVolumeOfBGM(float volume) { SetVolumeBGM(volume); }

void GameSound::SetMaxChannelForClip(const std::string& clipName, int maxChn) {
    if (ClipInfo* info = FindClipInfoByName(clipName)) info->SetMaxChannel(maxChn);
}

void GameSound::SetPitch(const std::string& clipName, float amount, bool useFade) {
    ClipInfo* info = FindClipInfoByName(clipName);
    if (!info) return;
    const std::string key = "SetPitch_" + clipName;
    TweenEngine().Complete(key);
    if (!useFade) {
        info->SetPitch(amount);
        return;
    }
    // The fade moves source 0 alone, while the direct path sets the whole pool. Play sets the
    // pitch anew on the source it uses.
    std::function<float()> get = [info] { return info->GetPlayer(0)->Pitch(); };
    std::function<void(float)> set = [info](float value) { info->GetPlayer(0)->SetPitch(value); };
    TweenEngine().To<float>(get, set, amount, FADE_SECONDS).SetEase(engine::Ease::OutQuad).SetId(key);
}
