/*
 * Turns presses and releases on the page into selections, drags and edits, chosen by the current
 * mode. A press settles what was hit, may change the mode, and records in the shared Mouse.Grab
 * where the mouse holds a marker; a long press can turn a selection into a drag. The release
 * clears the grab and finishes whatever mode is then current, leaving the change itself to the
 * page editor, the lyric entry or the selecting part.
 */
#include "editor/PageButtons.h"

#include <utility>

#include "editor/ModeKinds.h"

namespace zentrova {
namespace {

constexpr int LongPressTime = 500;

bool Holds(Rect box, Point at) {
    return InRange(at.X, box.Left, box.Right() - 1) && InRange(at.Y, box.Top, box.Bottom() - 1);
}

}  // namespace

PageButtons::PageButtons(Core& core, const PageView& view, Playback& playback, EditorState& editor, Collaborators parts)
    : application_(core.App),
      ui_(core.Ui),
      sounds_(core.Sounds),
      view_(view),
      playback_(playback),
      editor_(editor),
      parts_(parts) {
    ListenOnPage(ui_, &Control::MouseDown, [this](MouseEvent event) { A4_MouseDown(event); });
    ListenOnPage(ui_, &Control::MouseUp, [this](MouseEvent event) { A4_MouseUp(event); });
}

void PageButtons::A4_MouseDown(const MouseEvent& event) {
    ui_.A4.SetFocus();
    sounds_.Play(Cue::Hpass);
    // A press that the syllable takes goes no further, so it does not also select the character
    // under it.
    if (!parts_.Edits.CanEdit() || PressSyllable(event.At)) return;

    // The keys, or a turn of the page, may have taken the cursor from under the mouse.
    const Mode mode = parts_.Modes.Current();
    if (FollowsMouse(mode)) parts_.Moves.Hover(event.At);
    switch (mode) {
        case ModeBrowse:
        case ModePalette:
            // SelFirst is set after Hover has had its chance to move the cursor, and it survives
            // because ModeSelectPress is not a base mode.
            editor_.Selection.SelFirst = parts_.Cursor.Index();
            return parts_.Modes.SetMode(ModeSelectPress);
        case ModeCharSelected:
        case ModeSignSelected:
            // The right button acts on release, where it copies from the present selection, so its
            // press must not move the cursor.
            if (event.Button != MouseButton::Right) PressSelection(event.At);
            return;
        case ModeLyricEntry: return parts_.Lyrics.GoTo(parts_.Cursor.IndexAt(event.At));
        case ModePictureExport: ui_.Shap(Shape::Export).Move(event.At); return ui_.Shap(Shape::Export).Show();
        default: return PressHolding(event);
    }
}

bool PageButtons::PressSyllable(Point at) {
    const TextLabel& syllable = ui_.Pointer(Marker::Lyric);
    const Mode mode = parts_.Modes.Current();
    if (!syllable.Visible() || !Holds(syllable.Bounds(), at)) return false;
    if (mode == ModeLyricEntry && parts_.Cursor.Char().Code != Glyph::InlineText) {
        BeginDrag(ModeLyricDrag, Marker::Lyric, at);
        return true;
    }
    if (IsIdle(mode)) parts_.Lyrics.Start();
    // The mode was read before Start, so the press counts as taken even if Start changes the mode.
    return IsIdle(mode);
}

void PageButtons::PressSelection(Point at) {
    const int index = parts_.Cursor.IndexAt(at);
    // A sign can lie over the next character, or in the row above.
    const bool onSign = parts_.Modes.Current() == ModeSignSelected && Holds(ui_.Pointer(Marker::Held).Bounds(), at);
    pressedAgain_ = parts_.Cursor.IsMarked() && (index == parts_.Cursor.Index() || onSign);
    if (!pressedAgain_) {
        if (parts_.Modes.Current() == ModeSignSelected) parts_.Modes.SetMode(ModeCharSelected);
        parts_.Cursor.MoveTo(index);
        parts_.Band.MakeWayForCursor();
    }
    // The mode is read again because the lines above may have gone from the sign to a character.
    Grab(parts_.Modes.Current() == ModeSignSelected ? Marker::Held : Marker::Cursor, at);
    // Set after any mode change, which would reset the interval. A release before the 500 are over
    // stops the timer.
    ui_.Tmr(Ticker::Gesture).SetInterval(LongPressTime);
    playback_.ViewPAR();
}

void PageButtons::PressHolding(const MouseEvent& event) {
    const Mode mode = parts_.Modes.Current();
    const bool left = event.Button == MouseButton::Left;
    const Selection selection = editor_.Selection;
    switch (mode) {
        case ModeInsertHeld: return BeginDrag(ModeInsertDrag, Marker::Held, event.At);
        case ModeMartyriaHeld: return BeginDrag(ModeMartyriaDrag, Marker::Held, event.At);
        case ModeCompositeHeld: return BeginDrag(ModeCopyDrag, Marker::Held, event.At);
        case ModeAttachHeld:
            return BeginDrag(ModeAttachDrag, editor_.Hand.FitSign ? Marker::Held : Marker::Cursor, event.At);
        case ModeCopyHeld:
            // The left button goes on to insert the bare glyph by its code, and the right one
            // copies the whole held character with its signs.
            if (left) editor_.Hand.PickedCode = editor_.Hand.HeldChar.Code;
            return BeginDrag(left ? ModeInsertDrag : ModeCopyDrag, Marker::Held, event.At);
        case ModeBlockSelected:
            if (left) return BeginDrag(ModeBlockDrag, Marker::Held, event.At);
            if (selection.SelFirst >= FirstOwnChar) playback_.PlayBlock(selection.SelFirst, selection.SelLast);
            return;
        default:
            // A drag may already be on when the button goes down, for a release turns
            // ModeInsertHeld into ModeInsertDrag. The press then only takes hold of the marker.
            if (IsDrag(mode)) Grab(mode == ModeLyricDrag ? Marker::Lyric : Marker::Held, event.At);
    }
}

void PageButtons::BeginDrag(Mode mode, Marker grabbed, Point at) {
    // The mode comes first because it lays the markers out anew, and the grab is measured from
    // where the marker then stands.
    parts_.Modes.SetMode(mode);
    Grab(grabbed, at);
}

void PageButtons::LongPress() {
    const Lines& lines = view_.LineTables();
    const int index = parts_.Cursor.Index();
    // Cleared even when no drag follows, so that the release does not also step through the signs.
    pressedAgain_ = false;
    if (!parts_.Edits.CanEdit()) return;
    if (parts_.Modes.Current() == ModeSignSelected) return parts_.Modes.SetMode(ModeSignDrag);
    // The character that opens a line stands at the margin whatever its gap.
    if (index != lines.LineSpans[lines.LineOf(index)].First) parts_.Modes.SetMode(ModeCharDrag);
}

void PageButtons::A4_MouseUp(const MouseEvent& event) {
    const Mode mode = parts_.Modes.Current();
    const bool right = event.Button == MouseButton::Right;
    const bool again = std::exchange(pressedAgain_, false);
    editor_.Mouse.Grab.reset();
    if (!parts_.Edits.CanEdit()) return;
    switch (mode) {
        case ModeVariantPick: return parts_.Modes.SetMode(ModeInsertHeld);
        case ModeCharSelected:
        case ModeSignSelected:
            ui_.Tmr(Ticker::Gesture).Stop();
            if (right) return mode == ModeCharSelected ? parts_.Selecting.CopyBareGlyph() : parts_.Selecting.CopySign();
            if (again && parts_.Cursor.Char().SignCount > 0) parts_.Selecting.Step();
            return;
        case ModeInsertHeld: return parts_.Modes.SetMode(ModeInsertDrag);
        case ModeSelectPress: return right ? parts_.Selecting.CopyChar() : parts_.Modes.SetMode(ModeCharSelected);
        case ModeSelectDrag: return parts_.Selecting.CloseBlock();
        case ModeLyricDrag: return parts_.Lyrics.MoveSyllable(parts_.Markers.SyllableOffset());
        case ModePictureExport: return ExportPicture();
        default:
            if (IsDrag(mode)) parts_.Edits.EditA4();
    }
}

void PageButtons::ExportPicture() {
    const BoxShape& band = ui_.Shap(Shape::Export);
    if (!band.Visible()) return;
    // Taken while the export mode is still on, before Return rearranges the markers. An empty
    // picture leaves the clipboard as it was.
    const Picture picture = ui_.A4.Snapshot(band.Bounds());
    parts_.Modes.Return();
    if (!picture.IsEmpty()) application_.CopyToClipboard(picture);
    sounds_.Play(picture.IsEmpty() ? Cue::Error : Cue::Camera);
}

}  // namespace zentrova
