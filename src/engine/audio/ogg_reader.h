#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct stb_vorbis;

/// Decodes a clip's file piece by piece. One that can't be opened is logged as an error and reads as empty.
class OggReader {
public:
    explicit OggReader(const std::string& clipName);
    /// The clip's file, found already. Any thread may decode a reader of its own.
    OggReader(const std::string& clipName, const std::filesystem::path& file);
    /// The length, read off the clip's first and last pages without setting up a decoder, which takes far longer;
    /// nothing if the file isn't laid out as expected.
    static std::optional<float> PeekSeconds(const std::string& clipName);
    static std::optional<float> PeekFileSeconds(const std::filesystem::path& file);
    ~OggReader();
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    int Frames() const;
    /// As the decoder counts it, which opens no new reader when the file's pages can't be peeked at.
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(rate_); }

    /// Interleaved samples; fewer than asked for only at the end.
    std::vector<std::int16_t> Read(int frames);
    void Rewind();

private:
    stb_vorbis* decoder_ = nullptr;
    int channels_ = 1;
    int rate_ = 44100;
};
