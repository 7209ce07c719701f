/*
 * Connects the palette pictures with the hand and the editing mode. The constructor subscribes
 * handlers that capture this object, so it must stay in place for as long as those events can
 * fire.
 */
#pragma once

#include <set>

#include "editor/VariantPicker.h"

namespace zentrova {

// Picking from the three palettes. Each is drawn when it first comes into view.
class Palettes {
public:
    Palettes(Core& core, EditorState& editor, Cursor& cursor, Markers& markers, Modes& modes, PaletteBand& band,
             PageEditor& edits, VariantPicker& variants);

private:
    struct Case;

    void Listen(const Case& palette);
    void Draw(const Case& palette);
    void EnterPalette(const Case& palette);
    void Move(const Case& palette, Point at);
    void Press(const Case& palette, Point at);
    void Release(const Case& palette, const MouseEvent& event);
    void PickMartyria(Cell pressed, Cell released);
    void PickGlyph(int code, bool shifted);
    int GlyphAt(const Case& palette, Cell cell) const;

    Controls& ui_;
    const Parameters& parameters_;
    const SoundEffects& sounds_;
    Interaction& state_;
    ChantChoice& chant_;
    EditorState& editor_;
    Cursor& cursor_;
    Markers& markers_;
    Modes& modes_;
    PaletteBand& band_;
    PageEditor& edits_;
    VariantPicker& variants_;
    std::set<PalettePage> drawn_;
    // Empty after a reset, so that the next move takes effect even on the same cell.
    std::optional<Cell> hovered_;
    // Set by a press, and emptied by the release or by opening the variant picker.
    std::optional<Cell> pressed_;
};

}  // namespace zentrova
