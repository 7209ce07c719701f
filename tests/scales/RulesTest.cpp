/*
 * Checks the rules of the scales without a window: stepping a genus, laying and testing groups,
 * editing names, placing notes on the staff, writing MIDI and finding the bar under the mouse. The
 * functions get plain values and their results are compared; the staff is drawn on a Surface that
 * keeps only the texts. Intervals and degrees count from 1, and intervals are in units of which 72
 * make an octave.
 */
#include <gmock/gmock.h>

#include "scales/ScaleBook.h"
#include "scales/ScaleMidi.h"
#include "scales/Staff.h"
#include "scales/Structure.h"
#include "scales/StudyChart.h"

namespace zentrova::scales {
namespace {

using testing::ElementsAre;
using enum GroupKind;

// The pattern repeats both ways from interval `first`.
IntervalRow Repeating(const std::vector<int>& pattern, int first) {
    IntervalRow intervals{};
    const int length = static_cast<int>(pattern.size());
    // Adding IntervalCount * length keeps the remainder from going negative below `first`. With
    // {12, 10, 8} from 8, interval 7 takes pattern place 2, the 8. Place 0 of the row stays 0.
    for (int k = 1; k <= IntervalCount; ++k) intervals[k] = pattern[(k - first + IntervalCount * length) % length];
    return intervals;
}

const IntervalRow Diatonic = Repeating({12, 10, 8, 12, 12, 10, 8}, 1);

// A step adds 2 at its place and takes it from a neighbour above 4: {20, 4, 6} at 0 takes from the
// 6. When both others are at 4, the place itself drops to 4 and a neighbour gets the 22. The sum
// stays 30.
TEST(Genus, AStepKeepsTheTetrachordWhole) {
    const std::vector<std::tuple<Genus, int, Genus>> cases{
        {{8, 16, 6}, 0, {10, 14, 6}}, {{8, 16, 6}, 1, {6, 18, 6}},  {{8, 16, 6}, 2, {8, 14, 8}},
        {{20, 4, 6}, 0, {22, 4, 4}},  {{4, 16, 10}, 1, {4, 18, 8}}, {{16, 4, 10}, 2, {14, 4, 12}},
        {{22, 4, 4}, 0, {4, 22, 4}},  {{4, 22, 4}, 1, {22, 4, 4}},  {{4, 4, 22}, 2, {4, 22, 4}},
    };
    for (const auto& [before, place, after] : cases) EXPECT_EQ(StepGenus(before, place), after);
}

TEST(Structure, GroupsAreLaidBothWaysFromTheBaseAsFarAsTheyFit) {
    // Base 4 starts group 9: intervals 4 to 6 give 12 + 12 + 10 = 34, and interval 7 is the tone
    // of 8. Group 8 lies below the base, 12 + 10 + 8 = 30.
    EXPECT_THAT(LayGroups(Diatonic, 4, 2),
                ElementsAre(Group{8, Tetrachord, 30}, Group{9, Tetrachord, 34}, Group{10, DisjunctiveTone, 8},
                            Group{11, Tetrachord, 30}, Group{12, Tetrachord, 34}, Group{13, DisjunctiveTone, 8},
                            Group{14, Tetrachord, 30}, Group{15, Tetrachord, 34}, Group{16, DisjunctiveTone, 8}));
    EXPECT_THAT(LayGroups(Diatonic, 4, 6), ElementsAre(Group{8, Pentachord, 42}, Group{9, Pentachord, 42},
                                                       Group{10, Pentachord, 42}, Group{11, Pentachord, 42}));
    // Above the base only 18 to 20 fit, since 21 is left alone; the lowest whole tetrachord is 3
    // to 5, 8 + 12 + 12 = 32.
    const std::vector<Group> fromTheTop = LayGroups(Diatonic, 18, 1);
    EXPECT_EQ(fromTheTop.front(), (Group{4, Tetrachord, 32}));
    EXPECT_EQ(fromTheTop.back(), (Group{9, Tetrachord, 34}));
    EXPECT_THAT(LayGroups(Diatonic, 8, NoSystem), testing::IsEmpty());
}

TEST(Structure, TheSearchFindsTheFirstSystemThatFits) {
    const std::vector<std::pair<std::vector<int>, int>> cases{
        {{12, 10, 8}, 1},
        {{12, 10, 8, 12, 12, 10, 8}, 2},
        {{12, 10, 8, 6, 20, 4, 12}, 3},
        {{12, 10, 8, 6, 20, 6, 10}, 4},
        {{6, 20, 6, 10, 12, 10, 8}, 5},
        {{8, 14, 8, 12}, 6},
    };
    for (const auto& [pattern, system] : cases) {
        EXPECT_EQ(FirstPassingSystem(Repeating(pattern, 8), 8), system);
        EXPECT_TRUE(Passes(LayGroups(Repeating(pattern, 8), 8, system)));
    }
    // LastSystem is also the answer when none fits, so a caller must still ask Passes.
    EXPECT_EQ(FirstPassingSystem(Repeating({14}, 1), 8), LastSystem);
    EXPECT_FALSE(Passes(LayGroups(Repeating({14}, 1), 8, LastSystem)));
}

TEST(Names, TypingNeverTouchesTheNumberNorOutgrowsTheList) {
    EXPECT_EQ(NumberPrefix(7), " 7  ");
    EXPECT_EQ(WithoutLastLetter(NumberPrefix(10)), "10  ");
    EXPECT_EQ(WithLetter("12", 'a'), "12  a");
    EXPECT_EQ(WithLetter(std::string(42, 'x'), 'a').size(), 43U);
    EXPECT_EQ(WithLetter(std::string(43, 'x'), 'a').size(), 43U);
}

TEST(Staff, NotesAreSpelledWithSharpsButForBFlat) {
    // Notes 36 and 37 share place 1 and differ in glyph, while 46, a B flat, stands on place 7,
    // that of B. The staff ends at 35 and 75.
    const std::vector<std::pair<int, StaffNote>> cases{{35, {0, 175}},  {36, {1, 172}},  {37, {1, 173}},
                                                       {39, {2, 176}},  {46, {7, 174}},  {58, {14, 177}},
                                                       {60, {15, 172}}, {70, {21, 174}}, {75, {23, 173}}};
    for (const auto& [note, place] : cases) EXPECT_EQ(StaffTable(note), place) << note;
    EXPECT_FALSE(StaffTable(34));
    EXPECT_FALSE(StaffTable(76));
}

struct PrintedTexts : Surface {
    std::vector<std::tuple<std::string, int, int, Color>> Texts;

