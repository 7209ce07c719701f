#pragma once

#include "common/ControlTexts.h"
#include "platform/Window.h"

// The controls of the scales window. The numbers are the indices by which the language files know them.
namespace zentrova::scales {

enum class Panel { Main = 21, Entry, Study };
enum class Table { Intervals, Degrees, Midi, Structure };
enum class List { Scales, Systems, Genera };
enum class Arrows { Intervals, Signs };
enum class Voice { Organ, Cello, Clarinet };
enum class Stroke { Staff1 = 1, Staff2, Staff3, Staff4, Staff5, StudyCursor = 11 };
enum class Mark { Row, Heading, Interval };

// clang-format off
enum class Command {
    Lock, Unlock, Add, End, HideStaff, ShowStaff, RotateGenus,
    FirstInterval, SecondInterval, ThirdInterval, Tone,
    PlayScale, WriteGenus, Save,
};
enum class Label {
    Base, LowOctave, MiddleOctave, HighOctave, TopDegree,
    Raised, Lowered, Legend, Clef,
    Sign, Letter, SignScale,
};

constexpr ControlId Id(Panel index) { return {"SPanel", static_cast<int>(index)}; }
constexpr ControlId Id(Table index) { return {"Grid", static_cast<int>(index)}; }
constexpr ControlId Id(List index) { return {"Lista", static_cast<int>(index)}; }
constexpr ControlId Id(Arrows index) { return {"Spin", static_cast<int>(index)}; }
constexpr ControlId Id(Voice index) { return {"Opt", static_cast<int>(index)}; }
constexpr ControlId Id(Stroke index) { return {"Line1", static_cast<int>(index)}; }
constexpr ControlId Id(Mark index) { return {"Shape1", static_cast<int>(index)}; }
constexpr ControlId Id(Command index) { return {"Kpb", static_cast<int>(index)}; }
constexpr ControlId Id(Label index) { return {"Lab", static_cast<int>(index)}; }
// clang-format on

constexpr ControlId PentaId{"Penta"};
constexpr ControlId StudyId{"Study"};
constexpr ControlId SpeedId{"Speed"};
constexpr ControlId SequencerId{"MMC"};

// The column of a degree or an interval, in every grid, and the room that it takes with its grid line.
constexpr int CellWidth = 480;
constexpr int CellPitch = CellWidth + TwipsPerPixel;
constexpr int DegreeHeadingWidth = 1200;

// The tone button's text colour while the tone is written after the tetrachord, and while it is not.
constexpr Color ToneOnColor = 0x0000C0;
constexpr Color ToneOffColor = 0x808080;

const WindowDesign& ScalesDesign();
ControlTextTable ScalesControlTexts();

struct ScalesControls {
    Window& Form;

    ControlArray<PanelBox, Panel> SPanel{Form};
    ControlArray<GridBox, Table> Grid{Form};
    ControlArray<ListBox, List> Lista{Form};
    ControlArray<SpinButton, Arrows> Spin{Form};
    ControlArray<OptionButton, Voice> Opt{Form};
    ControlArray<LineShape, Stroke> Line1{Form};
    ControlArray<BoxShape, Mark> Shape1{Form};
    ControlArray<Button, Command> Kpb{Form};
    ControlArray<TextLabel, Label> Lab{Form};
    PictureBox& Penta = Form.Get<PictureBox>(PentaId);
    PictureBox& Study = Form.Get<PictureBox>(StudyId);
    Slider& Speed = Form.Get<Slider>(SpeedId);
    Sequencer& MMC = Form.Get<Sequencer>(SequencerId);
};

// A column of headings, then that many centred cells. The rows share the height of the grid.
void ShapeGrid(GridBox& grid, int rows, int headingWidth, int cells);

// Makes a cell of a one-row grid the current one, highlighted although the grid never has the keyboard focus.
void PickCell(GridBox& grid, int column);

}  // namespace zentrova::scales
