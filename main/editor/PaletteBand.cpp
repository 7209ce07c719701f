/*
 * Keeps one of three palettes in view on a panel that docks at the top or bottom and moves off the
 * cursor's row. Clicking a tab, passing over it and opening a score all go through SwitchTo, which
 * restores the old header before the current tab changes, as the header is looked up by that tab.
 * Shown is raised when the panel appears or when the tab changes while it is visible.
 */
#include "editor/PaletteBand.h"

namespace zentrova {
namespace {

constexpr std::array Tabs{PalettePage::Martyriae, PalettePage::Neumes, PalettePage::Signs};

constexpr int TopDock = 72;
constexpr int BottomDock = 7152;

// A row whose top lies between these, in the upper half of the page, is clear of the band at either edge.
constexpr int ClearOfTopDock = 2400;
constexpr int ClearOfBottomDock = 4680;
constexpr int LowerHalfShift = 8040;

}  // namespace

PaletteBand::PaletteBand(Core& core, const PageView& view, const Cursor& cursor, MouseState& mouse)
    : ui_(core.Ui), sounds_(core.Sounds), view_(view), cursor_(cursor) {
    CheckBox& byPassing = ui_.SCheck(Check::TabsByPassing);
    for (const PalettePage tab : Tabs) {
        Header(tab).Click += [this, tab] {
            if (tab == paletteTab_) return;
            SwitchTo(tab);
            sounds_.PlayAndWait(Cue::Select);
        };
        Header(tab).DblClick += [&byPassing] { byPassing.SetValue(!byPassing.Value()); };
        Header(tab).MouseMove += [this, tab, &byPassing, &mouse](MouseEvent) {
            if (!byPassing.Value() || mouse.On != MousePlace::Page) return;
            // Set even over the current tab, so one trip from the page changes tabs at most once;
            // the next move on the page arms this again.
            mouse.On = MousePlace::Elsewhere;
            if (tab == paletteTab_) return;
            SwitchTo(tab);
            sounds_.Play(Cue::Select);
        };
    }
    // A piece begins with its mode.
    core.Work.Opened += [this] { SwitchTo(PalettePage::Martyriae); };
}

// The tabs always lie on the side of the page.
void PaletteBand::TabUD() {
    PanelBox& strip = ui_.SPanel(Panel::TabStrip);
    sounds_.Play(Cue::Select);
    strip.SetTop(PaletteAtTop ? panel_.Height() - strip.Height() : 0);
    for (const PalettePage tab : Tabs) ui_.SPan(tab).SetTop(PaletteAtTop ? 0 : strip.Height());
    panel_.SetTop(PaletteAtTop ? TopDock : BottomDock);
    // If the panel is already visible this does nothing, so changing sides does not raise Shown
    // again.
    Show();
}

void PaletteBand::Show() {
    if (panel_.Visible()) return;
    RestoreHeader();
    panel_.Show();
    Shown(paletteTab_);
}

void PaletteBand::MakeWayForCursor() {
    if (!panel_.Visible() || !cursor_.IsMarked()) return;
    // Lower-half rows are brought to the upper half's scale: 10000 becomes 1960, under 2400, so a
    // band at the top moves down. Rows from 2400 to 4680 suit both docks, which keeps the band
    // from jumping to and fro.
    const int top = cursor_.Place().Y - (view_.PageHalf() == Half::Lower ? LowerHalfShift : 0);
    if (PaletteAtTop ? top >= ClearOfTopDock : top <= ClearOfBottomDock) return;
    PaletteAtTop = !PaletteAtTop;
    TabUD();
}

void PaletteBand::Describe(const std::string& hint) {
    Header(paletteTab_).SetFontName(Face::Text);
    Header(paletteTab_).SetCaption(hint);
}

void PaletteBand::RestoreHeader() {
    TextLabel& header = Header(paletteTab_);
    header.SetFontName(Face::Titles);
    // The title is kept in the tag, so a hint can overwrite the caption any number of times.
    header.SetCaption(header.Tag());
}

void PaletteBand::SwitchTo(PalettePage tab) {
    RestoreHeader();
    paletteTab_ = tab;
    for (const PalettePage each : Tabs) {
        Header(each).SetOpaque(each == tab);
        ui_.SPan(each).SetVisible(each == tab);
    }
    if (panel_.Visible()) Shown(tab);
}

}  // namespace zentrova
