#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

/// Decodes a long clip a few pieces ahead of its playing, on a thread of its own, so that no tick opens the clip's
/// file or decodes a piece of it: opening a tune takes about a millisecond, and each piece of it half of one. The
/// pieces are those that one reader would read in turn, and after the last one the clip is read from the start again.
class TuneStream {
public:
    /// Frames in a piece.
    static constexpr int kPieceFrames = 8192;

    struct Piece {
        std::vector<std::int16_t> samples;  ///< Interleaved.
        int channels = 1;
        int rate = 0;
        /// The first piece after the clip's end, where a stream that doesn't loop ends.
        bool fromTheStart = false;
    };

    /// A clip that can't be read is logged as an error and gives no piece.
    TuneStream(std::string clipName, std::filesystem::path file);
    /// Stops the thread within the piece in hand.
    ~TuneStream();
    TuneStream(const TuneStream&) = delete;
    TuneStream& operator=(const TuneStream&) = delete;

    /// The next piece, if the thread has decoded it; patient, this waits for it. Nothing once the clip turns out to
    /// hold no sound.
    std::optional<Piece> Next(bool patient);

private:
    void Work(const std::stop_token& stop, const std::string& clipName, const std::filesystem::path& file);

    std::mutex mutex_;
    /// Told of a piece decoded, of one taken, and of the end.
    std::condition_variable_any changed_;
    std::deque<Piece> pieces_;
    bool empty_ = false;
    // Last, so that it stops before what it uses goes.
    std::jthread worker_;
};
