/*
 * Shows how a system's groups fit the scale: a marker stands at the base degree, and a one-row
 * grid gives each group a column with its name or its wrong sum. A new base or a stored system
 * goes through Impose to the systems list, whose Click runs ApplySystem, which sizes and places
 * the grid and has DomiTest fill it. The marker must be placed before Impose, since the grid's
 * position is taken from it.
 */
#include "scales/StructureGrid.h"

#include "scales/Structure.h"

namespace zentrova::scales {
namespace {

constexpr int GroupColumns = 19;
// An interval sits between its two degrees, half a column to the right of the lower.
constexpr int IntervalOffset = 252;

FormText LabelOf(GroupKind kind) {
    switch (kind) {
        case GroupKind::Tetrachord: return FormText::Tetrachord;
        case GroupKind::Pentachord: return FormText::Pentachord;
        case GroupKind::DisjunctiveTone: return FormText::DisjunctiveTone;
        case GroupKind::AddedTone: break;
    }
    return FormText::AddedTone;
}

}  // namespace

StructureGrid::StructureGrid(const LanguageTexts& texts, const ScalesControls& controls, ScaleBook& book)
    : texts_(texts),
      controls_(controls),
      book_(book),
      grid_(controls.Grid(Table::Structure)),
      systems_(controls.Lista(List::Systems)) {
    grid_.SetShape(1, GroupColumns, 0, 0);
    grid_.SetRowHeight(0, grid_.Height());
    for (int column = 0; column < GroupColumns; ++column) grid_.CentreColumn(column);
    for (int system = NoSystem; system <= LastSystem; ++system) systems_.AddItem(Ansi(SystemAt(system).Name));

    systems_.Click += [this] { ApplySystem(); };
    grid_.Click += [this] { book_.StoreSystem(systems_.ListIndex()); };
    controls.Lab(Label::Base).Click += [this] { SetBase(); };
}

void StructureGrid::ShowStored() {
    PlaceMarker();
    Impose(book_.StoredSystem());
}

void StructureGrid::SetBase() {
    const int degree = controls_.Grid(Table::Degrees).Col();
    if (!InRange(degree, LowestBase, HighestBase)) return;
    book_.SetBase(degree);
    PlaceMarker();
    Impose(FirstPassingSystem(book_.Shown, degree));
}

// The grid's colour tells whether the whole system passes, while a cell shows the sum in moria
// where its own group misses the norm. The cells are emptied first, since a column without a group
// now would otherwise keep its old text.
void StructureGrid::DomiTest() {
    const std::vector<Group> groups = LayGroups(book_.Shown, book_.BaseDegree(), systems_.ListIndex());
    grid_.SetForeColor(Passes(groups) ? PassColor : FailColor);
    for (int column = 0; column < GroupColumns; ++column) grid_.SetText(0, column, "");
    for (const Group& group : groups) {
        grid_.SetText(0, group.Column, group.HasItsNorm() ? texts_(LabelOf(group.Kind)) : std::to_string(group.Moria));
    }

    book_.SelInterval = std::max(book_.SelInterval, 1);
    PickCell(controls_.Grid(Table::Intervals), book_.SelInterval);
    systems_.SetFocus();
}

void StructureGrid::PlaceMarker() {
    const GridBox& degrees = controls_.Grid(Table::Degrees);
    controls_.Lab(Label::Base).SetLeft(book_.HasBase() ? degrees.Left() + degrees.ColPos(book_.BaseDegree()) : 0);
}

void StructureGrid::Impose(int system) {
    // The list raises no event for the entry that it shows already, but the scale or its base may be new.
    if (systems_.ListIndex() == system) {
        ApplySystem();
    } else {
        systems_.SetListIndex(system);
    }
}

void StructureGrid::ApplySystem() {
    if (systems_.ListIndex() <= NoSystem || !book_.HasBase()) {
        grid_.Hide();
        // Changing the entry raises Click and so enters this method again; that second call finds
        // NoSystem and stops after hiding the grid.
        if (systems_.ListIndex() > NoSystem) systems_.SetListIndex(NoSystem);
        return;
    }
    const ImposedSystem& system = SystemAt(systems_.ListIndex());
    for (int column = 0; column < GroupColumns; ++column) {
        grid_.SetColWidth(column, Span(system.KindAt(column - system.BaseColumn)) * CellPitch - TwipsPerPixel);
    }
    grid_.SetWidth(system.GridWidth);
    // ColPos depends on the column widths, so they are set before. Subtracting it lines up the
    // base group's column, not the grid's own edge, with the marker.
    grid_.SetLeft(controls_.Lab(Label::Base).Left() + IntervalOffset - grid_.ColPos(system.BaseColumn));
    grid_.SendToBack();
    DomiTest();
    grid_.Show();
}

}  // namespace zentrova::scales
