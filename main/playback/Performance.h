#pragma once

#include <optional>
#include <vector>

#include "core/Parameters.h"

namespace zentrova {

// Durations are counted in sixtieths of a beat.
constexpr int Beat = 60;

enum class EntryKind { None, Note, Rest, BreathPause };
enum class IsonChange { None, Stops, Starts, Follows };

// One note, rest or breath of the performance. Pitches are in moria.
struct SegEntry {
    int Cell = 0;  // the character that it comes from
    EntryKind Kind = EntryKind::None;
    long long EndTime = 0;
    int Scale = 0;
    int NamedDegree = 0;  // as the steps are written
    int ScaleDegree = 0;  // of the scale in force, which a phthora may have moved
    int PitchShift = 0;   // keeps the pitch from jumping where the scale is moved
    int Duration = 0;
    int Pitch = 0;  // 0 is silence
    int Velocity = 0;
    int Ornament = 0;  // the kind of petaste, plus ten times the modulation's depth, plus 1000 for a long vibrato
    bool Tie = false;  // it runs into the next without a gap
    IsonChange IsonState = IsonChange::None;
    int IsonPitch = 0;  // without the entry's PitchShift, like Pitch
    int IsonVelocity = 0;

    long long StartTime() const { return EndTime - Duration; }
};

struct MelodyProblem {
    enum class Kind { NoInitialSign, OutOfRange, WrongMartyria };

    Kind What;
    int Index = 0;  // of the character

    bool operator==(const MelodyProblem&) const = default;
};

struct Performance {
    static constexpr int NoEntry = -1;

    std::vector<SegEntry> Seg;
    // By character.
    std::vector<int> FirstEntries;
    std::vector<MelodyProblem> Problems;
    int InitialSignChar = 0;
    // The scale in force at the end.
    int ChantScale = 0;

    int EntryCount() const { return static_cast<int>(Seg.size()); }
    bool MelodyError() const { return !Problems.empty(); }
    int FirstEntry(int index) const {
        return InRange(index, 0, static_cast<int>(FirstEntries.size()) - 1) ? FirstEntries[index] : NoEntry;
    }
    int LastEntry(int index) const;
    // An empty entry for an index outside the performance.
    const SegEntry& Entry(int entry) const;
};

struct PerformanceOptions {
    bool BreathPauses = false;
    // Sharps and flats have two amounts each.
    bool FirstAttractionTable = false;
};

// Interprets the score from its initial sign on. Problems are returned; the caller reports them. A melody that leaves
// the scale is performed up to there.
Performance Make_SEG(const Score& score, const Parameters& parameters, const PerformanceOptions& options = {});

// The notes of a neume; 0 for any other character.
int NoteCount(const CharTrait& trait);
// Which of a neume's notes, from 0, a sharp or a flat on it alters.
int AlteredNote(int code, const CharTrait& trait);

// A tempo mark counts only among the first characters.
constexpr int LastTempoChar = 10;
std::optional<int> FindTempo(const Score& score, const CharTable& chars);

}  // namespace zentrova
