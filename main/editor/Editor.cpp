/*
 * Builds the parts of the page editor, ties their events together and passes the program's
 * requests on to them. The parts share one EditorState and refer to each other directly, so that
 * most public methods here are a single call. The others reset several parts at once, when a
 * document opens, the score changes from outside or the view starts afresh. In those the order
 * counts: a mode tied to the old cursor or selection has to end before the cursor moves on.
 */
#include "editor/Editor.h"

#include "editor/Keyboard.h"
#include "editor/ModeKinds.h"
#include "editor/PageButtons.h"
#include "editor/Palettes.h"

namespace zentrova {

// Each part is made after those that it stands on.
struct Editor::Parts {
    // The type is qualified because the member bears the same name, which hides the type in the
    // rest of the struct. The same holds for the other qualified members.
    zentrova::Core& Core;
    PageView& View;
    zentrova::Playback& Playback;

    // From here on the members build themselves from their initialisers, in the order of
    // declaration, and the constructor supplies only the three references above. Moving a part
    // above one that it uses would hand it an object not yet constructed.
    EditorState State;
    zentrova::Cursor Cursor{Core, View};
    zentrova::Markers Markers{Core, View, Cursor, State};
    PaletteBand Band{Core, View, Cursor, State.Mouse};
    zentrova::Modes Modes{Core, State, Cursor, Markers, Band};
    PageEditor Edits{Core, View, Playback, State, Cursor, Markers, Modes};
    LayoutProbe Probe{Core};
    LyricEntry Lyrics{Core, View, Playback, Cursor, Modes, Edits, Probe};
    zentrova::Selecting Selecting{Core, Playback, State, Cursor, Modes, Edits};
    zentrova::Mnemonics Mnemonics{Core, State.Hand, Cursor, Modes, Edits};
    VariantPicker Variants{Core, View, State, Modes, Band, Edits};
    zentrova::Palettes Palettes{Core, State, Cursor, Markers, Modes, Band, Edits, Variants};
    PageTurning Turning{Core, View};
    WindowEdges Edges{Core, Playback, State.Mouse, Modes, Band, Edits, Turning};
    PageMoves Moves{Core, View, Playback, State, Cursor, Markers, Modes, Band};
    PageButtons Buttons{Core, View, Playback, State, {Cursor, Markers, Band, Modes, Edits, Lyrics, Selecting, Moves}};
    zentrova::Keyboard Keyboard{
        Core,
        Playback,
        {Cursor, Markers, Band, Modes, Edits, Probe, Lyrics, Selecting, Mnemonics, Turning, Edges, Variants}};

