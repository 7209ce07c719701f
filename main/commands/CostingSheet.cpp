/*
 * Shows the units, pages and price of the open score on a panel and takes new prices from a text
 * field. Xreosi opens the panel and fills it in. A change of option, document or preferences
 * brings the figures up to date, and a typed price goes into the preferences first. The close
 * button saves the preferences.
 */
#include "commands/CostingSheet.h"

#include "commands/Costing.h"
#include "commands/FloatingPanels.h"
#include "common/Quietly.h"

namespace zentrova {
namespace {

// Pairs an option with the preference it stands for, so TakePrice can write the chosen price
// without a case for each.
constexpr std::array<std::pair<Option, int Preferences::*>, 3> Prices{{
    {Option::CharPrice, &Preferences::CharPrice},
    {Option::TransparencyPrice, &Preferences::TransparencyPrice},
    {Option::RecordingPrice, &Preferences::RecordingPrice},
}};

}  // namespace

CostingSheet::CostingSheet(Core& core, const PageView& view)
    : ui_(core.Ui),
      document_(core.Work.Doc),
      parameters_(core.Params),
      sounds_(core.Sounds),
      view_(view),
      takenText_(ui_.Txt(Field::Price).Text()) {
    ui_.SCheck(Check::Recording).Click += [this] { Xreosi(); };
    ui_.SCheck(Check::Transparencies).Click += [this] { Xreosi(); };
    ui_.Txt(Field::Price).Change += [this] { TakePrice(); };
    ui_.Scom(Action::CloseCosting).Click += [this, &store = core.Store] {
        ui_.SPanel(Panel::Costing).Hide();
        ui_.A4.SetFocus();
        store.FileOp(OpSavePrefs);
    };
    core.Work.Opened += [this] { ShowFigures(); };
    core.Store.PrefsLoaded += [this] { ShowFigures(); };
}

void CostingSheet::Xreosi() {
    // The panel must be shown first, because ShowFigures does nothing while it is hidden.
    ShowInFront(ui_, Panel::Costing);
    ShowFigures();
    sounds_.PlayAndWait(Cue::Cash);
}

void CostingSheet::ShowFigures() {
    // Opening a document or loading preferences also leads here, and a hidden panel spares the
    // count over the whole score.
    if (!ui_.SPanel(Panel::Costing).Visible()) return;
    const int pages = view_.LineTables().PageCount();
    const Job job{CountUnits(document_, pages, parameters_.Chars), pages, ui_.SCheck(Check::Recording).Value(),
                  ui_.SCheck(Check::Transparencies).Value()};
    const Bill bill = PriceJob(job, parameters_.Prefs);
    ui_.Labl(Readout::Units).SetCaption(std::to_string(job.Units));
    ui_.Labl(Readout::Pages).SetCaption(std::to_string(job.Pages));
    ui_.Labl(Readout::Cost).SetCaption(std::to_string(bill.Cost));
    ui_.Labl(Readout::Tax).SetCaption(std::to_string(bill.Tax));
    ui_.Labl(Readout::Total).SetCaption(std::to_string(bill.Total()));
}

// A number that the price cannot hold is refused, so that the field never shows a price other than the one in use.
void CostingSheet::TakePrice() {
    if (filling_) return;
    TextBox& field = ui_.Txt(Field::Price);
    const int typed = LeadingInteger(field.Text());
    if (!Fits16(typed)) {
        // Putting the old text back can raise Change again. The flag makes that inner call return
        // at once.
        const Quietly quietly(filling_);
        field.SetText(takenText_);
        return sounds_.Play(Cue::Error);
    }
    // The text itself is kept, not the number, so a later refusal, say of 70000, restores exactly
    // what stood in the field.
    takenText_ = field.Text();
    for (const auto& [option, price] : Prices) {
        if (ui_.Opt(option).Value()) parameters_.Prefs.*price = typed;
    }
    Xreosi();
}

}  // namespace zentrova
