#pragma once

#include <span>
#include <vector>

#include "platform/Containers.h"
#include "platform/Control.h"
#include "platform/GridBox.h"
#include "platform/Inputs.h"
#include "platform/Marks.h"
#include "platform/Sequencer.h"
#include "platform/Timer.h"

namespace zentrova {

class Application;

enum class WindowFrame {
    // Borderless over the whole display. The bands beside the scaled screen are background, and the mouse over them is
    // reported at the screen's nearest edge.
    FullScreen,
    // With a caption bar and a close button, over the whole work area; the design screen is scaled to fit what is left.
    Maximised,
    // With a caption bar and a close button, at the design's size and place.
    Fixed,
};

struct WindowDesign {
    WindowFrame Frame = WindowFrame::FullScreen;
    std::string_view Caption;  // in UTF-8
    std::string_view Icon;     // the name of a picture
    Color BackColor = 0;
    Rect Bounds{0, 0, DesignScreenWidth, DesignScreenHeight};
    std::span<const ControlDesign> Controls;
};

// A program's one window. It is hidden until shown, and its own mouse events are those of its background.
//
// It sees each key before the control with the focus does, except the keys that a focused text box uses for its text:
// characters, the cursor and editing keys, Enter and the clipboard shortcuts.
class Window : public Control {
public:
    Window(Application& application, const WindowDesign& design);
    ~Window() override;

    // Asking for a control that the design lacks, or for the wrong kind, is a programming error and aborts.
    Control& Find(ControlId id) const;
    template <typename Kind>
    Kind& Get(ControlId id) const {
        return dynamic_cast<Kind&>(Find(id));
    }
    // In design order.
    const std::vector<Control*>& Controls() const;

    void SetKeyPreview(bool preview);
    // The control with the keyboard focus, if any.
    Control* ActiveControl() const;

    // The user asked the desktop to close the window. It stays open unless a handler ends the program.
    Event<> CloseRequested;
};

// The members of a control array, by the enumeration that names them. `Id(index)` gives a member's name.
template <typename Kind, typename Index>
class ControlArray {
public:
    explicit ControlArray(const Window& window) : window_(window) {}

    Kind& operator()(Index index) const { return window_.Get<Kind>(Id(index)); }

private:
    const Window& window_;
};

}  // namespace zentrova
