/*
 * Switches the interaction mode and brings the gesture timer, mouse pointer, markers, hint line
 * and panels into line with it. SetMode works in a fixed order: Enter updates the shared state and
 * the markers, ArrangePanels shows or hides panels, and Entered fires last, so listeners find the
 * new mode in place. Base modes are also remembered in ReturnMode, which is where Return leads.
 * Some requests are turned into an event instead, and then this code leaves the mode as it was.
 */
#include "editor/Modes.h"

#include <utility>

#include "editor/ModeKinds.h"

namespace zentrova {
namespace {

constexpr int SettleTime = 100;
constexpr int LyricBlinkTime = 180;
constexpr int ButtonBlinkTime = 250;

constexpr int NoHint = 0;

// The hint line stays as it is in a mode that is not listed.
constexpr std::pair<Mode, int> Hints[] = {
    {ModeBrowse, FormText::BrowseHint},
    {ModePalette, FormText::PaletteHint},
    {ModeVariantPick, FormText::VariantPickHint},
    {ModeCharSelected, FormText::CharSelectedHint},
    {ModeSignSelected, FormText::SignSelectedHint},
    {ModeInsertHeld, FormText::InsertHeldHint},
    {ModeInsertDrag, FormText::InsertDragHint},
    {ModeMartyriaHeld, FormText::MartyriaHeldHint},
    {ModeMartyriaDrag, FormText::InsertDragHint},
    {ModeAttachHeld, FormText::AttachHeldHint},
    {ModeAttachDrag, FormText::AttachDragHint},
    {ModeSignDrag, FormText::SignDragHint},
    {ModeCopyHeld, FormText::CopyHeldHint},
    {ModeCharDrag, FormText::CharDragHint},
    {ModeCompositeHeld, FormText::CompositeHeldHint},
    {ModeCopyDrag, FormText::CopyDragHint},
    {ModeBlockSelected, FormText::BlockSelectedHint},
    {ModeBlockDrag, FormText::BlockDragHint},
    {ModeLyricEntry, NoHint},
    {ModePageSetup, NoHint},
    {ModePictureExport, NoHint},
    {ModeCompositeEditor, NoHint},
    {ModePlayback, NoHint},
    {ModePlayBlock, NoHint},
};

bool Settles(Mode mode) {
    return IsPlacing(mode) || mode == ModeVariantPick;
}

// ModeCopyDrag gets 100 as a placing drag, ModeLyricDrag gets 180, and ModeBrowse 0.
int TimerInterval(Mode mode) {
    if (Settles(mode)) return SettleTime;
    if (IsLyric(mode)) return LyricBlinkTime;
    return mode == ModeHelpPanel || mode == ModePageSetup ? ButtonBlinkTime : 0;
}

bool LeavesPalette(Mode mode) {
    return IsPlacing(mode) || IsAnyOf(mode, {ModeVariantPick, ModeAttachDrag, ModeSelectPress, ModeSelectDrag,
                                             ModePictureExport, ModeCompositeEditor});
}

bool WorksAtCursor(Mode mode) {
    return HoldsInsertion(mode) || HoldsSign(mode) || IsLyric(mode) || mode == ModeCharSelected;
}

}  // namespace

Modes::Modes(Core& core, EditorState& editor, Cursor& cursor, Markers& markers, PaletteBand& band)
    : ui_(core.Ui),
      state_(core.State),
      texts_(core.Texts),
      sounds_(core.Sounds),
      editor_(editor),
      cursor_(cursor),
      markers_(markers),
      band_(band) {}

void Modes::SetMode(Mode mode) {
    if (mode == ModeHelpPanel && ui_.SPanel(Panel::Aids).Visible()) return CloseAidsRequested();
    if (mode == ModeCharSelected && cursor_.Index() == LeadingBlank) {
        // BlankSelected ends the call before Enter, so the mode and the selection stay as they
        // were unless a listener changes them.
        if (!DirectEditing()) return BlankSelected();
        // Direct editing has deleted its way back to the start, and has nothing left to select.
        mode = ModePalette;
    }
    Enter(mode);
    ArrangePanels(mode);
    Entered(mode);
}

void Modes::SetModeKeepingPalette(Mode mode) {
    Enter(mode);
    Entered(mode);
}

void Modes::Enter(Mode mode) {
    const Mode before = std::exchange(state_.InteractionMode, mode);
    if (IsBase(mode)) {
        // Only base modes are stored here, so a chain such as ModeCharSelected, ModeInsertHeld,
        // ModeInsertDrag still returns to ModeCharSelected.
        state_.ReturnMode = mode;
        editor_.Hand.KeepLyric = editor_.Hand.HighlightNextSign = editor_.Hand.FitSign = false;
        // Entering a base mode drops the selection, so whoever needs it afterwards must copy it
        // first.
        editor_.Selection = {};
    }
    editor_.Mouse.SettlePending = Settles(mode) && before != ModeCompositeEditor;
    // This replaces an interval set by a gesture, such as the long press, so a caller that wants
    // its own must set it after the mode change.
    ui_.Tmr(Ticker::Gesture).SetInterval(TimerInterval(mode));
    const bool carries = mode == ModeInsertHeld || (IsDrag(mode) && !IsLyric(mode));
    ui_.A4.SetMousePointer(carries ? MousePointer::Custom : MousePointer::Arrow);

    // The cursor is placed before the markers are laid out, since they take their places from it.
    if (WorksAtCursor(mode) && !cursor_.IsMarked()) cursor_.MoveTo(cursor_.Index());
    state_.InPlayback() ? markers_.HandOver() : markers_.Show();
    ShowHint(mode);
}

void Modes::ArrangePanels(Mode mode) {
    switch (mode) {
        case ModeBrowse: band_.Hide(); return sounds_.PlayAndWait(Cue::NoCurs);
        case ModePalette: return band_.TabUD();
        case ModeCharSelected: band_.Show(); return band_.MakeWayForCursor();
        case ModeHelpPanel:
            ui_.A4.Disable();
            ui_.SPanel(Panel::Aids).Show();
            ui_.SPanel(Panel::Aids).BringToFront();
            return sounds_.PlayAndWait(Cue::Quest);
        case ModePageSetup: return PutPageAway();
        default:
            // The modes in LeavesPalette keep the palette just as it was, shown or hidden.
            if (!LeavesPalette(mode)) band_.Hide();
    }
}

void Modes::PutPageAway() {
    constexpr Color stripInk = 0x00C0C0;
    constexpr int stripTop = 48;
    ui_.Form.SetKeyPreview(false);
    band_.Hide();
    ui_.A4.Disable();
    ui_.A4.Hide();
    ui_.SPanel(Panel::Toolbar).Hide();

    PictureBox& strip = ui_.Hpic(Strip::Hint);
    strip.SetBackColor(ui_.Form.BackColor());
    strip.SetForeColor(stripInk);
    strip.SetTop(stripTop);
    ui_.Aset.Show();
    ui_.SPanel(Panel::Settings).Show();
    ui_.SPanel(Panel::LayoutValues).Show();
}

void Modes::ShowHint(Mode mode) {
    if (!ui_.SCheck(Check::ModeHints).Value()) return ui_.A4.SetToolTipText("");
    const auto hint = std::ranges::find(Hints, mode, &std::pair<Mode, int>::first);
    // NoHint sends an empty text, unlike a missing entry, which sends nothing.
    if (hint != std::end(Hints)) markers_.TempHelp(hint->second == NoHint ? "" : texts_.FormTexts(hint->second));
}

}  // namespace zentrova
