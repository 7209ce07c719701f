#pragma once

#include <string>
#include <vector>

#include "tools/Table.h"

// What the cells of the notation's tables hold. Each of these fails with the row's place.
namespace zentrova {

std::vector<std::string> Split(const std::string& text, char separator);
std::vector<std::string> Words(const TableRow& row, std::size_t column);
std::vector<int> Integers(const TableRow& row, std::size_t column);

// Six hexadecimal digits, red first.
Color ColorIn(const TableRow& row, std::size_t column);

// "νη" to "ζω" are the low degrees, "Νη" to "Κε" the ordinary ones, and each prime raises by an octave.
int DegreeNamed(const TableRow& row, const std::string& name);

}  // namespace zentrova
