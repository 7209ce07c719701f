/*
 * Edits a draft of the page setup in preview_ and puts it into the document only on Accept. Fill,
 * TakeDefaults and Recall each hand a whole setup to Show, which makes it the draft; the preview's
 * Shown event then has ZOIset write the layout figures. TakeDraft rescales the score to fit the
 * new setup before storing it. laidOutNeumeSize_ carries the size that the score's gaps are set
 * for from one acceptance to the next.
 */
#include "commands/PageSetupPanel.h"

namespace zentrova {
namespace {

// Pairs each text field with the member that it shows, so ZOIset can fill them in one loop.
constexpr std::array<std::pair<Field, int PageLayout::*>, 9> LengthFields{{
    {Field::TopMargin, &PageLayout::TopMargin},
    {Field::BottomLimit, &PageLayout::BottomLimit},
    {Field::LeftMargin, &PageLayout::LeftMargin},
    {Field::RightLimit, &PageLayout::RightLimit},
    {Field::LineDistance, &PageLayout::LineDistance},
    {Field::BottomMargin, &PageLayout::BottomMargin},
    {Field::TextDistance, &PageLayout::TextDistance},
    {Field::RightMargin, &PageLayout::RightMargin},
    {Field::PreSpacing, &PageLayout::SavedPreSpacing},
}};

constexpr std::array<std::pair<Option, Unit>, 4> UnitOptions{{
    {Option::Millimetres, Unit::Millimetres},
    {Option::Points, Unit::Points},
    {Option::Didot, Unit::Didot},
    {Option::Twips, Unit::Twips},
}};

double NeumeSize(const PageSetup& setup) {
    return setup.FontSpecs[FontSlot::Neumes].OnPage().Size;
}

// The file keeps some values twice.
void FillCopies(PageSetup& setup, const Preferences& prefs) {
    // The neumes' font is the source; the copies follow its size and colour, or the preferences
    // for the plain signs.
    const FontSpec& neumes = setup.FontSpecs[FontSlot::Neumes];
    setup.FontSpecs[FontSlot::Martyriae].Size = neumes.Size;
    setup.FontSpecs[FontSlot::Martyriae].Color = neumes.Color;
    setup.FontSpecs[FontSlot::SecondSample].Color = neumes.Color;
    setup.FontSpecs[FontSlot::PlainSigns].Color = prefs.Colors(UserColor::PlainSigns);
}

}  // namespace

PageSetupPanel::PageSetupPanel(Core& core, PageView& view, Editor& editor)
    : ui_(core.Ui),
      work_(core.Work),
      store_(core.Store),
      prefs_(core.Params.Prefs),
      sounds_(core.Sounds),
      view_(view),
      editor_(editor),
      preview_(core),
      styleBox_(core, preview_),
      titleBox_(core, preview_),
      laidOutNeumeSize_(NeumeSize(work_.Doc.Setup)) {
    ConnectValues();
    ui_.Scom(Action::AcceptSetup).Click += [this] { Accept(); };
    ui_.Scom(Action::DefaultLayout).Click += [this] { TakeDefaults(); };
    ui_.Scom(Action::RecallSetup).Click += [this] { Recall(); };
    ui_.Scom(Action::CancelSetup).Click += [this] {
        // The preferences are not part of the draft, so they are read back from the store, and
        // before Fill shows the setup again.
        store_.FileOp(OpLoadPrefs);
        Fill();
    };
    work_.Opened += [this] {
        // An opened score is laid out for its own neume size; the previous score's size would make
        // the next rescaling wrong.
        laidOutNeumeSize_ = NeumeSize(work_.Doc.Setup);
        if (ui_.Aset.Visible()) Close();
    };
}

void PageSetupPanel::ConnectValues() {
    preview_.Shown += [this] { ZOIset(); };
    ui_.Spin(Stepper::PreSpacing).SpinUp += [this] { StepPreSpacing(TwipsPerPixel); };
    ui_.Spin(Stepper::PreSpacing).SpinDown += [this] { StepPreSpacing(-TwipsPerPixel); };
    for (const auto& choice : UnitOptions) {
        // A new unit changes only how the figures are shown, not the lengths in the draft.
        ui_.Opt(choice.first).Click += [this, unit = choice.second] {
            measureUnit_ = unit;
            ZOIset();
        };
    }
}

void PageSetupPanel::Fill() {
    Show(work_.Doc.Setup);
}

void PageSetupPanel::Show(const PageSetup& setup) {
    preview_.Draft = setup;
    preview_.Params2Aset();
    styleBox_.Reset();
}

void PageSetupPanel::ZOIset() {
    const PageLayout& layout = preview_.Draft.Layout;
    for (const auto& [field, length] : LengthFields) ui_.Txt(field).SetText(UnitConv(layout.*length, measureUnit_));
    ui_.Txt(Field::RowsPerPage).SetText(std::to_string(layout.RowsPerPage));
}

void PageSetupPanel::StepPreSpacing(int twips) {
    constexpr int widest = 1200;
    int& preSpacing = preview_.Draft.Layout.SavedPreSpacing;
    const int wanted = preSpacing + twips;
    // Held between 0 and the widest: a step up from 1200 stays at 1200 and gives the sound.
    preSpacing = std::clamp(wanted, 0, widest);
    if (preSpacing != wanted) sounds_.PlayAndWait(Cue::Default);
    preview_.Params2Aset();
}

void PageSetupPanel::TakeDefaults() {
    // A copy of the draft, so that edits which the factory layout does not touch are kept.
    PageSetup setup = preview_.Draft;
    TakeFactoryLayout(setup);
    Show(setup);
}

void PageSetupPanel::Recall() {
    // With nothing to recall, the draft stays as it is.
    if (const auto saved = store_.LoadPageSetup()) Show(*saved);
}

void PageSetupPanel::Accept() {
    // Must come first, since the view is reset and the setup is saved from what the document holds
    // afterwards.
    TakeDraft();
    Close();
    editor_.ResetView();
    sounds_.Play(Cue::Up);
    store_.SavePageSetup(work_.Doc.Setup);
    store_.FileOp(OpSavePrefs);
}

void PageSetupPanel::TakeDraft() {
    PageSetup& draft = preview_.Draft;
    Document& document = work_.Doc;
    // Done before the comparison, so that the draft is judged in the form in which it would be
    // stored.
    MakeWorkable(draft);
    if (draft != document.Setup) {
        FillCopies(draft, prefs_);
        const double from = laidOutNeumeSize_, to = NeumeSize(draft);
        // Worked out while the document still has its old setup: 300 going to 360 shifts the gaps
        // by 60.
        const int shift = draft.Layout.SavedPreSpacing - document.Setup.Layout.SavedPreSpacing;
        // Captures by value, so the editor's undo state is rescaled from the same old size
        // although laidOutNeumeSize_ is set in between. It returns the size that RescaleScore
        // reports, which becomes the starting point of the next change.
        const auto relayout = [=](std::span<ScoreChar> characters) {
            const double laidOut = RescaleScore(characters, from, to);
            ShiftGaps(characters, shift);
            return laidOut;
        };
        laidOutNeumeSize_ = relayout(document.Score.OwnChars());
        // The last edit can still be undone, into the score as it is now laid out.
        editor_.Relayout(relayout);
        document.Setup = draft;
        work_.MarkChanged();
    }
    // Outside the test, so the view is brought up to date even when the setup is unchanged.
    view_.ApplySetup();
}

void PageSetupPanel::Close() {
    ui_.Tmr(Ticker::Gesture).Stop();
    ui_.Aset.Hide();
    ui_.SPanel(Panel::Settings).Hide();
    ui_.SPanel(Panel::LayoutValues).Hide();
    ui_.Hpic(Strip::Hint).Hide();
    ui_.A4.Show();
    // Shown and enabled before it is given the focus, which a hidden or disabled control cannot
    // normally take.
    ui_.A4.Enable();
    ui_.A4.SetFocus();
    ui_.SPanel(Panel::Toolbar).Show();
    ui_.Form.SetKeyPreview(true);
}

}  // namespace zentrova
