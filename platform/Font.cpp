#include "platform/Font.h"

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/SharedFont.h"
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
    return {Nearest(ink.left() * em), Nearest(ink.top() * em), Nearest(ink.width() * em), Nearest(ink.height() * em)};
}

Font::Font(FontStyle style) : shared_(std::make_shared<Shared>(Shared{std::move(style)})) {}

const FontStyle& Font::Style() const {
    return shared_->Style;
}

void Font::SetStyle(const FontStyle& style) {
    if (style == shared_->Style) return;
    shared_->Style = style;
    for (const auto& [user, changed] : shared_->Users) changed();
}

void Font::SetName(const std::string& name) {
    SetStyle({name, Style().Size, Style().Bold, Style().Italic});
}

void Font::SetSize(double size) {
    SetStyle({Style().Name, size, Style().Bold, Style().Italic});
}

void Font::SetBold(bool bold) {
    SetStyle({Style().Name, Style().Size, bold, Style().Italic});
}

void Font::SetItalic(bool italic) {
    SetStyle({Style().Name, Style().Size, Style().Bold, italic});
}

}  // namespace zentrova
