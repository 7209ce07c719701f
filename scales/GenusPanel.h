#pragma once

#include "scales/IntervalGrid.h"

namespace zentrova::scales {

// The genus list, and the buttons that write its intervals and the tone into the scale.
class GenusPanel {
public:
    GenusPanel(const ScalesControls& controls, const ScaleBook& book, IntervalGrid& intervals);

private:
    void ConnectInterval(int place);
    void Show(const Genus& genus);
    void ToggleTone();
    void WriteAll();
    void Write(std::span<const int> values);

    const ScalesControls& controls_;
    const ScaleBook& book_;
    IntervalGrid& intervals_;
    ListBox& genera_;
    Genus genus_ = GenusPresets[DiatonicGenus].Intervals;
    bool withTone_ = true;
};

}  // namespace zentrova::scales
