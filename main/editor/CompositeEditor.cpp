/*
 * Lets the user place one variant's sign over a large drawing of its neume. MacroMake loads the
 * row and opens the box, and a left drag then moves only the label on the screen. Releasing
 * another button, or ToggleSign, writes the label's glyph and place to the table and then to the
 * file. Until then the label is the sole working copy, and a change to another mode drops it.
 */
#include "editor/CompositeEditor.h"

#include "common/Text.h"
#include "editor/SignPlacing.h"

namespace zentrova {
namespace {

// The room on either side of the neume.
constexpr int SideRoom = 360;
constexpr int GridStep = 48;

}  // namespace

CompositeEditor::CompositeEditor(Core& core, Modes& modes)
    : ui_(core.Ui), parameters_(core.Params), store_(core.Store), sounds_(core.Sounds), modes_(modes) {
    Listen(box_);
    Listen(sign_);
    modes.Entered += [this](Mode mode) {
        // Only an open box is closed, so that other mode changes leave the palette band and the
        // page as they are.
        if (mode != ModeCompositeEditor && box_.Visible()) SetOpen(false);
    };
}

void CompositeEditor::Listen(Control& control) {
    // Shifting the sign's own events by its position brings both controls to the box's
    // coordinates, so that the grab offset holds while the sign moves under the pointer.
    const auto inBox = [this, &control](MouseEvent event) {
        return &control == &sign_ ? event.MovedBy(sign_.Position()) : event;
    };
    control.MouseDown += [this, inBox](MouseEvent event) {
        box_.SetFocus();
        grab_ = inBox(event).At - sign_.Position();
    };
    control.MouseMove += [this, inBox](MouseEvent event) { Drag(inBox(event)); };
    control.MouseUp += [this](MouseEvent event) { Release(event); };
}

void CompositeEditor::MacroMake(int paletteCell, int variantRow) {
    constexpr int footRoom = 120;
    paletteCell_ = paletteCell;
    variantRow_ = variantRow;
    modes_.SetMode(ModeCompositeEditor);

    const AttachedSign& variant = parameters_.VariantTable(paletteCell, variantRow);
    sign_.SetFontName(Face::Neumes);
    // A row with code 0 is offered the usual sign. One emptied by ToggleSign holds the blank
    // instead, and opens blank at its stored place.
    ShowSign(variant.Code == 0 ? UsualSign() : variant);
    box_.SetHeight(sign_.Height() + footRoom);
    // Needs the sign in place, and sets the width that the scale below is built on. That scale
    // puts the neume's left edge at 0, so the label's position is the stored offset as it stands.
    FitWidth();
    box_.SetScale({-SideRoom, 0, box_.Width(), box_.Height()});
    box_.Clear();
    box_.DrawText(GlyphText(parameters_.PaletteGlyph(paletteCell)), {}, sign_.TextStyle(), Black);
    SetOpen(true);
    box_.SetFocus();
}

void CompositeEditor::ToggleSign() {
    sounds_.Play(Cue::Erase);
    const bool empty = CodeOf(sign_.Caption()) <= Glyph::Blank;
    ShowSign(empty ? UsualSign() : AttachedSign{Glyph::Blank, sign_.Left(), sign_.Top()});
    Store();
}

void CompositeEditor::Drag(const MouseEvent& event) {
    if (event.Button != MouseButton::Left || !grab_) return;
    const Point to = event.At - *grab_;
    sign_.Move({SnapToGrid(to.X, GridStep), SnapToGrid(to.Y, GridStep)});
}

void CompositeEditor::Release(const MouseEvent& event) {
    grab_.reset();
    event.Button == MouseButton::Left ? FitWidth() : Store();
}

void CompositeEditor::ShowSign(const AttachedSign& sign) {
    sign_.SetCaption(GlyphText(sign.Code));
    sign_.Move({sign.Dx, sign.Dy});
}

AttachedSign CompositeEditor::UsualSign() const {
    return {parameters_.DefaultVariantSign(variantRow_), SignRestingOffset.X, SignRestingOffset.Y};
}

// The box grows with a sign that reaches well beyond the neume.
void CompositeEditor::FitWidth() {
    constexpr int freeOverhang = 240;
    const int neumeEnd = TextWidth(GlyphText(parameters_.PaletteGlyph(paletteCell_)), sign_.TextStyle());
    // With a neume 1000 wide, a sign ending at 1100 leaves the width at 1000 + 720 = 1720, while
    // one ending at 1500 makes it 1260 + 720 = 1980.
    box_.SetWidth(std::max(neumeEnd, sign_.Bounds().Right() - freeOverhang) + 2 * SideRoom);
    ui_.Shap(Shape::CompositeHatch).SetBounds({-SideRoom, 0, box_.Width(), box_.Height()});
}

void CompositeEditor::Store() {
    // Taken from the label before the mode changes, since that closes the box and lets others look
    // at the table.
    parameters_.VariantTable(paletteCell_, variantRow_) = {CodeOf(sign_.Caption()), Clamp16(sign_.Left()),
                                                           Clamp16(sign_.Top())};
    modes_.SetMode(ModeVariantPick);
    store_.FileOp(OpSaveVariants);
}

void CompositeEditor::SetOpen(bool open) {
    box_.SetVisible(open);
    ui_.SPanel(Panel::PaletteBand).SetEnabled(!open);
    // The aids panel and the page setup, which may follow, have just disabled the page for themselves.
    ui_.A4.SetEnabled(!open && modes_.Current() != ModeHelpPanel && modes_.Current() != ModePageSetup);
}

}  // namespace zentrova
