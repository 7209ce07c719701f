#pragma once

#include <variant>
#include <vector>

#include "platform/toolkit/Canvas.h"

namespace zentrova {

// What was drawn on a surface, in twips. It is kept as a list, not as pixels, so it is sharp at any scale, and only the
// part in view costs any painting. Each call that adds to it returns the area that has changed.
class Drawing {
public:
    QRectF AddText(std::string_view text, QPointF corner, const FontStyle& font, Color color);
    QRectF AddLine(QPointF from, QPointF to, Color color, Dash dash);
    QRectF AddBox(QRectF box, Color color);
    QRectF AddPicture(const Picture& picture, QRectF part, QRectF target);
    void Clear() { items_.clear(); }

    void Paint(Canvas& canvas, QRectF area) const;

private:
    struct Text {
        std::string Characters;
        QPointF Corner;
        FontStyle Font;
        bool operator==(const Text&) const = default;
    };
    struct Line {
        QLineF Ends;
        Dash Pattern;
        bool operator==(const Line&) const = default;
    };
    struct Box {
        bool operator==(const Box&) const = default;
    };
    struct Image {
        Picture Source;
        QRectF Part;
        bool operator==(const Image&) const = default;
    };
    struct Item {
        QRectF Area;
        std::variant<Text, Line, Box, Image> Figure;
        Color Ink = Black;
    };

    QRectF Add(Item item);

    std::vector<Item> items_;
};

}  // namespace zentrova
