#include "chars/CharTable.h"

#include "common/Text.h"

namespace zentrova {
namespace {

// What the field must hold, if it does not.
std::optional<std::string> UnmetDemand(int field, const std::string& text) {
    if (field == CharField::Mnemonic && !IsValidMnemonic(text)) {
        return "exactly two characters, neither of them a blank or \"|\"";
    }
    if (NumberFits(field, text)) return std::nullopt;
    return field == CharField::Typ ? "a number from 0 to 255" : "a number from -32768 to 32767";
}

}  // namespace

std::optional<BadCell> FindBadCell(const CharRecords& records) {
    int code = FirstGlyph;
    for (const CharRecord& record : records) {
        for (int field = 0; field < CharField::Count; ++field) {
            const std::optional<std::string> demand = UnmetDemand(field, record[field]);
            if (!demand) continue;
            const int column = ColumnOfField(field);
            return BadCell{RowOfCode(code), column,
                           "Column \"" + std::string(CharColumns[column].Heading) + "\" of character" +
                               SignedText(code) + " must hold " + *demand + "."};
        }
        ++code;
    }
    return std::nullopt;
}

}  // namespace zentrova
