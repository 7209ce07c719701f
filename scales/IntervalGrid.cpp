/*
 * Shows the intervals of a scale together with the notes and deviations that follow from them.
 * Changes made by mouse, by the arrows or by the genus panel all meet in Edit, which gives the row
 * to the book, refills both grids and then has the structure tested. Both grids are filled from
 * the book's Shown row, so they can differ from the stored record.
 */
#include "scales/IntervalGrid.h"

namespace zentrova::scales {
namespace {

// The values serve as row numbers, and the last one as the number of rows, so a new row belongs
// before it.
enum PitchRow { MidiRow, DeviationRow, NameRow, PitchRowCount };

constexpr int IntervalHeadingWidth = 1440;
// A narrower interval has no bar to mark.
constexpr int NarrowestBar = 2;

}  // namespace

IntervalGrid::IntervalGrid(const LanguageTexts& texts, const ScalesControls& controls, ScaleBook& book,
                           StructureGrid& structure, StudyPanel& study)
    : book_(book),
      structure_(structure),
      study_(study),
      intervals_(controls.Grid(Table::Intervals)),
      pitches_(controls.Grid(Table::Midi)) {
    ShapeGrid(intervals_, 1, IntervalHeadingWidth, IntervalCount);
    intervals_.SetText(0, 0, texts(FormText::IntervalHeading));
    ShapeGrid(pitches_, PitchRowCount, DegreeHeadingWidth, DegreeCount);
    pitches_.SetText(MidiRow, 0, " MIDI :");
    pitches_.SetText(DeviationRow, 0, texts(FormText::DeviationHeading));
    pitches_.SetText(NameRow, 0, texts(FormText::NoteHeading));

    intervals_.MouseDown += [this](MouseEvent mouse) {
        PickCell(intervals_, intervals_.Col());
        // This widens the interval last chosen with the left button, which need not be the one
        // under the pointer.
        if (mouse.Button != MouseButton::Left) WidenSelected();
    };
    intervals_.MouseUp += [this](MouseEvent mouse) { Release(mouse.Button); };
    controls.Spin(Arrows::Intervals).SpinDown += [this] { Rotate(RotatedLeft); };
    controls.Spin(Arrows::Intervals).SpinUp += [this] { Rotate(RotatedRight); };
}

void IntervalGrid::MidiParms() {
    for (int k = 1; k <= IntervalCount; ++k) intervals_.SetText(0, k, std::to_string(book_.Shown[k]));

    // The pitches come from a scratch record built on Shown. Reading the current record instead
    // would give a locked scale's old pitches beside its trial intervals.
    const ScaleRecord scale = WithIntervals({}, book_.Shown);
    for (int degree = 1; degree <= DegreeCount; ++degree) {
        const int deviation = scale.Deviation(degree);
        pitches_.SetText(MidiRow, degree, std::to_string(scale.Notes[degree]));
        pitches_.SetText(DeviationRow, degree, deviation == 0 ? "" : std::to_string(deviation));
        pitches_.SetText(NameRow, degree, SemitoneNames[scale.Notes[degree] % SemitoneNames.size()]);
    }
    intervals_.SetBackColor(Deviates(scale) ? MicrotonalColor : pitches_.BackColor());
}

void IntervalGrid::Edit(const IntervalRow& intervals) {
    if (!book_.HasCurrent()) return;
    // The book must have the new row before MidiParms runs, because MidiParms reads it from there.
    book_.Edit(intervals);
    MidiParms();
    structure_.DomiTest();
}

void IntervalGrid::WidenSelected() {
    const int selected = book_.SelInterval;
    if (selected != 0) Edit(Overwritten(book_.Shown, selected, std::array{Widened(book_.Shown[selected])}));
}

void IntervalGrid::Release(MouseButton button) {
    const int column = intervals_.Col();
    // A release on the heading column stops here, so SelInterval keeps its earlier value.
    if (!InRange(column, 1, IntervalCount)) return;
    if (button == MouseButton::Left) book_.SelInterval = column;
    PickCell(intervals_, column);
    if (book_.Shown[column] >= NarrowestBar) study_.MarkInterval(column, book_.Shown[column]);
}

void IntervalGrid::Rotate(IntervalRow (*rotated)(IntervalRow)) {
    Edit(rotated(book_.Shown));
    // This runs even when Edit has returned early because there is no current scale.
    study_.Redraw();
}

}  // namespace zentrova::scales
