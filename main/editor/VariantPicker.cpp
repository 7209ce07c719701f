/*
 * Shows one neume's composites and puts the chosen one, or the neume itself, in the hand.
 * Visibility follows from the mode, so leaving the mode is enough to close the picker. The hovered
 * cell is the shared state: moves and presses set it through Highlight, and Release and Delete
 * work on whatever it names.
 */
#include "editor/VariantPicker.h"

#include "editor/PalettePictures.h"

namespace zentrova {

VariantPicker::VariantPicker(Core& core, const PageView& view, EditorState& editor, Modes& modes, PaletteBand& band,
                             PageEditor& edits)
    : ui_(core.Ui),
      parameters_(core.Params),
      store_(core.Store),
      sounds_(core.Sounds),
      view_(view),
      editor_(editor),
      modes_(modes),
      edits_(edits),
      composites_(core, modes) {
    picture_.MouseMove += [this](MouseEvent event) { Move(event.At); };
    picture_.MouseDown += [this](MouseEvent event) {
        // This bypasses the tremor check in Move, so a new press counts at once, even on the
        // resting spot.
        Highlight(VariantGrid.At(event.At));
        event.Button == MouseButton::Left ? sounds_.Play(Cue::Hpass) : sounds_.PlayAndWait(Cue::Quest);
    };
    picture_.MouseUp += [this](MouseEvent event) { Release(event.Button); };

    // One handler serves two events with different arguments. The mode check keeps it from ending
    // the composite editor.
    const auto dismiss = [this](auto) {
        if (modes_.Current() == ModeVariantPick) modes_.Return();
    };
    ui_.SPan(PalettePage::Neumes).MouseUp += dismiss;
    band.Shown += dismiss;
    modes.Entered += [this](Mode mode) { Follow(mode); };
    store_.VariantsLoaded += [this] { Redraw(); };
}

void VariantPicker::Open(Cell cell, Point pressed) {
    const int left = NeumeGrid.Box(cell).Left;
    // The cell, the code and the hover must be set before SetMode, because entering the mode leads
    // to Follow and Redraw, which read them.
    paletteCell_ = NeumeCellNumber(cell);
    editor_.Hand.PickedCode = parameters_.PaletteGlyph(paletteCell_);
    // The picture is moved to the cell's left edge, so the press is restated from there: x 900 on
    // a cell that starts at 800 becomes 100.
    restingAt_ = pressed - Point{left, 0};
    hovered_ = {};
    picture_.SetLeft(ui_.GrPic(Palette::Neumes).Left() + left);
    modes_.SetMode(ModeVariantPick);
    // The press that opened it ends on it, wherever it is let go.
    picture_.TakePress();
}

void VariantPicker::Follow(Mode mode) {
    // The composite editor keeps this picture in view, but only the picking mode redraws it and
    // takes the focus.
    const bool open = mode == ModeVariantPick || mode == ModeCompositeEditor;
    ui_.GrPic(Palette::Neumes).SetVisible(!open);
    picture_.SetVisible(open);
    if (mode != ModeVariantPick) return;
    Redraw();
    picture_.SetFocus();
}

void VariantPicker::Redraw() {
    // Variants may be loaded while the picker is hidden; entering the picking mode draws them
    // then.
    if (!IsOpen()) return;
    picture_.Clear();
    DrawVariantPalette(picture_, parameters_, paletteCell_);
    // The mark's fill depends on whether the variant is empty, which may just have changed.
    Highlight(hovered_);
}

// An unsteady click on the neume must not pick the composite that happens to open under the mouse.
void VariantPicker::Move(Point at) {
    constexpr int tremor = 3 * TwipsPerPixel;
    if (editor_.Mouse.SettlePending) return;
    if (restingAt_ && std::abs(at.X - restingAt_->X) <= tremor && std::abs(at.Y - restingAt_->Y) <= tremor) return;
    // Once the mouse has gone beyond the tremor, the old spot is a place like any other until the
    // next opening.
    restingAt_.reset();
    // Away from the composites, the neume itself is the one in hand.
    const Cell cell = VariantGrid.Holds(at) ? VariantGrid.At(at) : Cell{};
    if (cell == hovered_) return;
    Highlight(cell);
    if (OverVariant()) sounds_.Play(Cue::Pass);
}

void VariantPicker::Highlight(Cell cell) {
    hovered_ = cell;
    BoxShape& mark = ui_.Shap(Shape::VariantCell);
    mark.SetBounds(VariantGrid.Box(cell));
    // A filled variant and the neume itself are shown inverted, an empty variant solid.
    mark.SetFillStyle(OverVariant() || cell == Cell{} ? BoxShape::Fill::Inverting : BoxShape::Fill::Solid);
}

bool VariantPicker::OverVariant() const {
    const int row = VariantRowOf(hovered_);
    // The row is tested first, so the table is not asked about a hover that names no variant.
    return row > 0 && !Variants::IsEmpty(parameters_.VariantTable(paletteCell_, row));
}

void VariantPicker::Release(MouseButton button) {
    const int row = VariantRowOf(hovered_);
    // The mode may have been left before the button came up, and then nothing is picked.
    if (modes_.Current() != ModeVariantPick || !edits_.CanEdit()) return;
    // An empty row goes to the composite editor too, so a new variant can be made there.
    if (button == MouseButton::Right && row > 0) composites_.MacroMake(paletteCell_, row);
    if (button != MouseButton::Left) return;

    Hand& hand = editor_.Hand;
    hand.PickedCode = parameters_.PaletteGlyph(paletteCell_);
    hand.HighlightNextSign = false;
    // Off the composites, or on an empty one, the choice is the bare neume.
    if (!OverVariant())
        return edits_.Take(parameters_.Chars.CharTraits(hand.PickedCode).IsSign() ? ModeAttachHeld : ModeInsertHeld);
    hand.HeldChar = Composite(hand.PickedCode, parameters_.VariantTable(paletteCell_, row),
                              view_.Geometry().NeumeFont.Size, parameters_.Chars);
    edits_.Take(ModeCompositeHeld);
}

void VariantPicker::Delete() {
    if (modes_.Current() == ModeCompositeEditor) return composites_.ToggleSign();
    if (!OverVariant()) return modes_.Return();
    // The table changes first, since both the redrawing and the saving that follow are to show the
    // variant gone.
    parameters_.VariantTable(paletteCell_, VariantRowOf(hovered_)).Code = 0;
    sounds_.Play(Cue::Erase);
    Redraw();
    store_.FileOp(OpSaveVariants);
}

}  // namespace zentrova
