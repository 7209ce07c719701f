/*
 * Describes the playback panel, its settings panel and the two panels for the attraction rules.
 * Each function returns one hidden panel as a tree of rows; the larger frames of the playback
 * panel are built by functions of their own. Line and Condition work out places in the frames from
 * a number. Starting values stand twice, in a control's range and in the text beside it, and the
 * two have to agree.
 */
#include "zera/PanelDesigns.h"

namespace zentrova {
namespace {

using enum Style;
using Row = DesignRow;

// The numbers of a range are lowest, highest, start and step. The gap runs from 2 to 10, which the
// texts of GapMin and GapMax repeat, so a new range needs new texts. Speed is kept as a negative
// number: it starts at -500 and moves by 100 between -1500 and -100, so its size shrinks towards
// the upper end.
Row SpeedGroup() {
    return Row(Frame::Speed, {120, 2676, 2040, 996})
        .Holding({
            Row(Fader::SyllableGap, {396, 636, 1164, 288}).Range({2, 10, 5, 1}),
            Row(Fader::Speed, {84, 84, 1872, 288}).Range({-1500, -100, -500, 100}),
            Row(Readout::GapMax, {1584, 636, 408, 228}, Middle, SmallSize).Text("10 %"),
            Row(Readout::GapMin, {84, 636, 312, 228}, Middle, SmallSize).Text("2 %"),
            Row(Readout::GapCaption, {84, 420, 1872, 216}, Centred),
        });
}

Row TransportGroup() {
    return Row(Frame::Transport, {120, 336, 4524, 600})
        .Holding({
            Row(Command::PlaySettings, {2232, 96, 408, 408}).Icon("play-settings"),
            Row(Command::Listen, {96, 96, 672, 408}).Icon("listen"),
            Row(ControlKind::Sequencer, SequencerId, {852, 132, 1296, 336}),
            Row(Command::CopyMidi, {2664, 96, 408, 408}).Icon("copy-midi"),
            Row(Command::PlayMidiFile, {3096, 96, 408, 408}).Icon("open-midi"),
            Row(Command::EndPlayback, {3564, 96, 864, 408}),
        });
}

// One line of a captioned group.
Row Line(auto control, int line, Style look = Plain) {
    return Row(control, {84, 240 + 228 * line, 1716, 228}, look);
}

// The conditions stand in two columns of four.
Row Condition(Check check) {
    const int bit = static_cast<int>(check) - static_cast<int>(Check::MovingDown);
    return Row(check, {84 + 1608 * (bit / 4), 228 + 216 * (bit % 4), 1584, 216}, Plain, SmallSize);
}

}  // namespace

// Transpose reads from left to right as caption, value and stepper: the caption ends at 1104,
// where the value begins, and the value ends at 1452, just before the stepper at 1464. Channel
// uses the same columns one line higher.
DesignRow PlaybackPanel() {
    return Row(Panel::Playback, {1500, 4020, 6204, 4632}, Dialog)
        .Holding({
            Row(Stepper::Drum, {732, 4032, 216, 468}, Vertical),
            Row(ControlKind::GridBox, MetroGridId, {972, 4032, 5052, 468}),
            Row(Choice::Programs, {3972, 972, 2112, 1476}, Plain, SmallSize),
            Row(Choice::Families, {2304, 972, 1620, 1476}, Plain, SmallSize),
            SpeedGroup(),
            Row(Readout::TransposeCaption, {120, 2124, 984, 264}, Middle),
            Row(Readout::VolumeCaption, {1620, 1008, 660, 228}, Centred | Middle),
            Row(Readout::Speed, {120, 2448, 2040, 216}, Centred | Middle).Ink(LinkColor),
            TransportGroup(),
            Row(Stepper::Transpose, {1464, 2124, 192, 264}, Vertical),
            Row(Readout::Transpose, {1104, 2124, 348, 264}, Boxed).Text("0").Ground(White),
            Row(Readout::MidiFile, {4716, 336, 1368, 600}, Centred | Middle | Wrap, SmallSize).Ink(QuietColor),
            Row(Frame::Martyriae, {2220, 2460, 1896, 1212})
                .Holding({
                    Line(Check::BreathPauses, 3),
                    Line(Option::CheckMartyriae, 0, Checked),
                    Line(Option::IgnoreMartyriae, 1),
                }),
            Row(Frame::Attractions, {4176, 2460, 1908, 1212})
                .Holding({
                    Line(Option::SlowAttractions, 2),
                    Line(Option::NoAttractions, 0, Checked),
                    Line(Option::FastAttractions, 1),
                    Line(Check::FirstAttractionTable, 3),
                }),
            Row(Check::Petaste, {4260, 3744, 1824, 228}, Checked),
            Row(Check::Ison, {2844, 3744, 1356, 228}, Checked),
            Row(Option::Metronome, {120, 1512, 1380, 228}),
            Row(Option::Ison, {120, 1260, 1380, 228}),
            Row(Option::Melody, {120, 1008, 1380, 228}, Checked),
            Row(Fader::Volume, {1788, 1248, 324, 1140}, Vertical).Range({-32, 32, 0, 4}),
            Row(Check::Metronome, {120, 3744, 1380, 228}),
            Row(Check::Eighths, {1560, 3744, 1200, 228}),
            Row(Readout::PickUp, {120, 4032, 468, 468}, Boxed, 10).Text("0").Ground(White),
            Row(Readout::Channel, {1104, 1812, 348, 264}, Boxed).Text("1").Ground(White),
            Row(Readout::ChannelCaption, {120, 1812, 984, 264}, Middle),
        });
}

// One slider serves the whole list of settings, with its lowest, current and highest values
// written below it. The range from 0 to 100 is only where it starts, and the three readouts have
// no text until a setting fills them.
DesignRow PlaySettingsPanel() {
    return Row(Panel::PlaySettings, {4776, 2700, 2940, 1956}, Dialog)
        .Holding({
            Row(Choice::PlaySettings, {96, 336, 2748, 948}, Plain, SmallSize),
            Row(Fader::PlaySetting, {96, 1368, 2748, 288}).Range({0, 100, 0, 10}),
            Row(Readout::SettingMax, {2244, 1680, 600, 216}, RightAligned).Ink(QuietColor),
            Row(Readout::SettingValue, {1116, 1680, 708, 216}, Centred | Bold),
            Row(Readout::SettingMin, {96, 1680, 600, 216}).Ink(QuietColor),
        });
}

// The conditions find their places by number, so the stepper can stand between them in this list
// without leaving a hole on screen. The two columns take the frame down to 1092 and the amount's
// line uses the rest.
DesignRow RuleEditorPanel() {
    return Row(Panel::RuleEditor, {1344, 3840, 5796, 2340}, Dialog)
        .Holding({
            Row(ControlKind::GridBox, RuleGridId, {96, 420, 1380, 1752}, Plain, 7),
            Row(Choice::RuleDegrees, {1524, 420, 780, 1752}),
            Row(Frame::Conditions, {2376, 324, 3324, 1476})
                .Holding({
                    Condition(Check::MovingDown),
                    Condition(Check::MovingUp),
                    Condition(Check::PassingBeyond),
                    Condition(Check::TurningBack),
                    Condition(Check::ShortNotes),
                    Condition(Check::FastOnly),
                    Condition(Check::SlowOnly),
                    Row(Stepper::RuleAmount, {2148, 1140, 216, 264}, Vertical),
                    Condition(Check::SpareCondition),
                    Row(Readout::RuleAmountCaption, {84, 1140, 1548, 264}, Middle),
                    Row(Readout::RuleAmount, {1692, 1140, 444, 264}, Boxed).Text("0").Ground(White),
                }),
            Row(Action::CloseRules, {4632, 1848, 1068, 324}),
            Row(Action::EraseRule, {3540, 1848, 1044, 324}),
            Row(Action::StoreRule, {2376, 1848, 1116, 324}),
        });
}

// The field is read-only: it shows text that wraps to its width and takes no typing.
DesignRow RuleTextPanel() {
    return Row(Panel::RuleText, {7200, 3840, 4620, 2340}, Dialog)
        .Holding({
            Row(Field::RuleText, {96, 348, 4428, 1896}, ReadOnly | Wrap),
        });
}

}  // namespace zentrova
