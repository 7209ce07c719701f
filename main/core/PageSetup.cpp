/*
 * Repairs page setups so that the layout can work with them, and replaces font faces. The margins
 * are bounded first, in an order where later limits build on earlier ones, then the titles and the
 * fonts.
 */
#include "core/PageSetup.h"

#include <algorithm>
#include <cmath>

#include "common/Numbers.h"
#include "common/Text.h"

namespace zentrova {
namespace {

constexpr float SmallestFont = 1;
constexpr float LargestFont = 72;
constexpr int NarrowestLine = 600;
// The first page needs a row for the titles and one for the score.
constexpr int FewestRows = 2;

void MakeWorkable(PageLayout& layout) {
    const auto keepWithin = [](int& value, int low, int high) { value = std::clamp(value, low, high); };
    // A bad distance gets the default, not the nearest bound: 0 becomes 1008. It must be settled
    // first, since the bottom limit and the row count depend on it.
    if (!InRange(layout.LineDistance, ClosestRows, FarthestRows)) layout.LineDistance = PageLayout{}.LineDistance;
    keepWithin(layout.SavedPreSpacing, 0, PageWidth / 4);
    keepWithin(layout.TopMargin, 0, PageHeight / 2);
    // The top margin has to be bounded before this. At the extremes, 8406 + 2 * 4203 is exactly
    // the page height of 16812, so the lower bound cannot pass the upper.
    keepWithin(layout.BottomLimit, layout.TopMargin + FewestRows * layout.LineDistance, PageHeight);
    keepWithin(layout.LeftMargin, 0, PageWidth / 2);
    keepWithin(layout.RightLimit, layout.LeftMargin + NarrowestLine, PageWidth);
    keepWithin(layout.TextDistance, -PageHeight / 4, PageHeight / 4);
    // The lower bound keeps RightEdge() at least NarrowestLine to the right of the left margin.
    keepWithin(layout.RightMargin, layout.LeftMargin + NarrowestLine - PageWidth, PageWidth / 4);
    layout.RowsPerPage = (layout.BottomLimit - layout.TopMargin) / layout.LineDistance;
}

}  // namespace

void MakeWorkable(PageSetup& setup) {
    MakeWorkable(setup.Layout);
    for (TitleRecord& title : setup.Titles) {
        title.Text = FitField(title.Text, TitleLength);
        title.X = Clamp16(title.X);
        title.Y = Clamp16(title.Y);
        if (title.Placement > TitlePlacement::Symmetric) title.Placement = TitlePlacement::Free;
    }
    for (int slot = 0; slot < FontSlot::Count; ++slot) {
        FontSpec& font = setup.FontSpecs[slot];
        font.FontName = font.FontName.substr(0, FontNameLength);
        const bool drawnWith = slot <= FontSlot::Neumes || slot == FontSlot::Lyrics;
        // The range test is negated so that a NaN, for which both comparisons are false, is
        // replaced too. Slots that are only stored may keep any finite size, even 0.
        if (drawnWith ? !(font.Size >= SmallestFont && font.Size <= LargestFont) : !std::isfinite(font.Size)) {
            font.Size = slot == FontSlot::Neumes ? FactoryNeumeSize : FactoryLyricSize;
        }
    }
}

void ReplaceFaces(PageSetup& setup) {
    // Title fonts share their numbers with the title slots, hence the comparison with
    // TitleSlot::Subtitle: slots 0 and 1 get Face::Titles, 2 to 5 Face::Text. Slots 6 to 8 and
    // those from 11 on keep their faces.
    for (int slot = 0; slot <= FontSlot::Martyriae; ++slot) {
        setup.FontSpecs[slot].FontName = slot <= TitleSlot::Subtitle ? Face::Titles : Face::Text;
    }
    setup.FontSpecs[FontSlot::Lyrics].FontName = Face::Text;
    setup.FontSpecs[FontSlot::SecondLyrics].FontName = Face::Text;
}

}  // namespace zentrova
