#include "scales/Staff.h"

namespace zentrova::scales {
namespace {

constexpr int LowestNote = 35;
constexpr int HighestNote = 75;
constexpr int SemitonesPerOctave = 12;
constexpr int LettersPerOctave = 7;
// The C of this octave is step 1.
constexpr int FirstOctave = 3;

// Each of the two note heads is followed in the font by its sharp and its flat.
constexpr int HeadInSpace = 172;
constexpr int HeadOnLine = 175;
enum Accidental { Natural, Sharp, Flat };

struct Spelling {
    int Letter;  // from C
    Accidental Sign;
};

// clang-format off
constexpr std::array<Spelling, SemitonesPerOctave> Spellings{{
    {0, Natural}, {0, Sharp}, {1, Natural}, {1, Sharp}, {2, Natural}, {3, Natural},
    {3, Sharp}, {4, Natural}, {4, Sharp}, {5, Natural}, {6, Flat}, {6, Natural},
}};
// clang-format on

constexpr int NoteLead = StaffUnit / 5;
constexpr double LabelSize = 6;
// A note's head hangs well below its step. So the labels of the low degrees come above their heads, the others below.
constexpr int LastLabelAbove = 10;
constexpr int DropAbove = 2;
constexpr int DropBelow = 9;

Color ColorOf(int deviation) {
    return deviation > 0 ? RaisedColor : deviation < 0 ? LoweredColor : Black;
}

}  // namespace

std::optional<StaffNote> StaffTable(int note) {
    if (!InRange(note, LowestNote, HighestNote)) return std::nullopt;
    const Spelling spelling = Spellings[note % SemitonesPerOctave];
    const int step = 1 + LettersPerOctave * (note / SemitonesPerOctave - FirstOctave) + spelling.Letter;
    return StaffNote{step, (step % 2 == 0 ? HeadOnLine : HeadInSpace) + spelling.Sign};
}

void Πεντάγραμο(Surface& staff, const ScaleRecord& scale, const LanguageTexts& texts) {
    std::array<int, DegreeCount + 1> steps{};
    for (int degree = 1; degree <= DegreeCount; ++degree) {
        const auto note = StaffTable(scale.Notes[degree]);
        if (!note) return;
        steps[degree] = note->Step;
        staff.DrawText(GlyphText(note->Glyph), {degree * StaffUnit - NoteLead, note->Step * StaffUnit},
                       {Face::Staff, StaffFontSize}, ColorOf(scale.Deviation(degree)));
    }
    for (int degree = 1; degree <= DegreeCount; ++degree) {
        const int step = steps[degree] - (degree <= LastLabelAbove ? DropAbove : DropBelow);
        staff.DrawText(texts.DegreeLabel(degree), {degree * StaffUnit, step * StaffUnit}, {Face::Text, LabelSize},
                       Black);
    }
}

}  // namespace zentrova::scales
