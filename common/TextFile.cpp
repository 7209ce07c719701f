/*
 * Splits file content into lines without their ends and joins them again, leaving the encoding as
 * it is.
 */
#include "common/TextFile.h"

#include <algorithm>

#include "platform/Files.h"

namespace zentrova {

TextLines SplitLines(const Bytes& content) {
    TextLines lines;
    for (auto start = content.begin(); start != content.end();) {
        const auto end = std::find(start, content.end(), '\n');
        std::string& line = lines.emplace_back(start, end);
        if (line.ends_with('\r')) line.pop_back();
        // A final line end opens no further line, so an empty last line appears only if it has an
        // end of its own.
        start = end == content.end() ? end : end + 1;
    }
    return lines;
}

Bytes JoinLines(const TextLines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return {text.begin(), text.end()};
}

std::optional<TextLines> ReadLines(const Path& file) {
    const auto content = ReadFile(file);
    // Keeps a failed read distinct from an empty file, which gives an empty list.
    if (!content) return std::nullopt;
    return SplitLines(*content);
}

}  // namespace zentrova
