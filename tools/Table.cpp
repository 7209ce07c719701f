/*
 * Reads the text tables of the data tools and gives typed access to their cells. ReadTable stores
 * the file and line in each row, and every accessor reports a bad cell through Fail, which throws
 * with that place. RunTool catches the exception at the top, prints it and turns it into exit
 * status 1.
 */
#include "tools/Table.h"

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "platform/Files.h"

namespace zentrova {

const std::string& TableRow::Cell(std::size_t column) const {
    // Columns count from 0 in code but from 1 in the message: a missing column 3 is reported as
    // cell 4.
    if (column >= Cells.size()) Fail("cell " + std::to_string(column + 1) + " is missing");
    return Cells[column];
}

std::string TableRow::Text(std::size_t column) const {
    std::string text = Ansi(Cell(column));
    // Converting back to UTF-8 shows whether a character was lost: if the two texts differ, the
    // code page has no place for it.
    if (Utf8(text) != Cell(column)) Fail("the Greek code page cannot hold \"" + Cell(column) + "\"");
    return text;
}

double TableRow::Number(std::size_t column) const {
    // Checked first because LeadingNumber takes the number a text opens with; "12pt" or "1e5" is
    // refused here instead of being read in part.
    if (Cell(column).empty() || Cell(column).find_first_not_of("+-.0123456789") != std::string::npos) {
        Fail("\"" + Cell(column) + "\" is not a number");
    }
    return LeadingNumber(Cell(column));
}

int TableRow::Integer(std::size_t column) const {
    // A fraction is rounded, not refused.
    return Round(Number(column));
}

void TableRow::Fail(const std::string& reason) const {
    throw std::runtime_error(Place + ": " + reason);
}

std::vector<TableRow> ReadTable(const Path& file) {
    const auto lines = ReadLines(file);
    if (!lines) throw std::runtime_error("cannot read " + file.string());
    std::vector<TableRow> rows;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const std::string line = Trim((*lines)[i]);
        if (line.empty() || line.starts_with('#')) continue;
        // The number counts the file's lines from 1, skipped ones included, so it matches what an
        // editor shows.
        TableRow& row = rows.emplace_back(TableRow{file.string() + ":" + std::to_string(i + 1)});
        // The extra "|" keeps an empty last cell: "a|" becomes "a||" and gives "a" and "", where
        // getline alone would give just "a".
        std::istringstream cells(line + "|");
        for (std::string cell; std::getline(cells, cell, '|');) {
            cell = Trim(cell);
            // The size check keeps a lone quote from counting as both ends. The split has already
            // happened, so quotes protect blanks but not a "|".
            const bool quoted = cell.size() >= 2 && cell.starts_with('"') && cell.ends_with('"');
            row.Cells.push_back(quoted ? cell.substr(1, cell.size() - 2) : cell);
        }
    }
    return rows;
}

void WriteOutput(const Path& file, const Bytes& content) {
    // The folder comes first; if it cannot be made, the file is not attempted.
    if (!MakeFolder(file.parent_path()) || !ReplaceFile(file, content, Durability::Scratch)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

int RunTool(const std::function<void()>& work) {
    try {
        work();
        // Only std::runtime_error, the type that Fail throws, becomes a status; other exceptions
        // pass through to the caller.
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace zentrova
