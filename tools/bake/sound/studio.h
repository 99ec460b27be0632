#pragma once

#include "bake/job.h"
#include "bake/sound/samples.h"

using Words = std::vector<std::string>;

/// Runs SoX, FluidSynth and abc2midi for one job, in a scratch folder of its own. All give the same bytes every time.
/// Every operation throws, with the tool's own complaint, when it fails.
class Studio {
public:
    explicit Studio(fs::path scratchFolder);
    ~Studio();
    Studio(const Studio&) = delete;

    /// Runs a SoX chain that starts with `synth`.
    Samples Synthesise(const Words& chain) const;
    Samples Apply(const Samples& input, const Words& effects) const;
    /// Plays a standard MIDI file on the General MIDI instruments, in stereo.
    Samples Perform(const std::string& midi, bool reverb) const;
    /// Bars or voices of the wrong length are errors too: nobody could miss them by ear, but one can in the text.
    std::string AbcToMidi(const fs::path& abc) const;
    /// The encoder overshoots a sharp peak by a dB or two: a clip whose file would peak above `kPeakCeiling` is
    /// turned down by as much and encoded again.
    void WriteOgg(Samples samples, const fs::path& file) const;

private:
    std::string Run(const Words& command) const;
    Samples Sox(Words input, int channels, const Words& effects) const;
    Words WriteInput(const Samples& samples) const;
    Samples ReadOutput(int channels) const;

    fs::path folder_;
};
