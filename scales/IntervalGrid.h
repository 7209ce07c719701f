#pragma once

#include "scales/StructureGrid.h"
#include "scales/StudyPanel.h"

namespace zentrova::scales {

// The interval grid's background while any degree lies off its equal-tempered note.
constexpr Color MicrotonalColor = 0xA090A0;

// The grid of intervals with its arrows, and the grid of the pitches that they give.
class IntervalGrid {
public:
    IntervalGrid(const LanguageTexts& texts, const ScalesControls& controls, ScaleBook& book, StructureGrid& structure,
                 StudyPanel& study);

    // Shows the intervals and their pitches.
    void MidiParms();
    // Shows and tests new intervals, which an unlocked scale keeps.
    void Edit(const IntervalRow& intervals);

private:
    void WidenSelected();
    void Release(MouseButton button);
    void Rotate(IntervalRow (*rotated)(IntervalRow));

    ScaleBook& book_;
    StructureGrid& structure_;
    StudyPanel& study_;
    GridBox& intervals_;
    GridBox& pitches_;
};

}  // namespace zentrova::scales
