/*
 * Builds a table of numbered texts from lines of a number, a comma and a text. Lookups outside the
 * table fall to element 0, which Decode never fills.
 */
#include "common/TextTable.h"

#include "common/Numbers.h"
#include "common/Text.h"

namespace zentrova {

std::optional<TextTable> TextTable::Decode(const TextLines& lines) {
    TextTable table;
    for (const std::string& line : lines) {
        if (Trim(line).empty()) continue;
        const std::size_t comma = line.find(',');
        const int number = LeadingInteger(line);
        // One bad line rejects the whole table. The upper limit also bounds the resize below.
        if (comma == std::string::npos || !InRange(number, 1, Max16)) return std::nullopt;
        // Numbers may come in any order; gaps stay empty, and a repeated number keeps its last
        // text.
        if (number > table.LastNumber()) table.texts_.resize(number + 1);
        table.texts_[number] = line.substr(comma + 1);
    }
    return table;
}

std::optional<TextTable> TextTable::Read(const Path& file) {
    const auto lines = ReadLines(file);
    return lines ? Decode(*lines) : std::nullopt;
}

const std::string& TextTable::operator()(int number) const {
    return texts_[InRange(number, 1, LastNumber()) ? number : 0];
}

std::string TextTable::Join(int first, int last) const {
    std::string text;
    for (int number = first; number <= last; ++number) text += (*this)(number);
    return text;
}

}  // namespace zentrova
