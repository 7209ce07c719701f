#pragma once

#include <optional>

#include "common/ScalesFile.h"
#include "platform/Surface.h"
#include "scales/LanguageTexts.h"

// A scale in Western notation.
namespace zentrova::scales {

// The staff is measured in hundredths: of a degree's width across, and of a step, from a line to the next space,
// upward.
constexpr int StaffUnit = 100;
constexpr Rect StaffScale{0, 17 * StaffUnit, 23 * StaffUnit, -26 * StaffUnit};
constexpr double StaffFontSize = 14;

constexpr Color RaisedColor = Rgb(0, 0, 160);
constexpr Color LoweredColor = Rgb(160, 0, 0);

struct StaffNote {
    int Step;   // letters above the B of MIDI note 35
    int Glyph;  // of the staff font

    bool operator==(const StaffNote&) const = default;
};

// Nothing for a MIDI note that the staff has no room for.
std::optional<StaffNote> StaffTable(int note);

// Draws the notes, then their labels. It stops at the first note that has no place on the staff.
void Πεντάγραμο(Surface& staff, const ScaleRecord& scale, const LanguageTexts& texts);

}  // namespace zentrova::scales
