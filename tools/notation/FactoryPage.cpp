/*
 * Builds the factory page setup from a table and derives the book page used for sample scores.
 * Both go through SetTitle, which measures the text in the slot's font, so fonts, margins and
 * placement have to be set before it is called.
 */
#include "notation/FactoryPage.h"

#include <map>

#include "layout/PageGeometry.h"
#include "notation/Cells.h"

namespace zentrova {
namespace {

constexpr int BookSpacing = 48;

// One table row can set several slots, which then share a font. Title and font slots index the
// same FontSpecs array.
const std::map<std::string, std::vector<int>> SlotsOfPart{
    {"title", {TitleSlot::Title}},
    {"subtitle", {TitleSlot::Subtitle}},
    {"running", {TitleSlot::RunningText}},
    {"page number", {TitleSlot::PageNumber}},
    {"neumes", {FontSlot::Neumes, FontSlot::Martyriae, FontSlot::SecondSample}},
    {"lyrics", {FontSlot::Lyrics, FontSlot::SecondLyrics}},
};

}  // namespace

PageSetup ReadFactoryPage(const Path& file) {
    enum { Part, FaceName, Points, TextColor, Top, Text };
    PageSetup setup;
    // Slots that the table leaves out keep this font.
    setup.FontSpecs.fill({Face::Text, FactoryLyricSize});
    for (const TableRow& row : ReadTable(file)) {
        if (!SlotsOfPart.contains(row.Cell(Part))) row.Fail("the page has no such part");
        for (const int slot : SlotsOfPart.at(row.Cell(Part))) {
            setup.FontSpecs[slot] = {.FontName = row.Text(FaceName),
                                     .Size = static_cast<float>(row.Number(Points) / 2),
                                     .Color = ColorIn(row, TextColor)};
            // Slots from Count upwards have a font but no title, so their rows may end after the
            // colour.
            if (slot >= TitleSlot::Count) continue;
            setup.Titles[slot].Y = row.Integer(Top);
            SetTitle(setup, slot, row.Text(Text));
        }
    }
    return setup;
}

PageSetup BookPage(PageSetup setup) {
    PageLayout& layout = setup.Layout;
    // After the widening, RightLimit is PageWidth less the left margin. With a page of 12000, a
    // left margin of 1000 and a limit of 10500, it is 500 and the limit becomes 11000, leaving
    // 1000 on both sides.
    const int widening = PageWidth - layout.LeftMargin - layout.RightLimit;
    layout.RightLimit += widening;
    layout.RightMargin += widening;
    layout.SavedPreSpacing = BookSpacing;
    for (int slot = 0; slot < TitleSlot::Count; ++slot) {
        setup.Titles[slot].Placement = TitlePlacement::Free;
        // Placed again because the limit and the placement have changed. The text passed is the
        // title's own, so SetTitle's last assignment leaves it as it is.
        SetTitle(setup, slot, setup.Titles[slot].Text);
    }
    return setup;
}

void SetTitle(PageSetup& setup, int slot, const std::string& text) {
    TitleRecord& title = setup.Titles[slot];
    const PageGeometry geometry{setup.Layout};
    const int right = title.Placement == TitlePlacement::Centred ? geometry.RightEdge() : setup.Layout.RightLimit;
    // With a left margin of 1000, a right end of 11000 and a text 2000 wide, X is 5000, which
    // leaves 4000 on either side.
    title.X = (setup.Layout.LeftMargin + right - TextWidth(text, setup.FontSpecs[slot].OnPage())) / 2;
    title.Text = text;
}

}  // namespace zentrova
