/*
 * Turns a pointer position or a new font size into changes of the page layout, and works out where
 * samples and titles go. The drags clamp or refuse the place they are given. Those of the top
 * margin, the bottom limit and a sample row end in SetBottomLimit, so that limit, bottom margin
 * and row count change together. MeasureSamples gives the sizes that the other steps take, and
 * must be called again once a font has changed.
 */
#include "layout/SetupSteps.h"

#include <cmath>

#include "common/Numbers.h"

namespace zentrova {
namespace {

// Rows keep clear of the foot of the page.
constexpr int LowestRowEnd = PageHeight - 480;
constexpr int DistanceStep = 24;
constexpr int SmallestMargin = 288;
constexpr int OverflowInset = 60;

// The margin is counted from the foot of the page, so a limit 900 above the foot gives -900.
// TopMargin and LineDistance must already hold their new values, since the rows are counted from
// them.
void SetBottomLimit(PageLayout& layout, int limit) {
    layout.BottomLimit = limit;
    layout.BottomMargin = limit - PageHeight;
    layout.RowsPerPage = (LowestRowEnd - layout.TopMargin) / layout.LineDistance;
}

int TitleWidth(const PageSetup& setup, int slot) {
    return TextWidth(setup.Titles[slot].Text, setup.FontSpecs[slot].OnPage());
}

}  // namespace

SampleSizes MeasureSamples(const PageSetup& setup) {
    const FontStyle neumes{Face::Neumes, setup.FontSpecs[FontSlot::Neumes].OnPage().Size};
    return {TextHeight(neumes), TextHeight(setup.FontSpecs[FontSlot::Lyrics].OnPage()),
            Round(1.4 * TextWidth(MeasuringNeume, neumes))};
}

int SampleTop(const PageLayout& layout, int row) {
    return layout.TopMargin + row * layout.LineDistance;
}

int SampleLyricsTop(const PageLayout& layout, const SampleSizes& sizes, int row) {
    return SampleTop(layout, row) + sizes.NeumeHeight + layout.TextDistance;
}

void DragTopMargin(PageLayout& layout, int y) {
    constexpr int lowest = 5600;
    const int top = std::clamp(y, SmallestMargin, lowest);
    // The limit travels with the margin and jumps back a row when it passes LowestRowEnd. With
    // rows 1200 apart and the limit 50 above that end, moving the margin down by 100 puts it 50
    // below, then 1150 above.
    int bottom = layout.BottomLimit + top - layout.TopMargin;
    if (bottom > LowestRowEnd) bottom -= layout.LineDistance;
    if (bottom < LowestRowEnd - layout.LineDistance) bottom += layout.LineDistance;
    // A quick drag can pass more than one row in a single move.
    while (bottom > PageHeight) bottom -= layout.LineDistance;
    layout.TopMargin = top;
    SetBottomLimit(layout, bottom);
}

void DragBottomLimit(PageLayout& layout, int y) {
    constexpr int fewestRows = 3;
    // Only whole rows count: with the margin at 1000 and rows 1200 apart, y = 5000 gives 3 rows
    // and a limit of 4600. What fits on the page is applied last, so it outranks the minimum of
    // three.
    const int rows = std::max((y - layout.TopMargin) / layout.LineDistance, fewestRows);
    const int rowsThatFit = (PageHeight - layout.TopMargin) / layout.LineDistance;
    SetBottomLimit(layout, SampleTop(layout, std::min(rows, rowsThatFit)));
}

void DragLeftMargin(PageLayout& layout, int x) {
    constexpr int farthest = 4560;
    layout.LeftMargin = std::clamp(x, SmallestMargin, farthest);
}

void DragRightLimit(PageLayout& layout, const SampleSizes& sizes, int x) {
    constexpr int nearest = 6960, farthest = 10752;
    layout.RightLimit = std::clamp(x, nearest, farthest);
    layout.RightMargin = layout.RightLimit + OverflowInset + sizes.OverflowWidth - PageWidth;
}

void DragSampleLyrics(PageLayout& layout, const SampleSizes& sizes, int row, int top) {
    const int neumesBottom = SampleTop(layout, row) + sizes.NeumeHeight;
    // The lyrics may overlap the neumes, but not lie wholly above their foot. With the foot at
    // 2000 and lyrics 240 high, 1760 is refused and 1761 accepted, so TextDistance can be
    // negative.
    if (top <= neumesBottom - sizes.LyricHeight || top >= SampleTop(layout, row + 1)) return;
    layout.TextDistance = SnapToGrid(top - neumesBottom, DistanceStep);
}

void DragSampleRow(PageLayout& layout, const SampleSizes& sizes, int row, int top) {
    const int depth = top - layout.TopMargin;
    const int closest = sizes.NeumeHeight + layout.TextDistance + sizes.LyricHeight;
    // The depth is shared among the rows above: row 2 at 2600 below the margin makes the rows
    // about 1300 apart. Row 0 would divide by zero.
    const int distance = SnapToGrid(depth / row, DistanceStep);
    if (depth <= row * closest || depth >= row * 2 * sizes.NeumeHeight || distance < ClosestRows) return;
    layout.LineDistance = distance;
    SetBottomLimit(layout, SampleTop(layout, (LowestRowEnd - layout.TopMargin) / distance));
}

void ResizeNeumes(PageSetup& setup, float size) {
    const SampleSizes before = MeasureSamples(setup);
    setup.FontSpecs[FontSlot::Neumes].Size = size;
    const SampleSizes after = MeasureSamples(setup);

    PageLayout& layout = setup.Layout;
    layout.LineDistance =
        std::clamp(layout.LineDistance + after.NeumeHeight - before.NeumeHeight, ClosestRows, FarthestRows);
    // Dragging the margin to where it already is brings the limit and the row count into line with
    // the new distance.
    DragTopMargin(layout, layout.TopMargin);
    // The limit gives way by what the zone gains: if the width grows from 500 to 560, a limit of
    // 10000 becomes 9940, unless the clamp stops it.
    DragRightLimit(layout, after, layout.RightLimit - after.OverflowWidth + before.OverflowWidth);
}

void TakeFactoryLayout(PageSetup& setup) {
    // Every field not named here returns to its default. The old pre-spacing is read before the
    // assignment overwrites it.
    setup.Layout = {.SavedPreSpacing = setup.Layout.SavedPreSpacing};
    setup.FontSpecs[FontSlot::Neumes].Size = FactoryNeumeSize;
    setup.FontSpecs[FontSlot::Lyrics].Size = FactoryLyricSize;
    DragRightLimit(setup.Layout, MeasureSamples(setup), setup.Layout.RightLimit);
}

FontStyle FitSample(std::string_view text, FontStyle font, Rect frame) {
    constexpr double smallest = 1;
    // Clear of the outline, as a text stands clear of a button's edge.
    constexpr double margin = 3 * TwipsPerPixel;
    // The half extents of the ink from the middle of the cell, in twips.
    const auto reach = [text](const FontStyle& style) {
        const Rect ink = InkBox(text, style);
        const double left = ink.Left - TextWidth(text, style) / 2.0, top = ink.Top - TextHeight(style) / 2.0;
        return std::pair{std::max(-left, left + ink.Width), std::max(-top, top + ink.Height)};
    };
    const double roomX = frame.Width / 2.0 - margin, roomY = frame.Height / 2.0 - margin;
    const auto fits = [&](const FontStyle& style) {
        const auto [x, y] = reach(style);
        return x <= roomX && y <= roomY;
    };
    if (fits(font)) return font;
    const auto [x, y] = reach(font);
    // The tighter direction sets the scale, rounded down to a tenth: size 25 at a ratio of 0.81
    // becomes 20.2. Ink need not shrink in exact proportion, so the loop below takes off further
    // tenths, down to the smallest size even if that does not fit.
    font.Size = std::max(std::floor(font.Size * std::min(roomX / x, roomY / y) * 10) / 10, smallest);
    while (!fits(font) && font.Size > smallest) font.Size = std::max(font.Size - 0.1, smallest);
    return font;
}

void CentreTitle(PageSetup& setup, int slot) {
    if (setup.Titles[slot].Placement != TitlePlacement::Centred) return;
    setup.Titles[slot].X = (setup.Layout.LeftMargin + setup.Layout.RightEdge() - TitleWidth(setup, slot)) / 2;
}

void MirrorTitle(PageSetup& setup, int slot) {
    constexpr int sheetWidth = 11904;
    // A title 2000 wide at 1000 goes to 8904 and ends at 10904, again 1000 from the edge.
    setup.Titles[slot].X = sheetWidth - TitleWidth(setup, slot) - setup.Titles[slot].X;
}

}  // namespace zentrova
