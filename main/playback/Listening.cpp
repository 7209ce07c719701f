#include "playback/Listening.h"

#include "common/FileNames.h"
#include "platform/Files.h"

namespace zentrova {

Listening::Listening(Core& core, Interpreter& interpreter, Player& player, SoundPanel& sound)
    : application_(core.App),
      ui_(core.Ui),
      work_(core.Work),
      document_(core.Work.Doc),
      parameters_(core.Params),
      texts_(core.Texts),
      folders_(core.Paths),
      state_(core.State),
      messages_(core.Messages),
      interpreter_(interpreter),
      player_(player),
      sound_(sound),
      midiFolder_(core.Paths.MidiDir) {
    // As before the first listen: the panel tells of no other score's file.
    core.Work.Opened += [this] {
        midiReady_ = false;
        ui_.Labl(Readout::MidiFile).SetCaption(PathText(folders_.LastMidiPath.filename()));
    };
}

void Listening::TogglePanel() {
    PanelBox& panel = ui_.SPanel(Panel::Playback);
    ui_.SPanel(Panel::NoteBox).Hide();
    player_.Stop();
    ui_.MCI.Close();
    if (!PageIsAway()) ModeRequested(ModeBrowse);
    if (panel.Visible()) return panel.Hide();

    ui_.MCI.Prepare();
    interpreter_.Make_SEG();
    if (PageIsAway()) return;
    sound_.TakeTempo();
    panel.Show();
    panel.BringToFront();
    ModeRequested(ModePlayback);
}

// While the reports of a check wait, no command runs and nothing else plays. Meanwhile the user may change the score,
// end the program or end what asked for the check, after which no report follows. Gives whether what asked for it is
// still wanted.
bool Listening::Check(const std::function<bool()>& wanted) {
    const long long revision = work_.Revision();
    const auto asked = [&] {
        return work_.Revision() == revision && !application_.IsQuitting() && (!wanted || wanted());
    };
    // What the score keeps of the panel: the melody's instrument, the metronome and the attraction signs. A change
    // would end what asked for the check, and an instrument or a drum would be heard at once.
    const std::array<Control*, 8> kept{&ui_.List(Choice::Programs),       &ui_.MetroGrid,
                                       &ui_.Spin(Stepper::Drum),          &ui_.Labl(Readout::PickUp),
                                       &ui_.SCheck(Check::Eighths),       &ui_.Opt(Option::NoAttractions),
                                       &ui_.Opt(Option::FastAttractions), &ui_.Opt(Option::SlowAttractions)};
    ui_.SPanel(Panel::Toolbar).Disable();
    ui_.MCI.Disable();
    for (Control* control : kept) control->Disable();
    interpreter_.Make_SEG(asked);
    for (Control* control : kept) control->Enable();
    ui_.MCI.Enable();
    return asked();
}

// A score without notes is played all the same, and ends at once. The toolbar stays disabled while it plays.
void Listening::Listen() {
    player_.Stop();
    bool asked = false;
    {
        const MessageBox::KeepingInSight martyriae(messages_, ui_.SFrame(Frame::Martyriae));
        asked = Check([&] { return ui_.SPanel(Panel::Playback).Visible(); });
    }
    if (!asked || !Play(ModePlayback, 0, std::nullopt)) return ui_.SPanel(Panel::Toolbar).Enable();
    ui_.SPanel(Panel::Playback).Hide();
    ui_.SPanel(Panel::PlaySettings).Hide();
    ui_.Labl(Readout::MidiFile)
        .SetCaption(SignedText(ui_.MCI.Length()) + " /" + SignedText(sound_.Settings().TempoUnit));
}

// From the block's first note or rest to its last, of the score in which it was chosen.
void Listening::PlayBlock(int first, int last) {
    player_.Stop();
    ui_.MCI.Prepare();
    bool asked = true;
    if (interpreter_.SegReady()) {
        interpreter_.Refresh();
    } else {
        asked = Check();
        ui_.SPanel(Panel::Toolbar).Enable();
    }
    const Performance& performance = interpreter_.Current();
    const auto from = std::ranges::lower_bound(performance.Seg, first, {}, &SegEntry::Cell);
    const auto to = std::ranges::upper_bound(performance.Seg, last, {}, &SegEntry::Cell);
    const auto number = [&](auto entry) { return static_cast<int>(entry - performance.Seg.begin()); };
    if ((!asked || from >= to || !Play(ModePlayBlock, number(from), number(to) - 1)) && !PageIsAway())
        ModeRequested(ModeBrowse);
}

bool Listening::Play(Mode mode, int firstEntry, std::optional<int> lastEntry) {
    if (PageIsAway()) return false;
    const MidiSettings settings = sound_.Settings();
    const Bytes file = Make_MIDI(interpreter_.Current(), document_, parameters_, texts_, settings);
    midiReady_ = ReplaceFile(folders_.LastMidiPath, file, Durability::Scratch);
    if (midiReady_) {
        ModeRequested(mode);
        if (player_.StartPlay(settings.TempoUnit, firstEntry, lastEntry)) return true;
    }
    messages_.ReportFile(midiReady_ ? FormText::CannotPlay : FormText::CannotWrite, folders_.LastMidiPath);
    return false;
}

void Listening::StopAtEdge() {
    PanelBox& panel = ui_.SPanel(Panel::Playback);
    // The end of a listen brings its panel back by itself.
    const bool listening = player_.IsFollowing() && state_.InteractionMode == ModePlayback;
    player_.IsFollowing() ? player_.Finish() : player_.Stop();
    if (!listening) panel.SetVisible(!panel.Visible());
}

void Listening::CopyMidiFile() {
    const auto content = midiReady_ ? ReadFile(folders_.LastMidiPath) : std::nullopt;
    if (!content) return messages_.Tell(FormText::NoMidiYet);
    const Path copy = folders_.MidiDir / SafeFileName(document_.Setup.Titles[TitleSlot::Title].Text, ".Mid");
    if (!MakeFolder(folders_.MidiDir) || !ReplaceFile(copy, *content))
        return messages_.ReportFile(FormText::CannotWrite, copy);
    ui_.Labl(Readout::MidiFile).SetCaption(PathText(copy.filename()));
}

void Listening::PlayMidiFile() {
    const auto file = application_.ChooseFileToOpen({"MIDI file", midiFolder_, "MIDI files (*.mid)"});
    if (!file) return;
    midiFolder_ = file->parent_path();
    if (!player_.PlayFile(*file)) return messages_.ReportFile(FormText::CannotPlay, *file);
    ui_.Labl(Readout::MidiFile).SetCaption(PathText(file->filename()));
}

}  // namespace zentrova
