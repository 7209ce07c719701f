/*
 * Turns a range of degrees into a MIDI file with a single melody track. DegreeHeard alone decides
 * which degree comes at each step and when to stop, so other code can follow the same order.
 */
#include "scales/ScaleMidi.h"

#include "common/MidiBytes.h"

namespace zentrova::scales {
namespace {

constexpr int Velocity = 64;
constexpr int TicksBetweenNotes = 4;
// Sound and gap together make exactly two quarter notes.
constexpr int TicksSounding = 2 * TicksPerQuarter - TicksBetweenNotes;

void AddDegree(MidiTrack& track, int note, int deviation) {
    track.NoteOn(note, Velocity);
    if (deviation != 0) track.Bend(deviation);
    track.Wait(TicksSounding);
    track.NoteOff(note);
    track.Wait(TicksBetweenNotes);
    // The bend is undone only after the gap, so the next degree starts unbent.
    if (deviation != 0) track.Bend(0);
}

}  // namespace

Bytes ScaleMidi(const ScaleRecord& scale, DegreeRange range, Instrument instrument, int millisecondsPerQuarter) {
    MidiTrack melody(0);
    melody.Program(static_cast<int>(instrument));
    for (int step = 0; const auto degree = DegreeHeard(range, step); ++step) {
        AddDegree(melody, scale.Notes[*degree], scale.Deviation(*degree));
    }
    // Milliseconds become microseconds, the unit of MIDI tempo: 500 gives 500000.
    return MidiFile(millisecondsPerQuarter * 1000, {std::move(melody).Finish()});
}

std::optional<int> DegreeHeard(DegreeRange range, int step) {
    // For degrees 3 to 5, steps 0 to 4 give 3, 4, 5, 4, 3, and step 5 gives 2, which ends the
    // range. A range whose last degree is below its first gives nothing.
    const int degree = range.Last - std::abs(range.Last - range.First - step);
    if (degree < range.First || !InRange(degree, 1, DegreeCount)) return std::nullopt;
    return degree;
}

}  // namespace zentrova::scales
