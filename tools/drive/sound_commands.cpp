// The commands "record" and "record stop": the game's own mix, written to a WAV file tick by tick; and "sound", which
// plays one effect through the game's sound manager, to be heard in such a recording.

#include <memory>

#include "drive/command.h"
#include "drive/wav_writer.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "presentation/audio/sound_manager.h"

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

// "sound NAME [loop]" plays an effect as the game does; "sound stop" releases every effect, loops too.
const Command kSound("sound", [](Driver&, Words& words, Json& answer) {
    if (!SoundManager::instance) Fail("this scene plays no sounds");
    const std::string name = words.Next();
    if (name == "stop") {
        SoundManager::instance->StopSound();
        return;
    }
    const bool loop = words.NextOr<std::string>("") == "loop";
    const SoundContext sound = SoundManager::instance->PlaySound(name, loop);
    if (!sound) Fail("there is no sound '{}'", name);
    answer["seconds"] = sound.Source()->Clip().Length();
});

}  // namespace
