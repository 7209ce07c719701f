#include "Auditions.h"

#include "common/MidiBytes.h"

namespace zentrova {
namespace {

constexpr int Velocity = 64;
constexpr int MillisecondsPerTick = 4;

// A track name of ten letters puts the first event's data at byte 72.
MidiTrack NamedTrack(const char (&name)[11]) {
    MidiTrack track(0);
    track.Name(name);
    return track;
}

Bytes AuditionFile(const Bytes& track) {
    return MidiFile(MillisecondsPerTick * 1000 * TicksPerQuarter, {track});
}

}  // namespace

Bytes DrumAudition() {
    constexpr std::uint8_t drumNoteOn = 0x99, sticks = 31, ticks = 120;
    constexpr int endOfTrackSize = 4;
    Bytes track = NamedTrack("Percussion").Finish();
    // Only a note ended by running status, with velocity 0, has its two numbers three bytes apart.
    track.insert(track.end() - endOfTrackSize, {0, drumNoteOn, sticks, Velocity, ticks, sticks, 0});
    return AuditionFile(track);
}

Bytes InstrumentAudition(const std::vector<TableRow>& phrase) {
    constexpr int clarinet = 71;
    MidiTrack track = NamedTrack("Instrument");
    track.Program(clarinet);
    for (const TableRow& note : phrase) {
        track.Bend(note.Integer(1));
        track.NoteOn(note.Integer(0), Velocity);
        track.Wait(note.Integer(2) / MillisecondsPerTick);
        track.NoteOff(note.Integer(0));
    }
    return AuditionFile(std::move(track).Finish());
}

}  // namespace zentrova
