/*
 * Mixes voices into stereo float buffers, with the main and audio threads sharing as little as
 * they can. The main thread keeps its view of each voice in `owners` and sends changes as commands
 * through `queue`; Mix takes them, applies them to `voices` and mixes those listed in `live`.
 * Results come back through the atomics in `status`, stamped with the epoch of the last command
 * applied. Commands carry raw pointers, so replaced clips and streams wait in `retired` until
 * `applied` shows that the audio thread has moved on. A third thread keeps the streams filled.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr uint64_t SOUNDING = 1;
constexpr uint64_t PAUSED = 2;
// The flags sit below the epoch in one word, so that both are read together: epoch 5 and sounding
// is 5 * 256 + 1 = 1281.
constexpr int EPOCH_SHIFT = 8;
// A change of gain from 0 to 1 takes RAMP_FRAMES frames, which avoids a click.
constexpr float RAMP_STEP = 1.f / Mixer::RAMP_FRAMES;
constexpr size_t QUEUE_RESERVE = 512;
// How often the streaming thread tops the streams up; a stream holds a second.
constexpr auto STREAMING_PERIOD = std::chrono::milliseconds(50);

// Stops exactly on the target rather than stepping over it, so that comparing the gain with its
// target settles.
float MoveTowards(float value, float target) {
    if (value < target) return std::min(target, value + RAMP_STEP);
    return std::max(target, value - RAMP_STEP);
}

float ClampPitch(float pitch) { return std::clamp(pitch, 0.f, Mixer::MAX_PITCH); }

}  // namespace

Mixer::Mixer() {
    queue.reserve(QUEUE_RESERVE);
    taking.reserve(QUEUE_RESERVE);
    // Room for every voice, and List enters each at most once, so the audio thread never allocates
    // here.
    live.reserve(MAX_VOICES);
}

Mixer::~Mixer() {
    {
        // Set under the lock, so that the streaming thread cannot miss it between testing the flag
        // and going to sleep.
        std::lock_guard lock(streamingLock);
        streamingStops = true;
    }
    streamingWake.notify_all();
    // The thread uses the members, so it must be over before they go. It exists only if a stream
    // was ever started.
    if (streaming.joinable()) streaming.join();
}

// Reads the clip and the loop flag from the owner, so both must be set before the call. Open
// decodes the first moments on this thread. Null means failure, already logged, and the caller
// puts the old stream back.
std::shared_ptr<AudioStream> Mixer::StartStream(VoiceId voice, double seconds) {
    Owner& owner = owners[voice];
    std::string error;
    std::shared_ptr<AudioStream> stream =
        AudioStream::Open(owner.clip, static_cast<int64_t>(seconds * AudioClip::RATE), owner.loop, error);
    if (!stream) {
        Log::Errorf("Music {} cannot be streamed: {}", owner.clip->Name(), error);
        return nullptr;
    }
    {
        std::lock_guard lock(streamingLock);
        // The list holds weak pointers and keeps no stream alive; those already gone are swept out
        // whenever a new one is added.
        std::erase_if(streams, [](const std::weak_ptr<AudioStream>& held) { return held.expired(); });
        streams.push_back(stream);
        if (!streaming.joinable()) streaming = std::thread([this] { RunStreaming(); });
    }
    return stream;
}

// Collects the streams under the lock but decodes without it, so that starting another stream does
// not wait for the decoding. The shared pointers keep each one alive meanwhile.
void Mixer::FillStreams(int frames) {
    std::vector<std::shared_ptr<AudioStream>> filling;
    {
        std::lock_guard lock(streamingLock);
        for (const auto& held : streams)
            if (auto stream = held.lock()) filling.push_back(std::move(stream));
    }
    for (const auto& stream : filling) stream->Fill(frames);
}

void Mixer::RunStreaming() {
    std::unique_lock lock(streamingLock);
    while (!streamingStops) {
        std::vector<std::shared_ptr<AudioStream>> filling;
        for (const auto& held : streams)
            if (auto stream = held.lock()) filling.push_back(std::move(stream));
        // Decoding runs unlocked; the lock is only for the list and the stop flag.
        lock.unlock();
        for (const auto& stream : filling) stream->Fill();
        // A stream let go of here is freed here, off the main and audio threads.
        filling.clear();
        lock.lock();
        streamingWake.wait_for(lock, STREAMING_PERIOD, [this] { return streamingStops; });
    }
}

// The range is tested before the index is used. A voice that was released, even one still fading
// out, is refused, so late calls with its id do nothing.
bool Mixer::Valid(VoiceId voice) const {
    return voice >= 0 && voice < MAX_VOICES && owners[voice].state != State::FREE &&
           owners[voice].state != State::DRAINING;
}

// The flag counts only if the epochs match; otherwise it describes the voice before the latest
// command. A paused voice is silent too.
bool Mixer::Silent(VoiceId voice) const {
    const uint64_t packed = status[voice].packed.load(std::memory_order_acquire);
    return (packed >> EPOCH_SHIFT) == owners[voice].epoch && !(packed & SOUNDING);
}

Mixer::VoiceId Mixer::AcquireVoice() {
    VoiceId found = NO_VOICE;
    // Runs through all voices even after finding one, so that each released voice that has faded
    // out gives up its clip and stream.
    for (VoiceId id = 0; id < MAX_VOICES; ++id) {
        if (owners[id].state == State::DRAINING && Silent(id)) Free(id);
        if (owners[id].state == State::FREE && found == NO_VOICE) found = id;
    }
    if (found != NO_VOICE) owners[found].state = State::STOPPED;
    return found;
}

void Mixer::ReleaseVoice(VoiceId voice) {
    if (!Valid(voice)) return;
    // A silent voice is freed at once. One still sounding fades out first and keeps its clip until
    // a later AcquireVoice finds it silent.
    if (Silent(voice)) {
        Free(voice);
        return;
    }
    owners[voice].state = State::DRAINING;
    // Without a new epoch, an older silent status could pass for the end of this fade.
    ++owners[voice].epoch;
    Send(Op::STOP, voice);
}

void Mixer::Free(VoiceId voice) {
    Owner& owner = owners[voice];
    ++owner.epoch;
    // Sent before the clip and stream are retired, because their tag is the number of commands
    // sent so far and must include this one.
    Send(Op::RELEASE, voice);
    RetireClip(std::move(owner.clip));
    RetireStream(std::move(owner.stream));
    owner.state = State::FREE;
}

// Sets up the owner first, then opens the stream if the clip needs one, then sends the play. A
// missing or empty clip is a stop. Playing the same clip again restarts it and retires only its
// stream.
void Mixer::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const PlaySettings& settings) {
    if (!Valid(voice)) return;
    if (!clip || clip->Frames() == 0) {
        Stop(voice);
        return;
    }
    Owner& owner = owners[voice];
    // Makes the status of the previous play out of date, so that its end is not taken for the end
    // of this one.
    ++owner.epoch;
    owner.state = State::PLAYING;
    owner.startSeconds = std::max(0.0, settings.startSeconds);
    owner.loop = settings.loop;
    // What this play replaces is let go only once the audio thread has taken the play.
    std::shared_ptr<const AudioClip> replaced;
    if (owner.clip != clip) {
        replaced = std::move(owner.clip);
        owner.clip = std::move(clip);
    }
    // Every play of a streamed clip decodes afresh from where it starts.
    std::shared_ptr<AudioStream> replacedStream = std::move(owner.stream);
    if (owner.clip->IsStreamed()) owner.stream = StartStream(voice, owner.startSeconds);
    if (owner.clip->IsStreamed() && !owner.stream) {
        // The voice fades out of what it played, which stays until a later play or release lets it go.
        if (replaced) owner.clip = std::move(replaced);
        owner.stream = std::move(replacedStream);
        owner.state = State::STOPPED;
        Send(Op::STOP, voice);
        return;
    }
    Command command{Op::PLAY,        voice,         owner.epoch,        owner.clip.get(),
                    settings.volume, settings.loop, owner.startSeconds, owner.stream.get()};
    {
        // Both commands go in under one lock and so reach the same Mix: the first frame already
        // has the right pitch, which PLAY itself does not set.
        std::lock_guard lock(queueLock);
        queue.push_back(command);
        queue.push_back({Op::PITCH, voice, owner.epoch, nullptr, ClampPitch(settings.pitch), false, 0});
    }
    // Counted before retiring: if 40 commands were sent before, what was replaced is tagged 42 and
    // is kept until 42 have been applied.
    sent += 2;
    RetireClip(std::move(replaced));
    RetireStream(std::move(replacedStream));
    CollectRetired();
}

// The owner keeps the clip and stream, since the audio thread still reads them during the fade.
void Mixer::Stop(VoiceId voice) {
    if (!Valid(voice) || owners[voice].state == State::STOPPED) return;
    owners[voice].state = State::STOPPED;
    ++owners[voice].epoch;
    Send(Op::STOP, voice);
}

void Mixer::Pause(VoiceId voice) {
    if (!Valid(voice) || owners[voice].state != State::PLAYING) return;
    owners[voice].state = State::PAUSED;
    ++owners[voice].epoch;
    Send(Op::PAUSE, voice);
}

void Mixer::Resume(VoiceId voice) {
    if (!Valid(voice) || owners[voice].state != State::PAUSED) return;
    owners[voice].state = State::PLAYING;
    ++owners[voice].epoch;
    Send(Op::RESUME, voice);
}

// Settings leave the epoch as it is, since they do not change whether the voice sounds.
void Mixer::SetVolume(VoiceId voice, float volume) {
    if (Valid(voice)) Send(Op::VOLUME, voice, std::max(0.f, volume));
}

void Mixer::SetPitch(VoiceId voice, float pitch) {
    if (Valid(voice)) Send(Op::PITCH, voice, ClampPitch(pitch));
}

void Mixer::SetLoop(VoiceId voice, bool loop) {
    if (!Valid(voice)) return;
    // The flag is needed in three places: here for streams opened later, in the stream for what to
    // decode at the end, and in the voice for whether the end stops it.
    owners[voice].loop = loop;
    if (owners[voice].stream) owners[voice].stream->SetLoop(loop);
    Send(Op::LOOP, voice, 0, loop);
}

void Mixer::Seek(VoiceId voice, double seconds) {
    if (!Valid(voice)) return;
    Owner& owner = owners[voice];
    owner.startSeconds = std::max(0.0, seconds);
    if (!owner.clip || !owner.clip->IsStreamed()) {
        Send(Op::SEEK, voice, 0, false, owner.startSeconds);
        return;
    }
    // A streamed clip is decoded afresh from there; the old stream goes once the seek is taken.
    std::shared_ptr<AudioStream> replaced = std::move(owner.stream);
    // At most one frame before the end, so that the new stream has something to play.
    const double to = std::min(owner.startSeconds, std::max(0.0, owner.clip->Length() - 1.0 / AudioClip::RATE));
    owner.stream = StartStream(voice, to);
    if (!owner.stream) {
        // The voice fades out of the stream it has.
        owner.stream = std::move(replaced);
        Stop(voice);
        return;
    }
    Send(Op::SEEK, voice, 0, false, owner.startSeconds, nullptr, owner.stream.get());
    RetireStream(std::move(replaced));
}

void Mixer::SetMasterVolume(float volume) {
    masterVolume = std::max(0.f, volume);
    // Belongs to no voice; Apply deals with it before it looks one up.
    Send(Op::MASTER, NO_VOICE, masterVolume);
}

// The owner's state stays PLAYING when a clip runs out by itself; that end shows only in the
// status, as a matching epoch without the flag.
bool Mixer::IsPlaying(VoiceId voice) const {
    if (!Valid(voice) || owners[voice].state != State::PLAYING) return false;
    const uint64_t packed = status[voice].packed.load(std::memory_order_acquire);
    // A change the audio thread has not applied yet: the voice is about to sound.
    if ((packed >> EPOCH_SHIFT) != owners[voice].epoch) return true;
    return packed & SOUNDING;
}

bool Mixer::IsPaused(VoiceId voice) const { return Valid(voice) && owners[voice].state == State::PAUSED; }

double Mixer::Position(VoiceId voice) const {
    if (!Valid(voice)) return 0;
    const uint64_t packed = status[voice].packed.load(std::memory_order_acquire);
    if ((packed >> EPOCH_SHIFT) != owners[voice].epoch && owners[voice].state == State::PLAYING)
        return owners[voice].startSeconds;
    // The last position the audio thread published, so it moves on a buffer at a time: frame 22050
    // is 0.5 seconds.
    return static_cast<double>(status[voice].frame.load(std::memory_order_relaxed)) / AudioClip::RATE;
}

void Mixer::Send(Op op, VoiceId voice, float value, bool flag, double seconds, const AudioClip* clip,
                 AudioStream* stream) {
    const uint32_t epoch = voice == NO_VOICE ? 0 : owners[voice].epoch;
    {
        std::lock_guard lock(queueLock);
        queue.push_back({op, voice, epoch, clip, value, flag, seconds, stream});
    }
    // `sent` and `retired` have no lock: everything that sends commands must run on one thread.
    ++sent;
    CollectRetired();
}

void Mixer::RetireClip(std::shared_ptr<const AudioClip> clip) {
    // Tagged with the commands sent so far; once that many are applied, no voice points to the
    // clip any more.
    if (clip) retired.push_back({sent, std::move(clip), nullptr});
}

void Mixer::RetireStream(std::shared_ptr<AudioStream> stream) {
    if (stream) retired.push_back({sent, nullptr, std::move(stream)});
}

// Lets go of clips and streams here, on the sending thread, so that the audio thread does not
// spend its time freeing memory.
void Mixer::CollectRetired() {
    if (retired.empty()) return;
    const uint64_t done = applied.load(std::memory_order_acquire);
    std::erase_if(retired, [done](const Retired& entry) { return entry.afterCommand <= done; });
}

// Audio thread from here on.

void Mixer::List(VoiceId id) {
    Voice& voice = voices[id];
    // A second entry for the same voice would mix it twice in one buffer.
    if (voice.listed) return;
    voice.listed = true;
    live.push_back(id);
}

void Mixer::Publish(VoiceId id) {
    const Voice& voice = voices[id];
    uint64_t packed = static_cast<uint64_t>(voice.epoch) << EPOCH_SHIFT;
    if (voice.active && !voice.paused) packed |= SOUNDING;
    if (voice.paused) packed |= PAUSED;
    // The frame goes first and the word last with release, so a reader that sees the new epoch
    // does not get a frame from before it.
    status[id].frame.store(static_cast<int64_t>(voice.position), std::memory_order_relaxed);
    status[id].packed.store(packed, std::memory_order_release);
}

void Mixer::Apply(const Command& command) {
    if (command.op == Op::MASTER) {
        masterTarget = command.value;
        return;
    }
    Voice& voice = voices[command.voice];
    // Taken from every command and published at the end, which tells the main thread that its
    // change has arrived.
    voice.epoch = command.epoch;
    switch (command.op) {
        case Op::PLAY:
            voice.samples = command.clip->Samples();
            voice.stream = command.stream;
            voice.frames = command.clip->Frames();
            voice.position = std::min(command.seconds * AudioClip::RATE, static_cast<double>(voice.frames));
            voice.volume = command.value;
            voice.loop = command.flag;
            // A start at or past the end was clamped to the end and leaves the voice inactive.
            voice.active = voice.position < static_cast<double>(voice.frames);
            voice.stopping = voice.pausing = voice.paused = false;
            // From the top the clip's own attack is kept; from elsewhere it fades in.
            voice.gain = voice.position == 0 ? voice.volume : 0;
            // A stream's place is kept as its first frame plus the frames played since; the window
            // of decoded frames starts empty.
            voice.streamStart = static_cast<int64_t>(voice.position);
            voice.streamed = 0;
            voice.windowAt = 0;
            voice.windowFilled = 0;
            if (voice.active) List(command.voice);
            break;
        case Op::STOP:
            // A paused voice is not mixed, so a fade would never run; it is silent already and
            // ends at once.
            if (voice.paused) voice.active = false;
            voice.stopping = voice.active;
            break;
        case Op::PAUSE:
            // A voice on its way to a stop stays on its way.
            if (voice.active && !voice.stopping) voice.pausing = true;
            break;
        case Op::RESUME:
            // May come while the pause is still fading out; clearing the flag lets the gain climb
            // back from where it is.
            if (voice.active && (voice.paused || voice.pausing)) {
                voice.paused = voice.pausing = false;
                List(command.voice);
            }
            break;
        case Op::VOLUME: voice.volume = command.value; break;
        case Op::PITCH: voice.pitch = command.value; break;
        case Op::LOOP: voice.loop = command.flag; break;
        case Op::SEEK:
            // A voice that has played nothing has no last frame to clamp to. The clamp keeps the
            // index of MixVoice inside the samples.
            if (voice.frames > 0)
                voice.position = std::min(command.seconds * AudioClip::RATE, static_cast<double>(voice.frames - 1));
            if (command.stream) {
                voice.stream = command.stream;
                voice.streamStart = static_cast<int64_t>(voice.position);
                voice.streamed = 0;
                voice.windowAt = 0;
                voice.windowFilled = 0;
            }
            break;
        case Op::RELEASE: {
            // The voice may still be in `live`; forgetting that would let a later play list it
            // twice. Mix takes it out on its next pass.
            const bool listed = voice.listed;
            voice = Voice{};
            voice.listed = listed;
            voice.epoch = command.epoch;
            break;
        }
        case Op::MASTER: break;
    }
    Publish(command.voice);
}

// One frame's step of the gain towards `target`; true once a stopping or pausing voice has gone silent.
bool Mixer::RampedOut(Voice& voice, float target) {
    if (voice.gain != target) voice.gain = MoveTowards(voice.gain, target);
    // Gain 0 ends only a voice that is stopping or pausing; one whose volume is 0 plays on
    // unheard.
    if (target != 0 || voice.gain != 0 || !(voice.stopping || voice.pausing)) return false;
    if (voice.stopping) voice.active = false;
    if (voice.pausing) voice.paused = true;
    voice.stopping = voice.pausing = false;
    return true;
}

// Adds the voice to `out`, blending neighbouring frames for positions between them: at 10.25 the
// output is frame 10 moved a quarter of the way to frame 11.
void Mixer::MixVoice(Voice& voice, float* out, int frames) const {
    const float target = (voice.stopping || voice.pausing) ? 0.f : voice.volume;
    const float* samples = voice.samples;
    const int64_t length = voice.frames;
    const double end = static_cast<double>(length);
    for (int frame = 0; frame < frames; ++frame) {
        if (RampedOut(voice, target)) return;
        // In range because an active voice's position stays below the end: PLAY, SEEK and the wrap
        // further down see to that.
        const auto index = static_cast<int64_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        float left = samples[index * 2];
        float right = samples[index * 2 + 1];
        if (fraction > 0) {
            // The frame after the last is the first again when looping, so the seam is as smooth as the rest.
            int64_t next = index + 1;
            float nextLeft = 0, nextRight = 0;
            // Without looping the frame after the last is silence, marked by -1.
            if (next >= length) next = voice.loop ? 0 : -1;
            if (next >= 0) {
                nextLeft = samples[next * 2];
                nextRight = samples[next * 2 + 1];
            }
            left += (nextLeft - left) * fraction;
            right += (nextRight - right) * fraction;
        }
        out[frame * 2] += left * voice.gain;
        out[frame * 2 + 1] += right * voice.gain;
        voice.position += voice.pitch;
        if (voice.position >= end) {
            if (!voice.loop) {
                voice.position = end;
                voice.active = false;
                return;
            }
            // The remainder also covers a step longer than the clip: with 3 frames, position 7.5
            // becomes 1.5.
            voice.position = std::fmod(voice.position, end);
        }
    }
}

// Like MixVoice, but frames come once and in order from the stream, so only two are kept.
// `streamed` runs on through a loop, because the stream itself goes back to the top.
void Mixer::MixStream(Voice& voice, float* out, int frames) const {
    const float target = (voice.stopping || voice.pausing) ? 0.f : voice.volume;
    AudioStream& stream = *voice.stream;
    const double end = static_cast<double>(voice.frames);
    for (int frame = 0; frame < frames; ++frame) {
        if (RampedOut(voice, target)) return;
        // Slide the window of two frames up to the position; a frame not decoded yet is waited for.
        const auto wanted = static_cast<int64_t>(voice.streamed);
        bool waiting = false;
        // Needs the frame at the position and the one after it. For position 5.5 the window must
        // hold frames 5 and 6; with 4 and 5 in it, one read slides it along.
        while (voice.windowAt + voice.windowFilled < wanted + 2) {
            float left = 0, right = 0;
            if (!stream.Read(left, right)) {
                // At the very end the frame after the last is silence.
                if (stream.Ended()) {
                    // If even the frame at the position is missing, the clip is over; if only its
                    // successor is, silence stands in for that.
                    if (voice.windowAt + voice.windowFilled <= wanted) {
                        voice.active = false;
                        voice.position = end;
                        return;
                    }
                    left = right = 0;
                } else {
                    // The voice holds its place and adds nothing for this output frame, so late
                    // decoding causes a gap and skips no music.
                    waiting = true;
                    break;
                }
            }
            if (voice.windowFilled == 2) {
                voice.window[0] = voice.window[2];
                voice.window[1] = voice.window[3];
                ++voice.windowAt;
                --voice.windowFilled;
            }
            voice.window[static_cast<size_t>(voice.windowFilled) * 2] = left;
            voice.window[static_cast<size_t>(voice.windowFilled) * 2 + 1] = right;
            ++voice.windowFilled;
            // Frames wholly behind the position are passed over (a pitch above 1 skips some).
            if (voice.windowFilled == 2 && voice.windowAt + 1 < wanted) {
                voice.window[0] = voice.window[2];
                voice.window[1] = voice.window[3];
                ++voice.windowAt;
                voice.windowFilled = 1;
            }
        }
        if (waiting) continue;
        const auto fraction = static_cast<float>(voice.streamed - static_cast<double>(voice.windowAt));
        const float left = voice.window[0] + (voice.window[2] - voice.window[0]) * fraction;
        const float right = voice.window[1] + (voice.window[3] - voice.window[1]) * fraction;
        out[frame * 2] += left * voice.gain;
        out[frame * 2 + 1] += right * voice.gain;
        voice.streamed += voice.pitch;
        // The place in the clip, wrapped below for the status: a stream begun at frame 90 of 100
        // is at frame 5 after 15 frames.
        const double at = static_cast<double>(voice.streamStart) + voice.streamed;
        if (at >= end && !voice.loop) {
            voice.position = end;
            voice.active = false;
            return;
        }
        voice.position = std::fmod(at, end);
    }
}

void Mixer::Mix(float* out, int frames) {
    {
        std::lock_guard lock(queueLock);
        // A swap keeps the lock short, and both vectors keep their capacity. `taking` was left
        // empty by the previous call.
        taking.swap(queue);
    }
    for (const Command& command : taking) Apply(command);
    const uint64_t count = taking.size();
    taking.clear();

    std::fill(out, out + static_cast<ptrdiff_t>(frames) * AudioClip::CHANNELS, 0.f);
    for (size_t i = 0; i < live.size();) {
        const VoiceId id = live[i];
        Voice& voice = voices[id];
        if (voice.active && !voice.paused) {
            if (voice.stream)
                MixStream(voice, out, frames);
            else
                MixVoice(voice, out, frames);
        }
        // Published before the voice leaves the list, so that its end or pause reaches the main
        // thread.
        Publish(id);
        if (!voice.active || voice.paused) {
            voice.listed = false;
            // The last entry fills the gap, so `i` stays put and that one is mixed next; the order
            // of voices does not matter to a sum.
            live[i] = live.back();
            live.pop_back();
        } else {
            ++i;
        }
    }
    for (int frame = 0; frame < frames; ++frame) {
        // Stepped for each frame over the finished sum, so a new master volume glides in as a
        // voice's does.
        if (masterGain != masterTarget) masterGain = MoveTowards(masterGain, masterTarget);
        out[frame * 2] *= masterGain;
        out[frame * 2 + 1] *= masterGain;
    }
    // Only now may the main thread let go of clips that these commands replaced.
    applied.fetch_add(count, std::memory_order_release);
}

}  // namespace engine
