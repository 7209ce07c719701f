#pragma once

#include "editor/CompositeEditor.h"
#include "editor/PageEditor.h"
#include "editor/PaletteCells.h"

namespace zentrova {

// The sub-palette of a neume's composites, which takes the place of the neume palette while the button is held.
class VariantPicker {
public:
    VariantPicker(Core& core, const PageView& view, EditorState& editor, Modes& modes, PaletteBand& band,
                  PageEditor& edits);

    // The point is that of the press, on the neume palette.
    void Open(Cell cell, Point pressed);
    bool IsOpen() const { return picture_.Visible(); }
    // The Delete key: empties the variant under the mouse, or the one being edited.
    void Delete();

private:
    void Follow(Mode mode);
    void Redraw();
    void Move(Point at);
    void Highlight(Cell cell);
    void Release(MouseButton button);
    bool OverVariant() const;

    Controls& ui_;
    Parameters& parameters_;
    ParameterStore& store_;
    const SoundEffects& sounds_;
    const PageView& view_;
    EditorState& editor_;
    Modes& modes_;
    PageEditor& edits_;
    CompositeEditor composites_;
    PictureBox& picture_ = ui_.GrPic(Palette::Variants);
    int paletteCell_ = FirstVariantCell;
    Cell hovered_;
    // Where the mouse was when the sub-palette opened under it, until it has left that spot.
    std::optional<Point> restingAt_;
};

}  // namespace zentrova
