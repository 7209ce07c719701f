#pragma once

#include <optional>
#include <string>

#include "common/TextFile.h"

namespace zentrova {

// The texts of one language by number. A line of the file is a number, a comma and the text.
class TextTable {
public:
    // Nothing when a line does not open with its number.
    static std::optional<TextTable> Decode(const TextLines& lines);
    static std::optional<TextTable> Read(const Path& file);

    int LastNumber() const { return static_cast<int>(texts_.size()) - 1; }
    // A number without a line gives the empty text.
    const std::string& operator()(int number) const;

    // The texts first..last, one after another.
    std::string Join(int first, int last) const;

private:
    std::vector<std::string> texts_{1};
};

}  // namespace zentrova
