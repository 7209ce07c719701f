#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/ScalesFile.h"
#include "core/CharTable.h"
#include "core/Preferences.h"
#include "core/Score.h"

// What the files of the `Lib` folder say of the notation, the palettes and the user's taste.
namespace zentrova {

constexpr int PaletteLength = 352;

// The palette cells that have composites. Row 0 of a cell holds its own glyph, and each other row a sign set on it, its
// place given for a glyph of 100 points.
constexpr int FirstVariantCell = 19;
constexpr int LastVariantCell = 60;
constexpr int VariantRowCount = 15;

struct Variants {
    std::array<AttachedSign, (LastVariantCell - FirstVariantCell + 1) * VariantRowCount> Rows{};

    bool operator==(const Variants&) const = default;
    static bool Has(int cell) { return InRange(cell, FirstVariantCell, LastVariantCell); }
    static bool IsEmpty(const AttachedSign& row) { return row.Code <= Glyph::Blank; }

    AttachedSign& operator()(int cell, int row) { return Rows.at((cell - FirstVariantCell) * VariantRowCount + row); }
    const AttachedSign& operator()(int cell, int row) const {
        return Rows.at((cell - FirstVariantCell) * VariantRowCount + row);
    }
};

constexpr int ModeNameLength = 36;

// The record of mode m holds its signature, but the name of mode m - 1.
struct ModeRec {
    std::string ModeName;
    // Slot 0 of the first character tells how many there are, and states the base degree and the scale.
    std::array<ScoreChar, 4> Signature{};

    bool operator==(const ModeRec&) const = default;
    int SignatureLength() const { return Signature[0].Signs[0].Code; }
};

// The bits of a rule's condition mask.
namespace Condition {
constexpr int MovingDown = 1 << 0;
constexpr int MovingUp = 1 << 1;
constexpr int PassingBeyond = 1 << 2;
constexpr int TurningBack = 1 << 3;
constexpr int ShortNotes = 1 << 4;
constexpr int FastOnly = 1 << 5;
constexpr int SlowOnly = 1 << 6;
}  // namespace Condition

// A mode's rules; the first without conditions ends the list.
struct AttractionRecord {
    static constexpr int RuleCount = 10;

    std::array<int, RuleCount> Degrees{};  // counted from 0
    std::array<int, RuleCount> Conditions{};
    std::array<int, RuleCount> Amounts{};  // moria

    bool operator==(const AttractionRecord&) const = default;
};

struct Parameters {
    CharTable Chars;
    std::string PaletteGlyphs = std::string(PaletteLength, ' ');
    ScaleTable Scales;
    std::vector<ModeRec> ModeRecs{1};
    // As many as the modes; the rules of mode m are in record m + 1.
    std::vector<AttractionRecord> AttractionRecs{1};
    Variants VariantTable;
    Preferences Prefs;

    // The free mode, whose scale and base the user picks.
    int LastChantMode() const { return static_cast<int>(ModeRecs.size()) - 1; }
    bool IsOrdinaryMode(int mode) const { return InRange(mode, 0, LastChantMode() - 1); }
    // Empty for the free mode and for a mode that does not exist.
    std::string ModeName(int mode) const {
        return InRange(mode + 1, 0, LastChantMode()) ? ModeRecs[mode + 1].ModeName : "";
    }
    AttractionRecord RulesOf(int mode) const {
        return InRange(mode + 1, 0, LastChantMode()) ? AttractionRecs[mode + 1] : AttractionRecord{};
    }

    // Of a cell counted from 1; the blank for a cell without a glyph.
    int PaletteGlyph(int cell) const {
        const int code = InRange(cell, 1, PaletteLength) ? static_cast<unsigned char>(PaletteGlyphs[cell - 1]) : 0;
        return std::max(code, Glyph::Blank);
    }
    // The sign that the composite editor offers for an empty row.
    int DefaultVariantSign(int row) const { return PaletteGlyph(PaletteLength - VariantRowCount + 1 + row); }
};

}  // namespace zentrova
