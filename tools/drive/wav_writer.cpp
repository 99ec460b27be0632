/*
 * Streams float samples as 16-bit PCM behind a 44-byte header. The constructor writes the header
 * with sizes for no samples, Write appends and counts, and the destructor seeks back to fill in
 * both sizes.
 */
#include "drive/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr int kBytesPerSample = 2;

// Lowest byte first, as WAV requires, whatever the machine's byte order: 0x1234 goes out as 34 12.
template <class T>
void Put(std::ofstream& file, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) file.put(static_cast<char>(value >> (8 * i) & 0xFF));
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int channels, int rate) : file_(file, std::ios::binary) {
    if (!file_) throw std::runtime_error("can't write " + file.string());
    file_ << "RIFF";
    Put<std::uint32_t>(file_, kHeaderBytes - 8);
    file_ << "WAVEfmt ";
    Put<std::uint32_t>(file_, 16);
    Put<std::uint16_t>(file_, 1);
    Put<std::uint16_t>(file_, static_cast<std::uint16_t>(channels));
    Put<std::uint32_t>(file_, static_cast<std::uint32_t>(rate));
    Put<std::uint32_t>(file_, static_cast<std::uint32_t>(rate * channels * kBytesPerSample));
    Put<std::uint16_t>(file_, static_cast<std::uint16_t>(channels * kBytesPerSample));
    Put<std::uint16_t>(file_, 8 * kBytesPerSample);
    file_ << "data";
    Put<std::uint32_t>(file_, 0);
}

WavWriter::~WavWriter() {
    // The RIFF size leaves out its own tag and size field, 8 bytes, so 100 data bytes give 136.
    file_.seekp(4);
    Put<std::uint32_t>(file_, kHeaderBytes - 8 + dataBytes_);
    file_.seekp(kHeaderBytes - 4);
    Put<std::uint32_t>(file_, dataBytes_);
}

void WavWriter::Write(std::span<const float> samples) {
    for (const float sample : samples) {
        // Clamping before scaling keeps the result within 16 bits: 2.0 becomes 32767, -1.0 becomes
        // -32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
        Put<std::uint16_t>(file_, static_cast<std::uint16_t>(value));
    }
    dataBytes_ += static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
}
