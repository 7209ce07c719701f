/*
 * Keeps the metronome grid, the pick-up label and the eighths box in step with the metronome that
 * the document stores. A click or a spin builds a changed copy and hands it to MetroMake, which
 * alone writes it back. Opening a document runs the other way, from the stored table to the
 * controls. Slot 0 of that table is the pick-up, so grid column 3 is slot 4.
 */
#include "playback/MetronomePanel.h"

namespace zentrova {
namespace {

constexpr int PatternRow = 1;

struct Mark {
    const char* Text;
    int Note;
};

// In the order that clicks bring them up. "0" is a silent beat.
constexpr std::array<Mark, 11> Marks{{{"", EmptyMetroCell},
                                      {"0", 0},
                                      {"1", 37},
                                      {"A", 36},
                                      {"2", 28},
                                      {"B", 35},
                                      {"3", 34},
                                      {"C", 48},
                                      {"4", 51},
                                      {"D", 56},
                                      {"5", 31}}};

}  // namespace

MetronomePanel::MetronomePanel(Core& core, Player& player)
    : ui_(core.Ui), work_(core.Work), metronome_(core.Work.Doc.Metronome), folders_(core.Paths), player_(player) {
    ui_.MetroGrid.MouseDown += [this](MouseEvent mouse) { MarkCell(mouse.Button); };
    ui_.Labl(Readout::PickUp).MouseDown += [this](MouseEvent mouse) { StepPickUp(mouse.Button); };
    ui_.Spin(Stepper::Drum).SpinUp += [this] { StepDrum(+1); };
    ui_.Spin(Stepper::Drum).SpinDown += [this] { StepDrum(-1); };
    ui_.SCheck(Check::Eighths).Click += [this] {
        MetroMake({metronome_.MetroTable, ui_.SCheck(Check::Eighths).Value()});
    };
    work_.Opened += [this] { Show(); };
}

void MetronomePanel::Show() {
    ui_.SCheck(Check::Metronome).SetValue(false);
    ui_.SCheck(Check::Eighths).SetValue(metronome_.Eighths);
    ui_.Labl(Readout::PickUp).SetCaption(std::to_string(metronome_.PickUp()));
    for (int column = 0; column < MetroCellCount; ++column) {
        const int note = metronome_.MetroTable[column + 1];
        // Cells show the number itself here, so a beat entered with the mark "A" reads 36 when its
        // document is opened.
        ui_.MetroGrid.SetText(PatternRow, column, note == EmptyMetroCell ? "" : std::to_string(note));
    }
}

void MetronomePanel::MarkCell(MouseButton button) {
    // Text that is no mark, such as a 40 from the spinner, makes find give the end. The next mark
    // is then the empty one, as it is after "5" and for a button other than the left.
    const auto mark = std::ranges::find(Marks, ui_.MetroGrid.Text(PatternRow, ui_.MetroGrid.Col()), &Mark::Text);
    const Mark& next = button == MouseButton::Left && mark < Marks.end() - 1 ? mark[1] : Marks.front();
    SetCell(next.Note, next.Text);
}

void MetronomePanel::StepDrum(int step) {
    constexpr int highest = 99, noteOnByte = 72, noteOffByte = 75;
    const int present = metronome_.MetroTable.at(ui_.MetroGrid.Col() + 1);
    // An empty cell counts as 0, so a step up gives 1 and a step down 99. From 99 a step up gives
    // 1: the silent 0 is not reached here.
    const int wanted = (present == EmptyMetroCell ? 0 : present) + step;
    const int note = wanted > highest ? 1 : wanted < 1 ? highest : wanted;
    SetCell(note, std::to_string(note));
    player_.Audition(folders_.LibDir / "test.mid", {noteOnByte, noteOffByte}, note);
}

void MetronomePanel::StepPickUp(MouseButton button) {
    Metronome wanted = metronome_;
    int& pickUp = wanted.MetroTable[0];
    // Counting up starts again at 0 after MetroCellCount; counting down stays at 0.
    pickUp = button == MouseButton::Left ? (pickUp + 1) % (MetroCellCount + 1) : std::max(pickUp - 1, 0);
    ui_.Labl(Readout::PickUp).SetCaption(std::to_string(pickUp));
    MetroMake(wanted);
}

void MetronomePanel::SetCell(int note, const std::string& text) {
    const int column = ui_.MetroGrid.Col();
    Metronome wanted = metronome_;
    wanted.MetroTable.at(column + 1) = note;
    ui_.MetroGrid.SetText(PatternRow, column, text);
    MetroMake(wanted);
}

void MetronomePanel::MetroMake(const Metronome& wanted) {
    // exchange gives back the former metronome, so a choice that alters nothing leaves the
    // document unmarked.
    if (std::exchange(work_.Doc.Metronome, wanted) != wanted) work_.MarkChanged();
}

}  // namespace zentrova
