#include "engine/audio/ogg_reader.h"

#include <fstream>
#include <mutex>
#include <string_view>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/core/content.h"
#include "engine/core/log.h"

namespace {

/// The decoder fills a table of its own when it opens a file, and reads it when it hunts for a page: readers on two
/// threads take turns at those.
std::mutex& SharedTable() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

OggReader::OggReader(const std::string& clipName)
    : OggReader(clipName, Content::Locate("audio/" + clipName + ".ogg").value_or(std::filesystem::path())) {}

OggReader::OggReader(const std::string& clipName, const std::filesystem::path& file) {
    if (!file.empty()) {
        const std::scoped_lock lock(SharedTable());
        decoder_ = stb_vorbis_open_filename(file.c_str(), nullptr, nullptr);
    }
    if (!decoder_) {
        Log::Error("the sound '{}' can't be decoded", clipName);
        return;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_);
    channels_ = std::min(info.channels, 2);
    rate_ = static_cast<int>(info.sample_rate);
}

namespace {

constexpr std::string_view kCapture = "OggS";
/// A page holds at most 255 segments of 255 bytes after its header.
constexpr std::streamoff kLargestPage = 27 + 255 + 255 * 255;

uint64_t LittleEndian(std::string_view bytes) {
    uint64_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

}  // namespace

std::optional<float> OggReader::PeekSeconds(const std::string& clipName) {
    const auto file = Content::Locate("audio/" + clipName + ".ogg");
    return file ? PeekFileSeconds(*file) : std::nullopt;
}

std::optional<float> OggReader::PeekFileSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The first page holds the identification header alone: its type, "vorbis", the version, the channels and the
    // rate.
    std::string head(27 + 255 + 16, '\0');
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return {};
    const size_t packet = 27 + static_cast<uint8_t>(head[26]);
    if (!head.starts_with(kCapture) || head.compare(packet, 7, "\x01vorbis") != 0) return {};
    const uint64_t rate = LittleEndian(std::string_view(head).substr(packet + 12, 4));

    // The last page's granule position counts the samples of the whole stream.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    const std::streamoff from = std::max<std::streamoff>(0, size - kLargestPage);
    std::string tail(static_cast<size_t>(size - from), '\0');
    in.seekg(from);
    if (!in.read(tail.data(), static_cast<std::streamsize>(tail.size()))) return {};
    for (size_t at = tail.rfind(kCapture); at != std::string::npos;
         at = at ? tail.rfind(kCapture, at - 1) : std::string::npos) {
        if (at + 14 > tail.size() || !(tail[at + 5] & 0x04)) continue;
        const uint64_t samples = LittleEndian(std::string_view(tail).substr(at + 6, 8));
        if (rate == 0 || samples == ~uint64_t{0}) return {};
        return static_cast<float>(samples) / static_cast<float>(rate);
    }
    return {};
}

OggReader::~OggReader() {
    if (decoder_) stb_vorbis_close(decoder_);
}

int OggReader::Frames() const {
    if (!decoder_) return 0;
    const std::scoped_lock lock(SharedTable());
    return static_cast<int>(stb_vorbis_stream_length_in_samples(decoder_));
}

std::vector<std::int16_t> OggReader::Read(int frames) {
    if (!decoder_) return {};
    std::vector<std::int16_t> samples(frames * channels_);
    samples.resize(channels_ *
                   stb_vorbis_get_samples_short_interleaved(decoder_, channels_, samples.data(), frames * channels_));
    return samples;
}

void OggReader::Rewind() {
    if (decoder_) stb_vorbis_seek_start(decoder_);
}
