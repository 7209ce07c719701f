#pragma once

#include <map>
#include <optional>

#include "platform/Basics.h"

namespace zentrova {

// Where a glyph, or a neume with its signs, has ink: a top and a bottom in each column of the editor's grid.
class Ink {
public:
    static constexpr int ColumnWidth = TwipsPerPixel;

    void Add(int column, int top, int bottom);
    // The offset is a whole number of columns across.
    void Add(const Ink& other, Point offset);

    // These are 0 where there is no ink.
    int Left() const { return columns_.empty() ? 0 : columns_.begin()->first; }
    int Right() const { return columns_.empty() ? 0 : columns_.rbegin()->first + ColumnWidth; }
    int Middle() const { return (Left() + Right()) / 2; }

    // How far down the other ink, moved across by dx, has to go to touch this from above, or from below. Nothing when
    // the two pass each other by.
    std::optional<int> DropToTop(const Ink& other, int dx) const;
    std::optional<int> DropToBottom(const Ink& other, int dx) const;

private:
    struct Span {
        int Top;
        int Bottom;
    };

    std::map<int, Span> columns_;
};

}  // namespace zentrova
