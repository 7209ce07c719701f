/*
 * Turns the playback panel's controls into the settings of a performance. The three option buttons
 * choose a target, and the volume slider, channel label and instrument lists then read and write
 * that target's values. Channels, volumes, the ison's program and the transposition are kept in
 * settings_, while the melody's program lives in the open document. Speed, syllable gap and the
 * check boxes stay in their controls until Settings reads them. Opening a document shows the
 * target again and takes the speed from the score.
 */
#include "playback/SoundPanel.h"

#include "common/Quietly.h"
#include "playback/Instruments.h"

namespace zentrova {
namespace {

// The speed slider's value is the negated length of half a beat, in milliseconds.
constexpr int UsualSpeed = -500;
constexpr int SpeedPerTempoStep = -10;

// The melody and the ison pass over each other's channel and the drums'.
int NextChannel(int channel, int taken, bool upward) {
    constexpr int channelCount = 16;
    do {
        // Adding 15 modulo 16 steps down by one without going negative: 0 becomes 15. Going up
        // from 8 with 10 taken, the loop passes 9, the drums, and 10, and stops at 11.
        channel = (channel + (upward ? 1 : channelCount - 1)) % channelCount;
    } while (channel == taken || channel == DrumChannel);
    return channel;
}

}  // namespace

// The lists are filled before ConnectVoices, so filling them reaches none of the handlers here.
// The handlers hold this, so the panel must live as long as the controls and the document can
// raise events. When a document opens, ShowTarget must run again because the melody's program
// comes from that document.
SoundPanel::SoundPanel(Core& core, Player& player)
    : ui_(core.Ui),
      work_(core.Work),
      chars_(core.Params.Chars),
      texts_(core.Texts.FormTexts),
      folders_(core.Paths),
      state_(core.State),
      player_(player),
      scoreTempo_(UsualSpeed) {
    ListInstruments(ui_.List(Choice::Families), ui_.List(Choice::Programs));
    ConnectVoices();
    ui_.Labl(Readout::Speed).Click += [this] { ui_.Pot(Fader::Speed).SetValue(scoreTempo_); };
    ui_.Spin(Stepper::Transpose).SpinUp += [this] { StepTranspose(+1); };
    ui_.Spin(Stepper::Transpose).SpinDown += [this] { StepTranspose(-1); };
    work_.Opened += [this] {
        ShowTarget();
        TakeTempo();
    };
}

void SoundPanel::ConnectVoices() {
    for (const Option target : {Option::Melody, Option::Ison, Option::Metronome}) {
        ui_.Opt(target).Click += [this] {
            const int shown = ui_.List(Choice::Programs).ListIndex();
            ShowTarget();
            // Chooses the program already stored, so nothing is marked as changed; the call is
            // there to sound the new target's instrument. The metronome leaves the list as it was,
            // so switching to it is silent.
            if (ui_.List(Choice::Programs).ListIndex() != shown) ChooseProgram(TargetProgram());
        };
    }
    ui_.Pot(Fader::Volume).Change += [this] { TargetVolume() = ui_.Pot(Fader::Volume).Value(); };
    ui_.Labl(Readout::Channel).MouseDown +=
        [this](MouseEvent mouse) { StepChannel(mouse.Button == MouseButton::Left); };
    // Picking a family scrolls the programs to its first one and chooses nothing yet.
    ui_.List(Choice::Families).Click += [this] {
        if (!filling_)
            ui_.List(Choice::Programs).SetTopIndex(ui_.List(Choice::Families).ListIndex() * ProgramsPerFamily);
    };
    ui_.List(Choice::Programs).Click += [this] {
        if (!filling_) ChooseProgram(ui_.List(Choice::Programs).ListIndex());
    };
}

// Starts from a copy of settings_ and overwrites what the controls hold.
MidiSettings SoundPanel::Settings() const {
    constexpr int ticksPerGapStep = 10;
    MidiSettings settings = settings_;
    // The slider is negative, hence the sign. With 60 units to a beat, the usual -500 gives 500 /
    // 30 = 16, the remainder dropped.
    settings.TempoUnit = -ui_.Pot(Fader::Speed).Value() / (Beat / 2);
    settings.SyllableGap = ui_.Pot(Fader::SyllableGap).Value() * ticksPerGapStep;
    settings.Petaste = ui_.SCheck(Check::Petaste).Value();
    settings.Ison = ui_.SCheck(Check::Ison).Value();
    settings.Metronome = ui_.SCheck(Check::Metronome).Value();
    return settings;
}

void SoundPanel::TakeTempo() {
    TextLabel& label = ui_.Labl(Readout::Speed);
    const auto tempo = FindTempo(work_.Doc.Score, chars_);
    if (tempo) {
        // Kept once: on a second mark in a row the label already shows a tempo, and saving that
        // would lose the plain caption.
        if (!plainSpeedCaption_) plainSpeedCaption_ = label.Caption();
        label.SetCaption(texts_(FormText::Tempo) + SignedText(*tempo));
    } else if (plainSpeedCaption_) {
        label.SetCaption(*std::exchange(plainSpeedCaption_, std::nullopt));
    }
    // A score that is only just begun may yet get its mark.
    if (!tempo && work_.Doc.Score.CharCount() < LastTempoChar) return;
    // A tempo of 50 gives 50 * -10 = -500, the same as the usual speed.
    ui_.Pot(Fader::Speed).SetValue(tempo ? *tempo * SpeedPerTempoStep : UsualSpeed);
    scoreTempo_ = ui_.Pot(Fader::Speed).Value();
}

void SoundPanel::ShowTarget() {
    ui_.Pot(Fader::Volume).SetValue(TargetVolume());
    const int channel = MetronomeIsTarget() ? DrumChannel
                        : MelodyIsTarget()  ? settings_.MelodyChannel
                                            : settings_.IsonChannel;
    ui_.Labl(Readout::Channel).SetCaption(std::to_string(channel + 1));
    // The metronome has no program of its own, so the lists keep what they show.
    if (MetronomeIsTarget()) return;
    ui_.List(Choice::Programs).SetTopIndex(SnapToGrid(TargetProgram(), ProgramsPerFamily));
    ShowProgram(TargetProgram());
}

void SoundPanel::ShowProgram(int program) {
    // While filling_ is set, the list handlers ignore the clicks that these selections may raise.
    const Quietly quietly(filling_);
    ui_.List(Choice::Families).SetListIndex(program / ProgramsPerFamily);
    ui_.List(Choice::Families).SetTopIndex(program / ProgramsPerFamily);
    ui_.List(Choice::Programs).SetListIndex(program);
}

void SoundPanel::ChooseProgram(int program) {
    constexpr int programByte = 72;
    if (program == ListBox::NoSelection) return;
    ShowProgram(program);
    // The order of the tests matters: for the metronome TargetProgram would give the ison's
    // program, so it must not be reached. The exchange stores the program and tells whether it is
    // new. The document is marked for the melody alone, whose program it holds.
    if (!MetronomeIsTarget() && std::exchange(TargetProgram(), program) != program && MelodyIsTarget())
        work_.MarkChanged();
    if (state_.InPlayback()) player_.Audition(folders_.LibDir / "Instr.mid", {programByte}, program);
}

void SoundPanel::StepChannel(bool upward) {
    if (MetronomeIsTarget()) return;
    int& own = MelodyIsTarget() ? settings_.MelodyChannel : settings_.IsonChannel;
    own = NextChannel(own, MelodyIsTarget() ? settings_.IsonChannel : settings_.MelodyChannel, upward);
    ShowTarget();
}

void SoundPanel::StepTranspose(int semitones) {
    constexpr int widest = 9;
    const int wanted = settings_.Transpose + semitones;
    // Past either end it returns to 0, not to the other end: 9 + 1 and -9 - 1 both give 0.
    settings_.Transpose = std::abs(wanted) > widest ? 0 : wanted;
    ui_.Labl(Readout::Transpose).SetCaption(std::to_string(settings_.Transpose));
}

// A reference, so that the slider's handler can write through it to the current target.
int& SoundPanel::TargetVolume() {
    return MetronomeIsTarget() ? settings_.MetroVolume
           : MelodyIsTarget()  ? settings_.MelodyVolume
                               : settings_.IsonVolume;
}

int& SoundPanel::TargetProgram() {
    return MelodyIsTarget() ? work_.Doc.MelodyProgram : settings_.IsonProgram;
}

}  // namespace zentrova
