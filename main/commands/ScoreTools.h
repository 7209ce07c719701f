#pragma once

#include "core/CharTable.h"
#include "core/Texts.h"
#include "layout/Lines.h"
#include "layout/PageGeometry.h"
#include "playback/Performance.h"

// Edits of a whole score. Each tells whether it changed anything, and leaves the breaking of the lines to its caller.
namespace zentrova {

// Gives each neume without a syllable the vowel of the syllable before it. The running vowel serves until the first.
bool ToolFillVowels(Score& score, const CharTable& chars, const PageGeometry& geometry, const Texts& texts,
                    std::string& runningVowel);

// The parallage: each neume is sung to the name of its first note. A letter marks a change of scale, and a note that a
// phthora has moved gets both its names.
bool ToolDegreeNames(Score& score, const Performance& performance, const CharTable& chars, const Texts& texts,
                     int preSpacing);

// A signature that opens the score keeps its line to itself.
bool ToolRemoveLineEnds(Score& score, const Lines& lines);

bool ToolUniformGaps(Score& score, const CharTable& chars, int preSpacing);

// These two act on the characters that have a highlighted sign and a sharp or a flat: the first removes the sharps and
// flats, and the second keeps them as ordinary signs.
bool ToolRemoveAlterations(Score& score);
bool ToolAlterationsOff(Score& score);

}  // namespace zentrova
