/*
 * Passes each public command on to the playback part that carries it out; opening and closing the
 * note box is the one command with steps of its own. The parts share one Interpreter, and those
 * that need the transport share one Player. Events raised by the parts are raised again as
 * Playback's own, so callers need not know the parts.
 */
#include "playback/Playback.h"

#include "playback/AttractionView.h"
#include "playback/Listening.h"
#include "playback/MetronomePanel.h"
#include "playback/NoteBox.h"
#include "playback/PlaySettingsPanel.h"

namespace zentrova {

// The order of the members matters: each is built with references to those above it, and they are
// destroyed in reverse.
struct Playback::Parts {
    zentrova::Core& Core;
    PageView& View;
    zentrova::Interpreter Interpreter{Core, View};
    zentrova::Player Player{Core, View, Interpreter};
    SoundPanel Sound{Core, Player};
    MetronomePanel Metronome{Core, Player};
    PlaySettingsPanel Settings{Core};
    zentrova::Listening Listening{Core, Interpreter, Player, Sound};
    zentrova::NoteBox NoteBox{Core, View, Interpreter};
    AttractionView Attractions{Core, View, Interpreter};
};

Playback::Playback(Core& core, PageView& view) : parts_(new Parts{core, view}) {
    // The handlers keep this, which is sound as Playback can be neither copied nor moved.
    parts_->Player.ModeRequested += [this](Mode mode) { ModeRequested(mode); };
    parts_->Listening.ModeRequested += [this](Mode mode) { ModeRequested(mode); };
    parts_->NoteBox.MouseMoved += [this](MouseEvent mouse) { MovedOverNoteBox(mouse); };
}

// Defined here because deleting Parts needs its complete type.
Playback::~Playback() = default;

const Performance& Playback::Make_SEG() {
    return parts_->Interpreter.Make_SEG();
}

void Playback::TogglePanel() {
    parts_->Listening.TogglePanel();
}

void Playback::ToggleSettings() {
    parts_->Settings.Toggle();
}

void Playback::ToggleNoteBox() {
    Controls& ui = parts_->Core.Ui;
    if (NoteBoxIsOpen()) {
        parts_->Core.Sounds.Play(Cue::Hpass);
        return ui.SPanel(Panel::NoteBox).Hide();
    }
    // Playing stops before the score is interpreted anew, as the pointer follows entries of the
    // interpreter's current performance.
    parts_->Player.Stop();
    Make_SEG();
    // Tested after Make_SEG, whose report waits for the user. If the page is not showing by then,
    // the box stays closed.
    if (!ui.A4.Visible()) return;
    ui.SPanel(Panel::Playback).Hide();
    ui.SPanel(Panel::NoteBox).Show();
    ModeRequested(ModeBrowse);
    ViewPAR();
}

void Playback::Listen() {
    parts_->Listening.Listen();
}

void Playback::CopyMidiFile() {
    parts_->Listening.CopyMidiFile();
}

void Playback::PlayMidiFile() {
    parts_->Listening.PlayMidiFile();
}

void Playback::PlayBlock(int first, int last) {
    parts_->Listening.PlayBlock(first, last);
}

void Playback::StopAtEdge() {
    parts_->Listening.StopAtEdge();
}

bool Playback::NoteBoxIsOpen() const {
    return parts_->NoteBox.IsOpen();
}

void Playback::ViewPAR() {
    parts_->NoteBox.ViewPAR();
}

void Playback::NoteBoxKeyDown(Modifiers keys) {
    parts_->NoteBox.KeyDown(keys);
}

void Playback::NoteBoxKeyUp() {
    parts_->NoteBox.KeyUp();
}

std::optional<ScoreChar> Playback::TakeNoteBoxMartyria() {
    return parts_->NoteBox.TakeMartyria();
}

void Playback::ApplyAttractions() {
    parts_->Attractions.ApplyAttractions();
}

void Playback::ShowAttractions() {
    parts_->Attractions.ShowAttractions();
}

}  // namespace zentrova
