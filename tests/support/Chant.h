/*
 * Builds score characters for tests from a line of text: InitialSign makes the opening character,
 * and Chant puts it first and adds one character for each word separated by spaces.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/CharTable.h"
#include "core/Score.h"
#include "platform/CodePage.h"

namespace zentrova {

inline ScoreChar InitialSign(int degree, int scale) {
    return {.Code = Glyph::InitialSign, .Signs = {{{1, degree, scale}}}};
}

// Characters by their mnemonics: "o1+kl:λα" is an oligon with a klasma and a syllable, and "9/2" is the martyria of
// degree 9 in scale 2.
inline std::vector<ScoreChar> Chant(const CharTable& chars, const ScoreChar& opening, const std::string& words) {
    std::vector<ScoreChar> characters{opening};
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        ScoreChar& character = characters.emplace_back();
        // A slash anywhere makes the word a martyria, so a syllable cannot contain one. For "9/2"
        // std::stoi stops at the slash, and the code is -38 - 9 = -47.
        if (const std::size_t slash = word.find('/'); slash != std::string::npos) {
            const int degree = std::stoi(word), scale = std::stoi(word.substr(slash + 1));
            character = {.Code = -38 - degree, .SignCount = 1, .Signs = {{{ComposedMartyria, degree, scale}, {61}}}};
            continue;
        }
        const std::size_t end = std::min(word.find(':'), word.size());
        // An unknown mnemonic throws here instead of giving a wrong character.
        character.Code = chars.FindMnemonic(word.substr(0, 2)).value();
        // Mnemonics are two letters and a separator, so they start at 0, 3, 6. The count is raised
        // first, which puts the first added sign in Signs[1].
        for (std::size_t at = 3; at < end; at += 3) {
            character.Signs[++character.SignCount].Code = chars.FindMnemonic(word.substr(at, 2)).value();
        }
        if (end < word.size()) character.Syllable = Ansi(word.substr(end + 1));
    }
    return characters;
}

}  // namespace zentrova
