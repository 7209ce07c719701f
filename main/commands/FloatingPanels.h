#pragma once

#include "core/Core.h"

namespace zentrova {

// Only a message that waits for its answer stays in front of it.
void ShowInFront(Controls& ui, Panel panel);

struct DragStep {
    Point To;
    bool AtLimit = false;
};

// A panel that meets a limit of the window stops there, and does not slide along it.
DragStep DragPanel(Rect panel, Point by, Rect window);

// Moving the floating panels with the mouse.
class FloatingPanels {
public:
    explicit FloatingPanels(Core& core);

private:
    void Grab(Panel panel, Point at);
    void Drag(Panel panel, const MouseEvent& mouse);

    Controls& ui_;
    const SoundEffects& sounds_;
    std::optional<Panel> grabbed_;
    Point dragOrigin_;
    bool clampSounded_ = false;
};

}  // namespace zentrova
