/*
 * Works through the characters of a score in memory to fill in syllables, even out gaps, or strip
 * line ends and alterations. Tools that treat each character by itself go through EditEach, which
 * finds out whether anything changed. The degree names need the character's index to look up its
 * note, and the line ends change the number of characters, so these two loop or erase for
 * themselves.
 */
#include "commands/ScoreTools.h"

#include "common/Pitch.h"
#include "common/Text.h"

namespace zentrova {
namespace {

// Half the width of a vowel, and the offset that centres a short name under a neume.
constexpr int HalfVowel = 96;
constexpr int PlainNameDx = 84;

bool IsNeume(const ScoreChar& character, const CharTable& chars) {
    return chars.Kind(character.Code) == CharKind::Neume;
}

bool IsAlteration(const AttachedSign& sign) {
    return InRange(sign.Code, Glyph::FirstSharp, Glyph::LastFlat);
}

// The highlight need not be on the sharp or flat itself: any highlighted slot together with any
// alteration among the signs is enough.
bool HasAddedAlteration(const ScoreChar& character) {
    // The first character of a signature, and a martyria, use the highlight's place for something else.
    return !character.IsMartyria() && !character.IsInitialSign() && InRange(character.Highlight(), 1, MaxSigns) &&
           std::ranges::any_of(character.AttachedSigns(), IsAlteration);
}

// Compares each character with a copy taken before the edit, so an edit that writes the value
// already there does not count as a change.
bool EditEach(Score& score, const std::function<void(ScoreChar&)>& edit) {
    bool changed = false;
    for (ScoreChar& character : score.OwnChars()) {
        const ScoreChar before = character;
        edit(character);
        changed = changed || character != before;
    }
    return changed;
}

bool IsDegree(int degree) {
    return InRange(degree, 1, DegreeCount);
}

// A new label goes before the named degree and suppresses the second name. Without a label, two
// differing degrees are joined by a hyphen. A plain name is shifted by a fixed offset and keeps
// its gap, while a longer one starts at 0 and widens the gap: with a pre-spacing of 10, a gap of
// 15 becomes 35.
void NameNeume(ScoreChar& neume, const SegEntry& note, const std::string& newLabel, const Texts& texts,
               int preSpacing) {
    std::string name = newLabel + texts.DegreeName(note.NamedDegree);
    if (newLabel.empty() && note.NamedDegree != note.ScaleDegree) name += "-" + texts.DegreeName(note.ScaleDegree);
    const bool plain = name == texts.DegreeName(note.NamedDegree);
    neume.Syllable = FitField(name, SyllableLength);
    neume.SyllableDx = plain ? PlainNameDx : 0;
    if (!plain) neume.Gap = Clamp16(neume.Gap + 2 * preSpacing);
}

}  // namespace

bool ToolFillVowels(Score& score, const CharTable& chars, const PageGeometry& geometry, const Texts& texts,
                    std::string& runningVowel) {
    return EditEach(score, [&](ScoreChar& neume) {
        if (!IsNeume(neume, chars)) return;
        // A syllable already there is kept, and its vowel replaces the running one. The caller
        // owns that string, so the vowel outlasts the call.
        if (!Trim(neume.Syllable).empty()) {
            runningVowel = texts.FindKeyword(neume.Syllable);
            return;
        }
        neume.Syllable = FitField(runningVowel, SyllableLength);
        // With an advance of 400 the offset is 200 - 96 = 104. A neume narrower than the vowel
        // gets a negative one.
        neume.SyllableDx = Clamp16(geometry.Advance(neume.Code) / 2 - HalfVowel);
    });
}

// The performance must have been made from this score as it stands, since notes are looked up by
// character index.
bool ToolDegreeNames(Score& score, const Performance& performance, const CharTable& chars, const Texts& texts,
                     int preSpacing) {
    const Score before = score;
    std::string label;
    for (int index = FirstOwnChar; index <= score.CharCount(); ++index) {
        const SegEntry& note = performance.Entry(performance.FirstEntry(index));
        if (!IsNeume(score[index], chars) || !IsDegree(note.NamedDegree) || !IsDegree(note.ScaleDegree)) continue;
        const std::string previous = label;
        // A scale outside the range keeps the last label. The label is passed on only where it
        // differs from the one before, so scales A, A, B put a letter on the first and third
        // neumes.
        if (InRange(note.Scale, FirstSignScale, LastSignScale))
            label = texts.ModuleTexts(ModuleText::ScaleLabels.First + note.Scale - FirstSignScale);
        NameNeume(score[index], note, label == previous ? "" : label, texts, preSpacing);
    }
    return score != before;
}

bool ToolRemoveLineEnds(Score& score, const Lines& lines) {
    const bool opensWithSignature = score.Has(FirstOwnChar) && score[FirstOwnChar].IsInitialSign();
    // Removal starts at the second line, which spares the line end that closes the signature's
    // line. The line tables must therefore still match the score.
    const int first = opensWithSignature && lines.LineCount() > 1 ? lines.LineSpans[2].First : FirstOwnChar;
    std::vector<ScoreChar>& characters = score.ScoreChars;
    const auto removed =
        std::ranges::remove(characters.begin() + first, characters.end(), Glyph::LineEnd, &ScoreChar::Code);
    // Asked before the erase, which invalidates the iterators of this range.
    const bool any = !removed.empty();
    characters.erase(removed.begin(), removed.end());
    return any;
}

bool ToolUniformGaps(Score& score, const CharTable& chars, int preSpacing) {
    return EditEach(score, [&](ScoreChar& character) {
        if (IsNeume(character, chars)) character.Gap = preSpacing;
    });
}

bool ToolRemoveAlterations(Score& score) {
    return EditEach(score, [](ScoreChar& character) {
        if (!HasAddedAlteration(character)) return;
        // The remaining signs close up in order and the freed slots at the end are blanked. Of
        // three signs with one flat, two stay and the third slot is emptied. The highlight is a
        // slot number, so it is cleared once the slots have shifted.
        const auto vacated = std::ranges::remove_if(character.AttachedSigns(), IsAlteration);
        std::ranges::fill(vacated, AttachedSign{});
        character.SignCount -= static_cast<int>(vacated.size());
        character.SetHighlight(0);
    });
}

bool ToolAlterationsOff(Score& score) {
    return EditEach(score, [](ScoreChar& character) {
        if (HasAddedAlteration(character)) character.SetHighlight(0);
    });
}

}  // namespace zentrova
