/*
 * Turns mouse actions on the degree grid into sound and display. A press ends the highlight and
 * picks the cell; the release reads the selected columns, marks and shows the first degree and
 * plays the range. Degrees pressed in the study panel go through Select, which plays nothing.
 */
#include "scales/DegreeGrid.h"

namespace zentrova::scales {

DegreeGrid::DegreeGrid(const LanguageTexts& texts, GridBox& grid, ScalePlayer& player, StructureGrid& structure,
                       StudyPanel& study, MartyriaPicker& martyria)
    : grid_(grid), player_(player), study_(study), martyria_(martyria) {
    ShapeGrid(grid, 1, DegreeHeadingWidth, DegreeCount);
    grid.SetText(0, 0, texts(FormText::DegreeHeading));
    for (int degree = 1; degree <= DegreeCount; ++degree) grid.SetText(0, degree, texts.DegreeLabel(degree));

    grid.MouseDown += [this, &structure](MouseEvent mouse) {
        // A highlight that is still moving would take the selection out of the user's hand.
        player_.EndHighlight();
        PickCell(grid_, grid_.Col());
        // Any button but the left also sets the base, after the cell has been picked.
        if (mouse.Button != MouseButton::Left) structure.SetBase();
    };
    grid.MouseUp += [this](MouseEvent) { Release(); };
    study.DegreePressed += [this](int degree) { Select(degree); };
}

void DegreeGrid::Select(int degree) {
    PickCell(grid_, degree);
    martyria_.ShowDegree(degree);
}

void DegreeGrid::Release() {
    const DegreeRange range{grid_.SelStartCol(), grid_.SelEndCol()};
    grid_.SetLeftCol(1);
    // Column 0 holds the heading, so a selection that starts there is ignored.
    if (!InRange(range.First, 1, DegreeCount)) return;
    study_.MarkDegree(range.First);
    player_.MIDI_Play(range);
    martyria_.ShowDegree(range.First);
}

}  // namespace zentrova::scales