    void GestureTick();
};

// The one timer blinks, times a long press or lets a press settle, as the mode has it.
void Editor::Parts::GestureTick() {
    // Colours hold red in the lowest byte, then green, then blue.
    constexpr Color yellow = 0x00FFFF, red = 0x0000C0;
    const auto blink = [](Button& button, Color lit) {
        button.SetForeColor(button.ForeColor() == Black ? lit : Black);
    };
    const Mode mode = Modes.Current();
    // The blinking modes return before the timer is stopped, so that it goes on ticking.
    if (IsLyric(mode)) return Markers.Blink();
    if (mode == ModeHelpPanel) return blink(Core.Ui.Scom(Action::CloseAids), yellow);
    if (mode == ModePageSetup) return blink(Core.Ui.Scom(Action::AcceptSetup), red);

    // In the remaining modes the timer fires once per start: the press has settled, and with a
    // character or sign selected it counts as a long press.
    Core.Ui.Tmr(Ticker::Gesture).Stop();
    State.Mouse.SettlePending = false;
    if (mode == ModeCharSelected || mode == ModeSignSelected) Buttons.LongPress();
}

Editor::Editor(Core& core, PageView& view, Playback& playback) : parts_(new Parts{core, view, playback}) {
    parts_->Keyboard.CommandRequested += [this](Command command) { CommandRequested(command); };
    parts_->Modes.BlankSelected += [this] { CommandRequested(Command::PageSetup); };
    parts_->Modes.CloseAidsRequested += [this] { CloseAidsRequested(); };
    parts_->Modes.Entered += [this](Mode mode) {
        if (mode == ModePageSetup) PageSetupEntered();
    };
    core.Ui.Tmr(Ticker::Gesture).Tick += [this] { parts_->GestureTick(); };
    core.Work.Opened += [this] {
        parts_->Edits.ForgetUndo();
        parts_->Mnemonics.Forget();
        // Browsing is entered first, so that ResetCursor finds no unfinished gesture to return
        // from and only places the cursor.
        SetMode(ModeBrowse);
        ResetCursor(LeadingBlank);
    };
}

// Defined here because deleting the parts needs their complete type.
Editor::~Editor() = default;

void Editor::SetMode(Mode mode) {
    parts_->Modes.SetMode(mode);
}

void Editor::A4_MouseMove(const MouseEvent& mouse) {
    parts_->Moves.A4_MouseMove(mouse);
}

void Editor::UnDoIt() {
    parts_->Edits.UnDoIt();
}

void Editor::InsertInlineText() {
    parts_->Edits.InsertInlineText();
}

void Editor::Pick(int code) {
    // A code that is no glyph leaves the earlier pick in place.
    if (!IsGlyph(code)) return;
    parts_->State.Hand.PickedCode = code;
    parts_->Markers.Show();
}

void Editor::InsertSignature(std::span<const ScoreChar> signature) {
    parts_->Edits.InsertSignature(signature);
}

void Editor::HoldInitialSign(const ScoreChar& sign) {
    if (!parts_->Edits.CanEdit()) return;
    // The sign is in the hand, and the grab point of an earlier press is gone, before the drag
    // mode begins, so that whatever reacts to the mode finds both ready.
    parts_->State.Hand.HeldChar = sign;
    parts_->State.Mouse.Grab.reset();
    parts_->Cursor.MoveAndRedraw(LeadingBlank);
    SetMode(ModeCopyDrag);
}

void Editor::ForgetEdits() {
    parts_->Edits.ForgetUndo();
    parts_->State.Selection = {};
    // Index() limits the stored value to the present score: a stored 50 becomes 30 if the last
    // character is now 30. Without writing it back, the old 50 would return as soon as the score
    // grew again.
    parts_->Core.State.CursorIndex = parts_->Cursor.Index();
    const Mode mode = parts_->Modes.Current();
    // ModeCharSelected is not listed, since the limited cursor still names a character, whereas a
    // selected sign or block may be gone.
    const bool selecting = IsAnyOf(mode, {ModeSignSelected, ModeBlockSelected, ModeSelectPress, ModeSelectDrag});
    if (selecting || IsDrag(mode) || IsLyric(mode)) parts_->Modes.Return();
}

void Editor::Relayout(const std::function<void(std::span<ScoreChar>)>& relayout) {
    parts_->Edits.RelayoutUndo(relayout);
}

void Editor::ResetCursor(int index) {
    // What was being done to the cursor character does not pass on to another.
    const Mode mode = parts_->Modes.Current();
    if (IsAnyOf(mode, {ModeCharSelected, ModeSignSelected}) || IsLyric(mode) || IsDrag(mode))
        parts_->Modes.DirectEditing() ? SetMode(ModePalette) : parts_->Modes.Return();
    parts_->Cursor.MoveTo(index);
    // Has to follow MoveTo, which marks the cursor again.
    parts_->Cursor.Withdraw();
}

void Editor::ResetView() {
    parts_->View.FirstMake();
    // Page 1 is shown before the cursor is reset, as ResetCursor itself does not turn the page.
    parts_->View.TurnTo(1, Half::Upper);
    SetMode(ModeBrowse);
    ResetCursor(LeadingBlank);
}

}  // namespace zentrova
