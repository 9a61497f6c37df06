/*
 * Decodes Ogg Vorbis from memory, resamples it and hands it to the audio thread through a ring of
 * frames. Open sets up the decoder, seeks and fills the first moments; Fill then runs from other
 * threads, one at a time under `filling`, and is the producer, while Read is the single consumer
 * and takes no lock. The two meet only in the counters `written` and `read`, which grow without
 * wrapping and are reduced to a slot on use. `finished` is set when no more frames will be
 * written.
 */
#include "engine/audio/AudioStream.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Frames asked of the decoder at a time.
constexpr int DECODE_FRAMES = 1024;
// A damaged stretch of the file is skipped; this many in a row end the music.
constexpr int MAX_HOLES = 16;

// The encoded bytes as a file for the decoder.
struct Bytes {
    // Borrowed: the vector must outlive the decoder that reads through it.
    const std::vector<uint8_t>* data;
    size_t at = 0;
};

// Works like fread: returns whole items, fewer near the end and 0 once the bytes are used up,
// which the decoder takes as the end of the file.
size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
    Bytes& bytes = *static_cast<Bytes*>(source);
    const size_t wanted = size * count;
    const size_t taken = std::min(wanted, bytes.data->size() - bytes.at);
    std::memcpy(into, bytes.data->data() + bytes.at, taken);
    bytes.at += taken;
    return size ? taken / size : 0;
}

// Works like fseek. With 100 bytes, an offset of -10 from SEEK_END lands on 90; a target outside 0
// to 100 returns -1 and leaves the position alone.
int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    Bytes& bytes = *static_cast<Bytes*>(source);
    const auto size = static_cast<ogg_int64_t>(bytes.data->size());
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(bytes.at);
    if (whence == SEEK_END) to += size;
    if (to < 0 || to > size) return -1;
    bytes.at = static_cast<size_t>(to);
    return 0;
}

long TellBytes(void* source) { return static_cast<long>(static_cast<Bytes*>(source)->at); }

}  // namespace

// The decoder keeps the address of `bytes` as its data source, so this struct must not move once
// the file is open; AudioStream holds it by pointer.
struct AudioStream::Decoder {
    Bytes bytes;
    OggVorbis_File file{};
    bool open = false;
    int channels = 0;
    long rate = 0;
    SDL_AudioStream* resampler = nullptr;
    bool atEnd = false;
    int holes = 0;
    std::vector<float> scratch;

    ~Decoder() {
        if (resampler) SDL_FreeAudioStream(resampler);
        // Only a file that was opened is cleared; Open can give up before that.
        if (open) ov_clear(&file);
    }
};

