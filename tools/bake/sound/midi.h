#pragma once

#include <string>
#include <vector>

/// As much of the standard MIDI file format as the bake needs.
namespace Midi {

struct Note {
    int key;
    double startSeconds;
    double seconds;
};

/// Stands for the drum kit where an instrument's number is expected.
constexpr int kDrums = -1;

/// A file that plays these notes on one General MIDI instrument (0 to 127), and then lets them ring out.
std::string Phrase(int instrument, const std::vector<Note>& notes);

/// Adds silence to the end of a tune, for its last notes to ring out in. Answers its length in seconds without it.
double AddRingOut(std::string& file);

/// Places a tune's instruments across the stereo field: the lowest part and the drums in the middle, the others in
/// turn to the left and the right, the higher the further out. A part that sets its own place keeps it.
void SpreadAcross(std::string& file);

}  // namespace Midi
