#pragma once

#include <string>
#include <string_view>

#include "platform/Basics.h"
#include "platform/CodePage.h"

namespace zentrova {

// Breaks a line of a message.
constexpr const char* LineBreak = "\n";

std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);
// As a field of that many characters holds a text: cut to fit, and without the blanks that would pad it.
std::string FitField(std::string_view text, int length);
// Latin and Greek letters.
std::string LowerCase(std::string_view text);

// The text of one glyph of a notation face; the sign of a martyria's code is dropped.
std::string GlyphText(int code);
// The code of a text's first character; 0 for the empty text.
int CodeOf(std::string_view text);

// A path as a list or a message shows it. A name that is not UTF-8 was made on a Windows machine, in the code page.
std::string PathText(const Path& path);

}  // namespace zentrova
