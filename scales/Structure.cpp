/*
 * Lays a repeating cycle of interval groups over a scale, one of them starting at the base degree,
 * and checks their sums in moria against the norms. LayGroups takes the cycle from SystemAt and
 * KindAt, and FirstPassingSystem tries one system after another with LayGroups and Passes.
 */
#include "scales/Structure.h"

#include <algorithm>
#include <numeric>

namespace zentrova::scales {
namespace {

constexpr int TetrachordMoria = 30;
constexpr int PentachordMoria = 42;

}  // namespace

int Span(GroupKind kind) {
    return kind == GroupKind::Tetrachord ? 3 : kind == GroupKind::Pentachord ? 4 : 1;
}

// In C++ the remainder of a negative place is not positive, hence the second step: place -1 in a
// cycle of 3 gives index 2. The cycle must not be empty.
GroupKind ImposedSystem::KindAt(int place) const {
    const int length = static_cast<int>(Cycle.size());
    return Cycle[(place % length + length) % length];
}

const ImposedSystem& SystemAt(int system) {
    using enum GroupKind;
    static const std::array<ImposedSystem, LastSystem + 1> Systems{{
        {" Βάση ;", {}, 9, 0},
        {" 4χ 4χ", {Tetrachord}, 9, 23616},
        {" 4χ Δ 4χ", {Tetrachord, DisjunctiveTone, Tetrachord}, 9, 18696},
        {" 4χ 4χ Π", {Tetrachord, Tetrachord, AddedTone}, 9, 18696},
        {" 4χ 5χ", {Tetrachord, Pentachord}, 8, 24696},
        {" 5χ 4χ", {Pentachord, Tetrachord}, 8, 24696},
        {" 5χ 5χ", {Pentachord}, 8, 27552},
    }};
    return Systems[InRange(system, NoSystem, LastSystem) ? system : NoSystem];
}

bool Group::HasItsNorm() const {
    if (Kind == GroupKind::Tetrachord) return Moria == TetrachordMoria;
    return Moria == (Kind == GroupKind::Pentachord ? PentachordMoria : ToneMoria);
}

std::vector<Group> LayGroups(const IntervalRow& intervals, int base, int system) {
    const ImposedSystem& imposed = SystemAt(system);
    if (imposed.Cycle.empty() || !InRange(base, 1, IntervalCount)) return {};

    int place = 0;
    // Goes down while the next group still starts at degree 1 or higher. System 2 with base 5
    // takes a tetrachord to degree 2 and a tone to degree 1, so the laying starts at place -2,
    // column 7.
    int first = base;
    while (first - Span(imposed.KindAt(place - 1)) >= 1) first -= Span(imposed.KindAt(--place));

    std::vector<Group> groups;
    for (;; ++place) {
        const GroupKind kind = imposed.KindAt(place);
        const int end = first + Span(kind);
        if (end > DegreeCount) return groups;
        const int moria = std::accumulate(intervals.begin() + first, intervals.begin() + end, 0);
        groups.push_back({imposed.BaseColumn + place, kind, moria});
        first = end;
    }
}

// An empty list passes too, so a base out of range makes FirstPassingSystem return system 1.
bool Passes(const std::vector<Group>& groups) {
    return std::ranges::all_of(groups, &Group::HasItsNorm);
}

int FirstPassingSystem(const IntervalRow& intervals, int base) {
    int system = NoSystem + 1;
    while (system < LastSystem && !Passes(LayGroups(intervals, base, system))) ++system;
    return system;
}

}  // namespace zentrova::scales
