/*
 * Connects the check boxes and close button of the aids panel to their effects. Closing hides the
 * panel, then enables the page before giving it the focus, and last puts the editor into the
 * return mode.
 */
#include "commands/WorkingAids.h"

namespace zentrova {

WorkingAids::WorkingAids(Core& core, Editor& editor)
    : ui_(core.Ui), messages_(core.Messages), sounds_(core.Sounds), state_(core.State), editor_(editor) {
    ui_.SCheck(Check::ModeHints).Click +=
        [this] { ui_.Pointer(Marker::Hint).SetVisible(ui_.SCheck(Check::ModeHints).Value()); };
    ui_.SCheck(Check::HelpTexts).Click += [this] { SwitchHelpTexts(); };
    ui_.Scom(Action::CloseAids).Click += [this] { Close(); };
}

void WorkingAids::Close() {
    if (!ui_.SPanel(Panel::Aids).Visible()) return;
    sounds_.PlayAndWait(Cue::Hpass);
    ui_.SPanel(Panel::Aids).Hide();
    ui_.A4.Enable();
    ui_.A4.SetFocus();
    editor_.SetMode(state_.ReturnMode);
}

void WorkingAids::SwitchHelpTexts() {
    if (ui_.SCheck(Check::HelpTexts).Value()) return HelpTextsWanted();
    // Switching off blanks the tool tip of each control on the form. Switching on is left to the
    // HelpTextsWanted handlers, as no texts are kept here.
    for (Control* control : ui_.Form.Controls()) control->SetToolTipText({});
    messages_.Tell(FormText::HelpTextsOff);
}

}  // namespace zentrova
