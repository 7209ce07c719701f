/*
 * Chooses the gap before each character of a chant in two passes. SpaceOut walks once from left to
 * right and sets the smallest gaps that keep ink, syllables and martyriai apart, as if all stood
 * on one endless line. FillLines then cuts that row into lines and shares the spare room among the
 * gaps, so it must run second.
 */
#include "notation/Spacing.h"

#include <functional>
#include <limits>

namespace zentrova {
namespace {

constexpr int SignSpace = 24;
constexpr int SyllableSpace = 108;
constexpr int MartyriaSpace = 96;

// A vareia belongs to the neume after it, and stays close to it however the line is stretched.
bool Leans(const ScoreChar& character) {
    return character.KeepWithNext && !character.IsMartyria() && character.Syllable.empty();
}

// How many characters the line that opens here takes.
std::size_t LineLength(std::span<const ScoreChar> rest, const PageGeometry& geometry) {
    const int room = geometry.Layout.RightLimit - geometry.Layout.LeftMargin;
    std::size_t length = 0;
    // Only places where a line may end are measured. The first of them is taken even if it is too
    // long, so a chant that is not empty gives at least 1 and FillLines moves on.
    for (std::size_t count = 1; count <= rest.size(); ++count) {
        if (rest[count - 1].KeepWithNext && count < rest.size()) continue;
        if (length > 0 && LengthOf(rest.first(count), geometry) > room) break;
        length = count;
    }
    return length;
}

void Stretch(std::span<ScoreChar> line, const PageGeometry& geometry) {
    int slack = std::max(geometry.Layout.RightLimit - geometry.Layout.LeftMargin - LengthOf(line, geometry), 0);
    int gaps = static_cast<int>(std::count_if(line.begin(), line.end() - 1, std::not_fn(Leans)));
    for (std::size_t index = 1; index < line.size(); ++index) {
        if (Leans(line[index - 1])) continue;
        // Dividing by the gaps still to come loses nothing to rounding: a slack of 10 over three
        // gaps gives 3, 3 and 4.
        const int share = slack / gaps--;
        line[index].Gap += share;
        slack -= share;
    }
}

}  // namespace

void SpaceOut(std::span<ScoreChar> chant, const Repertoire& repertoire, const PageGeometry& geometry) {
    // Where the next character, its ink and its syllable may begin at the earliest.
    int end = 0;
    int space = 0;
    // Halved so that the subtractions below cannot overflow.
    int inkFrom = std::numeric_limits<int>::min() / 2;
    int lyricFrom = inkFrom;
    for (ScoreChar& character : chant) {
        const int advance = geometry.Advance(character.Code);
        int x = end + space;
        if (character.IsMartyria()) {
            // The syllable before may come right up to a martyria, so its space is taken off
            // again.
            x = std::max({end + MartyriaSpace, inkFrom, lyricFrom - SyllableSpace});
            lyricFrom = x + advance;
            space = MartyriaSpace;
        } else {
            const Ink ink = repertoire.InkOf(character);
            x = std::max(x, inkFrom - ink.Left());
            if (!character.Syllable.empty()) {
                const int width = TextWidth(character.Syllable, geometry.LyricFont);
                // A foot of 100 and a width of 260 give -30: the syllable starts left of its
                // neume. The next syllable may then begin at x - 30 + 260 + 108, that is x + 338.
                character.SyllableDx = repertoire.Foot(character.Code) - width / 2;
                x = std::max(x, lyricFrom - character.SyllableDx);
                lyricFrom = x + character.SyllableDx + width + SyllableSpace;
            }
            inkFrom = x + ink.Right() + SignSpace;
            space = Leans(character) ? 0 : geometry.Layout.SavedPreSpacing;
        }
        character.Gap = x - end;
        end = x + advance;
    }
}

void FillLines(std::span<ScoreChar> chant, const PageGeometry& geometry) {
    // The last line, or an empty chant, ends the loop unstretched.
    for (std::size_t length; (length = LineLength(chant, geometry)) < chant.size(); chant = chant.subspan(length)) {
        Stretch(chant.first(length), geometry);
    }
}

int LengthOf(std::span<const ScoreChar> characters, const PageGeometry& geometry) {
    int length = characters.empty() ? 0 : -characters.front().Gap;
    for (const ScoreChar& character : characters) length += character.Gap + geometry.Advance(character.Code);
    return length;
}

}  // namespace zentrova
