#pragma once

#include "editor/PageEditor.h"
#include "editor/PageTurning.h"

namespace zentrova {

// The window's background, which shows only at its edges. The left one works the palette and ends what is going on;
// the top and bottom ones turn pages.
class WindowEdges {
public:
    WindowEdges(Core& core, Playback& playback, MouseState& mouse, Modes& modes, PaletteBand& band,
                const PageEditor& edits, PageTurning& turning);

    // Puts away whatever keeps the user from the page; with nothing in the way, it is a visit to the left edge.
    void Escape();

private:
    void Form_MouseMove(Point at);
    void VisitLeftEdge(int y);

    Controls& ui_;
    Interaction& state_;
    const MessageBox& messages_;
    Playback& playback_;
    MouseState& mouse_;
    Modes& modes_;
    PaletteBand& band_;
    const PageEditor& edits_;
    PageTurning& turning_;
};

}  // namespace zentrova
