#pragma once

#include <string>
#include <string_view>

// Every text of the system is held in the Greek code page, Windows-1253: one byte to a letter, as the files store it.
namespace zentrova {

// A character that the code page lacks becomes "?".
std::string Ansi(std::string_view utf8);
std::string Utf8(std::string_view ansi);

}  // namespace zentrova
