#pragma once

#include <optional>
#include <string>

#include "core/CharTable.h"
#include "core/Score.h"

// The rules of typing lyrics.
namespace zentrova {

enum class Direction { Left = -1, Right = 1 };

// A neume has its syllable, and an inline text its letters.
bool TakesText(const ScoreChar& character, const CharTable& chars);

// The nearest neume on that side of a character.
std::optional<int> NextNeume(const Score& score, const CharTable& chars, int from, Direction direction);

// A full field takes a letter in the place of its first.
std::string WithLetter(std::string field, char letter);

}  // namespace zentrova
