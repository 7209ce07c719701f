/*
 * Lets the mouse drag the floating panels inside the room that the window leaves them. A press
 * goes to Grab, which notes the panel and the point and brings it to the front; moves go to Drag,
 * which asks DragPanel for the new place; a release ends it. At most one panel is held at a time,
 * in grabbed_.
 */
#include "commands/FloatingPanels.h"

namespace zentrova {
namespace {

constexpr std::array DraggablePanels{Panel::Settings, Panel::Aids,         Panel::Tools,        Panel::ScaleAndBase,
                                     Panel::Playback, Panel::PlaySettings, Panel::LayoutValues, Panel::Browser,
                                     Panel::Costing,  Panel::RuleEditor,   Panel::RuleText,     Panel::Chooser};

// The room that a panel leaves at each edge of the window; the toolbar stands at the right one.
constexpr int LeftRoom = 90;
constexpr int RightRoom = 390;
constexpr int TopRoom = 96;
constexpr int BottomRoom = 48;

}  // namespace

void ShowInFront(Controls& ui, Panel panel) {
    ui.SPanel(panel).Show();
    ui.SPanel(panel).BringToFront();
    // Raised last, so that it ends above the panel just shown.
    if (PanelBox& message = ui.SPanel(Panel::Message); message.Visible()) message.BringToFront();
}

DragStep DragPanel(Rect panel, Point by, Rect window) {
    const Point to = Point{panel.Left, panel.Top} + by;
    // The farthest place for the top left corner: a panel 300 wide in a window of 1200 may stand
    // at 1200 - 300 - 390 = 510.
    const Point farthest{window.Width - panel.Width - RightRoom, window.Height - panel.Height - BottomRoom};
    // Sideways limits come first, and a limit met drops the other part of the step: from (100,
    // 200) by (-30, 5) the panel goes to (90, 200).
    if (to.X < LeftRoom) return {{LeftRoom, panel.Top}, true};
    if (to.X > farthest.X) return {{farthest.X, panel.Top}, true};
    if (to.Y < TopRoom) return {{panel.Left, TopRoom}, true};
    if (to.Y > farthest.Y) return {{panel.Left, farthest.Y}, true};
    return {to};
}

FloatingPanels::FloatingPanels(Core& core) : ui_(core.Ui), sounds_(core.Sounds) {
    for (const Panel panel : DraggablePanels) {
        ui_.SPanel(panel).MouseDown += [this, panel](MouseEvent mouse) { Grab(panel, mouse.At); };
        ui_.SPanel(panel).MouseMove += [this, panel](MouseEvent mouse) { Drag(panel, mouse); };
        ui_.SPanel(panel).MouseUp += [this](MouseEvent) { grabbed_.reset(); };
    }
    ui_.SPanel(Panel::PaletteBand).MouseDown += [this](MouseEvent) { ShowInFront(ui_, Panel::PaletteBand); };
}

void FloatingPanels::Grab(Panel panel, Point at) {
    grabbed_ = panel;
    dragOrigin_ = at;
    ShowInFront(ui_, panel);
}

void FloatingPanels::Drag(Panel panel, const MouseEvent& mouse) {
    // A move with no button down means that the release was missed, so the drag ends here too.
    if (mouse.Button == MouseButton::None) grabbed_.reset();
    if (grabbed_ != panel) return;
    PanelBox& box = ui_.SPanel(panel);
    const DragStep step = DragPanel(box.Bounds(), mouse.At - dragOrigin_, ui_.Form.Bounds());
    box.Move(step.To);
    // Remembers whether the last step was at a limit, so the sound comes once on arrival and not
    // with each further move against it.
    const bool soundedBefore = std::exchange(clampSounded_, step.AtLimit);
    if (step.AtLimit && !soundedBefore) sounds_.PlayAndWait(Cue::Default);
}

}  // namespace zentrova
