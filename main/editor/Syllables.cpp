/*
 * Decides from glyph codes and field length where lyrics can go, without changing the score.
 */
#include "editor/Syllables.h"

namespace zentrova {

bool TakesText(const ScoreChar& character, const CharTable& chars) {
    return character.Code == Glyph::InlineText || chars.Kind(character.Code) == CharKind::Neume;
}

std::optional<int> NextNeume(const Score& score, const CharTable& chars, int from, Direction direction) {
    const int step = static_cast<int>(direction);
    // The search starts one step away, so the character at the starting index is never the answer.
    for (int index = from + step; InRange(index, FirstOwnChar, score.CharCount()); index += step) {
        if (chars.Kind(score[index].Code) == CharKind::Neume) return index;
    }
    return std::nullopt;
}

std::string WithLetter(std::string field, char letter) {
    // With a limit of 3, "ab" and c give "abc"; a further d gives "dbc".
    if (std::ssize(field) < SyllableLength) return field + letter;
    field.front() = letter;
    return field;
}

}  // namespace zentrova
