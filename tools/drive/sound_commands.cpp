// The commands "record" and "record stop": the game's own mix, written to a WAV file tick by tick.

#include <memory>

#include "drive/command.h"
#include "drive/wav_writer.h"
#include "engine/audio/audio_device.h"

namespace {

const Command kRecord("record", [](Driver& driver, Words& words, Json& answer) {
    const std::string file = words.Next();
    if (file == "stop") {
        driver.StopListening();
        return;
    }
    constexpr Loopback kStereo{.channels = 2};
    // Shared, since a listener is copied; the file closes with the last copy.
    auto writer = std::make_shared<WavWriter>(file, kStereo.channels, AudioDevice::kLoopbackRate);
    driver.Listen(kStereo, [writer](std::span<const float> samples) { writer->Write(samples); });
    answer["rate"] = AudioDevice::kLoopbackRate;
    answer["channels"] = kStereo.channels;
});

}  // namespace
