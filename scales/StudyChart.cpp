/*
 * Converts between scales, degrees and moria and positions on the study chart, and paints the
 * chart. The position functions share their row and moria measures with the painting, so that
 * marks placed by them match the rows drawn. Study1024 paints the bars and name box of each row,
 * then the names, then the headings.
 */
#include "scales/StudyChart.h"

#include "scales/Intervals.h"

namespace zentrova::scales {
namespace {

constexpr int RowPitch = 120;
constexpr int BarHeight = 90;
constexpr int TwipsPerMoria = 48;
constexpr int OriginPitch = 216;
constexpr int DegreePitch = 492;
constexpr Point FirstHeading{1506, 60};
constexpr int HeadingFrameLead = 60;
constexpr double HeadingSize = 7;
constexpr Point NameOffset{24, -24};

bool IsOdd(int scale) {
    return scale % 2 != 0;
}

// From red to green through each octave; alternate rows differ in blue.
Color BarColor(int scale, int degree) {
    const int shade = (degree - 1) % 7;
    return Rgb(208 - 32 * shade, 18 * shade, IsOdd(scale) ? 144 : 0);
}

Color NameBoxColor(int scale) {
    return IsOdd(scale) ? 0xD8D8D8 : 0xB0B0B0;
}

void DrawBars(Surface& chart, const IntervalRow& intervals, int scale) {
    int x = ChartOrigin.X;
    for (int degree = 1; degree <= IntervalCount; ++degree) {
        chart.FillBox({x, RowTop(scale), BarWidth(intervals[degree]), BarHeight}, BarColor(scale, degree));
        x += intervals[degree] * TwipsPerMoria;
    }
}

}  // namespace

int ChartHeight(int scaleCount) {
    return RowTop(scaleCount + 1) + RowPitch;
}

int RowTop(int scale) {
    return ChartOrigin.Y + RowPitch * (scale - 1);
}

int DegreeX(const ScaleRecord& scale, int degree) {
    return ChartOrigin.X + TwipsPerMoria * (scale.Pitch(degree) - OriginPitch);
}

// A bar stops one moria short of the next: an interval of 12 is drawn 528 wide, while the next bar
// begins 576 further on. An interval of 0 gives width 0, not a negative one.
int BarWidth(int interval) {
    return std::max(interval - 1, 0) * TwipsPerMoria;
}

int CursorX(const ScaleRecord& scale, int degree) {
    return DegreeX(scale, degree) - TwipsPerMoria / 2;
}

int HeadingFrameX(int x) {
    return SnapToGrid(x, DegreePitch) - HeadingFrameLead;
}

// Clamped before the division, so a point above the first row still gives row 1; y 359 is row 1
// and y 360 row 2. Without scales the result is 0.
int ScaleAt(int y, int scaleCount) {
    return std::min(std::max(y - ChartOrigin.Y, 0) / RowPitch + 1, scaleCount);
}

int DegreeAt(int x) {
    return std::min(std::max(x - ChartOrigin.X, 0) / DegreePitch + 1, IntervalCount);
}

void Study1024(Surface& chart, const ScaleTable& table, const LanguageTexts& texts, const FontStyle& font) {
    for (int scale = 1; scale <= table.ScaleCount(); ++scale) {
        DrawBars(chart, IntervalsOf(table.Scales[scale]), scale);
        const int nameEnd = NameOffset.X + TextWidth(table.Name(scale), font);
        // Drawn after the row's bars, so the box of a name longer than the margin covers the start
        // of them and the name stays readable.
        chart.FillBox({0, RowTop(scale), std::max(nameEnd, ChartOrigin.X), BarHeight}, NameBoxColor(scale));
    }
    // The names come last, or each box would cover the descenders of the name above it.
    for (int scale = 1; scale <= table.ScaleCount(); ++scale) {
        chart.DrawText(table.Name(scale), Point{0, RowTop(scale)} + NameOffset, font, Black);
    }
    const FontStyle headingFont{.Name = font.Name, .Size = HeadingSize, .Bold = true};
    for (int degree = 1; degree <= DegreeCount; ++degree) {
        const Point at = FirstHeading + Point{DegreePitch * (degree - 1), 0};
        chart.DrawText(texts.DegreeLabel(degree), at, headingFont, Black);
    }
}

}  // namespace zentrova::scales
