/*
 * Converts and reshapes rows of intervals and genera. The functions change only their own copies
 * and return the result, so a caller's data stays as it was until it stores what comes back.
 */
#include "scales/Intervals.h"

#include <algorithm>

namespace zentrova::scales {
namespace {

constexpr int NarrowestInterval = 4;
constexpr int WidestInterval = 22;
constexpr int IntervalStep = 2;

}  // namespace

IntervalRow IntervalsOf(const ScaleRecord& scale) {
    IntervalRow intervals{};
    for (int k = 1; k <= IntervalCount; ++k) intervals[k] = scale.Intervals[k + 1];
    return intervals;
}

ScaleRecord WithIntervals(ScaleRecord scale, const IntervalRow& intervals) {
    // In a record, an interval stands at the degree it leads up to, one place higher than in a
    // row. The first degree has nothing below it, hence the 0.
    scale.Intervals[1] = 0;
    for (int k = 1; k <= IntervalCount; ++k) scale.Intervals[k + 1] = static_cast<std::uint8_t>(intervals[k]);
    scale.DerivePitches();
    return scale;
}

bool Deviates(const ScaleRecord& scale) {
    for (int degree = 1; degree <= DegreeCount; ++degree) {
        if (scale.Deviation(degree) != 0) return true;
    }
    return false;
}

int Widened(int interval) {
    return interval + IntervalStep > WidestInterval ? NarrowestInterval : interval + IntervalStep;
}

IntervalRow Overwritten(IntervalRow intervals, int first, std::span<const int> values) {
    for (int k = first; const int value : values) {
        // The place advances only after a write, so starting at 0 writes nothing at all.
        if (InRange(k, 1, IntervalCount)) intervals[k++] = value;
    }
    return intervals;
}

IntervalRow RotatedLeft(IntervalRow intervals) {
    // Rotation starts at entry 1 to keep the unused entry 0 out of the circle.
    std::rotate(intervals.begin() + 1, intervals.begin() + 2, intervals.end());
    return intervals;
}

IntervalRow RotatedRight(IntervalRow intervals) {
    std::rotate(intervals.begin() + 1, intervals.end() - 1, intervals.end());
    return intervals;
}

// With 8, 16, 6 and place 0, the gain is 2 and the neighbour pays: 10, 14, 6. With 8, 4, 18 the
// neighbour is already at its narrowest, so the third pays: 10, 4, 16. When 22 wraps to 4 the gain
// is -18, and the neighbour receives those 18.
Genus StepGenus(Genus genus, int place) {
    const int gain = Widened(genus[place]) - genus[place];
    const int neighbour = place == 1 ? 0 : 1;
    const int remaining = place == 2 ? 0 : 2;
    const bool neighbourYields = gain < 0 || genus[neighbour] > NarrowestInterval;
    genus[place] += gain;
    genus[neighbourYields ? neighbour : remaining] -= gain;
    return genus;
}

Genus RotateGenus(Genus genus) {
    return {genus[2], genus[0], genus[1]};
}

}  // namespace zentrova::scales
