/*
 * Turns the records of the character file into a table indexed by character code. From has
 * NumbersFit check each record before TraitOf converts any, so one bad number rejects the whole
 * table. FindMnemonic then searches the finished entries.
 */
#include "core/CharTable.h"

namespace zentrova {
namespace {

bool NumbersFit(const CharRecord& record) {
    for (int field = 0; field < CharField::Count; ++field) {
        if (!NumberFits(field, record[field])) return false;
    }
    return true;
}

CharTrait TraitOf(const CharRecord& record) {
    CharTrait trait{.Typ = static_cast<CharKind>(LeadingInteger(record[CharField::Typ])),
                    .Ea = LeadingInteger(record[CharField::Ea]),
                    .Class = LeadingInteger(record[CharField::Class].substr(0, 1))};
    for (int field = CharField::FirstArg; field <= CharField::LastArg; ++field) {
        // The first argument goes to Args[1], so that Arg can be asked by number and slot 0 stays
        // 0.
        trait.Args[field - CharField::FirstArg + 1] = LeadingInteger(record[field]);
    }
    return trait;
}

}  // namespace

std::optional<CharTable> CharTable::From(const CharRecords& records) {
    if (records.size() != GlyphCount || !std::ranges::all_of(records, NumbersFit)) return std::nullopt;
    CharTable table;
    for (int code = FirstGlyph; code <= LastGlyph; ++code) {
        const CharRecord& record = records[code - FirstGlyph];
        std::string mnemonic = record[CharField::Mnemonic];
        // Shorter mnemonics are padded with blanks and longer ones cut, so FindMnemonic can match
        // only letters of exactly this length.
        mnemonic.resize(MnemonicLength, ' ');
        const std::string& name = record[CharField::Name];
        table.entries_[code] = {TraitOf(record), name, name + " " + record[CharField::Description] + " * " + mnemonic,
                                mnemonic};
    }
    return table;
}

std::optional<int> CharTable::FindMnemonic(std::string_view letters) const {
    for (int code = FirstGlyph; code <= LastGlyph; ++code) {
        if (entries_[code].Mnemonic == letters) return code;
    }
    return std::nullopt;
}

}  // namespace zentrova
