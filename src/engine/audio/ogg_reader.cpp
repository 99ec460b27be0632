#include "engine/audio/ogg_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/core/content.h"
#include "engine/core/log.h"

OggReader::OggReader(const std::string& clipName) {
    const auto file = Content::Locate("audio/" + clipName + ".ogg");
    if (file) decoder_ = stb_vorbis_open_filename(file->c_str(), nullptr, nullptr);
    if (!decoder_) {
        Log::Error("the sound '{}' can't be decoded", clipName);
        return;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_);
    channels_ = std::min(info.channels, 2);
    rate_ = static_cast<int>(info.sample_rate);
}

OggReader::~OggReader() {
    if (decoder_) stb_vorbis_close(decoder_);
}

int OggReader::Frames() const {
    return decoder_ ? static_cast<int>(stb_vorbis_stream_length_in_samples(decoder_)) : 0;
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
