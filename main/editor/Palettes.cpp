/*
 * Turns mouse events on the three palette pictures into something held in the hand and a mode for
 * placing it. One set of handlers serves all three pictures, told apart by a Case record. A press
 * stores its cell; the release picks by the cell it ends on, and a martyria is composed from both
 * cells together. When a press opens the variant picker, the stored cell is dropped, so the
 * release picks nothing here.
 */
#include "editor/Palettes.h"

#include <utility>

#include "editor/ModeKinds.h"
#include "editor/PalettePictures.h"
#include "editor/SignPlacing.h"

namespace zentrova {

// The table in the constructor fills these fields by position, so their order and the table's
// columns must change together.
struct Palettes::Case {
    PalettePage Page;
    Palette Picture;
    Shape Highlight;
    CellGrid Grid;
    void (*Draw)(Surface&, const Parameters&);
};

Palettes::Palettes(Core& core, EditorState& editor, Cursor& cursor, Markers& markers, Modes& modes, PaletteBand& band,
                   PageEditor& edits, VariantPicker& variants)
    : ui_(core.Ui),
      parameters_(core.Params),
      sounds_(core.Sounds),
      state_(core.State),
      chant_(core.Chant),
      editor_(editor),
      cursor_(cursor),
      markers_(markers),
      modes_(modes),
      band_(band),
      edits_(edits),
      variants_(variants) {
    // Static, because the handlers keep references to these entries long after the constructor has
    // returned.
    static constexpr Case cases[] = {
        {PalettePage::Martyriae, Palette::Martyriae, Shape::MartyriaCell, MartyriaGrid, DrawMartyriaPalette},
        {PalettePage::Neumes, Palette::Neumes, Shape::NeumeCell, NeumeGrid, DrawNeumePalette},
        {PalettePage::Signs, Palette::Signs, Shape::SignCell, SignGrid, DrawSignPalette},
    };
    for (const Case& palette : cases) Listen(palette);

    // The martyria palette is taller than its panel.
    Slider& slider = ui_.Pot(Fader::PaletteScroll);
    // The slider's value is a distance down the picture, so the picture moves up by it: a value of
    // 500 puts its top at -500.
    const auto scroll = [this, &slider] { ui_.GrPic(Palette::Martyriae).SetTop(-slider.Value()); };
    // At the far end of this range the grid's bottom meets the panel's lower edge.
    slider.SetRange(0, MartyriaGrid.Bottom() - ui_.SPan(PalettePage::Martyriae).Height());
    slider.SetSteps(MartyriaGrid.Height, 2 * MartyriaGrid.Height);
    slider.Scroll += scroll;
    slider.Change += scroll;
}

void Palettes::Listen(const Case& palette) {
    PictureBox& picture = ui_.GrPic(palette.Picture);
    picture.MouseMove += [this, &palette](MouseEvent event) { Move(palette, event.At); };
    picture.MouseDown += [this, &palette](MouseEvent event) { Press(palette, event.At); };
    picture.MouseUp += [this, &palette](MouseEvent event) { Release(palette, event); };
    // Each of the three subscriptions hears of each page shown, so it must first check that the
    // page is its own.
    band_.Shown += [this, &palette](PalettePage page) {
        if (page == palette.Page) Draw(palette);
    };
}

// The highlight and the hovered cell are cleared at each showing, but the picture is drawn only
// when insert finds that the page was not yet in the set.
void Palettes::Draw(const Case& palette) {
    hovered_.reset();
    ui_.Shap(palette.Highlight).Hide();
    if (drawn_.insert(palette.Page).second) palette.Draw(ui_.GrPic(palette.Picture), parameters_);
}

void Palettes::EnterPalette(const Case& palette) {
    editor_.Mouse.On = MousePlace::Palette;
    // While this latch is set the window's edges turn no page; coming to a palette frees them
    // again.
    state_.EdgeTurnLatch = false;
    // Without this, returning to the cell that was left last would count as no movement, and Move
    // would give no sound or highlight.
    hovered_.reset();
    if (IsIdle(modes_.Current())) cursor_.Withdraw();
    if (edits_.CanEdit()) ui_.GrPic(palette.Picture).SetFocus();
}

void Palettes::Move(const Case& palette, Point at) {
    if (editor_.Mouse.On != MousePlace::Palette) EnterPalette(palette);
    const Cell cell = palette.Grid.At(at);
    // Stores the new cell and compares the former one with it. An empty former value equals no
    // cell, so the first move after a reset goes on, while further moves inside one cell end here.
    if (std::exchange(hovered_, cell) == cell) return;
    sounds_.Play(Cue::Lpass);
    ui_.Shap(palette.Highlight).SetBounds(palette.Grid.Box(cell));
    ui_.Shap(palette.Highlight).Show();

    const int code = GlyphAt(palette, cell);
    if (code > 0 && ui_.SCheck(Check::GlyphHints).Value()) band_.Describe(parameters_.Chars.CharHints(code));
    if (modes_.Current() == ModeCharSelected) markers_.Preview(code);
}

void Palettes::Press(const Case& palette, Point at) {
    const Cell cell = palette.Grid.At(at);
    sounds_.Play(Cue::Hpass);
    pressed_ = cell;
    // In these cases the stored cell stays, and the pick waits for Release.
    if (palette.Page != PalettePage::Neumes || !Variants::Has(NeumeCellNumber(cell)) || !edits_.CanEdit()) return;
    const int code = GlyphAt(palette, cell);
    if (code == Glyph::Blank || parameters_.Chars.Kind(code) == CharKind::Expression) return;
    // The picker now owns this press. With the cell left in place, Release would also pick the
    // plain neume.
    pressed_.reset();
    variants_.Open(cell, at);
}

void Palettes::Release(const Case& palette, const MouseEvent& event) {
    // Taken out before the checks, so that a release which picks nothing still uses up its press.
    const std::optional<Cell> pressed = std::exchange(pressed_, std::nullopt);
    if (!pressed || !palette.Grid.Holds(event.At) || !edits_.CanEdit()) return;
    const Cell cell = palette.Grid.At(event.At);
    editor_.Hand.HighlightNextSign = false;
    if (palette.Page == PalettePage::Martyriae) return PickMartyria(*pressed, cell);
    // Shift counts on the sign page only; on the neume page it changes nothing.
    PickGlyph(GlyphAt(palette, cell), palette.Page == PalettePage::Signs && event.Keys.Shift);
}

void Palettes::PickMartyria(Cell pressed, Cell released) {
    const std::optional<ScoreChar> martyria = ComposeMartyria(pressed, released, parameters_.Scales);
    if (!martyria) return;
    // Columns count from 0 and the base from 1, so a press in column 2 gives base 3. A pair of
    // cells that composes nothing has already returned, leaving the chant choice as it was.
    chant_.ChantBase = pressed.Column + 1;
    // A martyria without a sign states no scale, so the former choice stays.
    if (martyria->SignCount > 0) chant_.ChantScale = martyria->StatedScale();
    editor_.Hand.HeldChar = *martyria;
    edits_.Take(ModeMartyriaHeld);
}

// With Shift a sharp or a flat is to be highlighted, and an ison is the one an octave lower.
void Palettes::PickGlyph(int code, bool shifted) {
    if (code == Glyph::Blank) return;
    const CharKind kind = parameters_.Chars.Kind(code);
    // The code changes only if the lower one is a glyph too; otherwise the plain ison is picked.
    // It must happen before the code goes into the hand.
    if (shifted && kind == CharKind::Ison && IsGlyph(code - Glyph::LowIsonShift)) code -= Glyph::LowIsonShift;
    editor_.Hand.HighlightNextSign = shifted && kind == CharKind::Attraction;
    // At the resting offset a flat would lie under the neume, where sharps go.
    editor_.Hand.FitSign = IsFlat(code);
    editor_.Hand.PickedCode = code;
    edits_.Take(parameters_.Chars.CharTraits(code).IsSign() ? ModeAttachHeld : ModeInsertHeld);
}

int Palettes::GlyphAt(const Case& palette, Cell cell) const {
    // The second cell is left at its default, so the code shown for a hovered martyria depends on
    // that one cell alone.
    if (palette.Page == PalettePage::Martyriae) return ComposeMartyria(cell, {}, parameters_.Scales)->Code;
    return parameters_.PaletteGlyph(palette.Page == PalettePage::Neumes ? NeumeCellNumber(cell) : SignCellNumber(cell));
}

}  // namespace zentrova
