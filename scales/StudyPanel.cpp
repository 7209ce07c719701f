/*
 * Keeps the study chart and its marks in step with the mouse and with the current scale. Follow
 * stores the row and degree under the mouse, and the press and release handlers raise their events
 * from these stored values, not from the positions that they receive themselves. Redraw repaints
 * the chart, while the marks are separate shapes that are just moved.
 */
#include "scales/StudyPanel.h"

#include "scales/StudyChart.h"

namespace zentrova::scales {
namespace {

// The panel's caption above the chart, and its margin below.
constexpr int PanelSurround = 384;

}  // namespace

StudyPanel::StudyPanel(const LanguageTexts& texts, const ScalesControls& controls, const ScaleBook& book)
    : texts_(texts), controls_(controls), book_(book) {
    controls.Study.MouseMove += [this](MouseEvent mouse) { Follow(mouse.At); };
    controls.Study.MouseDown += [this](MouseEvent) { DegreePressed(studyColumn_); };
    controls.Study.MouseUp += [this](MouseEvent mouse) {
        if (mouse.Button != MouseButton::Left) {
            Redraw();
        } else if (book_.Has(studyRow_)) {
            Chosen(studyRow_, studyColumn_);
        }
    };
}

void StudyPanel::Redraw() {
    PictureBox& study = controls_.Study;
    // The chart's height comes first, since the panel and the cursor take theirs from it: 10
    // scales give 240 + 1200 + 120 = 1560, and a panel of 1944.
    study.SetHeight(ChartHeight(book_.ScaleCount()));
    controls_.SPanel(Panel::Study).SetHeight(study.Height() + PanelSurround);
    controls_.Line1(Stroke::StudyCursor).SetHeight(study.Height() - TwipsPerPixel - ChartOrigin.Y);
    study.Clear();
    Study1024(study, book_, texts_, study.TextStyle());
}

void StudyPanel::FrameRow() {
    if (book_.HasCurrent()) FrameRow(book_.CurScale);
}

// The bar's width comes from the moria passed in, but its left edge from the scale in the book.
void StudyPanel::MarkInterval(int degree, int moria) {
    if (book_.HasCurrent()) PlaceBar(book_.CurScale, degree, moria);
}

void StudyPanel::MarkDegree(int degree) {
    if (book_.HasCurrent()) PlaceCursor(CursorX(book_.Current(), degree));
}

void StudyPanel::Follow(Point mouse) {
    studyRow_ = ScaleAt(mouse.Y, book_.ScaleCount());
    studyColumn_ = DegreeAt(mouse.X);
    if (!book_.Has(studyRow_)) return;
    // Keeps the cursor out of the names' margin.
    PlaceCursor(std::max(mouse.X, ChartOrigin.X));
    PlaceBar(studyRow_, studyColumn_, IntervalsOf(book_.Scales[studyRow_])[studyColumn_]);
}

void StudyPanel::FrameRow(int scale) {
    controls_.Shape1(Mark::Row).SetTop(RowTop(scale) - TwipsPerPixel);
}

void StudyPanel::PlaceBar(int scale, int degree, int moria) {
    BoxShape& bar = controls_.Shape1(Mark::Interval);
    bar.SetBounds({DegreeX(book_.Scales[scale], degree), RowTop(scale), BarWidth(moria), bar.Height()});
    bar.Show();
    FrameRow(scale);
}

void StudyPanel::PlaceCursor(int x) {
    controls_.Line1(Stroke::StudyCursor).SetLeft(x);
    controls_.Shape1(Mark::Heading).SetLeft(HeadingFrameX(x));
}

}  // namespace zentrova::scales
