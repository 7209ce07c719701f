/*
 * Plays degrees of the current scale through a temporary MIDI file and moves the degree grid's
 * selection along with the sound. Each status update advances step_, and DegreeHeard turns that
 * step into a column until the range is over. EndHighlight stops only the updates and does not
 * touch the playing.
 */
#include "scales/ScalePlayer.h"

#include "platform/Files.h"

namespace zentrova::scales {
namespace {

// Milliseconds by which a tick of the highlight is shorter than a degree.
constexpr int HighlightLead = 18;
constexpr int SmallSpeedStep = 10;
constexpr int LargeSpeedStep = 25;

}  // namespace

ScalePlayer::ScalePlayer(const Context& context, const ScalesControls& controls, const ScaleBook& book)
    : context_(context), controls_(controls), book_(book), file_(context.Dirs.LibDir / "Temp.mid") {
    controls.Speed.SetSteps(SmallSpeedStep, LargeSpeedStep);
    controls.Opt(Voice::Organ).Click += [this] { scaleProgram_ = Instrument::Organ; };
    controls.Opt(Voice::Cello).Click += [this] { scaleProgram_ = Instrument::Cello; };
    controls.Opt(Voice::Clarinet).Click += [this] { scaleProgram_ = Instrument::Clarinet; };
    controls.Kpb(Command::PlayScale).Click += [this] { MIDI_Play({1, DegreeCount}); };

    controls.MMC.StatusUpdate += [this] {
        ++step_;
        Highlight();
    };
    controls.MMC.StopClick += [this] { EndHighlight(); };
    controls.MMC.Done += [this] {
        EndHighlight();
        // Rewound, for the control's own play button.
        if (!controls_.MMC.Open(file_)) controls_.MMC.Close();
    };
}

void ScalePlayer::MIDI_Play(DegreeRange range) {
    // An empty first step means that the range is reversed or outside the degrees, so there is
    // nothing to play.
    if (!book_.HasCurrent() || !DegreeHeard(range, 0)) return;
    Sequencer& sequencer = controls_.MMC;
    const int quarter = controls_.Speed.Value();
    // The sequencer may still have the previous file open, so it is closed before the file is
    // replaced.
    sequencer.Close();
    if (!ReplaceFile(file_, ScaleMidi(book_.Current(), range, scaleProgram_, quarter), Durability::Scratch)) {
        context_.Report(FormText::MidiNotWritten, file_);
        return;
    }
    if (!sequencer.Open(file_)) return;

    range_ = range;
    step_ = 0;
    // The first degree is shown at once; the updates then bring the later ones.
    Highlight();
    // At 500 milliseconds a quarter, a degree lasts 1000 and a tick 982.
    sequencer.SetUpdateInterval(2 * quarter - HighlightLead);
    sequencer.Play(true);
}

void ScalePlayer::EndHighlight() {
    controls_.MMC.SetUpdateInterval(0);
}

void ScalePlayer::Highlight() {
    if (const auto degree = DegreeHeard(range_, step_)) {
        controls_.Grid(Table::Degrees).SelectColumns(*degree, *degree);
    } else {
        EndHighlight();
    }
}

}  // namespace zentrova::scales
