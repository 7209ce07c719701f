/*
 * Gathers the panel designs and loose controls into the main window's design, and then sets up on
 * the live window what such a table cannot hold. MainWindowDesign builds the list once and hands
 * out the same object from then on. InitLoad works on controls that already exist, so it has to
 * follow the making of the window. It changes the stacking, the drawing scales and the two grids,
 * and ties the settings panel's title band to the panel.
 */
#include "zera/WindowDesign.h"

#include <string>

#include "zera/PanelDesigns.h"

namespace zentrova {
namespace {

using enum Style;
using Row = DesignRow;

std::vector<ControlDesign> AllControls() {
    std::vector<ControlDesign> controls;
    // The order of this list is the order of the control-text files, so a new panel belongs where
    // those files have it. Each tree is flattened into its rows as it is reached.
    for (const DesignRow& row : {
             SettingsPanel(),
             PlaybackPanel(),
             ChooserPanel(),
             PageBox(),
             AidsPanel(),
             RuleEditorPanel(),
             MessagePanel(),
             RuleTextPanel(),
             BrowserPanel(),
             LayoutValuesPanel(),
             PreviewBox(),
             ToolsPanel(),
             ScaleAndBasePanel(),
             CostingPanel(),
             PaletteBand(),
             Row(Canvas::Export, {0, 0, 600, 600}, Hidden),
             CompositeEditor(),
             Row(Canvas::Corners, {0, 0, 588, 588}, Hidden).Icon("corners"),
             Toolbar(),
             Row(Strip::Hint, {360, 6948, 11268, 204}, Hidden),
             PlaySettingsPanel(),
             Row(Legend::SetupAdvice, {1140, 8844, 5952, 264}, Centred | Middle).Ink(PaperColor),
             Row(Ticker::Gesture, {}).Range({.Value = 250}),
             Row(Ticker::Probe, {}).Range({.Value = 250}),
             Row(Ticker::Reminder, {}).Range({.Value = 60000}),
         }) {
        controls.insert(controls.end(), row.Rows().begin(), row.Rows().end());
    }
    return controls;
}

void StackPanels(Controls& ui) {
    ui.A4.SendToBack();
    ui.SPanel(Panel::PlaySettings).BringToFront();

    // The settings panel is dragged by its title band, which is a panel of its own.
    PanelBox& settings = ui.SPanel(Panel::Settings);
    PanelBox& band = ui.SPanel(Panel::SettingsTitle);
    // The band lies over the panel and receives the mouse in its place, so both events are passed
    // on. Without the press, the panel would see moves with no start to them.
    band.MouseDown += [&settings](MouseEvent event) { settings.MouseDown(event); };
    band.MouseMove += [&settings](MouseEvent event) { settings.MouseMove(event); };
}

void ScalePictures(Controls& ui) {
    // The preview and its sample rows count in page twips, and show them at half size.
    ui.Aset.SetScale({0, 0, 2 * ui.Aset.Width(), 2 * ui.Aset.Height()});
    // The sample rows' own widths are already in page twips, 7498 by the design, so they are taken
    // as they are, while the preview's size has to be doubled.
    for (const Canvas sample : {Canvas::FirstSample, Canvas::SecondSample}) {
        ui.Wpict(sample).SetScale({0, 0, ui.Wpict(sample).Width(), ui.Wpict(sample).Height()});
    }
    PictureBox& strip = ui.Hpic(Strip::Hint);
    strip.SetScale({-60, 36, strip.Width(), strip.Height()});
}

// A rule's number, degree, amount and conditions; the degree's index lies beyond the visible width.
void FormatRuleGrid(GridBox& grid) {
    constexpr int Rules = 9;
    constexpr int ShownColumns = 4;
    // Nine rows and five columns, of which the first holds the fixed numbers. The loop below stops
    // before column 4, the degree's index, and so leaves its width alone.
    grid.SetShape(Rules, ShownColumns + 1, 0, 1);
    grid.SetColWidth(0, 240);
    for (int column = 1; column < ShownColumns; ++column) {
        grid.SetColWidth(column, 360);
        grid.CentreColumn(column);
    }
    for (int row = 0; row < Rules; ++row) {
        grid.SetRowHeight(row, 180);
        grid.SetText(row, 0, "  " + std::to_string(row + 1));
    }
    // The first cell that can be edited, since column 0 is fixed.
    grid.SetCurrent(0, 1);
}

// The beats' numbers over their drums.
void FormatMetronomeGrid(GridBox& grid) {
    constexpr int Beats = 12;
    grid.SetShape(2, Beats, 1, 0);
    for (const int row : {0, 1}) grid.SetRowHeight(row, 216);
    for (int column = 0; column < Beats; ++column) {
        grid.SetColWidth(column, 408);
        grid.CentreColumn(column);
        grid.SetText(0, column, " " + std::to_string(column + 1));
    }
    // Row 0 is the fixed heading, so the current cell starts on the first drum.
    grid.SetCurrent(1, 0);
}

}  // namespace

const WindowDesign& MainWindowDesign() {
    // Both statics last until the program ends, so the returned reference stays valid. The list
    // comes first because the design is initialised from it.
    static const std::vector<ControlDesign> controls = AllControls();
    static const WindowDesign design{
        .Caption = "Zentrova", .Icon = "zentrova", .BackColor = DeskColor, .Controls = controls};
    return design;
}

void InitLoad(Controls& ui) {
    StackPanels(ui);
    ScalePictures(ui);
    FormatRuleGrid(ui.Grid1);
    FormatMetronomeGrid(ui.MetroGrid);
}

}  // namespace zentrova
