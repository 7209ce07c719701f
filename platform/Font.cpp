/*
 * Scales a face's measures, given as fractions of an em, by the style's em in twips, and rounds
 * only the product.
 */
#include "platform/Font.h"

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Toolkit.h"

namespace zentrova {

int TextWidth(std::string_view text, const FontStyle& style) {
    return Nearest(Toolkit().Faces.Find(style).Width(text) * EmTwips(style));
}

int TextHeight(const FontStyle& style) {
    return Nearest(Toolkit().Faces.Find(style).Height() * EmTwips(style));
}

Rect InkBox(std::string_view text, const FontStyle& style) {
    const QRectF ink = Toolkit().Faces.Find(style).Ink(text);
    const double em = EmTwips(style);
    // Each value is rounded by itself, so left plus width can differ by a twip from the rounded
    // right edge.
    return {Nearest(ink.left() * em), Nearest(ink.top() * em), Nearest(ink.width() * em), Nearest(ink.height() * em)};
}

}  // namespace zentrova
