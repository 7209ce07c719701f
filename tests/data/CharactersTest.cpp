/*
 * Tests the installed character data against what the programs take for granted about it. The
 * fixture loads the parameter files, and the tests look up characters by code or kind and check
 * their arguments, their places in the palettes and their widths. The interpreter, the palettes
 * and the composites rely on these numbers, so an edit to a data file that breaks a relation
 * between them shows up here. One test goes further and runs a short score through Make_SEG.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "data/Factory.h"
#include "playback/Performance.h"

namespace zentrova {
namespace {

using Characters = Factory;
using testing::Contains;

constexpr int PaletteCellCount = 162;

// Argument 1 is the number of steps and they begin at argument 2. The braces make a range and not
// a list of two elements, because pointers do not convert to int.
std::vector<int> Steps(const CharTrait& neume) {
    return {&neume.Args[2], &neume.Args[2] + neume.Arg(1)};
}

TEST_F(Characters, EveryMnemonicTypesItsOwnCharacter) {
    for (int code = FirstGlyph; code <= LastGlyph; ++code) {
        EXPECT_TRUE(IsValidMnemonic(parameters.Chars.Mnemonic(code))) << code;
        // The search takes the first match, so this also proves that no two characters share a
        // mnemonic.
        EXPECT_EQ(parameters.Chars.FindMnemonic(parameters.Chars.Mnemonic(code)), code);
        EXPECT_NE(parameters.Chars.CharNames(code), "") << code;
    }
}

TEST_F(Characters, TheCodesThatTheProgramKnowsHaveTheirKinds) {
    using namespace Glyph;
    // Both ends of a range belong to it.
    const struct {
        int First;
        int Last;
        CharKind Kind;
        bool Sign;
    } ranges[] = {
        {KlasmaAbove, KlasmaAbove + 1, CharKind::TimeSign, true},
        {Apli, Tetrapli, CharKind::TimeSign, true},
        {Psifiston, DeepVibrato, CharKind::Expression, true},
        {FirstSharp, LastFlat, CharKind::Attraction, true},
        {EnharmonicPhthora, EnharmonicPhthora, CharKind::Phthora, true},
        {IsonStop, IsonFollow, CharKind::Ison, true},
        {IsonStop - LowIsonShift, IsonFollow - LowIsonShift, CharKind::LowIson, true},
        {Hyphen, Hyphen, CharKind::Hyphen, false},
        {InlineText, InlineText, CharKind::Plain, false},
        {LineEnd, LineEnd, CharKind::Plain, false},
        {Spacer, Spacer, CharKind::Plain, false},
    };
    for (const auto& range : ranges) {
        for (int code = range.First; code <= range.Last; ++code) {
            EXPECT_EQ(Trait(code).Typ, range.Kind) << code;
            EXPECT_EQ(Trait(code).IsSign(), range.Sign) << code;
        }
    }
    // A plain character would be drawn in the colour of the editor's marks.
    EXPECT_NE(Trait(InitialSign).Typ, CharKind::Plain);
    EXPECT_NE(Trait(FreeInitialSign).Typ, CharKind::Plain);
}

TEST_F(Characters, TheNeumesThatTheInterpreterKnowsHaveTheirSteps) {
    using namespace Glyph;
    // Each number is the move in degrees from the note before, so {-1, -1, 1} sounds three notes
    // and ends one degree lower than it began.
    const std::pair<int, std::vector<int>> neumes[] = {
        {Ison, {0}},
        {IsonOnPetaste, {0}},
        {IsonOnOligon, {0}},
        {IsonWithKentemata, {0, 1}},
        {IsonOverApostrophos, {0, -1}},
        {Oligon, {1}},
        {OligonOverKentemata, {1, 1}},
        {RunningElaphron, {-1, -1}},
        {RunningElaphronOnPetaste, {-1, -1}},
        {RunningElaphronOnOligon, {-1, -1}},
        {RunningElaphronWithKentemata, {-1, -1, 1}},
    };
    for (const auto& [code, steps] : neumes) {
        EXPECT_EQ(Trait(code).Typ, CharKind::Neume) << code;
        EXPECT_EQ(Steps(Trait(code)), steps) << code;
    }
}

TEST_F(Characters, EveryLeapHasANeumeAndTimeSignsActWithinIt) {
    std::set<std::vector<int>> melodies;
    for (const int code : CodesOf(CharKind::Neume)) {
        melodies.insert(Steps(Trait(code)));
        // Argument 6 is the index of the step on which a time sign acts, so it must lie below the
        // number of steps.
        EXPECT_TRUE(InRange(Trait(code).Arg(6), 0, Trait(code).Arg(1) - 1)) << code;
    }
    for (int step = -8; step <= 8; ++step) EXPECT_THAT(melodies, Contains(std::vector{step}));
}

TEST_F(Characters, TimeSignsAndRestsLeaveWholeBeats) {
    for (const int code : CodesOf(CharKind::TimeSign)) {
        const std::vector<int> added = Steps(Trait(code));
        // A sign may take time from one note and give it to another, but the sum has to be whole
        // beats or all that follows would be off the beat. No note may lose a full beat, since one
        // of a single beat would have no length left.
        EXPECT_EQ(std::accumulate(added.begin(), added.end(), 0) % Beat, 0) << code;
        EXPECT_THAT(added, testing::Each(testing::Gt(-Beat))) << code;
    }
    for (const int code : CodesOf(CharKind::Rest))
        EXPECT_EQ((Trait(code).Arg(2) + Trait(code).Arg(3)) % Beat, 0) << code;
}

TEST_F(Characters, SharpsFlatsAndDronesCountFromTheirFirstCode) {
    // The four sharps are worth 2, 4, 6 and 8 and the flats the same below zero. These are the
    // sizes that the attraction rules of the modes may use.
    for (int index = 0; index < 4; ++index) {
        for (const int argument : {1, 4}) {
            EXPECT_EQ(Trait(Glyph::FirstSharp + index).Arg(argument), 2 + 2 * index);
            EXPECT_EQ(Trait(Glyph::FirstFlat + index).Arg(argument), -2 - 2 * index);
        }
    }
    // The upper drones stand on degrees 8 to 14 and the low ones on 1 to 7, so the shift between
    // the codes is one octave.
    for (int index = 0; index < 7; ++index) {
        for (const int argument : {2, 3}) {
            EXPECT_EQ(Trait(Glyph::FirstIsonStart + index).Arg(argument), 8 + index);
            EXPECT_EQ(Trait(Glyph::FirstIsonStart + index - Glyph::LowIsonShift).Arg(argument), 1 + index);
        }
    }
}

TEST_F(Characters, APhthoraOnItsOwnDegreeKeepsThatDegree) {
    constexpr int diatonic = 2;
    for (const int phthora : CodesOf(CharKind::Phthora)) {
        // A phthora has one degree of its own in each of three arguments. The score opens one
        // degree below it and the oligon climbs one step: for degree 8 the sign states 7 and the
        // note must come out as 8.
        for (const int argument : {3, 4, 5}) {
            const int degree = Trait(phthora).Arg(argument);
            ScoreChar sign{.Code = Glyph::InitialSign};
            sign.State(degree - 1, diatonic);
            ScoreChar oligon{.Code = Glyph::Oligon, .SignCount = 1};
            // Attached signs count from 1; entry 0 is kept for what the character itself states.
            oligon.Signs[1].Code = phthora;
            Score score;
            // The characters are added at the end because a new score already has entries in front
            // of its first sign.
            score.ScoreChars.insert(score.ScoreChars.end(), {sign, oligon});

            const SegEntry note = Make_SEG(score, parameters).Entry(0);
            EXPECT_EQ(note.ScaleDegree, degree) << phthora;
            EXPECT_EQ(note.Scale, Trait(phthora).Arg(1)) << phthora;
        }
    }
}

TEST_F(Characters, ThePalettesAreFullAndOfferEachCharacterOnce) {
    std::set<int> offered;
    for (int cell = 1; cell <= PaletteCellCount; ++cell) {
        const int code = parameters.PaletteGlyph(cell);
        EXPECT_GT(Trait(code).Class, 0) << "cell " << cell;
        // insert() reports false for a code that an earlier cell has offered.
        EXPECT_TRUE(offered.insert(code).second) << "cell " << cell;
    }
    using enum CharKind;
    for (const CharKind kind : {Neume, TimeSign, Expression, Attraction, TempoMark, Phthora, Ison, Rest, Hyphen, Tie}) {
        EXPECT_THAT(offered, testing::IsSupersetOf(CodesOf(kind)));
    }
}

TEST_F(Characters, CompositesAreSignsOnTheNeumeOfTheirCell) {
    for (int cell = FirstVariantCell; cell <= LastVariantCell; ++cell) {
        SCOPED_TRACE(cell);
        // Row 0 is the bare neume of the cell, and the signs start at row 1.
        EXPECT_EQ(parameters.VariantTable(cell, 0).Code, parameters.PaletteGlyph(cell));
        int composites = 0;
        for (int row = 1; row < VariantRowCount; ++row) {
            const AttachedSign& sign = parameters.VariantTable(cell, row);
            // An empty place falls back on the default of its row, which therefore has to be a
            // sign as well.
            EXPECT_TRUE(Trait(Variants::IsEmpty(sign) ? parameters.DefaultVariantSign(row) : sign.Code).IsSign());
            composites += !Variants::IsEmpty(sign);
        }
        EXPECT_GE(composites, 5);
    }
}

TEST_F(Characters, TheFontsHaveTheProportionsOfTheFactoryPage) {
    const FontStyle neumes{Face::Neumes, 30};
    const FontStyle martyriae{Face::Martyriae, 30};
    // The numbers belong to size 30 and change with it.
    EXPECT_EQ(TextHeight(neumes), 660);
    EXPECT_EQ(TextHeight(martyriae), 660);
    EXPECT_NEAR(TextWidth(GlyphText(Glyph::Oligon), neumes), 570, 6);
    for (int code = FirstGlyph; code <= LastGlyph; ++code) {
        EXPECT_GT(TextWidth(GlyphText(code), neumes), 0) << code;
        // Every martyria glyph has the same width, whereas the neumes only need to have one at
        // all.
        EXPECT_EQ(TextWidth(GlyphText(code), martyriae), 400) << code;
    }
}

}  // namespace
}  // namespace zentrova
