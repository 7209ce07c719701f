#pragma once

#include "core/PageSetup.h"

// What dragging on the preview, or changing a font there, does to a page setup. Places are in twips of the page.
namespace zentrova {

// The sizes of the preview's sample rows, which follow from the fonts.
struct SampleSizes {
    int NeumeHeight = 0;
    int LyricHeight = 0;
    int OverflowWidth = 0;  // of the zone beyond the right limit
};

// The neume that gives the overflow zone its width.
constexpr const char* MeasuringNeume = "7";

SampleSizes MeasureSamples(const PageSetup& setup);

// The preview shows rows 1 and 2 of a page, each with its lyrics.
int SampleTop(const PageLayout& layout, int row);
int SampleLyricsTop(const PageLayout& layout, const SampleSizes& sizes, int row);

void DragTopMargin(PageLayout& layout, int y);
void DragBottomLimit(PageLayout& layout, int y);
void DragLeftMargin(PageLayout& layout, int x);
void DragRightLimit(PageLayout& layout, const SampleSizes& sizes, int x);
// These two pass over a place where the row cannot stand.
void DragSampleLyrics(PageLayout& layout, const SampleSizes& sizes, int row, int top);
void DragSampleRow(PageLayout& layout, const SampleSizes& sizes, int row, int top);

// The rows move apart by as much as the neumes grow, and the overflow zone keeps its right end.
void ResizeNeumes(PageSetup& setup, float size);
// The factory margins, distances and sizes of neumes and lyrics. The pre-spacing stays: the score's gaps were set with
// it, and a new character is given the same.
void TakeFactoryLayout(PageSetup& setup);

// The font box shows a sample with its cell in the middle of the frame. Where the sample's ink would run out of the
// frame, it is drawn as large as it can be inside it, in the same face and style.
FontStyle FitSample(std::string_view text, FontStyle font, Rect frame);

// Between the left margin and the right end of the overflow zone, if that is the title's placement.
void CentreTitle(PageSetup& setup, int slot);
// To the same distance from the other side of the sheet.
void MirrorTitle(PageSetup& setup, int slot);

}  // namespace zentrova
