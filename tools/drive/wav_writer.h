#pragma once

#include <filesystem>
#include <fstream>
#include <span>

/// Writes 16-bit PCM to a WAV file as it comes; the sizes in the header are put right when it closes.
class WavWriter {
public:
    WavWriter(const std::filesystem::path& file, int channels, int rate);
    /// Closes the file.
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// Interleaved samples from -1 to 1; beyond that they are clipped, as a sound card would.
    void Write(std::span<const float> samples);

private:
    std::ofstream file_;
    std::uint32_t dataBytes_ = 0;
};
