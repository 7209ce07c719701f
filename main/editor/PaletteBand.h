#pragma once

#include "editor/Cursor.h"
#include "editor/EditorState.h"

namespace zentrova {

// The panel of the palettes: the edge of the window at which it docks, and its tabs.
class PaletteBand {
public:
    PaletteBand(Core& core, const PageView& view, const Cursor& cursor, MouseState& mouse);

    // Docks it as PaletteAtTop says, and shows it.
    void TabUD();
    void Show();
    void Hide() { panel_.Hide(); }
    // Changes sides if it is out and the cursor has come near it.
    void MakeWayForCursor();

    // The current tab's header tells of a glyph, until it is given back its title.
    void Describe(const std::string& hint);
    void RestoreHeader();

    bool PaletteAtTop = false;

    // This palette has come into view.
    Event<PalettePage> Shown;

private:
    void SwitchTo(PalettePage tab);
    TextLabel& Header(PalettePage tab) const { return ui_.InLab(static_cast<PaletteHeader>(tab)); }

    Controls& ui_;
    const SoundEffects& sounds_;
    const PageView& view_;
    const Cursor& cursor_;
    PanelBox& panel_ = ui_.SPanel(Panel::PaletteBand);
    PalettePage paletteTab_ = PalettePage::Martyriae;
};

}  // namespace zentrova
