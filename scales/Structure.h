#pragma once

#include <vector>

#include "scales/Intervals.h"

// The structure test lays the tetrachords, pentachords and tones of a system over a scale's intervals, outward from
// its base degree.
namespace zentrova::scales {

enum class GroupKind { Tetrachord, Pentachord, DisjunctiveTone, AddedTone };

// In intervals.
int Span(GroupKind kind);

// Systems are numbered as the scales file stores them.
constexpr int NoSystem = 0;
constexpr int LastSystem = 6;

struct ImposedSystem {
    const char* Name;              // in UTF-8, the same in every language
    std::vector<GroupKind> Cycle;  // from the base upward
    int BaseColumn;                // of the base group in the structure grid
    int GridWidth;

    // The groups are counted from the base group, those below it negative.
    GroupKind KindAt(int place) const;
};

// Any number that is not a system's gives NoSystem.
const ImposedSystem& SystemAt(int system);

struct Group {
    int Column;  // in the structure grid
    GroupKind Kind;
    int Moria;

    bool operator==(const Group&) const = default;
    bool HasItsNorm() const;
};

// The groups that fit wholly within the scale, from the lowest up.
std::vector<Group> LayGroups(const IntervalRow& intervals, int base, int system);
bool Passes(const std::vector<Group>& groups);
// The last system when none passes.
int FirstPassingSystem(const IntervalRow& intervals, int base);

}  // namespace zentrova::scales
