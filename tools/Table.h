#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Basics.h"

// What the data tools share: reading the tables of data/, and failing with the place of the fault.
namespace zentrova {

struct TableRow {
    std::string Place;               // "file:line"
    std::vector<std::string> Cells;  // in UTF-8

    // These fail on a cell that is missing or is not of that kind.
    const std::string& Cell(std::size_t column) const;
    std::string Text(std::size_t column) const;  // in the Greek code page
    int Integer(std::size_t column) const;
    double Number(std::size_t column) const;

    [[noreturn]] void Fail(const std::string& reason) const;
};

// Cells are parted by "|" and trimmed; one in double quotes keeps the blanks inside them. Empty lines, and lines that
// open with "#", are passed over.
std::vector<TableRow> ReadTable(const Path& file);

// Makes the file's folder as well.
void WriteOutput(const Path& file, const Bytes& content);

// Runs a tool's work and gives its exit status, printing the reason if it failed.
int RunTool(const std::function<void()>& work);

}  // namespace zentrova
