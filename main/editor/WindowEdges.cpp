/*
 * Turns the mouse's arrival on the bare window into palette changes, an end to playback, or page
 * turns. An arrival counts once: further moves do nothing until the mouse has been recorded
 * somewhere else. Escape clears one obstacle at a time, and with none left it takes the same path
 * as a visit to the left edge.
 */
#include "editor/WindowEdges.h"

#include <utility>

#include "editor/ModeKinds.h"

namespace zentrova {
namespace {

constexpr int EdgeWidth = 60;

// The left edge has four zones: beside each of the palette's two docks, and the two halves of what lies between.
constexpr int TopDockEnd = 2076;
constexpr int ScreenMiddle = DesignScreenHeight / 2;
constexpr int BottomDockStart = 7140;

}  // namespace

WindowEdges::WindowEdges(Core& core, Playback& playback, MouseState& mouse, Modes& modes, PaletteBand& band,
                         const PageEditor& edits, PageTurning& turning)
    : ui_(core.Ui),
      state_(core.State),
      messages_(core.Messages),
      playback_(playback),
      mouse_(mouse),
      modes_(modes),
      band_(band),
      edits_(edits),
      turning_(turning) {
    ui_.Form.MouseMove += [this](MouseEvent event) { Form_MouseMove(event.At); };
}

void WindowEdges::Form_MouseMove(Point at) {
    // The place is recorded before the checks below, so an arrival while a message waits is used
    // up and has no effect later.
    if (std::exchange(mouse_.On, MousePlace::Form) == MousePlace::Form) return;
    if (messages_.MsgWaiting() || !ui_.A4.Visible()) return;
    // Stopping playback is all that this visit does; the palette stays as it is.
    if (at.X < EdgeWidth && state_.InPlayback()) return playback_.StopAtEdge();
    if (at.X < EdgeWidth && edits_.CanEdit()) VisitLeftEdge(at.Y);

    if (!ui_.SCheck(Check::TurnAtEdges).Value() || state_.EdgeTurnLatch) return;
    // The latch keeps whether a page was turned. Once set, it blocks both edges until something
    // clears it, as entering a palette does.
    if (at.Y < EdgeWidth) state_.EdgeTurnLatch = turning_.TurnBack();
    if (at.Y > DesignScreenHeight - EdgeWidth) state_.EdgeTurnLatch = turning_.TurnOn();
}

void WindowEdges::VisitLeftEdge(int y) {
    // Leaving the lyrics first means that the choice below is made for the mode returned to.
    if (IsLyric(modes_.Current())) modes_.Return();
    const Mode mode = modes_.Current();
    // Heights of 2000 and 7200 are beside a dock, 5000 is not; both limits belong to the docks.
    const bool besideDock = y <= TopDockEnd || y >= BottomDockStart;
    if (mode == ModeBrowse) {
        // From browsing, the palette opens in the half of the screen where the mouse is.
        band_.PaletteAtTop = y <= ScreenMiddle;
    } else if (mode == ModePalette && besideDock) {
        // The palette changes docks, and the mode is then set again below.
        band_.PaletteAtTop = !band_.PaletteAtTop;
    } else if (mode == ModePalette || (!besideDock && y > ScreenMiddle)) {
        // Reached from palette mode between the docks, or from a mode other than browsing in the
        // lower zone between them.
        return modes_.SetMode(ModeBrowse);
    }
    modes_.SetMode(ModePalette);
}

void WindowEdges::Escape() {
    if (messages_.MsgWaiting()) {
        // The rightmost answer is the one that does no harm.
        const Button& refusal = ui_.Scom(Action::RightAnswer);
        // A hidden right button means that the middle one holds the last answer.
        return (refusal.Visible() ? refusal : ui_.Scom(Action::MiddleAnswer)).Click();
    }
    if (!ui_.A4.Visible()) return;
    if (ui_.SPanel(Panel::Chooser).Visible()) return ui_.Scom(Action::CancelChooser).Click();
    if (ui_.SPanel(Panel::Aids).Visible()) return modes_.CloseAidsRequested();
    if (state_.InPlayback()) {
        // With nothing sounding and the panel in view, only the panel is left to put away.
        const bool resting = !ui_.MCI.IsPlaying() && ui_.SPanel(Panel::Playback).Visible();
        return resting ? playback_.TogglePanel() : playback_.StopAtEdge();
    }

    // At the cursor's height, but never beside a dock, where the palette would only change sides.
    const int y = ui_.A4.Top() + ui_.Pointer(Marker::Cursor).Top();
    // The range is 2077 to 7139, so a cursor at 1500 counts as 2077 and an open palette closes.
    VisitLeftEdge(std::clamp(y, TopDockEnd + 1, BottomDockStart - 1));
    ui_.A4.SetFocus();
}

}  // namespace zentrova
