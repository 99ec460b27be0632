/*
 * Builds and extends standard MIDI files held as byte strings. Phrase turns notes into a file with
 * one track, which Track writes from events sorted by tick. AddRingOut and SpreadAcross take a
 * whole file: a Reader walks its header and then its tracks in order, and what it gathers decides
 * the one track that is appended. The track count in the header has to grow with it, while the
 * tracks already there stay as they are.
 */
#include "bake/sound/midi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Midi {
namespace {

constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xB0, kProgram = 0xC0, kPressure = 0xD0, kExclusive = 0xF0,
              kMeta = 0xFF;
constexpr int kPan = 10, kCentre = 64;
/// How far from the middle the parts stand, in turn, from the lowest that is not the bass; 64 is hard left or right.
constexpr int kSpread[] = {22, 30, 38, 44, 50};
constexpr int kTempo = 0x51, kEndOfTrack = 0x2F;
// Channels count from 0 here, so this is the one General MIDI calls channel 10.
constexpr int kDrumChannel = 9;
constexpr int kVelocity = 112;
constexpr long kDefaultMicrosecondsPerQuarter = 500'000;
/// At the default tempo, this makes a tick a millisecond.
constexpr int kPhraseTicksPerQuarter = 500;
constexpr int kRingOutQuarters = 6;
// The count follows "MThd", a length of four bytes and a format of two.
constexpr std::size_t kTrackCountOffset = 10;

std::string Bytes(std::initializer_list<int> bytes) {
    return {bytes.begin(), bytes.end()};
}

// Keeps the lowest `size` bytes, so 500 in two bytes is 01 F4.
std::string BigEndian(long value, int size) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(value >> 8 * size);
    return bytes;
}

// Seven bits to a byte, highest first, with the top bit set on each byte but the last: 200 becomes
// 81 48. The value must not be negative, or the shifting would never reach zero.
std::string VariableLength(long value) {
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while (value >>= 7) bytes.insert(0, 1, static_cast<char>(value | 0x80));
    return bytes;
}

/// Events by tick.
std::string Track(const std::multimap<long, std::string>& events) {
    std::string body;
    long previous = 0;
    for (const auto& [tick, event] : events) {
        // The format stores the ticks since the previous event, not since the start.
        body += VariableLength(tick - previous) + event;
        previous = tick;
    }
    body += Bytes({0, kMeta, kEndOfTrack, 0});
    // The length counts the events alone, without the eight bytes of tag and length before them.
    return "MTrk" + BigEndian(std::ssize(body), 4) + body;
}

struct Reader {
    long Fixed(int size) {
        long value = 0;
        while (size-- > 0) value = value << 8 | static_cast<unsigned char>(file.at(at++));
        return value;
    }

    long Variable() {
        long value = 0;
        for (long byte = 0x80; byte & 0x80;) {
            byte = Fixed(1);
            value = value << 7 | (byte & 0x7F);
        }
        return value;
    }

    /// For each channel, the sum of its notes' keys and their number, and whether it sets its own pan.
    struct Parts {
        std::map<int, std::pair<long, long>> keys;
        std::map<int, bool> panned;
    };

    /// Notes the track's tempo changes by tick, and answers its length in ticks.
    long ScanTrack(std::map<long, long>& tempos, Parts* parts = nullptr) {
        // The reader must stand on a track's "MTrk" tag; it ends up on the next track's, ready for
        // another call.
        at += 4;
        const long size = Fixed(4);
        long tick = 0;
        long status = 0;
        for (const std::size_t end = at + size; at < end;) {
            tick += Variable();
            // A byte without the top bit is already data: the event repeats the status of the one
            // before.
            if (file.at(at) & 0x80) status = Fixed(1);
            if (status >= kExclusive) {
                const bool isTempo = status == kMeta && Fixed(1) == kTempo;
                const long length = Variable();
                // A second reader takes the three bytes, so that the skip below is the same for
                // every such event.
                if (isTempo) tempos[tick] = Reader{file, at}.Fixed(3);
                at += length;
            } else {
                const int kind = static_cast<int>(status & 0xF0), channel = static_cast<int>(status & 0x0F);
                // A note-on with velocity 0 is a note-off, so it doesn't count as a note.
                if (parts && kind == kNoteOn && static_cast<unsigned char>(file.at(at + 1)) > 0) {
                    auto& [sum, count] = parts->keys[channel];
                    sum += static_cast<unsigned char>(file.at(at));
                    ++count;
                }
                if (parts && kind == kControl && file.at(at) == kPan) parts->panned[channel] = true;
                // These two kinds carry one data byte, the other channel events two.
                at += kind == kProgram || kind == kPressure ? 1 : 2;
            }
        }
        return tick;
    }

