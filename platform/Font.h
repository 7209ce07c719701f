#pragma once

#include <string>
#include <string_view>

#include "platform/Basics.h"

namespace zentrova {

// The faces that the system brings or maps to installed fonts. In the three notation faces a byte of a text is a glyph
// code; in any other it is a character of the Greek code page. An unknown name gives the text face.
namespace Face {
constexpr const char* Neumes = "Kelvora";
constexpr const char* Martyriae = "Ostrani";
constexpr const char* Staff = "NOTES";
constexpr const char* Titles = "Melvani";
constexpr const char* Text = "Velarian";
constexpr const char* Interface = "Arial";
}  // namespace Face

struct FontStyle {
    std::string Name = Face::Interface;
    double Size = 8;  // points, of 20 twips each
    bool Bold = false;
    bool Italic = false;

    bool operator==(const FontStyle&) const = default;
};

// Measured from unhinted design units and rounded to whole twips: the same on every display and on paper.
int TextWidth(std::string_view text, const FontStyle& style);
int TextHeight(const FontStyle& style);
// What the ink covers, from the top-left corner of the character cell.
Rect InkBox(std::string_view text, const FontStyle& style);

}  // namespace zentrova