    void DrawText(std::string_view text, Point at, const FontStyle&, Color color) override {
        Texts.emplace_back(text, at.X, at.Y, color);
    }
    void DrawLine(Point, Point, Color, Dash) override {}
    void FillBox(Rect, Color) override {}
    void DrawPicture(const Picture&, Rect, Rect) override {}
};

TEST(Staff, NotesTakeTheirDeviationsColourAndOneOffTheStaffEndsTheDrawing) {
    ScaleRecord scale = WithIntervals({}, Diatonic);
    scale.Offsets[2] = 4;
    PrintedTexts staff;
    Πεντάγραμο(staff, scale, {});
    // The 22 notes come first, then 22 more texts. Below, note 20 at 76 lies off the staff, so 19
    // notes remain and the second group is not drawn.
    ASSERT_EQ(staff.Texts.size(), 44U);
    EXPECT_EQ(staff.Texts[0], std::tuple(GlyphText(172), 80, 100, Black));
    EXPECT_EQ(staff.Texts[1], std::tuple(GlyphText(175), 180, 200, RaisedColor));
    EXPECT_EQ(staff.Texts[2], std::tuple(GlyphText(172), 280, 300, LoweredColor));
    EXPECT_EQ(staff.Texts[31], std::tuple("", 1000, 800, Black));
    EXPECT_EQ(staff.Texts[32], std::tuple("", 1100, 200, Black));

    scale.Notes[20] = 76;
    staff.Texts.clear();
    Πεντάγραμο(staff, scale, {});
    EXPECT_EQ(staff.Texts.size(), 19U);
}

TEST(ScaleMidi, ABendCarriesTheDeviationAndTheRangeComesBackDown) {
    // Degree 3 is note 40 less 2 units, a third of a semitone. With a bend range of 2 semitones
    // that is 8192 / 6 = 1365 below the centre, 6827, sent as 0x2B, 0x35. The bend is undone
    // before the next note. 0x87, 0x7C is 1020 ticks of sound, followed by 4 of rest.
    const Bytes file = ScaleMidi(WithIntervals({}, Diatonic), {2, 3}, Instrument::Cello, 350);
    // 0x055730 is 350000, the microseconds in a quarter of 350 milliseconds.
    EXPECT_THAT(Bytes(file.begin() + 34, file.begin() + 37), ElementsAre(0x05, 0x57, 0x30));
    // clang-format off
    const Bytes melody{
        0, 0, 0, 42,  0, 0xC0, 42,
        0, 0x90, 38, 64,  0x87, 0x7C, 0x80, 38, 64,
        4, 0x90, 40, 64,  0, 0xE0, 0x2B, 0x35,  0x87, 0x7C, 0x80, 40, 64,  4, 0xE0, 0, 0x40,
        0, 0x90, 38, 64,  0x87, 0x7C, 0x80, 38, 64,
        4, 0xFF, 0x2F, 0};
    // clang-format on
    EXPECT_EQ(Bytes(file.begin() + 51, file.end()), melody);
}

TEST(StudyChart, TheMouseBeyondTheBarsPointsAtTheNearest) {
    EXPECT_EQ(ScaleAt(-500, 11), 1);
    EXPECT_EQ(ScaleAt(359, 11), 1);
    EXPECT_EQ(ScaleAt(360, 11), 2);
    EXPECT_EQ(ScaleAt(9000, 11), 11);
    EXPECT_EQ(DegreeAt(0), 1);
    EXPECT_EQ(DegreeAt(2052), 2);
    EXPECT_EQ(DegreeAt(12100), 21);
}

}  // namespace
}  // namespace zentrova::scales
