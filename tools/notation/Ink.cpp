/*
 * Records the ink of glyphs by column and finds how far one shape can move vertically before it
 * meets another.
 */
#include "notation/Ink.h"

#include <algorithm>

namespace zentrova {
namespace {

constexpr int SideClearance = 2 * Ink::ColumnWidth;

}  // namespace

void Ink::Add(int column, int top, int bottom) {
    // A new column starts with the given span, and a known one grows to cover both, gaps included.
    Span& span = columns_.try_emplace(column, Span{top, bottom}).first->second;
    span = {std::min(span.Top, top), std::max(span.Bottom, bottom)};
}

void Ink::Add(const Ink& other, Point offset) {
    for (const auto& [column, span] : other.columns_) {
        Add(column + offset.X, span.Top + offset.Y, span.Bottom + offset.Y);
    }
}

std::optional<int> Ink::DropToTop(const Ink& other, int dx) const {
    std::optional<int> drop;
    for (const auto& [column, span] : other.columns_) {
        // Columns up to two widths away on either side count too, so shapes that narrowly miss
        // each other sideways still meet.
        const auto last = columns_.upper_bound(column + dx + SideClearance);
        for (auto under = columns_.lower_bound(column + dx - SideClearance); under != last; ++under) {
            const int room = under->second.Top - span.Bottom;
            // The smallest room decides: a bottom at 40 over tops at 100 and 70 gives 60 and 30,
            // so the drop is 30.
            drop = std::min(drop.value_or(room), room);
        }
    }
    return drop;
}

std::optional<int> Ink::DropToBottom(const Ink& other, int dx) const {
    // The same question with the roles exchanged, hence the reversed dx and sign: if this ends at
    // 100 and the other starts at 130, the answer is -30, a move upwards.
    const std::optional<int> rise = other.DropToTop(*this, -dx);
    return rise ? std::optional(-*rise) : std::nullopt;
}

}  // namespace zentrova
