#include "editor/Edits.h"

#include <utility>

namespace zentrova {
namespace {

// Remake moves the character that it starts from on by a twip. Those twips must not add up, or a score would break
// otherwise when it is next opened.
void BreakFrom(int index, int x, Score& score, Lines& lines, const PageGeometry& geometry) {
    score[index].X = x - 1;
    Remake(score, lines, geometry, index);
}

void BreakAfterInsertion(int index, Score& score, Lines& lines, const PageGeometry& geometry) {
    const ScoreChar& previous = score[index - 1];
    Lengthen(lines, lines.LineOf(index - 1), 1);
    BreakFrom(index, previous.X + geometry.Advance(previous.Code) + score[index].Gap, score, lines, geometry);
}

// A character bound to the one before it lengthens or shortens their run, and a run too long for a line breaks at the
// limit: characters before it may then have to break anew.
bool IsBound(int index, const Score& score) {
    return score[index - 1].KeepWithNext;
}

void BreakAfterMove(int index, int twips, Score& score, Lines& lines, const PageGeometry& geometry) {
    const int line = lines.LineOf(index);
    const LineSpan span = lines.LineSpans[line];
    const bool alone = index > span.First && !IsBound(index, score);
    if (alone && twips > 0) return BreakFrom(index, score[index].X + twips, score, lines, geometry);

    const ScoreChar& last = score[span.Last];
    const int end = last.X + geometry.Advance(last.Code) + twips;
    const int next = span.Last + 1;
    const bool staysFull = score.Has(next) && OpensLine(last, score[next].Code, end + score[next].Gap, geometry);
    if (alone && staysFull) return ReLine(score, lines, geometry, line);
    lines = FirstMake(score, geometry);
}

void Replace(int index, ScoreChar character, Score& score, Lines& lines, const PageGeometry& geometry) {
    character.X = score[index].X;
    const ScoreChar before = std::exchange(score[index], character);
    // A bond joins or parts runs, and how long a run is decides where it may break.
    const bool bondChanged = before.KeepWithNext != character.KeepWithNext;
    if (before.Code != character.Code || bondChanged) {
        lines = FirstMake(score, geometry);
    } else if (before.Gap != character.Gap) {
        BreakAfterMove(index, character.Gap - before.Gap, score, lines, geometry);
    }
}

}  // namespace

bool Changes(const Splice& splice, const Score& score) {
    if (splice.At < FirstOwnChar || splice.Removed < 0 || !score.Has(splice.At + splice.Removed - 1)) return false;
    return !std::ranges::equal(std::span(score.ScoreChars).subspan(splice.At, splice.Removed), splice.Inserted);
}

bool Overfills(const Splice& splice, const Score& score) {
    return score.CharCount() + splice.Growth() > MaxCharCount;
}

Splice Apply(const Splice& splice, Score& score, Lines& lines, const PageGeometry& geometry) {
    std::vector<ScoreChar>& characters = score.ScoreChars;
    const auto at = characters.begin() + splice.At;
    const int count = static_cast<int>(splice.Inserted.size());
    Splice inverse{splice.At, count, {at, at + splice.Removed}};
    if (count == 1 && splice.Removed == 1) {
        Replace(splice.At, splice.Inserted.front(), score, lines, geometry);
        return inverse;
    }

    characters.insert(characters.erase(at, at + splice.Removed), splice.Inserted.begin(), splice.Inserted.end());
    // One more character only pushes others forward, unless it is bound to its neighbours.
    if (count == 1 && splice.Removed == 0 && !score[splice.At].KeepWithNext && !IsBound(splice.At, score)) {
        BreakAfterInsertion(splice.At, score, lines, geometry);
    } else {
        lines = FirstMake(score, geometry);
    }
    return inverse;
}

Splice Insertion(int after, std::vector<ScoreChar> characters, int gap, const PageGeometry& geometry) {
    for (ScoreChar& character : characters) character.Width = geometry.Extent(character);
    if (!characters.empty()) characters.front().Gap = Clamp16(gap);
    return {after + 1, 0, std::move(characters)};
}

Splice InlineTextInsertion(const Score& score, int after, const PageGeometry& geometry) {
    Splice splice = Insertion(after, {{.Code = Glyph::InlineText}}, 0, geometry);
    if (!score.Has(after + 1)) return splice;
    splice.Removed = 1;
    ScoreChar& next = splice.Inserted.emplace_back(score[after + 1]);
    next.Gap = Clamp16(next.Gap - geometry.Advance(Glyph::InlineText));
    return splice;
}

bool OpensLine(const ScoreChar& previous, int code, int x, const PageGeometry& geometry) {
    if (previous.Code == Glyph::LineEnd) return true;
    return x >= geometry.Layout.RightLimit && code != Glyph::LineEnd && !previous.KeepWithNext;
}

std::optional<ScoreChar> WithSign(ScoreChar character, AttachedSign sign, bool highlighted, const CharTable& chars,
                                  const PageGeometry& geometry) {
    if (character.SignCount >= MaxSigns || !IsGlyph(sign.Code)) return std::nullopt;
    if (!character.IsMartyria() && chars.Kind(character.Code) == CharKind::Plain) return std::nullopt;
    // A second sign would turn the first sign of a lone letter into a glyph of the martyria font.
    if (character.IsMartyria() && character.SignCount == 1 && !character.SignIsInMartyriaFont(1)) return std::nullopt;

    const int slot = ++character.SignCount;
    character.Signs[slot] = {sign.Code, Clamp16(sign.Dx), Clamp16(sign.Dy)};
    character.Width = geometry.Extent(character);
    if (chars.CharTraits(sign.Code).ReachesNextNeume()) character.KeepWithNext = true;
    if (character.IsMartyria()) return character;
    if (highlighted || character.Highlight() == slot) character.SetHighlight(highlighted ? slot : 0);
    return character;
}

std::optional<ScoreChar> WithoutSign(ScoreChar character, int slot, const CharTable& chars,
                                     const PageGeometry& geometry) {
    if (character.SignIsInMartyriaFont(slot)) return std::nullopt;
    const auto reaches = [&](const AttachedSign& sign) { return chars.CharTraits(sign.Code).ReachesNextNeume(); };
    const bool reached = reaches(character.Signs[slot]);
    std::shift_left(character.Signs.begin() + slot, character.Signs.end(), 1);
    character.Signs[character.SignCount--] = {};
    character.Width = geometry.Extent(character);
    if (reached) character.KeepWithNext = std::ranges::any_of(character.AttachedSigns(), reaches);
    if (!character.IsMartyria() && character.Highlight() >= slot)
        character.SetHighlight(character.Highlight() == slot ? 0 : character.Highlight() - 1);
    return character;
}

std::optional<ScoreChar> WithHighlightToggled(ScoreChar character, int slot, const CharTable& chars) {
    if (character.IsMartyria() || chars.Kind(character.Signs[slot].Code) != CharKind::Attraction) return std::nullopt;
    character.SetHighlight(character.Highlight() == slot ? 0 : slot);
    return character;
}

ScoreChar WithSignAt(ScoreChar character, int slot, Point offset, const PageGeometry& geometry) {
    const AttachedSign moved{character.Signs[slot].Code, Clamp16(offset.X), Clamp16(offset.Y)};
    if (std::exchange(character.Signs[slot], moved) != moved) character.Width = geometry.Extent(character);
    return character;
}

// On a justified line a character stands further on than its gap says, and can be dragged back by more than that gap.
ScoreChar MovedBy(ScoreChar character, int twips) {
    character.Gap = std::clamp(character.Gap + twips, std::min(character.Gap, 0), Max16);
    return character;
}

}  // namespace zentrova
