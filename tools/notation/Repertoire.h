#pragma once

#include <map>
#include <string>

#include "core/CharTable.h"
#include "core/Score.h"
#include "notation/Ink.h"
#include "tools/Table.h"

namespace zentrova {

// The characters of the neume font: what the character file says of them, their shapes at the factory size, and how
// signs are set on them.
class Repertoire {
public:
    Repertoire(const Path& characters, const Path& inkTable);

    const CharRecords& Records() const { return records_; }
    const CharTrait& Trait(int code) const { return table_.CharTraits(code); }

    // These fail with the place of the row that names an unknown mnemonic.
    int Code(const TableRow& row, const std::string& mnemonic) const;
    // "o1+kl+ps" is an oligon with a klasma and a psifiston, each set clear of what is there before it.
    ScoreChar Spell(const TableRow& row, const std::string& mnemonics) const;

    int Advance(int code) const { return shapes_.at(code).Advance; }
    // Where the signs above a main character are centred.
    int Anchor(int code) const { return shapes_.at(code).Anchor; }
    // Where its syllable and the signs below it are centred.
    int Foot(int code) const;
    // With its signs, but for those that reach under the next neume.
    Ink InkOf(const ScoreChar& character) const;

private:
    struct Shape {
        int Advance = 0;
        int Anchor = 0;
        std::string Place;
        zentrova::Ink Ink;
    };

    void ReadShapes(const Path& inkTable);
    void ReadCharacter(const TableRow& row);
    void NameFreePlaces();
    AttachedSign SetOn(const ScoreChar& host, int sign) const;

    CharRecords records_{GlyphCount};
    CharTable table_;
    std::map<int, Shape> shapes_;
};

}  // namespace zentrova
