#pragma once

#include <span>

#include "layout/PageGeometry.h"
#include "notation/Repertoire.h"

// Line breaking places characters by their gaps alone, so a score is set by choosing its gaps.
namespace zentrova {

// Centres each syllable under its neume, and opens the gaps until neither signs nor syllables touch.
void SpaceOut(std::span<ScoreChar> chant, const Repertoire& repertoire, const PageGeometry& geometry);

// Widens the gaps so that every line but the last ends exactly at the right limit. The chant opens a line.
void FillLines(std::span<ScoreChar> chant, const PageGeometry& geometry);

// From the left of the first character to the end of the last.
int LengthOf(std::span<const ScoreChar> characters, const PageGeometry& geometry);

}  // namespace zentrova
