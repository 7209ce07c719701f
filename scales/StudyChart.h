#pragma once

#include "common/ScalesFile.h"
#include "platform/Surface.h"
#include "scales/LanguageTexts.h"

// All the scales at once: each is a row of bars, one for each interval, so that equal pitches stand one above another.
namespace zentrova::scales {

// Where the first bar of the first row begins.
constexpr Point ChartOrigin{1560, 240};

int ChartHeight(int scaleCount);
int RowTop(int scale);
// The left edge of the bar that rises from a degree.
int DegreeX(const ScaleRecord& scale, int degree);
int BarWidth(int interval);
// The middle of the gap before that bar.
int CursorX(const ScaleRecord& scale, int degree);
// The left edge of the frame round the heading above x.
int HeadingFrameX(int x);

// What the mouse points at, on a uniform grid of degrees. Beyond the bars it is the nearest row and degree.
int ScaleAt(int y, int scaleCount);
int DegreeAt(int x);

// The names are printed in the given font, and the headings in its face.
void Study1024(Surface& chart, const ScaleTable& table, const LanguageTexts& texts, const FontStyle& font);

}  // namespace zentrova::scales
