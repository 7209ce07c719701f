/*
 * Keeps the scales in memory, with the current one's number and the row of intervals being shown.
 * Entry 0 of each record array holds a setting: the lock in Intervals, the base in Notes, the
 * system in Offsets and the sign scale in Martyriai. Setters for these entries go through Store,
 * which ignores them while no scale is current.
 */
#include "scales/ScaleBook.h"

#include "scales/Structure.h"

namespace zentrova::scales {
namespace {

// The entry of each of a record's arrays that holds a setting instead of a degree.
constexpr int Setting = 0;
constexpr int DiatonicScale = 2;
constexpr std::size_t PrefixLength = 4;
constexpr std::size_t LongestName = 43;

ScaleRecord Diatonic() {
    constexpr std::array octave{12, 10, 8, 12, 12, 10, 8};
    IntervalRow intervals{};
    // The seven steps add up to 72 moria and then repeat: interval 8 takes octave[0], which is 12
    // again.
    for (int k = 1; k <= IntervalCount; ++k) intervals[k] = octave[(k - 1) % octave.size()];
    ScaleRecord scale = WithIntervals({}, intervals);
    scale.Martyriai[Setting] = DiatonicScale;
    for (int degree = 1; degree <= DegreeCount; ++degree) {
        scale.Martyriai[degree] = static_cast<std::uint8_t>(MartyriaSign(DiatonicScale, degree));
    }
    return scale;
}

}  // namespace

void ScaleBook::Select(int scale) {
    // With an unknown number, Current reads entry 0 of Scales, so that entry must exist even when
    // there are no scales.
    CurScale = Has(scale) ? scale : NoScale;
    Shown = IntervalsOf(Current());
}

void ScaleBook::Add() {
    Scales.push_back(HasCurrent() ? Current() : Diatonic());
    // CurScale moves only after the copy has been made from the old one. Shown is left as it was.
    CurScale = ScaleCount();
    ScaleNames.push_back(NumberPrefix(CurScale));
}

bool ScaleBook::Locked() const {
    return Current().Intervals[Setting] != 0;
}

void ScaleBook::SetLocked(bool locked) {
    Store(&ScaleRecord::Intervals, Setting, locked ? 1 : 0);
}

int ScaleBook::BaseDegree() const {
    return HasBase() ? Current().Notes[Setting] : 1;
}

bool ScaleBook::HasBase() const {
    // Stored values from 3 to 18 count as a base. A 0 does not, and BaseDegree then gives 1.
    return InRange(Current().Notes[Setting], LowestBase - 1, HighestBase);
}

void ScaleBook::SetBase(int degree) {
    Store(&ScaleRecord::Notes, Setting, degree);
}

int ScaleBook::StoredSystem() const {
    const int system = Current().Offsets[Setting];
    return system <= LastSystem ? system : NoSystem;
}

void ScaleBook::StoreSystem(int system) {
    Store(&ScaleRecord::Offsets, Setting, system);
}

int ScaleBook::SignScale() const {
    return Current().Martyriai[Setting];
}

void ScaleBook::SetMartyria(int degree, int sign) {
    // The range check also protects entry 0, which holds the sign scale and not a degree's sign.
    if (InRange(degree, 1, DegreeCount)) Store(&ScaleRecord::Martyriai, degree, sign);
}

void ScaleBook::Rename(const std::string& name) {
    if (HasCurrent()) ScaleNames[CurScale] = name;
}

void ScaleBook::Edit(const IntervalRow& intervals) {
    Shown = intervals;
    if (HasCurrent() && !Locked()) Scales[CurScale] = WithIntervals(Current(), intervals);
}

void ScaleBook::Store(ScaleRecord::ByDegree ScaleRecord::*field, int entry, int value) {
    // Entries are single bytes, so a value must lie between 0 and 255 to survive the cast.
    if (HasCurrent()) (Scales[CurScale].*field)[entry] = static_cast<std::uint8_t>(value);
}

std::string WithLetter(std::string name, char letter) {
    // The file does not keep the blanks of a name that is only its number.
    if (name.size() < PrefixLength) name.resize(PrefixLength, ' ');
    // A name that already has 43 characters comes back unchanged.
    return name.size() < LongestName ? name + letter : name;
}

std::string WithoutLastLetter(std::string name) {
    if (name.size() > PrefixLength) name.pop_back();
    return name;
}

int NextSignScale(int scale, bool upward) {
    const int next = upward ? scale + 1 : scale - 1;
    if (InRange(next, FirstSignScale, LastSignScale)) return next;
    return upward ? FirstSignScale : LastSignScale;
}

}  // namespace zentrova::scales
