#pragma once

#include <optional>
#include <vector>

#include "core/Score.h"
#include "platform/Basics.h"

namespace zentrova {

// What the user has picked or copied. The mode says which of the three is in hand.
struct Hand {
    int PickedCode = Glyph::Oligon;
    ScoreChar HeldChar{.Code = Glyph::Oligon};
    std::vector<ScoreChar> BlockBuffer;

    bool HighlightNextSign = false;
    // The sign finds its own place on the neume, instead of waiting at the resting offset to be dragged.
    bool FitSign = false;
    // A copy is put down with its syllables.
    bool KeepLyric = false;
};

struct Selection {
    // The slot of the cursor character's selected sign, or 0.
    int SignIndex = 0;
    // The block; while it is being dragged out, SelFirst is the character that was pressed. 0 for none.
    int SelFirst = 0;
    int SelLast = 0;
    bool Banded = false;
};

enum class MousePlace { Elsewhere, Page, Palette, Form };

struct MouseState {
    MousePlace On = MousePlace::Elsewhere;
    // From the corner of the dragged marker to the mouse. A drag that no press began takes it from its first move.
    std::optional<Point> Grab;
    // Just after a press nothing is dragged, so that an unsteady click is still a click.
    bool SettlePending = false;
};

// What the editor's gestures leave for one another.
struct EditorState {
    zentrova::Hand Hand;
    zentrova::Selection Selection;
    MouseState Mouse;
};

}  // namespace zentrova
