#pragma once

#include "scales/Controls.h"
#include "scales/LanguageTexts.h"
#include "scales/ScaleBook.h"

namespace zentrova::scales {

// The chart of all the scales, and the marks that follow the mouse over it.
class StudyPanel {
public:
    StudyPanel(const LanguageTexts& texts, const ScalesControls& controls, const ScaleBook& book);

    // Also fits the panel to the number of scales.
    void Redraw();

    // These mark the current scale's row.
    void FrameRow();
    void MarkInterval(int degree, int moria);
    void MarkDegree(int degree);

    Event<int> DegreePressed;
    // With the scale and the degree.
    Event<int, int> Chosen;

private:
    void Follow(Point mouse);
    void FrameRow(int scale);
    void PlaceBar(int scale, int degree, int moria);
    void PlaceCursor(int x);

    const LanguageTexts& texts_;
    const ScalesControls& controls_;
    const ScaleBook& book_;
    int studyRow_ = ScaleBook::NoScale;
    int studyColumn_ = 1;
};

}  // namespace zentrova::scales
