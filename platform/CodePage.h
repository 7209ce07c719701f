#pragma once

#include <string>
#include <string_view>

// Every text of the system is held in the Greek code page, Windows-1253: one byte to a letter, as the files store it.
namespace zentrova {

// A character that the code page lacks becomes "?".
std::string Ansi(std::string_view utf8);
std::string Utf8(std::string_view ansi);
// Strictly: no overlong form, no surrogate, nothing beyond U+10FFFF, no sequence cut short.
bool IsUtf8(std::string_view text);

}  // namespace zentrova
