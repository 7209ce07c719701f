/*
 * Turns mouse moves over the page box and its markers into a scroll to the other half, a resize of
 * the export band, a marker drag or a cursor move. Marker events are first shifted into page
 * twips, so that one handler serves them all. Entering the page and scrolling are dealt with
 * first, and the current mode then picks what follows. The grab distance and the edge latch live
 * in shared state and carry over from one move to the next.
 */
#include "editor/PageMoves.h"

#include "editor/ModeKinds.h"
#include "editor/PageTurning.h"

namespace zentrova {
namespace {

// Of one half of the page: the mouse between these heights is well clear of the window's edges.
struct MiddleBand {
    int From;
    int To;
};
constexpr MiddleBand UpperMiddle{120, 9072};
constexpr MiddleBand LowerMiddle{7728, 16800};
// Each turning height lies 36 twips outside the band that releases the latch: on the upper half a
// move at 9090 neither releases nor turns, 9071 releases and 9109 turns. This gap keeps the page
// from flickering between its halves.
constexpr int ScrollDownBelow = 9108;
constexpr int ScrollUpAbove = 7692;

constexpr int WidestGap = 600;
// How far past the right limit a character can be dragged, to send it to the next line.
constexpr int Overshoot = 240;

// Zero height pins the marker to one line when its corner is clamped. The width is kept from going
// negative, because std::clamp needs ordered bounds.
Rect Between(int left, int right, int top) {
    return {left, top, std::max(right - left, 0), 0};
}

}  // namespace

void ListenOnPage(Controls& ui, Event<MouseEvent> Control::*event, const std::function<void(MouseEvent)>& handler) {
    ui.A4.*event += handler;
    for (const Marker marker :
         {Marker::Cursor, Marker::Held, Marker::NextRow, Marker::Lyric, Marker::Companion, Marker::Hint}) {
        TextLabel& label = ui.Pointer(marker);
        // The label's position is read when the event arrives, so the shift stays right after the
        // marker has moved.
        label.*event += [&label, handler](MouseEvent mouse) { handler(mouse.MovedBy(label.Position())); };
    }
}

PageMoves::PageMoves(Core& core, PageView& view, Playback& playback, EditorState& editor, Cursor& cursor,
                     Markers& markers, Modes& modes, PaletteBand& band)
    : ui_(core.Ui),
      state_(core.State),
      score_(core.Work.Doc.Score),
      sounds_(core.Sounds),
      view_(view),
      playback_(playback),
      mouse_(editor.Mouse),
      cursor_(cursor),
      markers_(markers),
      modes_(modes),
      band_(band) {
    TextLabel& hint = ui_.Pointer(Marker::Hint);
    hint.MouseMove += [&hint](MouseEvent) { hint.Hide(); };
    ListenOnPage(ui_, &Control::MouseMove, [this](MouseEvent event) { A4_MouseMove(event); });
}

void PageMoves::A4_MouseMove(const MouseEvent& event) {
    if (mouse_.On != MousePlace::Page) EnterPage();
    markers_.RaiseHintOver(event.At.Y);
    if (!ui_.SCheck(Check::TurnAtEdges).Value() || state_.InPlayback() || Scroll(event.At.Y)) return;

    const Mode mode = modes_.Current();
    // Read before the drag and the hover, so that the cue sounds when the placement changes in
    // either direction, not on every move.
    const bool newRow = markers_.NewRowPlacement();
    if (mode == ModePictureExport) SizeExport(event);
    if (IsDrag(mode)) Drag(event);
    const bool moved = FollowsMouse(mode) && Hover(event.At);
    if (markers_.NewRowPlacement() != newRow) sounds_.Play(Cue::Default);
    if (!moved) return;
    // A press becomes a drag selection only once the cursor has moved; trembling within one
    // character leaves it a press.
    if (mode == ModeSelectPress) modes_.SetMode(ModeSelectDrag);
    playback_.ViewPAR();
}

bool PageMoves::Hover(Point at) {
    const int index = cursor_.IndexAt(at);
    // An unmarked cursor is placed even at the same index, and that counts as a move.
    if (index == cursor_.Index() && cursor_.IsMarked()) return false;
    cursor_.MoveTo(index);
    return true;
}

void PageMoves::EnterPage() {
    mouse_.On = MousePlace::Page;
    ui_.A4.SetFocus();
    band_.RestoreHeader();
    // What the palette last offered is no longer on offer.
    if (modes_.Current() == ModeCharSelected) markers_.Show();
}

bool PageMoves::Scroll(int y) {
    const bool upper = view_.PageHalf() == Half::Upper;
    // While latched, moves still reach the drag and hover code; the one that enters the middle
    // band clears the latch and is used up. PageTurning ignores Up and Down for as long as the
    // latch is set.
    if (state_.EdgeTurnLatch) {
        const MiddleBand middle = upper ? UpperMiddle : LowerMiddle;
        state_.EdgeTurnLatch = y <= middle.From || y >= middle.To;
        return !state_.EdgeTurnLatch;
    }
    const bool lowerIsUsed = UsesLowerHalf(view_.LineTables(), view_.CurrentPage());
    if (upper ? y <= ScrollDownBelow || !lowerIsUsed : y >= ScrollUpAbove) return false;
    state_.EdgeTurnLatch = true;
    view_.ShowHalf(upper ? Half::Lower : Half::Upper);
    sounds_.PlayAndWait(upper ? Cue::Dn : Cue::Up);
    return false;
}

void PageMoves::Drag(const MouseEvent& event) {
    const Mode mode = modes_.Current();
    // Placing needs a held button and no pending settle; the other drags go on without either.
    if (IsPlacing(mode) && (event.Button == MouseButton::None || mouse_.SettlePending)) return;
    TextLabel& marker = ui_.Pointer(mode == ModeLyricDrag ? Marker::Lyric : Marker::Held);
    if (!mouse_.Grab) mouse_.Grab = event.At - marker.Position();

    Point wanted = event.At - *mouse_.Grab;
    if (IsPlacing(mode)) wanted.X = SnapToGrid(wanted.X, TwipsPerPixel);
    const Rect frame = DragFrame(mode);
    // The surplus beyond a bound goes into the grab. With a grab of 50, a mouse at 700 and a bound
    // at 600, the grab becomes 100, so moving back to 690 gives 590 at once.
    const Point to{std::clamp(wanted.X, frame.Left, frame.Right()), std::clamp(wanted.Y, frame.Top, frame.Bottom())};
    if (mode == ModeLyricDrag) {
        marker.Move(to);
    } else {
        markers_.DragHeld(to, IsPlacing(mode) ? event.At.X : to.X);
    }
    // Stopped at a bound, the marker comes back as soon as the mouse does.
    *mouse_.Grab = *mouse_.Grab + wanted - to;
}

// Where the corner of the dragged marker can go.
Rect PageMoves::DragFrame(Mode mode) const {
    const Rect glyph = ui_.Pointer(Marker::Cursor).Bounds();
    if (IsPlacing(mode)) return Between(glyph.Right(), glyph.Right() + WidestGap, glyph.Top);
    if (mode == ModeCharDrag) {
        // Needs a character before the cursor. The min and max below keep the glyph's present
        // place inside the frame, even if it overlaps its predecessor or stands past the limit.
        const ScoreChar& previous = score_[cursor_.Index() - 1];
        const int start = std::min(previous.X + view_.Geometry().Advance(previous.Code), glyph.Left);
        return Between(start, std::max(view_.Geometry().Layout.RightLimit + Overshoot, glyph.Left), glyph.Top);
    }
    if (mode == ModeLyricDrag) {
        // A syllable that is wider than its neume starts before it.
        const TextLabel& syllable = ui_.Pointer(Marker::Lyric);
        // A glyph of 300 under a syllable of 420 with a SyllableDx of -60 gives -120. A syllable
        // that already lies further left keeps its place within the frame.
        const int overhang = std::min({0, glyph.Width - syllable.Width(), cursor_.Char().SyllableDx});
        return Between(glyph.Left + overhang, glyph.Right(), syllable.Top());
    }
    // The sign can go from just touching the glyph's left side to just touching its right, and one
    // glyph height up or down.
    const int signWidth = ui_.Pointer(Marker::Held).Width();
    return {glyph.Left - signWidth, glyph.Top - glyph.Height, signWidth + glyph.Width, 2 * glyph.Height};
}

void PageMoves::SizeExport(const MouseEvent& event) {
    BoxShape& band = ui_.Shap(Shape::Export);
    if (event.Button == MouseButton::None) return;
    const Point size = event.At - band.Position();
    band.SetBounds({band.Left(), band.Top(), std::abs(size.X), std::abs(size.Y)});
}

}  // namespace zentrova
