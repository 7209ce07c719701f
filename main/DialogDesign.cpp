/*
 * Describes the panels that open over the page: file chooser, aids, messages, character browser,
 * tools, scale and base, and costing. Each function returns one hidden panel with its controls
 * nested in it, flattened by DesignRow into a list of rows. Bounds are left, top, width and
 * height, measured from the container, so moving a panel or frame moves what it holds. Small
 * helpers work out the places in regular columns from a line number.
 */
#include "zera/PanelDesigns.h"

namespace zentrova {
namespace {

using enum Style;
using Row = DesignRow;

// A caption that blinks from black to yellow needs a middle tone to be read in both.
constexpr Color BlinkGround = Rgb(124, 106, 84);

Row Aid(Check check, int line, Style look = Plain) {
    return Row(check, {60, 48 + 216 * line, 2916, 216}, look, SmallSize);
}

// A name ends at 72 + 828 = 900, where CostFigure begins, and both use the same step of 252, so
// equal line numbers put a name beside its figure. Change the two together.
Row CostName(Readout name, int line, Style look = Plain) {
    return Row(name, {72, 72 + 252 * line, 828, 228}, look | Middle, SmallSize);
}

Row CostFigure(Readout figure, int line, Style look = Plain) {
    return Row(figure, {900, 72 + 252 * line, 744, 228}, look | RightAligned | Middle, SmallSize).Text("0");
}

}  // namespace

// The names take the left column, up to 120 + 1932 = 2052, and the titles start at 2100. Each
// caption has the left edge and width of its list.
DesignRow ChooserPanel() {
    return Row(Panel::Chooser, {3444, 2640, 5556, 3588}, Dialog)
        .Holding({
            Row(Choice::DocTitles, {2100, 576, 3336, 2448}),
            Row(Choice::FileNames, {120, 576, 1932, 2448}),
            Row(Action::OpenChosen, {4188, 3120, 1248, 348}, Bold),
            Row(Action::CancelChooser, {2868, 3120, 1248, 348}),
            Row(Action::OpenDialog, {120, 3120, 1680, 348}),
            Row(Readout::DocTitlesCaption, {2100, 336, 3336, 216}, Middle),
            Row(Readout::FileNamesCaption, {120, 336, 1932, 216}, Middle),
        });
}

// The line number places a check box, not its position in this list, so the rows can keep another
// order than the one on screen.
DesignRow AidsPanel() {
    return Row(Panel::Aids, {8682, 4260, 3192, 2316}, Dialog)
        .Holding({
            Row(Frame::Aids, {84, 312, 3024, 1608})
                .Holding({
                    Aid(Check::GlyphHints, 2, Checked),
                    Aid(Check::HelpTexts, 1, Checked),
                    Aid(Check::ModeHints, 0, Checked),
                    // Errors are always reported.
                    Aid(Check::ErrorMessages, 6, Checked | Disabled),
                    Aid(Check::ReplaceFonts, 5),
                    Aid(Check::TurnAtEdges, 3, Checked),
                    Aid(Check::TabsByPassing, 4),
                }),
            Row(Action::CloseAids, {2028, 1956, 1080, 300}, Bold).Ground(BlinkGround),
        });
}

DesignRow MessagePanel() {
    return Row(Panel::Message, {3426, 3942, 5436, 1332}, Dialog)
        .Holding({
            Row(Action::MiddleAnswer, {1896, 792, 1644, 396}, Plain, 9),
            Row(Action::LeftAnswer, {168, 792, 1644, 396}, Plain, 9),
            Row(Action::RightAnswer, {3624, 792, 1644, 396}, Plain, 9),
            Row(Readout::Message, {240, 408, 4980, 252}, AutoSize | Wrap, 10.2),
            // Shown for a text taller than the screen has room for.
            Row(Scroller::Message, {5016, 408, 204, 252}, Vertical | Hidden),
        });
}

// A range gives the lowest value, the highest and the starting one. The bar starts at 128, and the
// text of BrowserCode has to say the same.
DesignRow BrowserPanel() {
    return Row(Panel::Browser, {9144, 2964, 2724, 2148}, Dialog)
        .Holding({
            Row(Canvas::Browser, {60, 336, 1332, 1740}, Border, 48).Ground(PaperColor),
            Row(Scroller::Browser, {1404, 336, 204, 1740}, Vertical).Range({32, 255, 128}),
            Row(Command::BrowserAttach, {1644, 1728, 1020, 348}, Plain, SmallSize),
            Row(Command::BrowserInsert, {1644, 1332, 1020, 348}, Plain, SmallSize),
            Row(Readout::BrowserCode, {1644, 336, 1020, 396}, Boxed, 12).Text("128").Ground(White),
        });
}

DesignRow ToolsPanel() {
    return Row(Panel::Tools, {7800, 4008, 4008, 3108}, Dialog)
        .Holding({
            Row(Choice::Tools, {166, 372, 3676, 2616}, Plain, 9),
        });
}

DesignRow ScaleAndBasePanel() {
    return Row(Panel::ScaleAndBase, {3762, 3570, 4764, 2076}, Dialog)
        .Holding({
            Row(Choice::Scales, {120, 360, 3300, 1596}),
            Row(Choice::BaseDegrees, {3492, 360, 1152, 1596}),
        });
}

DesignRow CostingPanel() {
    return Row(Panel::Costing, {1500, 1500, 3180, 2388}, Dialog)
        .Holding({
            Row(Field::Price, {1884, 1332, 1212, 276}, RightAligned).Text("10"),
            Row(Frame::Costing, {84, 336, 1716, 1968})
                .Holding({
                    Row(Check::Transparencies, {72, 1668, 1596, 228}, Plain, SmallSize),
                    Row(Check::Recording, {72, 1428, 1596, 228}, Plain, SmallSize),
                    CostName(Readout::TotalCaption, 4, Bold),
                    CostName(Readout::TaxCaption, 3),
                    CostName(Readout::CostCaption, 2),
                    CostName(Readout::PagesCaption, 1),
                    CostName(Readout::UnitsCaption, 0),
                    CostFigure(Readout::Total, 4, Bold),
                    CostFigure(Readout::Tax, 3),
                    CostFigure(Readout::Cost, 2),
                    CostFigure(Readout::Pages, 1),
                    CostFigure(Readout::Units, 0),
                }),
            Row(Option::RecordingPrice, {1884, 1056, 1260, 228}, Plain, SmallSize),
            Row(Option::TransparencyPrice, {1884, 828, 1260, 228}, Plain, SmallSize),
            Row(Option::CharPrice, {1884, 600, 1260, 228}, Checked, SmallSize),
            Row(Action::CloseCosting, {1884, 1968, 1212, 336}),
            Row(Readout::PriceCaption, {1884, 360, 1212, 228}, Middle, SmallSize),
        });
}

}  // namespace zentrova
