/*
 * Edits the title selected on the preview directly in the preview's draft. Select fills the
 * controls for the pressed slot, TakeText and Place write the user's changes back to that slot,
 * and both finish in Show, which positions the title again and updates the preview.
 */
#include "commands/TitleBox.h"

#include "common/Quietly.h"

namespace zentrova {
namespace {

// Each option has the number of its placement.
Option OptionOf(TitlePlacement placement) {
    return static_cast<Option>(placement);
}

}  // namespace

TitleBox::TitleBox(Core& core, Preview& preview) : ui_(core.Ui), preview_(preview) {
    ui_.Txt(Field::TitleText).SetMaxLength(TitleLength);
    preview_.Pressed += [this](int slot) { Select(slot); };
    ui_.Txt(Field::TitleText).Change += [this] { TakeText(); };
    ui_.Txt(Field::FirstPage).Change += [this] { TakeFirstPage(); };
    for (const auto placement : {TitlePlacement::Centred, TitlePlacement::Free, TitlePlacement::Symmetric}) {
        ui_.Opt(OptionOf(placement)).Click += [this, placement] { Place(placement); };
    }
}

void TitleBox::Select(int slot) {
    // The preview also reports slots that are not titles. For those the panel is hidden and the
    // last selected title stays recorded.
    ui_.SPanel(Panel::TitleText).SetVisible(slot < TitleSlot::Count);
    if (slot >= TitleSlot::Count) return;
    // Filling the field and the option must not write back to the draft. The slot is recorded
    // before Show, which works on the recorded one.
    const Quietly quietly(filling_);
    selectedTitle_ = slot;
    ui_.Txt(Field::TitleText).SetText(Trim(preview_.Draft.Titles[slot].Text));
    ui_.Opt(OptionOf(preview_.Draft.Titles[slot].Placement)).Select();
    Show();
}

void TitleBox::Place(TitlePlacement placement) {
    if (filling_) return;
    preview_.Draft.Titles[selectedTitle_].Placement = placement;
    Show();
}

void TitleBox::TakeText() {
    if (filling_) return;
    // The text is stored fitted to the field length, and Select trims it again for display.
    preview_.Draft.Titles[selectedTitle_].Text = FitField(Trim(ui_.Txt(Field::TitleText).Text()), TitleLength);
    Show();
}

// Another first page puts the left-hand pages on the right.
void TitleBox::TakeFirstPage() {
    // Without a number to read, as while the field is being retyped, the titles stay where they
    // are.
    if (LeadingInteger(ui_.Txt(Field::FirstPage).Text()) == 0) return;
    PageSetup& draft = preview_.Draft;
    if (ui_.Opt(Option::TitleSymmetric).Value()) MirrorTitle(draft, TitleSlot::PageNumber);
    if (draft.Titles[TitleSlot::RunningText].Placement == TitlePlacement::Symmetric)
        MirrorTitle(draft, TitleSlot::RunningText);
    preview_.Params2Aset();
}

void TitleBox::Show() {
    CentreTitle(preview_.Draft, selectedTitle_);
    preview_.Params2Aset();
}

}  // namespace zentrova
