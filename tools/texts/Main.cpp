// Turns a table of data/texts into the files of both language folders, or into the rows of a window's text table.
//
//     make_texts numbered TABLE LIB_FOLDER FILE_NAME
//     make_texts controls TABLE LIB_FOLDER FILE_NAME
//     make_texts rows TABLE OUTPUT

#include <array>
#include <iomanip>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "common/TextFile.h"
#include "tools/Table.h"

namespace zentrova {
namespace {

struct Language {
    const char* Folder;
    std::size_t Column;
};

constexpr Language Greek{"Greek", 1};
constexpr std::array Languages{Greek, Language{"English", 2}};

using Table = std::vector<TableRow>;

TextLines NumberedLines(const Table& table, Language language) {
    TextLines lines;
    int last = 0;
    for (const TableRow& row : table) {
        if (row.Integer(0) <= last) row.Fail("the numbers must ascend");
        last = row.Integer(0);
        lines.push_back(std::to_string(last) + "," + row.Text(language.Column));
    }
    return lines;
}

struct PropertyPath {
    std::string Control;
    std::string Index;  // empty outside a control array
    std::string Property;
};

PropertyPath PathOf(const TableRow& row) {
    static const std::regex Form(R"((\w+)(?:\((\d+)\))?\.(FontName|Caption|ToolTipText|Tag))");
    std::smatch parts;
    if (!std::regex_match(row.Cell(0), parts, Form)) row.Fail("\"" + row.Cell(0) + "\" names no text of a control");
    return {parts[1], parts[2], parts[3]};
}

// A face or a tag that is the same in both languages need only be written once.
std::size_t ColumnOf(const TableRow& row, Language language) {
    const std::string property = PathOf(row).Property;
    const bool shared = row.Cells.size() <= language.Column && (property == "FontName" || property == "Tag");
    return shared ? Greek.Column : language.Column;
}

TextLines ControlLines(const Table& table, Language language) {
    TextLines lines;
    std::set<std::string> seen;
    for (const TableRow& row : table) {
        if (!seen.insert(row.Cell(0)).second) row.Fail(row.Cell(0) + " has a row already");
        const std::string position = std::to_string(lines.size() + 1);
        lines.push_back(position + "_" + row.Cell(0) + "=," + row.Text(ColumnOf(row, language)));
    }
    return lines;
}

// The design texts are the Greek ones.
Bytes RowInitialisers(const Table& table) {
    std::ostringstream source;
    for (const TableRow& row : table) {
        const PropertyPath path = PathOf(row);
        source << "{{" << std::quoted(path.Control) << (path.Index.empty() ? "" : ", " + path.Index)
               << "}, TextProperty::" << path.Property << ", " << std::quoted(row.Cell(Greek.Column)) << "},\n";
    }
    const std::string text = source.str();
    return {text.begin(), text.end()};
}

void MakeTexts(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3 && arguments[0] == "rows") {
        WriteOutput(arguments[2], RowInitialisers(ReadTable(arguments[1])));
    } else if (arguments.size() == 4 && (arguments[0] == "numbered" || arguments[0] == "controls")) {
        const auto linesOf = arguments[0] == "numbered" ? NumberedLines : ControlLines;
        const Table table = ReadTable(arguments[1]);
        for (const Language language : Languages) {
            WriteOutput(Path(arguments[2]) / language.Folder / arguments[3], JoinLines(linesOf(table, language)));
        }
    } else {
        throw std::runtime_error(
            "usage: make_texts numbered|controls TABLE LIB_FOLDER FILE_NAME, or rows TABLE OUTPUT");
    }
}

}  // namespace
}  // namespace zentrova

int main(int argc, char* argv[]) {
    return zentrova::RunTool([&] { zentrova::MakeTexts({argv + 1, argv + argc}); });
}
