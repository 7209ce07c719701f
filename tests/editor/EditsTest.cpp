/*
 * Tests edits as splices, each of which replaces a run of characters in a score and yields the
 * splice that undoes it. Random splices are applied to a small narrow page, and after each one the
 * lines kept up to date must equal lines broken from scratch. The other tests cover the limits of
 * a splice, the signs on neumes and martyrias, and the search for the character under a point.
 * They share a page and a character table small enough for the expected numbers to be worked out
 * by hand.
 */
#include "editor/Edits.h"

#include <gtest/gtest.h>

#include "editor/Cursor.h"
#include "editor/PaletteCells.h"
#include "support/Dice.h"

namespace zentrova {
namespace {

constexpr int Klasma = Glyph::KlasmaAbove, Eteron = Glyph::Eteron, Sharp = Glyph::FirstSharp;

// The text runs from 1000 to 2000, so a line holds five glyphs of 200. The ison's 330 does not
// divide the line evenly, and the inline text adds no width, which gives the line breaking uneven
// cases.
PageGeometry NarrowPage() {
    PageGeometry geometry{
        {.TopMargin = 1000, .LeftMargin = 1000, .RightLimit = 2000, .LineDistance = 1000, .RowsPerPage = 3}};
    geometry.GlyphWidths.fill(200);
    geometry.GlyphWidths[Glyph::Ison] = 330;
    geometry.GlyphWidths[Glyph::InlineText] = 0;
    geometry.MartyriaWidth = 150;
    return geometry;
}

CharTable FewChars() {
    CharRecords records(GlyphCount);
    const auto describe = [&](int code, CharKind kind, int ea) {
        // The records are stored from zero, so a glyph's code has to be reduced by FirstGlyph to
        // find its place.
        records[code - FirstGlyph][CharField::Typ] = std::to_string(static_cast<int>(kind));
        records[code - FirstGlyph][CharField::Ea] = std::to_string(ea);
    };
    describe(Glyph::Oligon, CharKind::Neume, 0);
    describe(Klasma, CharKind::TimeSign, -1);
    describe(Eteron, CharKind::Expression, -2);
    describe(Sharp, CharKind::Attraction, -1);
    return CharTable::From(records).value();
}

// One in bondOdds of the new characters is bound to the next one.
Splice AnySplice(Dice& dice, const Score& score, const PageGeometry& geometry, int bondOdds) {
    const int index = dice.Between(LeadingBlank, score.CharCount());
    // Isons are listed twice to come up twice as often as an oligon, and the line ends force
    // breaks in places where the width would not.
    const ScoreChar fresh{.Code = dice.Among(std::array{Glyph::Oligon, Glyph::Ison, Glyph::Ison, Glyph::LineEnd, -47}),
                          .KeepWithNext = dice.OneIn(bondOdds)};
    ScoreChar rebound = score[index];
    rebound.KeepWithNext = !rebound.KeepWithNext;
    switch (dice.Between(0, 8)) {
        // The count is cut to what is left from index to the end: at the last character it can be
        // 1 at most, however high the dice fall.
        case 0: return {index, std::min(dice.Between(1, 9), score.CharCount() - index + 1)};
        case 1: return {index, 1, {MovedBy(score[index], dice.Between(-400, 700))}};
        case 2: return {index, 1, {rebound}};
        case 3: return InlineTextInsertion(score, index, geometry);
        case 4: return Insertion(index, {fresh, fresh}, 0, geometry);
        // Four of the nine outcomes come here, so the score tends to grow and reaches several
        // lines and pages.
        default: return Insertion(index, {fresh}, dice.Between(0, 600), geometry);
    }
}

// With many bonds, runs longer than a line come and go.
TEST(Edits, LeaveTheLinesAsAFreshBreakWouldAndAreUndoneExactly) {
    const PageGeometry geometry = NarrowPage();
    for (const int bondOdds : {8, 2}) {
        Dice dice;
        Score score;
        Lines lines = FirstMake(score, geometry);
        for (int step = 0; step < 3000; ++step) {
            const Splice splice = AnySplice(dice, score, geometry, bondOdds);
            // A splice that would alter nothing, or that touches what may not be edited, is
            // skipped, as there would be nothing to compare or undo.
            if (!Changes(splice, score)) continue;
            const Score before = score;
            const Splice undo = Apply(splice, score, lines, geometry);
            // The copy is broken from scratch, which may move its characters. Comparing both the
            // lines and the score therefore catches a stale position as well as a wrong break.
            Score afresh = score;
            ASSERT_EQ(lines, FirstMake(afresh, geometry)) << "step " << step << ", bonds 1 in " << bondOdds;
            ASSERT_TRUE(score == afresh) << "step " << step << ", bonds 1 in " << bondOdds;

            // Applying the undo gives back the splice that repeats the edit. Running it as well
            // leaves the score edited, so the next step builds on this one.
            const Splice redo = Apply(undo, score, lines, geometry);
            ASSERT_TRUE(score == before) << "step " << step;
            Apply(redo, score, lines, geometry);
            ASSERT_TRUE(score == afresh) << "step " << step;
        }
    }
}

TEST(Edits, NeverTouchTheOpeningElementsOrPassTheLimit) {
    Score score;
    score.ScoreChars.resize(MaxCharCount, {.Code = Glyph::Oligon});
    EXPECT_FALSE(Changes({LeadingBlank, 1}, score));
    // The run starts on the last character and is two long, so it would pass the end of the score.
    EXPECT_FALSE(Changes({score.CharCount(), 2}, score));
    EXPECT_FALSE(Changes({5, 1, {score[5]}}, score));
    // A score filled to MaxCharCount elements has room for one more character, but not for two.
    EXPECT_FALSE(Overfills({5, 0, {score[5]}}, score));
    EXPECT_TRUE(Overfills({5, 0, {score[5], score[5]}}, score));
}

TEST(Edits, SignsKeepTheWidthTheBondAndTheHighlightTrue) {
    const PageGeometry geometry = NarrowPage();
    const CharTable chars = FewChars();
    ScoreChar neume{.Code = Glyph::Oligon};
    for (const AttachedSign sign : {AttachedSign{Eteron, 300}, {Sharp, 0}, {Eteron, 100}, {Klasma, 50}})
        neume = WithSign(neume, sign, sign.Code == Sharp, chars, geometry).value();
    // The width reaches to the farthest sign: the eteron at 300 with its glyph of 200 ends at 500.
    // The sharp was added second, and its highlight is kept as the number 2.
    EXPECT_EQ(std::tuple(neume.Width, neume.KeepWithNext, neume.Highlight()), std::tuple(500, true, 2));
    EXPECT_FALSE(WithSign(neume, {Klasma}, false, chars, geometry));
    EXPECT_FALSE(WithHighlightToggled(neume, 1, chars));
    EXPECT_EQ(WithHighlightToggled(neume, 2, chars)->Highlight(), 0);

    neume = WithoutSign(neume, 1, chars, geometry).value();
    // With the first eteron gone, the other one at 100 ends at 300. The sharp moves down to place
    // 1, and the highlight has to follow it.
    EXPECT_EQ(std::tuple(neume.Width, neume.KeepWithNext, neume.Highlight()), std::tuple(300, true, 1));
    // The signs are now sharp, eteron, klasma. Taking out number 2 first leaves the sharp at
    // number 1; what remains is the klasma at 50, which ends at 250.
    neume = WithoutSign(WithoutSign(neume, 2, chars, geometry).value(), 1, chars, geometry).value();
    EXPECT_EQ(std::tuple(neume.Width, neume.KeepWithNext, neume.Highlight()), std::tuple(250, false, 0));
    EXPECT_EQ(neume.Signs[1].Code, Klasma);
    EXPECT_FALSE(WithSign({.Code = Glyph::Spacer}, {Klasma}, false, chars, geometry));
}

TEST(Edits, AMartyriaKeepsItsKindAndItsOwnSign) {
    const PageGeometry geometry = NarrowPage();
    const CharTable chars = FewChars();
    const ScaleTable scales{std::vector<ScaleRecord>(7), std::vector<std::string>(7)};
    const ScoreChar composed =
        WithSign(*ComposeMartyria({8, 1}, {8, 1}, scales), {Sharp}, true, chars, geometry).value();
    // Signs[0] describes the martyria itself, so adding the sharp must leave it as it was.
    EXPECT_EQ(composed.Signs[0], (AttachedSign{ComposedMartyria, 9, 2}));
    EXPECT_FALSE(WithHighlightToggled(composed, 2, chars));
    // Sign 1 was made with the martyria and cannot be taken off, while the sharp added after it as
    // sign 2 can.
    EXPECT_FALSE(WithoutSign(composed, 1, chars, geometry));
    EXPECT_EQ(WithoutSign(composed, 2, chars, geometry)->Signs[0].Code, ComposedMartyria);

    // This martyria is composed without a sign of its own, so the sharp takes place 1. There it
    // can be removed, but a second sharp is refused.
    const ScoreChar lone = WithSign(*ComposeMartyria({8, 0}, {8, 0}, scales), {Sharp}, false, chars, geometry).value();
    EXPECT_EQ(lone.Code, -224);
    EXPECT_FALSE(WithSign(lone, {Sharp}, false, chars, geometry));
    EXPECT_TRUE(WithoutSign(lone, 1, chars, geometry));

    // The last number is the vertical offset, and it grows downwards: this sign is raised by 300,
    // the one in the next case lowered by 300.
    EXPECT_EQ(ComposeMartyria({2, 1}, {8, 1}, scales)->Signs[1], (AttachedSign{69, 0, -300}));
    EXPECT_EQ(ComposeMartyria({8, 1}, {2, 4}, scales)->Signs[1], (AttachedSign{130, 0, 300}));
    EXPECT_FALSE(ComposeMartyria({8, 6}, {8, 6}, scales));
}

TEST(HitTest, GivesACharacterOfThePageWhereverThePointIs) {
    const PageGeometry geometry = NarrowPage();
    Score score;
    score.ScoreChars.resize(19, {.Code = Glyph::Oligon});
    const Lines lines = FirstMake(score, geometry);
    const std::vector<std::tuple<int, Point, int>> cases{
        {1, {0, -500}, 1},    {1, {1399, 2000}, 2}, {1, {1400, 2999}, 3},  {1, {9000, 3000}, 10},
        {1, {1250, 9000}, 7}, {2, {1250, 0}, 12},   {2, {9000, 16000}, 18}};
    for (const auto& [page, at, index] : cases)
        EXPECT_EQ(CharAt(at, page, score, lines, geometry.Layout), index) << at.X << ", " << at.Y;
}

}  // namespace
}  // namespace zentrova
