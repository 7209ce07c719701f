#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"
#include "platform/Surface.h"

namespace zentrova {

// Shows its caption along its top edge.
class PanelBox : public Control {
public:
    using Control::Control;
};

// A captioned outline round a group of controls.
class FrameBox : public Control {
public:
    using Control::Control;
};

// Keeps what is drawn on it, under its labels, lines and shapes, until it is cleared or its background colour changes.
class PictureBox : public Control, public Surface {
public:
    using Control::Control;

    // The box's own units, for drawing, for its controls and for its mouse events: the coordinates of its top-left
    // corner, and its width and height. A negative height makes Y grow upward. Resizing the box keeps the size of a
    // unit. Font sizes are not scaled. At first the units are twips.
    Rect Scale() const;
    void SetScale(Rect scale);

    // Stretched over the whole box, under the drawing.
    const Picture& Background() const;
    void SetBackground(const Picture& picture);

    void Clear();
    void DrawText(std::string_view text, Point at, const FontStyle& font, Color color) override;
    void DrawLine(Point from, Point to, Color color, Dash dash = Dash::Solid) override;
    void FillBox(Rect box, Color color) override;
    void DrawPicture(const Picture& picture, Rect part, Rect target) override;

    // A part of the drawing as it now stands, without the controls on it; what lies outside the box is left out.
    Picture Snapshot(Rect part) const;
};

}  // namespace zentrova
