/*
 * Tests the installed scales, modes and mode lists against each other. The scales are compared
 * with a table of intervals; the modes must then refer to scales and degrees that exist, carry
 * rules that can take effect and appear under matching names in the lists of both languages. These
 * files are linked only by number and order, so a line added to one of them can silently shift the
 * meaning of another.
 */
#include <gmock/gmock.h>

#include "common/Settings.h"
#include "core/Texts.h"
#include "data/Factory.h"

namespace zentrova {
namespace {

using Modes = Factory;

// Degrees count from 1 with seven to the octave, so Pa is 9 and Vou is 10.
constexpr int Ni = 8;

TEST_F(Modes, TheScalesHaveTheCommitteesIntervals) {
    // From the ordinary Ni upward, and after how many degrees they come round again; 0 for a chroa.
    const std::pair<std::vector<int>, int> expected[] = {
        {{12, 12, 6, 12, 12, 12, 6}, 7}, {{12, 10, 8, 12, 12, 10, 8}, 7}, {{12, 10, 8, 12, 12, 10, 8}, 7},
        {{12, 10, 8, 12, 12, 10, 8}, 4}, {{8, 14, 8, 12, 8, 14, 8}, 4},   {{12, 6, 20, 4, 12, 6, 20}, 4},
        {{12, 6, 12, 12, 12, 6, 12}, 7}, {{12, 12, 6, 12, 12, 6, 12}, 7}, {{18, 4, 16, 4, 12, 10, 8}, 0},
        {{12, 14, 12, 4, 12, 10, 8}, 0}, {{12, 10, 8, 20, 4, 4, 14}, 0},
    };
    // This has to stop the test, because the loop uses the scale's number as an index into the
    // table.
    ASSERT_EQ(parameters.Scales.ScaleCount(), std::ssize(expected));
    for (int number = 1; number <= parameters.Scales.ScaleCount(); ++number) {
        SCOPED_TRACE(number);
        const ScaleRecord& scale = parameters.Scales.Scales[number];
        const auto above = [&scale](int degree) { return scale.Pitch(degree + 1) - scale.Pitch(degree); };
        const auto& [intervals, period] = expected[number - 1];
        // The two Ni are 72 units apart, which makes an octave of 72.
        EXPECT_EQ(scale.Pitch(1), 216);
        EXPECT_EQ(scale.Pitch(Ni), 288);
        for (int step = 0; step < 7; ++step) EXPECT_EQ(above(Ni + step), intervals[step]) << step;
        // With a period of 4 the interval above degree 9 must equal the one above 13. For a chroa
        // the period is 0 and each interval is compared with itself, so nothing is asked of it.
        // The bound keeps the upper note within the scale.
        for (int degree = 2; degree + period < DegreeCount; ++degree) {
            EXPECT_EQ(above(degree), above(degree + period)) << degree;
        }
    }
}

TEST_F(Modes, EachHasASignatureThatStatesItsBaseAndNeverSounds) {
    ASSERT_EQ(parameters.LastChantMode(), 30);
    for (const ModeRec& mode : parameters.ModeRecs) {
        const ScoreChar& first = mode.Signature[0];
        EXPECT_EQ(first.Code, Glyph::InitialSign);
        EXPECT_TRUE(InRange(first.StatedDegree(), 1, DegreeCount));
        EXPECT_TRUE(parameters.Scales.Has(first.StatedScale()));
        EXPECT_GE(mode.SignatureLength(), 1);
        for (int part = 0; part < mode.SignatureLength(); ++part) {
            // All parts share the kind of the initial sign, so no neume can stand in a signature
            // and sound as a note.
            EXPECT_EQ(Trait(mode.Signature[part].Code).Typ, Trait(first.Code).Typ);
        }
    }
}

TEST_F(Modes, TheNameTheSignatureAndTheRulesOfAModeBelongTogether) {
    constexpr int legetos = 12;
    EXPECT_EQ(Utf8(parameters.ModeName(legetos)), "Δ΄ λέγετος (Βου)");
    EXPECT_EQ(parameters.ModeRecs[legetos].Signature[0].StatedDegree(), Ni + 2);
    // Pa is drawn up to Vou; the rules count degrees from 0.
    EXPECT_EQ(parameters.RulesOf(legetos).Degrees[0], Ni);
    // The amount is positive because the attraction pulls upward.
    EXPECT_EQ(parameters.RulesOf(legetos).Amounts[0], 4);
}

TEST_F(Modes, TheModeListNamesThemInTheirOrder) {
    const TextTable texts = TextTable::Read(folders.LanguageDir(Language::Greek) / "VosF.DAT").value();
    // The list opens with "no mode".
    const int first = FormText::Modes.First + 1;
    // Mode 0 stands right after the opening entry, so the last entry must be that of the last
    // mode.
    EXPECT_EQ(first + parameters.LastChantMode(), FormText::Modes.Last);
    for (int mode = 0; parameters.IsOrdinaryMode(mode); ++mode) {
        EXPECT_EQ(Utf8(texts(first + mode)), Utf8(parameters.ModeName(mode)));
    }
}

// The base in parentheses tells apart two branches of one mode, such as the grave on Zo and on Zo flat.
TEST_F(Modes, BothLanguagesTellTheSameModesApartByTheirBase) {
    const auto list = [&](const char* language) {
        return TextTable::Read(folders.LanguageDir(language) / "VosF.DAT").value();
    };
    const TextTable greek = list(Language::Greek), english = list(Language::English);
    // The last opening bracket starts the base. Every name needs one, as substr() throws when
    // rfind() finds nothing.
    const auto base = [](const std::string& name) { return name.substr(name.rfind('(')); };
    const int first = FormText::Modes.First + 1;
    for (int one = first; parameters.IsOrdinaryMode(one - first); ++one) {
        for (int other = one + 1; parameters.IsOrdinaryMode(other - first); ++other) {
            // The names themselves differ between the languages, so only the answer to "same base
            // or not" is compared, for each pair of modes once.
            EXPECT_EQ(base(greek(one)) == base(greek(other)), base(english(one)) == base(english(other)))
                << Utf8(greek(one)) << " / " << Utf8(greek(other));
        }
    }
}

TEST_F(Modes, EveryAttractionCanApplyAndHasASign) {
    using namespace Condition;
    for (int mode = 0; parameters.IsOrdinaryMode(mode); ++mode) {
        SCOPED_TRACE(mode);
        const AttractionRecord rules = parameters.RulesOf(mode);
        // A condition of 0 ends the list of rules, so one in the first place would mean a mode
        // without any.
        EXPECT_NE(rules.Conditions[0], 0);
        for (int rule = 0; rule < AttractionRecord::RuleCount && rules.Conditions[rule] != 0; ++rule) {
            // The conditions are bits. A rule needs at least one direction and one way of going
            // on, or no melody could ever meet it.
            EXPECT_TRUE(rules.Conditions[rule] & (MovingDown | MovingUp));
            EXPECT_TRUE(rules.Conditions[rule] & (PassingBeyond | TurningBack));
            // Only these amounts have a sharp or a flat that can show them in the score.
            EXPECT_THAT(std::abs(rules.Amounts[rule]), testing::AnyOf(2, 4, 6, 8));
        }
    }
}

}  // namespace
}  // namespace zentrova
