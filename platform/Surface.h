#pragma once

#include <string_view>

#include "platform/Basics.h"
#include "platform/Font.h"
#include "platform/Picture.h"

namespace zentrova {

enum class Dash { Solid, Dotted, DashDot };

// What a page is drawn on: a picture box or a sheet of paper. Places are in the surface's own units.
class Surface {
public:
    virtual ~Surface() = default;

    // The point is the top-left corner of the text's character cell.
    virtual void DrawText(std::string_view text, Point at, const FontStyle& font, Color color) = 0;
    // One pixel wide.
    virtual void DrawLine(Point from, Point to, Color color, Dash dash = Dash::Solid) = 0;
    virtual void FillBox(Rect box, Color color) = 0;
    // Stretches a part of the picture, given in its twips, over the target.
    virtual void DrawPicture(const Picture& picture, Rect part, Rect target) = 0;
};

}  // namespace zentrova
