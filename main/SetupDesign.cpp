/*
 * Builds the design tables of the settings panel, the layout values panel and the page preview as
 * trees of rows, whose bounds give left, top, width and height. Helpers in the unnamed namespace
 * return single rows or whole groups, and the three public functions hang these under a panel or
 * picture box. A row's bounds count from the corner of the row that holds it. The main window's
 * design joins these trees with those of the other panels into one list. That list shares its
 * order with the control-text files, so siblings stand in that order and not as they lie on
 * screen.
 */
#include "zera/PanelDesigns.h"

namespace zentrova {
namespace {

using enum Style;
using Row = DesignRow;

// The legend and the number field make one line: the legend ends at 96 + 2496 = 2592, 48 before
// the field, and the field ends at 3180, which leaves a margin of 96 inside the width of 3276.
Row ReminderGroup() {
    return Row(Panel::Reminder, {120, 3564, 3276, 888}, Border)
        .Holding({
            Row(Field::ReminderMinutes, {2640, 540, 540, 264}, Centred).Text("15"),
            Row(Option::SoundReminder, {1008, 276, 960, 228}),
            Row(Option::PeriodicReminder, {2016, 276, 1164, 228}),
            Row(Option::NoReminder, {96, 276, 864, 228}),
            Row(Legend::Minutes, {96, 540, 2496, 264}, Middle),
        });
}

// The group starts hidden, with the centred option checked. On screen the options run centred,
// free, symmetric (left edges 96, 984, 2016), which differs from their order in the list.
Row TitleGroup() {
    return Row(Panel::TitleText, {120, 4524, 3276, 1200}, Border | Hidden)
        .Holding({
            Row(Field::TitleText, {96, 264, 3084, 288}, Plain, 9),
            Row(Field::FirstPage, {2640, 852, 540, 264}, Centred).Text("1"),
            Row(Option::TitleCentred, {96, 588, 888, 228}, Checked),
            Row(Option::TitleSymmetric, {2016, 588, 1212, 228}),
            Row(Option::TitleFree, {984, 588, 1032, 228}),
            Row(Legend::FirstPage, {96, 852, 2496, 264}, Middle),
        });
}

Row FontGroup() {
    return Row(Frame::Font, {120, 336, 3276, 1128})
        .Holding({
            Row(Check::Italic, {1140, 804, 1056, 228}),
            Row(Check::Bold, {96, 804, 1020, 228}),
            Row(Stepper::FontSize, {648, 456, 216, 288}, Vertical),
            Row(Action::FontDialog, {924, 456, 1272, 288}),
            Row(Legend::Sample, {2280, 108, 900, 924}, Boxed, 30).Ground(PaperColor),
            Row(Legend::FontSize, {96, 456, 540, 288}, Boxed).Ground(White),
            Row(Legend::FontName, {96, 108, 2100, 288}, Boxed).Ground(White),
        });
}

// A scroll bar holds its component negated, so that the top is the brightest.
Row ColorBar(Scroller bar) {
    // The enumerator's own value is the bar's column, so renumbering the scrollers would move the
    // bars. Value 1 gives 2400 + 276 = 2676, and a bar with value 2 ends at 2952 + 228 = 3180,
    // flush with the swatch below.
    return Row(bar, {2400 + 276 * static_cast<int>(bar), 240, 228, 1248}, Vertical).Range({-255, 0, 0});
}

// Taking the bar as well as the legend puts the key in that bar's column whatever the legend's own
// number is. The key ends at 108 + 108 = 216, just above the bar's top at 240.
Row ColorKey(Legend key, Scroller bar, Color color) {
    return Row(key, {2400 + 276 * static_cast<int>(bar), 108, 228, 108}, Opaque).Ground(color);
}

Row ColorGroup() {
    return Row(Frame::Color, {120, 1536, 3276, 1956})
        .Holding({
            Row(Action::ColorDialog, {96, 1560, 2232, 300}),
            ColorBar(Scroller::Red),
            ColorBar(Scroller::Green),
            ColorBar(Scroller::Blue),
            ColorKey(Legend::Blue, Scroller::Blue, Rgb(52, 101, 190)),
            ColorKey(Legend::Green, Scroller::Green, Rgb(56, 150, 72)),
            ColorKey(Legend::Red, Scroller::Red, Rgb(204, 52, 46)),
            Row(Legend::Swatch, {2400, 1560, 780, 300}, Boxed).Ground(Black),
        });
}

// The layout values stand in two columns of five.
constexpr int LineTop(int line) {
    return 348 + 288 * line;
}

Row Value(Field field, int column, int line) {
    return Row(field, {column == 0 ? 1356 : 2820, LineTop(line), 588, 252}, ReadOnly, SmallSize);
}

Row Name(Legend legend, int column, int line) {
    // Both columns leave 12 between name and value: 108 + 1236 = 1344 before 1356, and 2016 + 792
    // = 2808 before 2820. A change here needs the matching change in Value.
    const Rect bounds = column == 0 ? Rect{108, LineTop(line), 1236, 252} : Rect{2016, LineTop(line), 792, 252};
    return Row(legend, bounds, Middle, SmallSize);
}

}  // namespace

// The list of colour targets belongs to the panel itself, though it lies within the colour frame:
// 1644 is 108 below the frame's top at 1536. It must move by hand when the frame moves.
DesignRow SettingsPanel() {
    return Row(Panel::Settings, {7338, 120, 3516, 6228}, Dialog)
        .Holding({
            Row(Panel::SettingsTitle, {0, 0, 3516, TitleBandHeight}, Floating),
            ReminderGroup(),
            TitleGroup(),
            Row(Choice::ColorTargets, {216, 1644, 2232, 1380}, Plain, SmallSize),
            FontGroup(),
            ColorGroup(),
            Row(Action::CancelSetup, {120, 5796, 1596, 336}),
            Row(Action::AcceptSetup, {1800, 5796, 1596, 336}, Bold),
        });
}

// Shares its left edge and width with the settings panel and stands 108 below it, since 120 + 6228
// + 108 = 6456.
DesignRow LayoutValuesPanel() {
    // The pre-spacing line is laid out by hand because a stepper stands between its name and
    // value. The name gives up 180 of the usual 792, so the stepper runs from 2628 to 2808 and the
    // value keeps its column.
    return Row(Panel::LayoutValues, {7338, 6456, 3516, 2604}, Dialog)
        .Holding({
            Value(Field::PreSpacing, 1, 4),
            Value(Field::RowsPerPage, 0, 4),
            Value(Field::RightMargin, 0, 3),
            Value(Field::TextDistance, 1, 3),
            Value(Field::BottomMargin, 0, 1),
            Value(Field::LineDistance, 1, 2),
            Value(Field::RightLimit, 1, 1),
            Value(Field::LeftMargin, 0, 2),
            Value(Field::BottomLimit, 1, 0),
            Value(Field::TopMargin, 0, 0),
            Row(Stepper::PreSpacing, {2628, LineTop(4), 180, 252}, Vertical),
            Row(Option::Points, {1416, 1836, 504, 252}, Plain, SmallSize),
            Row(Option::Millimetres, {780, 1836, 612, 252}, Checked, SmallSize),
            Row(Option::Didot, {1980, 1836, 708, 252}, Plain, SmallSize),
            Row(Option::Twips, {2712, 1836, 708, 252}, Plain, SmallSize),
            Row(Action::DefaultLayout, {120, 2172, 1596, 336}),
            Row(Action::RecallSetup, {1800, 2172, 1596, 336}),
            Row(Legend::Units, {108, 1836, 660, 252}, Middle, SmallSize),
            Name(Legend::RightLimit, 1, 1),
            Name(Legend::TopMargin, 0, 0),
            Name(Legend::TextDistance, 1, 3),
            Name(Legend::RightMargin, 0, 3),
            Row(Legend::PreSpacing, {2016, LineTop(4), 612, 252}, Middle, SmallSize),
            Name(Legend::RowsPerPage, 0, 4),
            Name(Legend::BottomMargin, 0, 1),
            Name(Legend::LineDistance, 1, 2),
            Name(Legend::LeftMargin, 0, 2),
            Name(Legend::BottomLimit, 1, 0),
        });
}

// What lies on the preview is placed in page twips, and its font sizes are half those of the page.
DesignRow PreviewBox() {
    // The limits and the hatched area agree by their figures alone: the area starts at the right
    // limit, 9130, and runs from the top limit to the bottom one, 1248 + 14112 = 15360. The second
    // sample and its lyrics both lie 1008 below the first pair.
    return Row(ControlKind::PictureBox, PreviewId, {1140, 360, 5952, 8424}, Hidden)
        .Ground(PaperColor)
        .Holding({
            Row(Canvas::SecondSample, {1560, 3264, 7498, 660}, Plain, 15).Ground(White),
            Row(Canvas::FirstSample, {1560, 2256, 7498, 660}, Plain, 15).Ground(White),
            Row(PreviewText::FirstLyrics, {1632, 2892, 0, 0}, AutoSize, 6.6),
            Row(PreviewText::SecondLyrics, {1632, 3900, 0, 0}, AutoSize, 6.6),
            Row(Legend::NeumeMeasure, {}, AutoSize | Hidden, 15).Text("7"),
            Row(PreviewText::PageNumber, {8400, 480, 0, 0}, AutoSize, 5),
            Row(PreviewText::RunningText, {1488, 480, 0, 0}, AutoSize, 5),
            Row(PreviewText::Subtitle, {4800, 1560, 0, 0}, AutoSize, 7),
            Row(PreviewText::Title, {4800, 960, 0, 0}, AutoSize, 10),
            Row(Limit::Top, {0, 1248, 11892, 0}).Ink(LinkColor),
            Row(Limit::Bottom, {0, 15360, 11892, 0}).Ink(LinkColor),
            Row(Limit::Left, {1488, 0, 0, 16812}).Ink(LinkColor),
            Row(Limit::Right, {9130, 0, 0, 16812}).Ink(LinkColor),
            Row(Shape::Overflow, {9130, 1248, 800, 14112}, Hatched).Ink(BandColor),
        });
}

}  // namespace zentrova