std::optional<int64_t> AudioStream::Length(const std::vector<uint8_t>& encoded) {
    Bytes bytes{&encoded};
    OggVorbis_File file{};
    // No close callback: the bytes belong to the caller.
    const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
    if (ov_test_callbacks(&bytes, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
    std::optional<int64_t> frames;
    if (ov_test_open(&file) == 0) {
        const vorbis_info* info = ov_info(&file, -1);
        const ogg_int64_t total = ov_pcm_total(&file, -1);
        // From the file's rate to RATE: 96000 frames at 48000 Hz become 88200. A file whose length
        // cannot be told gives none.
        if (info && info->rate > 0 && total >= 0) frames = total * AudioClip::RATE / info->rate;
    }
    ov_clear(&file);
    return frames;
}

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip, bool loop)
    : clip(std::move(clip)),
      decoder(std::make_unique<Decoder>()),
      ring(static_cast<size_t>(RING_FRAMES) * 2),
      loop(loop) {}

AudioStream::~AudioStream() = default;

std::unique_ptr<AudioStream> AudioStream::Open(std::shared_ptr<const AudioClip> clip, int64_t startFrame, bool loop,
                                               std::string& error) {
    if (!clip || !clip->IsStreamed()) {
        error = "the clip is not a streamed one";
        return nullptr;
    }
    // The constructor is private, out of reach of make_unique.
    std::unique_ptr<AudioStream> stream(new AudioStream(clip, loop));
    Decoder& decoder = *stream->decoder;
    // Stays valid because the stream shares ownership of the clip.
    decoder.bytes.data = &clip->Encoded();
    const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
    if (ov_open_callbacks(&decoder.bytes, &decoder.file, nullptr, 0, callbacks) != 0) {
        error = "the music is not Ogg Vorbis";
        return nullptr;
    }
    // Set before the checks below, so that their early returns still clear the file.
    decoder.open = true;
    const vorbis_info* info = ov_info(&decoder.file, -1);
    if (!info || info->channels < 1 || info->rate <= 0) {
        error = "the music has no channels";
        return nullptr;
    }
    decoder.channels = info->channels;
    decoder.rate = info->rate;
    // Stereo on both sides, since Fill brings every source to two channels first; only the rate
    // changes here.
    decoder.resampler = SDL_NewAudioStream(AUDIO_F32SYS, AudioClip::CHANNELS, static_cast<int>(info->rate),
                                           AUDIO_F32SYS, AudioClip::CHANNELS, AudioClip::RATE);
    if (!decoder.resampler) {
        error = SDL_GetError();
        return nullptr;
    }
    // The decoder seeks in the file's own rate: frame 44100 of a 48000 Hz file is its frame 48000.
    const auto sourceFrame = static_cast<ogg_int64_t>(startFrame * info->rate / AudioClip::RATE);
    if (sourceFrame > 0 && ov_pcm_seek(&decoder.file, sourceFrame) != 0) {
        error = "the music cannot be sought";
        return nullptr;
    }
    stream->Fill(FIRST_FRAMES);
    return stream;
}

// Called from Fill with `filling` held, for no more frames than are free, since nothing here
// checks for unread ones. The samples go in before `written` is raised with release, so a reader
// that sees the new count sees them too. Frame 44099 takes the last slot and frame 44100 the first
// again.
void AudioStream::Write(const float* frames, int count) {
    const uint64_t at = written.load(std::memory_order_relaxed);
    for (int i = 0; i < count; ++i) {
        const size_t slot = static_cast<size_t>((at + static_cast<uint64_t>(i)) % RING_FRAMES) * 2;
        ring[slot] = frames[i * 2];
        ring[slot + 1] = frames[i * 2 + 1];
    }
    written.store(at + static_cast<uint64_t>(count), std::memory_order_release);
}

// Each round does one small step: moves resampled frames to the ring, or else decodes another
// piece into the resampler and tries again. The lock is let go between rounds, so two callers can
// take turns.
void AudioStream::Fill(int frames) {
    Decoder& decoder = *this->decoder;
    const uint64_t wanted = static_cast<uint64_t>(std::clamp(frames, 0, RING_FRAMES));
    const auto held = [&] { return written.load(std::memory_order_acquire) - read.load(std::memory_order_acquire); };
    while (true) {
        // Enough is there already (the usual case on the main thread): no lock to wait for.
        if (held() >= wanted || finished.load(std::memory_order_acquire)) return;
        // Taken a piece at a time, so that a main thread needing a few frames never waits for a whole second.
        std::lock_guard guard(filling);
        // Asked again under the lock, as another thread may have filled the ring or finished while
        // this one waited.
        if (finished.load(std::memory_order_relaxed) || held() >= wanted) return;
        // The reader can only make more room meanwhile, so this never overwrites an unread frame.
        const int space = static_cast<int>(std::min<uint64_t>(RING_FRAMES - held(), DECODE_FRAMES));
        // What the resampler has ready goes first.
        decoder.scratch.resize(static_cast<size_t>(DECODE_FRAMES) * AudioClip::CHANNELS);
        const int bytes = SDL_AudioStreamGet(decoder.resampler, decoder.scratch.data(),
                                             space * AudioClip::CHANNELS * static_cast<int>(sizeof(float)));
        if (bytes > 0) {
            Write(decoder.scratch.data(), bytes / (AudioClip::CHANNELS * static_cast<int>(sizeof(float))));
            continue;
        }
        // Reached with the resampler drained after its flush. If looping was switched on since
        // then, decoding goes on: the next read reports the end once more and the branch below
        // seeks to the top.
        if (decoder.atEnd) {
            if (!loop.load(std::memory_order_relaxed)) {
                finished.store(true, std::memory_order_release);
                return;
            }
            decoder.atEnd = false;
        }
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&decoder.file, &pcm, DECODE_FRAMES, &section);
        if (got < 0) {
            // Counts failures in a row; any successful read sets the count back to 0.
            if (++decoder.holes > MAX_HOLES) finished.store(true, std::memory_order_release);
            continue;
        }
        decoder.holes = 0;
        if (got == 0) {
            // The end: from the top again when looping (the resampler runs on across the seam), else what
            // the resampler still holds comes out and the stream ends.
            if (loop.load(std::memory_order_relaxed) && ov_pcm_seek(&decoder.file, 0) == 0) continue;
            SDL_AudioStreamFlush(decoder.resampler);
            decoder.atEnd = true;
            continue;
        }
        // The scratch can be used again here, as nothing resampled is waiting in it; the next
        // round sets its size back.
        std::vector<float>& stereo = decoder.scratch;
        stereo.resize(static_cast<size_t>(got) * AudioClip::CHANNELS);
        // Mono goes to both sides; channels after the second are left out.
        const int right = decoder.channels > 1 ? 1 : 0;
        for (long i = 0; i < got; ++i) {
            stereo[static_cast<size_t>(i) * 2] = pcm[0][i];
            stereo[static_cast<size_t>(i) * 2 + 1] = pcm[right][i];
        }
        SDL_AudioStreamPut(decoder.resampler, stereo.data(),
                           static_cast<int>(got) * AudioClip::CHANNELS * static_cast<int>(sizeof(float)));
    }
}

// Takes no lock and never waits, as the audio thread must not. With nothing ready, `left` and
// `right` stay untouched. Raising `read` after the copy is what lets Write use the slot again.
bool AudioStream::Read(float& left, float& right) {
    const uint64_t at = read.load(std::memory_order_relaxed);
    if (at == written.load(std::memory_order_acquire)) return false;
    const size_t slot = static_cast<size_t>(at % RING_FRAMES) * 2;
    left = ring[slot];
    right = ring[slot + 1];
    read.store(at + 1, std::memory_order_release);
    return true;
}

bool AudioStream::Ended() const {
    // `finished` is looked at first: it is set after the last Write, so once it is seen `written`
    // is final and equal counts mean that nothing more comes.
    return finished.load(std::memory_order_acquire) &&
           read.load(std::memory_order_relaxed) == written.load(std::memory_order_acquire);
}

}  // namespace engine
