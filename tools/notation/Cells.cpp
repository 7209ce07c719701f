/*
 * Turns table cells into the values the notation needs: lists of words, numbers, colours and
 * degrees. Whatever cannot be read in full goes to the row's Fail, so the message names the file
 * and line.
 */
#include "notation/Cells.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "common/Pitch.h"

namespace zentrova {
namespace {

// The place in this list gives the degree, counted from 1: "νη" is 1, "Νη" is 8, "Νη΄" is 15 and
// "Νη΄΄" is 22. Moving a name changes the degrees of those after it.
constexpr std::array<std::string_view, DegreeCount> DegreeNames{
    "νη", "πα", "βου", "γα",  "δι",  "κε",   "ζω",  "Νη",  "Πα",  "Βου",  "Γα",
    "Δι", "Κε", "Ζω΄", "Νη΄", "Πα΄", "Βου΄", "Γα΄", "Δι΄", "Κε΄", "Ζω΄΄", "Νη΄΄"};

int Parse(const TableRow& row, std::string_view word, int base) {
    // from_chars takes a minus but not a plus, so "+5" is read as "5".
    const std::string_view digits = word.starts_with('+') ? word.substr(1) : word;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    // The end is checked as well as the error, because from_chars stops quietly at the first
    // foreign character: "12a" would pass as 12. Numbers too large for an int fail too.
    if (error != std::errc{} || end != digits.end()) row.Fail("\"" + std::string(word) + "\" is not a number");
    return value;
}

}  // namespace

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        // Runs of separators count as one, and an empty cell gives an empty list.
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

std::vector<std::string> Words(const TableRow& row, std::size_t column) {
    return Split(row.Cell(column), ' ');
}

std::vector<int> Integers(const TableRow& row, std::size_t column) {
    std::vector<int> numbers;
    for (const std::string& word : Words(row, column)) numbers.push_back(Parse(row, word, 10));
    return numbers;
}

Color ColorIn(const TableRow& row, std::size_t column) {
    const auto redFirst = static_cast<Color>(Parse(row, row.Cell(column), 16));
    // The parsed number has red at the end where Color keeps blue, so the two are read crosswise:
    // "FF8000" becomes red 255, green 128 and blue 0.
    return Rgb(Blue(redFirst), Green(redFirst), Red(redFirst));
}

int DegreeNamed(const TableRow& row, const std::string& name) {
    // The match is exact in case and primes, and in UTF-8, so the name must come from Cell or
    // Words and not from Text.
    const auto found = std::ranges::find(DegreeNames, name);
    if (found == DegreeNames.end()) row.Fail("\"" + name + "\" is not a degree");
    return static_cast<int>(found - DegreeNames.begin()) + 1;
}

}  // namespace zentrova
