#pragma once

#include <optional>

#include "platform/Control.h"

// The light controls, which their container paints. Lines and shapes take no mouse events.
namespace zentrova {

// Transparent unless it is opaque, and greyed while disabled. An auto-sized label is exactly TextWidth by TextHeight,
// converted to its container's units, and its text falls exactly where DrawText puts it, overhanging parts included.
// A character of code 10 breaks the line; a wrapped label breaks a word that is longer than a line, too.
class TextLabel : public Control {
public:
    using Control::Control;

    void SetOpaque(bool opaque);
    void SetBorder(bool border);
    // Shows the text from that far below its first line, in the container's units, and only the lines that lie wholly
    // within the label; an auto-sized label keeps the size that it is given meanwhile. Without an offset the whole text
    // shows, as at first.
    void ScrollText(std::optional<int> offset);
};

// Drawn in its ForeColor.
class LineShape : public Control {
public:
    using Control::Control;

    Point From() const { return Position(); }
    Point To() const { return {Bounds().Right(), Bounds().Bottom()}; }
    void SetEnds(Point from, Point to) { SetBounds({from.X, from.Y, to.X - from.X, to.Y - from.Y}); }
};

// A rectangle outlined in its ForeColor.
class BoxShape : public Control {
public:
    using Control::Control;

    enum class Fill { None, Solid, Inverting, Hatched };
    void SetFillStyle(Fill fill);
};

}  // namespace zentrova
