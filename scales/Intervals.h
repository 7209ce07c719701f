#pragma once

#include <array>
#include <span>

#include "common/Pitch.h"
#include "common/ScalesFile.h"

// The intervals of a scale as they are edited, and the genera that supply them. All are in moria.
namespace zentrova::scales {

constexpr int IntervalCount = DegreeCount - 1;
constexpr int ToneMoria = 12;

// Interval k, from 1, rises from degree k to the next. Entry 0 is unused.
using IntervalRow = std::array<int, IntervalCount + 1>;

IntervalRow IntervalsOf(const ScaleRecord& scale);
// The scale with these intervals and the pitches that they give. Its settings and martyriae stay.
ScaleRecord WithIntervals(ScaleRecord scale, const IntervalRow& intervals);
// Whether any degree lies off its equal-tempered note.
bool Deviates(const ScaleRecord& scale);

// Two moria wider; the widest interval is followed by the narrowest.
int Widened(int interval);
// What does not fit below the last degree is left out.
IntervalRow Overwritten(IntervalRow intervals, int first, std::span<const int> values);
IntervalRow RotatedLeft(IntervalRow intervals);
IntervalRow RotatedRight(IntervalRow intervals);

// The three intervals of a tetrachord.
using Genus = std::array<int, 3>;

struct GenusPreset {
    const char* Name;  // in UTF-8, the same in every language
    Genus Intervals;
};

// Only the first, the free genus, may be altered.
constexpr int FreeGenus = 0;
constexpr int DiatonicGenus = 1;
constexpr std::array<GenusPreset, 5> GenusPresets{{
    {" Ελεύθερα", {8, 16, 6}},
    {" Διατονικό", {12, 10, 8}},
    {" Μαλακό Χρ.", {8, 14, 8}},
    {" Σκληρό Χρ.", {6, 20, 4}},
    {" Εναρμόνιο", {12, 12, 6}},
}};

// Widens one interval, counted from 0, at the cost of another: the tetrachord keeps its span.
Genus StepGenus(Genus genus, int place);
// The last interval becomes the first.
Genus RotateGenus(Genus genus);

}  // namespace zentrova::scales
