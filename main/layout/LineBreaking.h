#pragma once

#include "layout/Lines.h"
#include "layout/PageGeometry.h"

// Gives every character its X, and groups the characters into lines.
namespace zentrova {

// Breaks the whole score.
Lines FirstMake(Score& score, const PageGeometry& geometry);

// Takes note of characters that have been inserted into a line, after one of its own, before it is broken again.
void Lengthen(Lines& lines, int line, int count);

// Breaks again from a character, which keeps its X but for a twip, until a line ends where it did before. Characters
// only move forward: room that has come free on a line is not filled from the next.
void Remake(Score& score, Lines& lines, const PageGeometry& geometry, int from);

// Places the characters of one line again, without moving its ends.
void ReLine(Score& score, const Lines& lines, const PageGeometry& geometry, int line);

// Spreads the free width at the end of every full line over its characters. A martyria that ends a line goes to the
// right edge.
void JustifyLines(Score& score, const Lines& lines, const PageGeometry& geometry);

}  // namespace zentrova
