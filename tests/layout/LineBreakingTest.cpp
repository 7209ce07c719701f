/*
 * Checks how a score is broken into lines and pages, how a break is repaired after an insertion,
 * and how lines are then spread to the right edge. Scores are sketched as short strings and set on
 * a grid of round numbers, so that expected places can be worked out by hand. FirstMake writes
 * each X into the score and returns the line spans, which Remake updates and JustifyLines reads.
 * The last tests cover row positions, rescaling and units.
 */
#include "layout/LineBreaking.h"

#include <gmock/gmock.h>

#include <random>

#include "layout/Units.h"

namespace zentrova {
namespace {

using testing::ElementsAre;

// Every character is 100 twips wide, and four of them start before the right limit.
PageGeometry Grid() {
    // The right margin is stored relative to PageWidth, which puts the right edge at 1600. A line
    // of four characters, 1000 to 1400, thus leaves 200 for justifying.
    PageGeometry geometry{{.LeftMargin = 1000, .RightLimit = 1400, .RightMargin = 1600 - PageWidth, .RowsPerPage = 3}};
    geometry.GlyphWidths.fill(100);
    geometry.MartyriaWidth = 100;
    return geometry;
}

// "n" is a neume, "k" one kept with the next, "m" a martyria and "/" a line end.
Score ScoreOf(std::string_view sketch) {
    // A new Score already holds indexes 0 and 1, so the first mark lands at index 2. Index 1 takes
    // a place on the first line, which leaves room for three marks there.
    Score score;
    for (const char mark : sketch) {
        const int code = mark == '/' ? Glyph::LineEnd : mark == 'm' ? -47 : Glyph::Oligon;
        score.ScoreChars.push_back({.Code = code, .KeepWithNext = mark == 'k'});
    }
    return score;
}

std::vector<int> LineEnds(const Lines& lines) {
    std::vector<int> ends;
    for (int line = 1; line <= lines.LineCount(); ++line) ends.push_back(lines.LineSpans[line].Last);
    return ends;
}

std::vector<int> Places(const Score& score) {
    std::vector<int> places;
    for (const ScoreChar& character : score.OwnChars()) places.push_back(character.X);
    return places;
}

// A kept run stays whole, sticking out or on the next line, unless it is longer than a line.
TEST(LineBreaking, BreaksAtTheLimitAndAfterLineEndsButNotInsideAKeptRunThatFitsALine) {
    // clang-format off
    const std::vector<std::pair<const char*, std::vector<int>>> cases{
        {"", {1}},           {"nnn", {4}},          {"nnnn", {4, 5}},          {"nnn/", {5}},
        {"n//n", {3, 4, 5}}, {"nnkknn", {6, 7}},    {"nnnmmmmn", {4, 8, 9}},   {"nnnkkn", {4, 7}},
        {"kkkkkkn", {4, 8}}, {"nnkkkkkkn", {4, 8, 10}}, {"kk/kkkkkn", {4, 8, 10}}};
    // clang-format on
    for (const auto& [sketch, ends] : cases) {
        // In "nnkknn" the run starts at 1300, before the limit, and sticks out up to index 6. In
        // "nnnkkn" it would start at 1400, so it moves down whole. The line end of "nnn/" stays on
        // its line although it falls at 1400.
        Score score = ScoreOf(sketch);
        EXPECT_EQ(LineEnds(FirstMake(score, Grid())), ends) << sketch;
    }
}

TEST(LineBreaking, DropsTheGapThatWouldOpenALineAndLeavesTheFirstRowToTheTitles) {
    Score score = ScoreOf("nn/n/n");
    score[2].Gap = 199;
    score[3].Gap = 1;
    const Lines lines = FirstMake(score, Grid());
    EXPECT_THAT(Places(score), ElementsAre(1299, 1000, 1100, 1000, 1100, 1000));
    EXPECT_EQ(lines.PageCount(), 2);
    EXPECT_EQ(lines.PageSpans(1), (PageSpan{0, 2}));
    EXPECT_EQ(lines.FirstCharOn(2), 5);
    EXPECT_EQ(lines.LastRowOn(2), 1);
}

TEST(LineBreaking, RemakeStopsWhereALineEndsAsBefore) {
    Score score = ScoreOf("n/nn");
    Lines lines = FirstMake(score, Grid());
    // A full break would put this character at 1000, so 1003 in the result shows that Remake left
    // the second line alone.
    score[4].X = 1003;
    score.ScoreChars.insert(score.ScoreChars.begin() + 3, {.Code = Glyph::Oligon, .X = 1200});
    // Remake expects spans that already count the inserted character, so Lengthen comes first.
    Lengthen(lines, 1, 1);
    Remake(score, lines, Grid(), 3);
    EXPECT_THAT(LineEnds(lines), ElementsAre(4, 6));
    EXPECT_THAT(Places(score), ElementsAre(1100, 1201, 1301, 1003, 1100));
}

TEST(LineBreaking, RemakeAfterAnyInsertionsAgreesWithAFullBreak) {
    std::mt19937 random(7);
    Score score;
    Lines lines = FirstMake(score, Grid());
    for (int round = 0; round < 400; ++round) {
        const int after = std::uniform_int_distribution(1, score.CharCount())(random);
        ScoreChar character = ScoreOf(random() % 9 == 0 ? "/" : "n")[2];
        character.X = SnapToGrid(score[after].X, 100) + 100;
        score.ScoreChars.insert(score.ScoreChars.begin() + after + 1, character);
        Lengthen(lines, lines.LineOf(after), 1);
        Remake(score, lines, Grid(), after + 1);
        // FirstMake overwrites X, so it gets a copy and the next round goes on from the places
        // Remake left.
        Score afresh = score;
        ASSERT_EQ(lines, FirstMake(afresh, Grid())) << round;
    }
}

TEST(LineBreaking, JustifySpreadsFullLinesAndSetsMartyriaeAtTheEdge) {
    Score score = ScoreOf(
        "nnn"
        "nnnm"
        "n/"
        "nm");
    const Lines lines = FirstMake(score, Grid());
    JustifyLines(score, lines, Grid());
    // The first line fills 400 of 600 twips; the other 200 go into three gaps, giving 1167, 1333
    // and 1500. The line closed by a line end keeps its 1000 and 1100.
    EXPECT_THAT(Places(score), ElementsAre(1167, 1333, 1500, 1000, 1064, 1128, 1572, 1000, 1100, 1000, 1572));
}

// On paper, past the edge, a character would be cut off.
TEST(LineBreaking, JustifyEndsEverySpreadLineAtTheEdgeAndNoCharacterPastIt) {
    const PageGeometry geometry = Grid();
    for (const char* sketch : {"nnnnn", "nkkkkkkkkkkkn", "nnkkkkkkkn/n"}) {
        Score score = ScoreOf(sketch);
        score[5].Gap = 300;
        const Lines lines = FirstMake(score, geometry);
        JustifyLines(score, lines, geometry);
        // The last line is left out because it may be too short to spread.
        for (int line = 1; line < lines.LineCount(); ++line) {
            const LineSpan span = lines.LineSpans[line];
            for (int index = span.First; index <= span.Last; ++index) {
                EXPECT_LE(score[index].X + geometry.Advance(score[index].Code), geometry.RightEdge()) << sketch;
            }
            if (score[span.Last].Code != Glyph::LineEnd) {
                EXPECT_EQ(score[span.Last].X + 100, geometry.RightEdge()) << sketch << ", line " << line;
            }
        }
    }
}

TEST(PageGeometry, RowsFollowFromTheLayoutAndTheNeumesHeight) {
    const PageGeometry geometry{.NeumeHeight = 500};
    EXPECT_EQ(geometry.RowSlots(0), (RowSlot{1572, 1248, 1712, 1724}));
    EXPECT_EQ(geometry.RowSlots(1).TopY, 2256);
}

TEST(PageGeometry, ANewNeumeSizeRescalesGapsWidthsAndSignsOnly) {
    Score score;
    // From 30 to 32, 120 becomes 128, 300 becomes 320 and -45 becomes -48. A step to 30.1 is too
    // small: nothing changes and the old size is returned.
    score.ScoreChars.push_back({33, 500, 120, 1, {{{1, 9, 9}, {101, -45, 32000}}}, 300, "", 84});
    const Score before = score;
    EXPECT_EQ(RescaleScore(score.OwnChars(), 30, 30.1), 30);
    EXPECT_EQ(score, before);
    EXPECT_EQ(RescaleScore(score.OwnChars(), 30, 32), 32);
    EXPECT_EQ(score[2], (ScoreChar{33, 500, 128, 1, {{{1, 9, 9}, {101, -48, 32000}}}, 320, "", 84}));
}

TEST(Units, ShowALengthAsATypesetterReadsIt) {
    EXPECT_EQ(UnitConv(1248, Unit::Millimetres), "22.010582010582");
    EXPECT_EQ(UnitConv(-24, Unit::Points), "-1.2");
    // 1248 / 18.598 gives 67.104 points, which is 5 times 12 and 7.104 over.
    EXPECT_EQ(UnitConv(1248, Unit::Didot), "5c7.10398967630928");
    EXPECT_EQ(UnitConv(446, Unit::Didot), "1c11.981073233681");
    EXPECT_EQ(UnitConv(0, Unit::Didot), "0c0");
}

}  // namespace
}  // namespace zentrova
