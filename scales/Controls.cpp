/*
 * Lays out the scales window as a compile-time table with a row for each control: kind, id,
 * container, bounds, look, font size, text, picture and colours. The small functions ahead of the
 * table fill in what similar rows share. A container's row must stand before the rows of its
 * contents, because WindowPeer::Build looks it up among the controls made so far. ScalesDesign
 * hands out the table within the window's design, and ScalesControlTexts the rows of texts. The
 * grids get bounds from the table, while ShapeGrid divides them into cells and PickCell marks one.
 */
#include "scales/Controls.h"

#include "common/Colors.h"
#include "scales/Staff.h"

namespace zentrova::scales {
namespace {

using Kind = ControlKind;
using enum Style;

// The empty id, which WindowPeer::Find resolves to the window itself.
constexpr ControlId Form{};
constexpr ControlId Main = Id(Panel::Main);
constexpr ControlId Entry = Id(Panel::Entry);

constexpr Color WindowColor = 0x000080;
constexpr Color ChartColor = 0xA6B8BD;
constexpr Color StaffLineColor = 0x404040;
constexpr Color MarkColor = Rgb(255, 0, 0);
constexpr Color CursorColor = Rgb(255, 255, 0);

// At this size the list of scales shows eight whole rows.
constexpr double ListFontSize = 7.2;

// The staff and the entry panel replace each other.
constexpr Rect SharedPlace{5688, 2258, 5888, 1392};
// The Lock and Unlock buttons both lie here. Unlock starts hidden, so Lock is the one that shows
// at first.
constexpr Rect LockPlace{5112, 3108, 468, 468};
constexpr Rect MartyriaPlace{3012, 300, 600, 612};

// Look adds to NoFocus and cannot take it away. The text between the font size and the picture
// stays empty.
constexpr ControlDesign PictureButton(Command command, ControlId container, Rect bounds, std::string_view picture,
                                      Style look = Plain) {
    return {Kind::Button, Id(command), container, bounds, NoFocus | look, 8, {}, picture};
}

// The table sets these buttons 420 apart, at 1260, 1680, 2100 and 2520; a width of 396 leaves gaps
// of 24.
constexpr ControlDesign NumberButton(Command command, int left, std::string_view number, Color color = Black) {
    return {Kind::Button, Id(command), Entry, {left, 300, 396, 468}, NoFocus | Bold, 10, number, {}, color};
}

// The height of 228 is also the distance between the options, at 84, 312 and 540, so they touch
// without overlapping.
constexpr ControlDesign VoiceOption(Voice voice, int top, Style look = Plain) {
    return {Kind::OptionButton, Id(voice), Entry, {4176, top, 1008, 228}, NoFocus | look};
}

// From -500, a height of 340 reaches to -160, clear of the two buttons, which span 100 to 980.
// Side by side, the raised legend covers 740 to 830, the lowered one 840 to 930, and the plain one
// runs from there to 1790, just short of the button at 1800.
constexpr ControlDesign Legend(Label label, int left, int width, std::string_view text, Color color, Style look) {
    return {Kind::TextLabel, Id(label), PentaId, {left, -500, width, 340}, look, 7, text, {}, color};
}

// In the staff's units.
constexpr ControlDesign StaffLine(Stroke line) {
    // The stroke's number sets its height as well as its id: Staff1 lies at 2 * StaffUnit + 60 and
    // each following line two units further. Renumbering the enum would move the lines.
    const int y = 2 * StaffUnit * static_cast<int>(line) + 60;
    return {Kind::LineShape, Id(line), PentaId, {50, y, 2200, 0}, Plain, 8, {}, {}, StaffLineColor};
}

// Lies over the degree grid's columns, from a degree on.
constexpr ControlDesign OctaveBar(Label label, int degree, int degrees, Color color) {
    // Degrees count from 1. The 1272 is the degree grid's left edge, 60, plus a heading of 1200
    // and another 12. A bar for 7 degrees from 8 on starts seven pitches after that and ends where
    // the bar from degree 15 begins. CellPitch, not CellWidth, keeps the bars in step, as it
    // includes the grid line.
    const Rect bounds{1272 + CellPitch * (degree - 1), 1200, CellPitch * degrees, 192};
    return {Kind::TextLabel, Id(label), Main, bounds, Opaque, 8, {}, {}, {}, color};
}

// clang-format off
constexpr ControlDesign Design[]{
    {Kind::PanelBox, Main, Form, {0, 0, 12312, 3830}, Bold, 10},

    {Kind::PictureBox, PentaId, Main, SharedPlace, Hidden | Border, 6, {}, {}, {}, ChartColor},
    PictureButton(Command::PlayScale, PentaId, {1800, 100, 200, 880}, "listen"),
    PictureButton(Command::HideStaff, PentaId, {2050, 100, 200, 880}, "scales-intervals"),
    Legend(Label::Legend, 930, 860, {}, Black, Plain),
    Legend(Label::Lowered, 840, 90, "-2", LoweredColor, Bold),
    Legend(Label::Raised, 740, 90, "+2", RaisedColor, Bold),
    {Kind::TextLabel, Id(Label::Clef), PentaId, {30, 1750, 0, 0}, AutoSize, StaffFontSize},
    StaffLine(Stroke::Staff1), StaffLine(Stroke::Staff2), StaffLine(Stroke::Staff3), StaffLine(Stroke::Staff4),
    StaffLine(Stroke::Staff5),

    {Kind::ListBox, Id(List::Systems), Main, {96, 2258, 864, 1392}, Plain, ListFontSize},
    {Kind::ListBox, Id(List::Scales), Main, {984, 2258, 4008, 1392}, Plain, ListFontSize},

    {Kind::PanelBox, Entry, Main, SharedPlace, Border},
    VoiceOption(Voice::Clarinet, 540, Checked), VoiceOption(Voice::Cello, 312), VoiceOption(Voice::Organ, 84),
    {Kind::ListBox, Id(List::Genera), Entry, {72, 300, 1116, 1008}, Plain, ListFontSize},
    {Kind::SpinButton, Id(Arrows::Signs), Entry, {3636, 300, 276, 612}, Vertical | NoFocus},
    PictureButton(Command::Save, Entry, {4692, 804, 504, 504}, "save"),
    PictureButton(Command::End, Entry, {5232, 96, 516, 504}, "exit"),
    PictureButton(Command::WriteGenus, Entry, {2100, 804, 816, 504}, "scales-write"),
    NumberButton(Command::Tone, 2520, "12", ToneOnColor),
    NumberButton(Command::ThirdInterval, 2100, "9"),
    NumberButton(Command::SecondInterval, 1680, "8"),
    NumberButton(Command::FirstInterval, 1260, "7"),
    PictureButton(Command::RotateGenus, Entry, {1260, 804, 816, 504}, "scales-rotate"),
    PictureButton(Command::ShowStaff, Entry, {5244, 804, 504, 504}, "scales-staff"),
    {Kind::TextLabel, Id(Label::SignScale), Entry, {3012, 924, 1632, 432}, Wrap | Middle, 6.5},
    {Kind::TextLabel, Id(Label::Letter), Entry, MartyriaPlace, Centred, 24, {}, {}, 0x004000},
    {Kind::TextLabel, Id(Label::Sign), Entry, MartyriaPlace, Centred | Opaque | Border, 24, {}, {}, 0x800080, White},

    {.Kind = Kind::Slider, .Id = SpeedId, .Container = Main, .Bounds = {11688, 2256, 420, 1404},
     .Look = Vertical | NoFocus, .Range = {.Min = 10, .Max = 990, .Value = 350, .Tick = 100}},
    PictureButton(Command::Add, Main, {5112, 2424, 468, 468}, "scales-add"),
    PictureButton(Command::Unlock, Main, LockPlace, "scales-locked", Hidden),
    PictureButton(Command::Lock, Main, LockPlace, "scales-unlocked"),

    {Kind::GridBox, Id(Table::Intervals), Main, {72, 1680, 11796, 276}, NoFocus | Bold},
    {Kind::GridBox, Id(Table::Structure), Main, {48, 1944, 31500, 204}, Hidden | NoFocus, 6.5, {}, {}, {}, 0x505050},
    {Kind::SpinButton, Id(Arrows::Intervals), Main, {11868, 1680, 348, 276}, NoFocus},
    {Kind::GridBox, Id(Table::Midi), Main, {60, 396, 12048, 804}, NoFocus},
    {Kind::GridBox, Id(Table::Degrees), Main, {60, 1392, 12048, 288}, NoFocus | Bold},
    {Kind::TextLabel, Id(Label::Base), Main, {0, 1200, CellPitch, 192}, Opaque | Centred | Middle | Bold, 7,
     {}, {}, White, RubricColor},
    OctaveBar(Label::TopDegree, 22, 1, Rgb(200, 170, 205)),
    OctaveBar(Label::HighOctave, 15, 7, Rgb(160, 190, 217)),
    OctaveBar(Label::MiddleOctave, 8, 7, Rgb(233, 200, 125)),
    OctaveBar(Label::LowOctave, 1, 7, Rgb(168, 198, 160)),
    {Kind::Sequencer, SequencerId, Main, {10668, 48, 1440, 312}, NoFocus},

    {Kind::PanelBox, Id(Panel::Study), Form, {0, 3902, 12312, 744}},
    {Kind::PictureBox, StudyId, Id(Panel::Study), {72, 300, 12132, 360}, Plain, 6, {}, {}, {}, ChartColor},
    {Kind::LineShape, Id(Stroke::StudyCursor), StudyId, {1560, 240, 0, 108}, Plain, 8, {}, {}, CursorColor},
    {Kind::BoxShape, Id(Mark::Row), StudyId, {0, 228, 1560, 144}, Plain, 8, {}, {}, MarkColor},
    {Kind::BoxShape, Id(Mark::Heading), StudyId, {1416, 48, 384, 180}, Plain, 8, {}, {}, MarkColor},
    {Kind::BoxShape, Id(Mark::Interval), StudyId, {1560, 240, 0, 108}, Filled | Hidden, 8, {}, {}, MarkColor,
     CursorColor},
};
// clang-format on

constexpr ControlTextRow TextRows[]{
#include "scales-controls.inc"
};

}  // namespace

// The design is made at the first call and lasts until the program ends, so callers may keep the
// reference. Its frame kind and bounds are left at their defaults.
const WindowDesign& ScalesDesign() {
    static const WindowDesign design{
        .Caption = "Tirvo", .Icon = "scales-icon", .BackColor = WindowColor, .Controls = Design};
    return design;
}

// The rows are compiled in from scales-controls.inc, which has to hold initialisers for
// ControlTextRow and nothing else.
ControlTextTable ScalesControlTexts() {
    return TextRows;
}

void ShapeGrid(GridBox& grid, int rows, int headingWidth, int cells) {
    // One column more than the cells, for the headings. The shape comes first, since the calls
    // below address rows and columns by number.
    grid.SetShape(rows, cells + 1, 0, 1);
    grid.SetColWidth(0, headingWidth);
    // Each row gives up one pixel's worth of twips for its grid line: four rows in a height of 804
    // get 201 less TwipsPerPixel. Without that the rows together would be taller than the grid.
    // With no rows the division is never reached.
    for (int row = 0; row < rows; ++row) grid.SetRowHeight(row, grid.Height() / rows - TwipsPerPixel);
    // Column 0 holds the headings, so the first cell is column 1 and the last is the column
    // numbered cells.
    for (int column = 1; column <= cells; ++column) {
        grid.SetColWidth(column, CellWidth);
        grid.CentreColumn(column);
    }
}

// Works on row 0. In a grid shaped by ShapeGrid the cells count from 1, and column 0 would pick
// the heading.
void PickCell(GridBox& grid, int column) {
    grid.SetCurrent(0, column);
    // The same column at both ends makes a range of one, which replaces no more than the
    // highlight; the current cell is set separately above.
    grid.SelectColumns(column, column);
}

}  // namespace zentrova::scales
