#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/Numbers.h"
#include "core/Glyph.h"

namespace zentrova {

constexpr int MaxSigns = 4;
constexpr int SyllableLength = 6;
constexpr int MaxCharCount = 32765;

// A sign's place is counted from its character's X and from the top of the row.
struct AttachedSign {
    int Code = 0;
    int Dx = 0;
    int Dy = 0;

    bool operator==(const AttachedSign&) const = default;
};

// What a martyria's slot 0 says of it: a composed one has a sign of the martyria font under its letter.
constexpr int PlainMartyria = 1;
constexpr int ComposedMartyria = 2;

// One positioned character of the score. Its measures are twips, and fit 16 bits.
struct ScoreChar {
    int Code = 0;  // of the neume font; a martyria has the negated code of its own font
    int X = 0;
    int Gap = 0;  // before it, unless it opens a line
    int SignCount = 0;
    std::array<AttachedSign, MaxSigns + 1> Signs{};  // 1..SignCount; slot 0 holds the values named below
    int Width = 0;                                   // with its signs
    std::string Syllable;                            // without the blanks that pad it in a file
    int SyllableDx = 0;
    bool KeepWithNext = false;

    bool operator==(const ScoreChar&) const = default;

    bool IsMartyria() const { return Code < 0; }
    bool IsInitialSign() const { return Code == Glyph::InitialSign || Code == Glyph::FreeInitialSign; }
    std::span<const AttachedSign> AttachedSigns() const { return std::span(Signs).subspan(1, SignCount); }
    std::span<AttachedSign> AttachedSigns() { return std::span(Signs).subspan(1, SignCount); }

    // Of a neume: the slot of its highlighted sign, or 0.
    int Highlight() const { return Signs[0].Code; }
    void SetHighlight(int slot) { Signs[0].Code = slot; }

    // Of a martyria or an initial sign: the degree and the scale that it states.
    int StatedDegree() const { return Signs[0].Dx; }
    int StatedScale() const { return Signs[0].Dy; }
    void State(int degree, int scale) {
        Signs[0].Dx = degree;
        Signs[0].Dy = scale;
    }

    // The first sign of a martyria is in the martyria font, unless it is the only sign of a plain one.
    bool SignIsInMartyriaFont(int slot) const {
        return IsMartyria() && slot == 1 && (SignCount > 1 || Signs[0].Code == ComposedMartyria);
    }
};

// Element 0 stands for the row of the titles, and element 1 is the blank that opens the first line and carries the
// mode. Neither ever moves.
constexpr int LeadingBlank = 1;
constexpr int FirstOwnChar = 2;
constexpr int NoChantMode = -1;

struct Score {
    std::vector<ScoreChar> ScoreChars{{.Code = Glyph::LineEnd}, {.Code = Glyph::Blank}};

    bool operator==(const Score&) const = default;

    // The index of the last character.
    int CharCount() const { return static_cast<int>(ScoreChars.size()) - 1; }
    bool Has(int index) const { return InRange(index, 0, CharCount()); }
    ScoreChar& operator[](int index) { return ScoreChars[index]; }
    const ScoreChar& operator[](int index) const { return ScoreChars[index]; }

    std::span<ScoreChar> OwnChars() { return std::span(ScoreChars).subspan(FirstOwnChar); }
    std::span<const ScoreChar> OwnChars() const { return std::span(ScoreChars).subspan(FirstOwnChar); }

    int ChantMode() const { return ScoreChars[LeadingBlank].Signs[0].Code - 1; }
    void SetChantMode(int mode) { ScoreChars[LeadingBlank].Signs[0].Code = mode + 1; }
};

}  // namespace zentrova
