/*
 * A worker thread decodes into a bounded queue and the caller takes pieces off its front. One
 * mutex guards the queue and the end flag, and one condition variable wakes either side. The
 * worker sleeps while the queue is full, so it goes on only once a piece is taken or a stop is
 * requested.
 */
#include "engine/audio/tune_stream.h"

#include "engine/audio/ogg_reader.h"
#include "engine/core/worker.h"

namespace {

/// About three quarters of a second: enough that the thread never falls behind, and little to throw away when a tune
/// is cut off.
constexpr std::size_t kPiecesAhead = 4;

}  // namespace

TuneStream::TuneStream(std::string clipName, std::filesystem::path file)
    : worker_([this, clipName = std::move(clipName), file = std::move(file)](const std::stop_token& stop) {
          Work(stop, clipName, file);
      }) {}

TuneStream::~TuneStream() {
    worker_.request_stop();
    worker_.join();
}

std::optional<TuneStream::Piece> TuneStream::Next(bool patient) {
    std::unique_lock lock(mutex_);
    if (patient) changed_.wait(lock, [&] { return !pieces_.empty() || empty_; });
    // Without patience, nothing may only mean that the worker is behind.
    if (pieces_.empty()) return {};
    Piece piece = std::move(pieces_.front());
    pieces_.pop_front();
    lock.unlock();
    changed_.notify_all();
    return piece;
}

void TuneStream::Work(const std::stop_token& stop, const std::string& clipName, const std::filesystem::path& file) {
    LetTheGameGoFirst();
    OggReader reader(clipName, file);
    bool fromTheStart = false;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, stop, [&] { return pieces_.size() < kPiecesAhead; });
            if (stop.stop_requested()) return;
        }
        // Decoded outside the lock, so that `Next` never waits on it for a piece already queued.
        std::vector<std::int16_t> samples = reader.Read(kPieceFrames);
        if (samples.empty()) {
            // The first empty read rewinds and marks the next piece. A second in a row means that
            // the clip holds no sound, and going on would loop forever.
            if (fromTheStart) break;
            reader.Rewind();
            fromTheStart = true;
            continue;
        }
        {
            const std::scoped_lock lock(mutex_);
            pieces_.push_back({std::move(samples), reader.Channels(), reader.Rate(), fromTheStart});
        }
        changed_.notify_all();
        fromTheStart = false;
    }
    {
        const std::scoped_lock lock(mutex_);
        empty_ = true;
    }
    changed_.notify_all();
}
