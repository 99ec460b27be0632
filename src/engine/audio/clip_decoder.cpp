/*
 * Decodes Ogg clips into OpenAL buffers, on the worker thread or on the caller's. A clip goes from
 * `Queued` to `Decoding` to `Ready`, and whoever moves it out of `Queued` under `mutex_` decodes
 * it, so the thread and `Take` don't both do the same clip. Decoding runs with the lock released;
 * `Finish` then stores the buffer and wakes the waiters. Clips that the thread finds too long to
 * decode whole become `Ready` with buffer 0.
 */
#include "engine/audio/clip_decoder.h"

#include <AL/al.h>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/ogg_reader.h"
#include "engine/core/worker.h"

namespace {

/// The thread looks up between pieces whether it should stop, so a quit never waits on a whole clip.
constexpr int kPieceFrames = 8192;

/// Nothing when asked to stop first.
std::optional<unsigned> Decode(OggReader& reader, const std::stop_token& stop = {}) {
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(reader.Frames()) * reader.Channels());
    for (;;) {
        if (stop.stop_requested()) return {};
        const auto piece = reader.Read(kPieceFrames);
        samples.insert(samples.end(), piece.begin(), piece.end());
        // A piece shorter than asked for marks the end; a clip of exactly 8192 frames takes a
        // second, empty read.
        if (piece.size() < static_cast<std::size_t>(kPieceFrames) * reader.Channels()) break;
    }
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    AudioDevice::Fill(buffer, reader.Channels(), reader.Rate(), samples);
    return buffer;
}

}  // namespace

ClipDecoder::ClipDecoder() : worker_([this](const std::stop_token& stop) { Work(stop); }) {}

ClipDecoder::~ClipDecoder() {
    // The request also wakes a thread that waits for work. After the join it can add no more
    // buffers, so the loop below sees all that it made.
    worker_.request_stop();
    worker_.join();
    for (const auto& [name, clip] : clips_) {
        if (clip.buffer) alDeleteBuffers(1, &clip.buffer);
    }
}

void ClipDecoder::DecodeAhead(std::vector<Job> jobs) {
    {
        const std::scoped_lock lock(mutex_);
        for (Job& job : jobs) {
            if (clips_.try_emplace(job.name).second) queue_.push_back(std::move(job));
        }
    }
    changed_.notify_all();
}

bool ClipDecoder::Ask(Job job) {
    {
        const std::scoped_lock lock(mutex_);
        const State state = clips_[job.name].state;
        if (state == State::Ready) return true;
        // Should the clip be queued already, the thread passes over the later copy.
        if (state == State::Queued) queue_.push_front(std::move(job));
    }
    changed_.notify_all();
    return false;
}

unsigned ClipDecoder::Take(const std::string& name) {
    std::unique_lock lock(mutex_);
    // A `std::map` keeps references valid while other entries are inserted, so `clip` can be used
    // again after the unlock.
    Clip& clip = clips_[name];
    if (clip.state == State::Queued) {
        clip.state = State::Decoding;
        lock.unlock();
        OggReader reader(name);
        // Without a stop token `Decode` can't give up early, so there is a buffer to dereference.
        Finish(name, *Decode(reader));
        lock.lock();
    }
    changed_.wait(lock, [&] { return clip.state == State::Ready; });
    return clip.buffer;
}

int ClipDecoder::Pending() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(
        std::ranges::count_if(clips_, [](const auto& entry) { return entry.second.state != State::Ready; }));
}

void ClipDecoder::Work(const std::stop_token& stop) {
    LetTheGameGoFirst();
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, stop, [&] { return !queue_.empty(); });
        if (stop.stop_requested()) return;
        const Job job = std::move(queue_.front());
        queue_.pop_front();
        Clip& clip = clips_[job.name];
        // `Ask` can queue a clip twice and `Take` may have claimed it, so a job can be out of date
        // by now.
        if (clip.state != State::Queued) continue;
        clip.state = State::Decoding;
        lock.unlock();

        // A tune streams instead, and is passed over without setting up a decoder if its pages tell its length.
        if (OggReader::PeekFileSeconds(job.file).value_or(0) > AudioChannel::kStreamAboveSeconds) {
            Finish(job.name, 0);
            continue;
        }
        OggReader reader(job.name, job.file);
        if (reader.Seconds() > AudioChannel::kStreamAboveSeconds) {
            Finish(job.name, 0);
            continue;
        }
        // A stopped decode leaves the clip unfinished, and the next turn of the loop returns.
        if (const auto buffer = Decode(reader, stop)) Finish(job.name, *buffer);
    }
}

void ClipDecoder::Finish(const std::string& name, unsigned buffer) {
    {
        const std::scoped_lock lock(mutex_);
        clips_[name] = {State::Ready, buffer};
    }
    changed_.notify_all();
}
