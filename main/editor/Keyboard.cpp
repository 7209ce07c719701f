/*
 * The window's three key events are sorted here into toolbar commands, lyric typing, score edits
 * and page turning. Form_KeyDown is a chain of tests in order of precedence: a test that claims
 * the key ends the chain, and page turning gets the plain keys left over. Printable characters
 * come separately, through Form_KeyPress, and go to the syllable or to the mnemonics. What a plain
 * key does depends on the mode, which is read afresh at each event. After a key that the editor
 * has used, ClearTheWay uncovers the line at the cursor.
 */
#include "editor/Keyboard.h"

#include "editor/ModeKinds.h"

namespace zentrova {
namespace {

struct Shortcut {
    Key Code;
    Modifiers Keys;
    Command Runs;
};

constexpr Shortcut Shortcuts[] = {
    {Key::F1, Held::None, Command::Aids},      {Key::F2, Held::None, Command::NoteBox},
    {Key::F3, Held::None, Command::Tools},     {Key::F4, Held::None, Command::PlaybackPanel},
    {Key::F5, Held::None, Command::Rearrange}, {Key::F6, Held::None, Command::PageSetup},
    {Key::Q, Held::Ctrl, Command::Exit},       {Key::N, Held::Ctrl, Command::New},
    {Key::L, Held::Ctrl, Command::Open},       {Key::S, Held::Ctrl, Command::Save},
    {Key::P, Held::Ctrl, Command::Print},      {Key::J, Held::Ctrl, Command::Justify},
};

// The modifiers must match exactly, so F1 with Shift held is no shortcut and goes on down the
// chain in Form_KeyDown.
std::optional<Command> ShortcutOf(KeyEvent key) {
    for (const Shortcut& shortcut : Shortcuts) {
        if (shortcut.Code == key.Code && shortcut.Keys == key.Keys) return shortcut.Runs;
    }
    return std::nullopt;
}

bool IsNavigation(Key key) {
    return IsAnyOf(key, {Key::PageUp, Key::PageDown, Key::Home, Key::End, Key::Left, Key::Up, Key::Right, Key::Down});
}

}  // namespace

// The handlers hold a pointer to this object, so it has to stay at one address while the form can
// raise them.
Keyboard::Keyboard(Core& core, Playback& playback, Collaborators parts)
    : ui_(core.Ui), sounds_(core.Sounds), messages_(core.Messages), playback_(playback), parts_(parts) {
    ui_.Form.KeyDown += [this](KeyEvent key) { Form_KeyDown(key); };
    ui_.Form.KeyPress += [this](char character) { Form_KeyPress(character); };
    ui_.Form.KeyUp += [this](KeyEvent key) { Form_KeyUp(key); };
}

void Keyboard::Form_KeyDown(KeyEvent key) {
    const bool plain = key.Keys == Held::None;
    // Escape is tested before the page and the message box are, so it works while the page is
    // hidden and while a box waits.
    if (plain && key.Code == Key::Escape) {
        parts_.Mnemonics.Forget();
        return parts_.Edges.Escape();
    }
    // Whatever key arrives with just Ctrl and Shift held ends here, so a shortcut on that pair
    // would not be reached.
    if (key.Keys == Held::CtrlShift) return parts_.Probe.Request();
    if (!ui_.A4.Visible()) return;
    const std::optional<Command> command = ShortcutOf(key);
    // While a box waits the program can still be left, as by closing the window, but no other key acts.
    if (messages_.MsgWaiting()) {
        if (command == Command::Exit) CommandRequested(*command);
        return;
    }
    // The note box hears the modifiers before shortcuts and focus are looked at, so it also
    // follows keys that end up as commands. Form_KeyUp is the other half.
    playback_.NoteBoxKeyDown(key.Keys);
    if (command) return CommandRequested(*command);
    // Only plain keys can belong to the focused control: Ctrl+X still cuts from the score while a
    // list has the focus.
    if (plain && FocusUses(key.Code)) return;
    // The open variant panel takes Delete before the score does, or the key would delete from the
    // score instead.
    if (plain && key.Code == Key::Delete && parts_.Variants.IsOpen()) return parts_.Variants.Delete();

    if (parts_.Edits.CanEdit()) {
        const bool typing = parts_.Modes.Current() == ModeLyricEntry;
        // Keys with Shift or Alt come out as unused here. A plain key that is not used goes on to
        // page turning: Up is not a lyric key, so it gets there even while a syllable is typed.
        const bool used =
            plain ? (typing ? LyricKey(key.Code) : EditingKey(key.Code)) : key.Keys == Held::Ctrl && CtrlKey(key.Code);
        if (used) return ClearTheWay();
    }
    if (plain) parts_.Turning.Press(key.Code);
}

// A key that works a panel's button or list does not also work the score.
bool Keyboard::FocusUses(Key key) const {
    const Control* const focus = ui_.Form.ActiveControl();
    if (!focus) return false;
    switch (focus->Kind()) {
        case ControlKind::Button:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox: return key == Key::Space || key == Key::Enter;
        case ControlKind::ListBox:
        case ControlKind::GridBox: return IsNavigation(key) || IsAnyOf(key, {Key::Space, Key::Enter, Key::Delete});
        case ControlKind::Slider:
        case ControlKind::ScrollBar:
        case ControlKind::SpinButton: return IsNavigation(key);
        default: return false;
    }
}

bool Keyboard::LyricKey(Key key) {
    switch (key) {
        case Key::Space:
        case Key::Right: parts_.Lyrics.Walk(Direction::Right); return true;
        case Key::Left: parts_.Lyrics.Walk(Direction::Left); return true;
        case Key::Down: parts_.Lyrics.WalkInMelisma(); return true;
        case Key::Backspace: parts_.Lyrics.Backspace(); return true;
        case Key::Delete: parts_.Lyrics.Erase(); return true;
        case Key::Insert: parts_.Lyrics.Discard(); return true;
        case Key::Enter: parts_.Modes.Return(); return true;
        default: return false;
    }
}

bool Keyboard::EditingKey(Key key) {
    const Mode mode = parts_.Modes.Current();
    switch (key) {
        case Key::Enter: Enter(); return true;
        case Key::Delete: parts_.Selecting.Delete(); return true;
        case Key::Space:
            if (IsBase(mode)) parts_.Edits.InsertChar({.Code = Glyph::Spacer});
            return IsBase(mode);
        case Key::Insert:
            if (IsIdle(mode)) parts_.Lyrics.Start();
            return IsIdle(mode);
        case Key::Left:
        case Key::Right:
            // The direction is kept even in modes that do not step. The key then counts as unused
            // and also reaches page turning.
            parts_.Selecting.StepDirection = key == Key::Left ? Direction::Left : Direction::Right;
            if (mode != ModeCharSelected && mode != ModeSignSelected) return false;
            parts_.Selecting.Step();
            return true;
        default: return false;
    }
}

// The order decides between meanings: an open note box comes first, then a drag to finish, then
// something in hand to put down, and last a line end. A note box that gives no martyria sounds an
// error and inserts nothing.
void Keyboard::Enter() {
    const Mode mode = parts_.Modes.Current();
    if (playback_.NoteBoxIsOpen()) {
        parts_.Cursor.BringIntoView();
        const std::optional<ScoreChar> martyria = playback_.TakeNoteBoxMartyria();
        return martyria ? parts_.Edits.InsertChar(*martyria) : sounds_.Play(Cue::Error);
    }
    if (IsDrag(mode) && mode != ModeLyricDrag) return parts_.Edits.EditA4();
    if (HoldsInsertion(mode) || HoldsSign(mode)) return parts_.Edits.PutDown(mode);
    if (IsBase(mode) || mode == ModeSignSelected) parts_.Edits.InsertChar({.Code = Glyph::LineEnd});
}

bool Keyboard::CtrlKey(Key key) {
    switch (key) {
        case Key::Z: parts_.Edits.UnDoIt(); return true;
        case Key::Space: parts_.Edits.InsertInlineText(); return true;
        case Key::X: parts_.Selecting.Cut(); return true;
        case Key::C: parts_.Selecting.Copy(); return true;
        case Key::V: parts_.Selecting.Paste(); return true;
        default: return false;
    }
}

void Keyboard::Form_KeyPress(char character) {
    // Where char is signed, a letter above 127 is negative: code 225 reads as -31 and would be
    // dropped with the control characters. The cast prevents that. Space and the control
    // characters are left to Form_KeyDown.
    if (static_cast<unsigned char>(character) <= ' ' || !parts_.Edits.CanEdit()) return;
    if (parts_.Modes.Current() == ModeLyricEntry) {
        parts_.Lyrics.Type(character);
    } else {
        parts_.Mnemonics.Type(character);
    }
    ClearTheWay();
}

void Keyboard::Form_KeyUp(KeyEvent key) {
    if (messages_.MsgWaiting()) return;
    // The note box is told of the release before editing is checked, so it hears of it even when
    // the score cannot be edited.
    playback_.NoteBoxKeyUp();
    if (!parts_.Edits.CanEdit()) return;
    if (key.Code == Key::B && key.Keys == Held::CtrlAlt) parts_.Mnemonics.ToggleAttaching();
    if (key.Code == Key::Backspace && key.Keys == Held::Ctrl && parts_.Modes.Current() == ModeSignSelected)
        parts_.Edits.ToggleHighlight();
}

// The user is writing by the keys: they go on to the page, and nothing covers the line at the cursor.
void Keyboard::ClearTheWay() {
    // This runs after the key has acted, which may have changed what can be edited or whether the
    // cursor is marked.
    if (!parts_.Edits.CanEdit() || !parts_.Cursor.IsMarked()) return;
    ui_.A4.SetFocus();
    parts_.Band.MakeWayForCursor();
    parts_.Markers.LowerHintUnder(parts_.Cursor.Place().Y);
}

}  // namespace zentrova
