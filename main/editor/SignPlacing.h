#pragma once

#include "core/Parameters.h"
#include "layout/PageGeometry.h"

namespace zentrova {

// A sign carries its height in its own cell: set here, it sits above or below an oligon.
constexpr Point SignRestingOffset{120, 0};

constexpr bool IsFlat(int code) {
    return InRange(code, Glyph::FirstFlat, Glyph::LastFlat);
}

// Where a sign that nobody drags belongs on a character: as the neume's composite has it, or else at the resting
// offset, further back on a narrow neume; and then as far out as it takes to clear the ink that is already there.
Point FittingOffset(const ScoreChar& character, int sign, const Parameters& parameters, const PageGeometry& geometry);

}  // namespace zentrova
