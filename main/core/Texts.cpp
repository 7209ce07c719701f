/*
 * Turns numbers into interface texts: names of degrees and notes, the vowel of a lyric syllable,
 * messages joined from several entries, and list items. The ranges in TextNumbers.h say which
 * entries belong together, so the order of the entries in a table matters to all of it. The name
 * lookups share one bounds check.
 */
#include "core/Texts.h"

#include <algorithm>

#include "common/Numbers.h"
#include "common/Text.h"

namespace zentrova {
namespace {

constexpr int FirstNamedNote = 36;

// Two keywords are not sung as they are written: each is followed in the table by the vowel that stands for it.
constexpr std::array SubstitutedKeywords{18, 20};

// An offset outside the range falls back to entry 0. Note 60, for instance, has offset 24 and gets
// entry 58 + 24 = 82.
const std::string& Entry(const TextTable& table, TextRange range, int offset) {
    return table(InRange(offset, 0, range.Last - range.First) ? range.First + offset : 0);
}

std::string WithoutAccents(std::string text) {
    static const std::string accented = Ansi("άέήίόύώϊϋΐΰ");
    // Pairs with the string above by position, so both must keep the same number of single-byte
    // letters.
    static const std::string plain = Ansi("αεηιουωιυιυ");
    for (char& letter : text) {
        if (const std::size_t at = accented.find(letter); at != std::string::npos) letter = plain[at];
    }
    return text;
}

}  // namespace

const std::string& Texts::DegreeName(int degree) const {
    return Entry(ModuleTexts, ModuleText::DegreeNames, degree - 1);
}

const std::string& Texts::NoteName(int note) const {
    return Entry(ModuleTexts, ModuleText::NoteNames, note - FirstNamedNote);
}

std::string Texts::FindKeyword(std::string_view phrase) const {
    const std::string syllable = WithoutAccents(LowerCase(phrase));
    // The first match in table order wins, so a longer keyword is found only if it stands before
    // those it contains.
    for (int number = ModuleText::Keywords.First; number <= ModuleText::Keywords.Last; ++number) {
        const std::string& keyword = ModuleTexts(number);
        // Steps from keyword 18 to its vowel in 19 even without a match, so that the vowel entry
        // is not itself searched for.
        if (std::ranges::count(SubstitutedKeywords, number) > 0) ++number;
        if (!keyword.empty() && syllable.find(keyword) != std::string::npos) return LowerCase(ModuleTexts(number));
    }
    return " ";
}

std::string Joined(const TextTable& table, TextRange range) {
    return table.Join(range.First, range.Last);
}

std::string Joined(const TextTable& table, const MessageText& message) {
    std::string text;
    for (int number = message.First; number <= message.Last; ++number) {
        text += table(number);
        if (std::ranges::count(message.BreaksAfter, number) > 0) text += LineBreak;
    }
    return text;
}

void AddItems(ListBox& list, const TextTable& table, TextRange range) {
    for (int number = range.First; number <= range.Last; ++number) list.AddItem(table(number));
}

}  // namespace zentrova
