#pragma once

#include <optional>
#include <vector>

#include "core/CharTable.h"
#include "layout/LineBreaking.h"

// The changes that the editor makes to a score, as rules.
namespace zentrova {

// Every edit puts one run of characters, perhaps none, in the place of another.
struct Splice {
    int At = FirstOwnChar;
    int Removed = 0;
    std::vector<ScoreChar> Inserted;

    int Growth() const { return static_cast<int>(Inserted.size()) - Removed; }
};

// Whether the splice lies among the score's own characters, and alters them.
bool Changes(const Splice& splice, const Score& score);
bool Overfills(const Splice& splice, const Score& score);

// Makes a splice that changes the score without overfilling it, and brings the lines in step. Gives the splice that
// undoes it.
Splice Apply(const Splice& splice, Score& score, Lines& lines, const PageGeometry& geometry);

Splice Insertion(int after, std::vector<ScoreChar> characters, int gap, const PageGeometry& geometry);
// An inline text takes no room of its own: what follows it stays where it was.
Splice InlineTextInsertion(const Score& score, int after, const PageGeometry& geometry);

// Whether a character that would start at x, after this one, goes to the next line instead.
bool OpensLine(const ScoreChar& previous, int code, int x, const PageGeometry& geometry);

// These give the character as an edit leaves it, or nothing where it refuses.
//
// A character takes no fifth sign, nor one that the page could not draw on it.
std::optional<ScoreChar> WithSign(ScoreChar character, AttachedSign sign, bool highlighted, const CharTable& chars,
                                  const PageGeometry& geometry);
// A martyria keeps the sign under its letter.
std::optional<ScoreChar> WithoutSign(ScoreChar character, int slot, const CharTable& chars,
                                     const PageGeometry& geometry);
// Only a neume's sharps and flats are highlighted.
std::optional<ScoreChar> WithHighlightToggled(ScoreChar character, int slot, const CharTable& chars);

ScoreChar WithSignAt(ScoreChar character, int slot, Point offset, const PageGeometry& geometry);
ScoreChar MovedBy(ScoreChar character, int twips);

}  // namespace zentrova
