#pragma once

#include "editor/Markers.h"
#include "editor/PaletteBand.h"

namespace zentrova {

// Changes the interaction mode, and gives the window that mode's look.
class Modes {
public:
    Modes(Core& core, EditorState& editor, Cursor& cursor, Markers& markers, PaletteBand& band);

    Mode Current() const { return state_.InteractionMode; }
    bool DirectEditing() const { return state_.ReturnMode == ModeCharSelected; }

    void SetMode(Mode mode);
    void Return() { SetMode(state_.ReturnMode); }
    // For a glyph that was typed: the palette does not come and go with every one.
    void SetModeKeepingPalette(Mode mode);

    Event<Mode> Entered;
    // The leading blank stands for the page as a whole, so selecting it asks for the page setup.
    Event<> BlankSelected;
    Event<> CloseAidsRequested;

private:
    void Enter(Mode mode);
    void ArrangePanels(Mode mode);
    void PutPageAway();
    void ShowHint(Mode mode);

    Controls& ui_;
    Interaction& state_;
    const Texts& texts_;
    const SoundEffects& sounds_;
    EditorState& editor_;
    Cursor& cursor_;
    Markers& markers_;
    PaletteBand& band_;
};

}  // namespace zentrova