    const std::string& file;
    std::size_t at;
};

}  // namespace

std::string Phrase(int instrument, const std::vector<Note>& notes) {
    const int channel = instrument == kDrums ? kDrumChannel : 0;
    // Events at the same tick keep the order they were added in, so the instrument is set before a
    // note at tick 0.
    std::multimap<long, std::string> events{{0, Bytes({kProgram | channel, std::max(instrument, 0)})}};
    for (const Note& note : notes) {
        events.emplace(std::lround(note.startSeconds * 1000), Bytes({kNoteOn | channel, note.key, kVelocity}));
        // Ends a tick early, so that a repeated key is released before it is struck again: with
        // steps of half a second, off at 499 and on at 500.
        events.emplace(std::lround((note.startSeconds + note.seconds) * 1000) - 1,
                       Bytes({kNoteOff | channel, note.key, 0}));
    }
    std::string file = "MThd" + BigEndian(6, 4) + BigEndian(1, 2) + BigEndian(1, 2) +
                       BigEndian(kPhraseTicksPerQuarter, 2) + Track(events);
    AddRingOut(file);
    return file;
}

double AddRingOut(std::string& file) {
    Reader reader{file, kTrackCountOffset};
    const long tracks = reader.Fixed(2);
    const long ticksPerQuarter = reader.Fixed(2);
    // A tempo set at tick 0 replaces this default.
    std::map<long, long> tempos{{0, kDefaultMicrosecondsPerQuarter}};
    long end = 0;
    for (long track = 0; track < tracks; ++track) end = std::max(end, reader.ScanTrack(tempos));
    // abc2midi ends a track a few ticks off the beat.
    const long eighth = ticksPerQuarter / 2;
    // Rounds to the nearest eighth: at 480 ticks to the quarter, 1915 becomes 1920.
    end = (end + eighth / 2) / eighth * eighth;

    double seconds = 0;
    for (auto tempo = tempos.begin(); tempo != tempos.end() && tempo->first < end; ++tempo) {
        // Each tempo holds until the next one or the end of the tune, whichever comes first.
        const long until = std::next(tempo) == tempos.end() ? end : std::min(end, std::next(tempo)->first);
        seconds +=
            1e-6 * static_cast<double>((until - tempo->first) * tempo->second) / static_cast<double>(ticksPerQuarter);
    }

    // The format becomes 1, several tracks at once, in case the tune had only one.
    file.replace(kTrackCountOffset - 2, 4, BigEndian(1, 2) + BigEndian(tracks + 1, 2));
    // The note-off silences nothing; its late tick is what makes the file last longer.
    file += Track({{end + kRingOutQuarters * ticksPerQuarter, Bytes({kNoteOff, 0, 0})}});
    return seconds;
}

void SpreadAcross(std::string& file) {
    Reader reader{file, kTrackCountOffset};
    const long tracks = reader.Fixed(2);
    // Steps over the ticks per quarter, to stand on the first track.
    reader.Fixed(2);
    std::map<long, long> tempos;
    Reader::Parts parts;
    for (long track = 0; track < tracks; ++track) reader.ScanTrack(tempos, &parts);

    std::vector<std::pair<double, int>> byPitch;
    for (const auto& [channel, keys] : parts.keys) {
        // Parts with a pan of their own are left out of the ranking too, so the lowest of the
        // remaining ones takes the middle.
        if (channel != kDrumChannel && !parts.panned[channel])
            byPitch.emplace_back(static_cast<double>(keys.first) / static_cast<double>(keys.second), channel);
    }
    std::ranges::sort(byPitch);
    std::multimap<long, std::string> events;
    // Starts at 1 to leave the lowest part alone. The next ones get 64 - 22 = 42, 64 + 30 = 94, 64
    // - 38 = 26 and so on; from the fifth on, the distance stays at 50.
    for (std::size_t i = 1; i < byPitch.size(); ++i) {
        const int away = kSpread[std::min(i - 1, std::size(kSpread) - 1)];
        const int side = i % 2 == 1 ? -1 : 1;
        events.emplace(0, Bytes({kControl | byPitch[i].second, kPan, std::clamp(kCentre + side * away, 0, 127)}));
    }
    if (events.empty()) return;
    file.replace(kTrackCountOffset, 2, BigEndian(tracks + 1, 2));
    file += Track(events);
}

}  // namespace Midi
