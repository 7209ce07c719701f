/*
 * Edits the attraction rules of the chosen mode in a grid with one rule to a row. ShowRules fills
 * the grid from the records, ShowRow carries the current row to the list, label and boxes, and the
 * Take methods and StepAmount carry changes back into it. The grid is only a working copy: Store
 * puts the current row into parameters_, and the close button writes the records to their file.
 * filling_ marks changes made by the code and not by the user.
 */
#include "commands/RuleEditor.h"

#include "commands/FloatingPanels.h"
#include "common/Quietly.h"

namespace zentrova {
namespace {

// A record's last rule has no row.
constexpr int RowCount = AttractionRecord::RuleCount - 1;

// Column numbers of the grid. DegreeName is the text to read, while Degree holds the number from
// which the rule is rebuilt and whose presence tells that the row has a rule.
struct Column {
    enum { DegreeName = 1, Amount, Conditions, Degree };
};

// In the order of their bits.
constexpr std::array ConditionBoxes{Check::MovingDown, Check::MovingUp, Check::PassingBeyond, Check::TurningBack,
                                    Check::ShortNotes, Check::FastOnly, Check::SlowOnly,      Check::SpareCondition};

// The sharps and flats go in steps of two moria, up to eight.
constexpr int AmountStep = 2;
constexpr int LargestAmount = 8;

}  // namespace

RuleEditor::RuleEditor(Core& core, Playback& playback)
    : ui_(core.Ui),
      texts_(core.Texts),
      parameters_(core.Params),
      chant_(core.Chant),
      sounds_(core.Sounds),
      playback_(playback),
      grid_(ui_.Grid1),
      degrees_(ui_.List(Choice::RuleDegrees)) {
    AddItems(degrees_, texts_.FormTexts, FormText::RuleDegrees);
    grid_.Click += [this] {
        ShowRow();
        if (RowHasDegree()) degrees_.SetFocus();
    };
    // The keys can move to another row without a click, so the controls follow here as well.
    grid_.KeyUp += [this](KeyEvent) { ShowRow(); };
    degrees_.Click += [this] { TakeDegree(); };
    for (const Check box : ConditionBoxes) ui_.SCheck(box).Click += [this] { TakeConditions(); };
    ui_.Spin(Stepper::RuleAmount).SpinUp += [this] { StepAmount(AmountStep); };
    ui_.Spin(Stepper::RuleAmount).SpinDown += [this] { StepAmount(-AmountStep); };
    ui_.Scom(Action::RuleEditor).Click += [this] { Toggle(); };
    ui_.Scom(Action::StoreRule).Click += [this] { Store(); };
    ui_.Scom(Action::EraseRule).Click += [this] { Erase(); };
    // Saves what Store has put into the records; edits left in the grid alone are not written.
    ui_.Scom(Action::CloseRules).Click += [this, &store = core.Store] {
        sounds_.Play(Cue::Hpass);
        Hide();
        store.FileOp(OpSaveAttractions);
    };
}

void RuleEditor::ShowRules() {
    const AttractionRecord rules = parameters_.RulesOf(chant_.ChantMode);
    for (int row = 0; row < RowCount; ++row) {
        ClearRow(row);
        // No conditions means no rule, so the row stays clear.
        if (rules.Conditions[row] == 0) continue;
        SetDegree(row, rules.Degrees[row]);
        grid_.SetText(row, Column::Amount, std::to_string(rules.Amounts[row]));
        grid_.SetText(row, Column::Conditions, std::to_string(rules.Conditions[row]));
    }
    ShowRow();
    ShowCaptions();
}

void RuleEditor::ShowCaptions() {
    // The list of modes has a row before mode 0, hence the added one.
    ui_.SPanel(Panel::RuleEditor)
        .SetCaption(texts_.FormTexts(FormText::RuleEditorCaption) + ui_.List(Choice::Modes).Item(chant_.ChantMode + 1));
    playback_.ShowAttractions();
}

void RuleEditor::Toggle() {
    if (ui_.SPanel(Panel::RuleEditor).Visible()) {
        sounds_.Play(Cue::Notype);
        return Hide();
    }
    sounds_.Play(Cue::Quest);
    ShowInFront(ui_, Panel::RuleEditor);
    playback_.ShowAttractions();
    // Puts the text level with the editor, wherever that has been dragged.
    ui_.SPanel(Panel::RuleText).SetTop(ui_.SPanel(Panel::RuleEditor).Top());
    ShowInFront(ui_, Panel::RuleText);

    // Gives the list a first selection without TakeDegree writing it into the current row.
    const Quietly quietly(filling_);
    if (degrees_.ListIndex() == ListBox::NoSelection) degrees_.SetListIndex(chant_.ChantBase);
}

void RuleEditor::Hide() {
    ui_.SPanel(Panel::RuleEditor).Hide();
    ui_.SPanel(Panel::RuleText).Hide();
    ui_.A4.SetFocus();
}

void RuleEditor::ShowRow() {
    // Setting the list and boxes can raise their Click, which would write half-set values back
    // into the row being shown.
    const Quietly quietly(filling_);
    const auto number = [this](int column) { return LeadingInteger(grid_.Text(grid_.Row(), column)); };
    grid_.SelectColumns(Column::DegreeName, Column::Conditions);
    // A row without a degree is no rule, so any amount or conditions left in it are wiped.
    RowHasDegree() ? degrees_.SetListIndex(number(Column::Degree)) : ClearRow(grid_.Row());
    ui_.Labl(Readout::RuleAmount).SetCaption(std::to_string(number(Column::Amount)));
    // Bit n belongs to box n: conditions of 5, which is 1 + 4, tick the first and third boxes.
    for (std::size_t bit = 0; bit < ConditionBoxes.size(); ++bit)
        ui_.SCheck(ConditionBoxes[bit]).SetValue((number(Column::Conditions) >> bit & 1) != 0);
}

void RuleEditor::ClearRow(int row) {
    for (int column = Column::DegreeName; column <= Column::Degree; ++column) grid_.SetText(row, column, {});
}

bool RuleEditor::RowHasDegree() const {
    return !grid_.Text(grid_.Row(), Column::Degree).empty();
}

int RuleEditor::AlterationMask() const {
    // The reverse of ShowRow: the first and third boxes ticked give 1 + 4 = 5.
    int mask = 0;
    for (std::size_t bit = 0; bit < ConditionBoxes.size(); ++bit) {
        if (ui_.SCheck(ConditionBoxes[bit]).Value()) mask |= 1 << bit;
    }
    return mask;
}

void RuleEditor::SetDegree(int row, int degree) {
    grid_.SetText(row, Column::DegreeName, degrees_.Item(degree));
    grid_.SetText(row, Column::Degree, std::to_string(degree));
}

void RuleEditor::TakeDegree() {
    if (filling_) return;
    SetDegree(grid_.Row(), degrees_.ListIndex());
    // The conditions may have been ticked before the degree was chosen.
    if (AlterationMask() != 0) TakeConditions();
}

void RuleEditor::TakeConditions() {
    // Ticks made before a degree is chosen stay in the boxes only; TakeDegree calls this again to
    // bring them in.
    if (!filling_ && RowHasDegree()) grid_.SetText(grid_.Row(), Column::Conditions, std::to_string(AlterationMask()));
}

void RuleEditor::StepAmount(int moria) {
    TextLabel& shown = ui_.Labl(Readout::RuleAmount);
    // The label holds the current amount. Past either limit it returns to 0: from 8 a step up
    // gives 10, so 0, and from -8 a step down does the same.
    const int amount = LeadingInteger(shown.Caption()) + moria;
    shown.SetCaption(std::to_string(std::abs(amount) > LargestAmount ? 0 : amount));
    grid_.SetText(grid_.Row(), Column::Amount, shown.Caption());
}

void RuleEditor::Store() {
    // The row is checked because it indexes the record's arrays below.
    const int row = grid_.Row();
    // The free mode has no rules of its own.
    if (chant_.ChantMode >= parameters_.LastChantMode() || !InRange(row, 0, RowCount - 1))
        return sounds_.Play(Cue::Default);
    sounds_.Play(Cue::Stamp);
    // Records stand one place after their mode, so mode 0 has record 1.
    AttractionRecord& rules = parameters_.AttractionRecs[chant_.ChantMode + 1];
    rules.Degrees[row] = LeadingInteger(grid_.Text(row, Column::Degree));
    rules.Amounts[row] = LeadingInteger(grid_.Text(row, Column::Amount));
    rules.Conditions[row] = LeadingInteger(grid_.Text(row, Column::Conditions));
    playback_.ShowAttractions();
}

void RuleEditor::Erase() {
    sounds_.Play(Cue::Erase);
    // Clears the grid only; the record keeps its rule until Store is used on this row.
    ClearRow(grid_.Row());
    ShowRow();
    // ShowRow has just put a number here; an erased row shows a blank instead.
    ui_.Labl(Readout::RuleAmount).SetCaption({});
}

}  // namespace zentrova
