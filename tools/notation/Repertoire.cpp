/*
 * Joins the character table to the glyph shapes and spells characters with their signs from
 * mnemonics. Construction reads the shapes first, then the characters, which need a shape each,
 * then names the codes left over, and only then builds the lookup table from the finished records.
 * Spell adds signs one at a time, and SetOn places each against the ink already there, so the
 * order of signs in a spelling can change where they land.
 */
#include "notation/Repertoire.h"

#include <set>

#include "notation/Cells.h"
#include "platform/CodePage.h"

namespace zentrova {
namespace {

struct Column {
    enum { Code, Mnemonic, Name, Description, Class, Kind, Ea, Arguments, Place };
};

constexpr int SignClearance = 26;

// Offsets snap to whole ink columns; were a column 10 wide, 27 would become 30.
int NearestColumn(int x) {
    return Round(static_cast<double>(x) / Ink::ColumnWidth) * Ink::ColumnWidth;
}

}  // namespace

Repertoire::Repertoire(const Path& characters, const Path& inkTable) {
    ReadShapes(inkTable);
    std::set<std::string> mnemonics;
    for (const TableRow& row : ReadTable(characters)) {
        if (!mnemonics.insert(row.Cell(Column::Mnemonic)).second) row.Fail("this mnemonic is taken");
        ReadCharacter(row);
    }
    NameFreePlaces();
    table_ = CharTable::From(records_).value();
}

void Repertoire::ReadShapes(const Path& inkTable) {
    for (const TableRow& row : ReadTable(inkTable)) {
        Shape& shape = shapes_[row.Integer(0)];
        shape.Advance = row.Integer(1);
        shape.Anchor = shape.Advance / 2;
        const std::vector<int> ink = Integers(row, 2);
        // Ink comes in threes, and an incomplete three at the end is ignored.
        for (std::size_t at = 0; at + 2 < ink.size(); at += 3) shape.Ink.Add(ink[at], ink[at + 1], ink[at + 2]);
    }
}

void Repertoire::ReadCharacter(const TableRow& row) {
    const int code = row.Integer(Column::Code);
    if (!IsGlyph(code) || !shapes_.contains(code)) row.Fail("the neume font has no glyph of this code");
    CharRecord& record = records_[code - FirstGlyph];
    // A filled name is what marks a code as taken, here and in NameFreePlaces.
    if (!record[CharField::Name].empty()) row.Fail("this code is taken");
    if (!IsValidMnemonic(row.Cell(Column::Mnemonic))) row.Fail("a mnemonic has two characters");

    record[CharField::Name] = row.Text(Column::Name);
    record[CharField::Description] = row.Text(Column::Description);
    record[CharField::Class] = row.Cell(Column::Class);
    record[CharField::Typ] = row.Cell(Column::Kind);
    record[CharField::Mnemonic] = row.Cell(Column::Mnemonic);
    record[CharField::Ea] = row.Cell(Column::Ea);
    std::vector<int> arguments = Integers(row, Column::Arguments);
    // Missing arguments become 0 and surplus ones are dropped, so the fields are filled exactly.
    arguments.resize(CharField::LastArg - CharField::FirstArg + 1);
    std::ranges::transform(arguments, &record[CharField::FirstArg], [](int value) { return std::to_string(value); });

    Shape& shape = shapes_[code];
    shape.Place = row.Cell(Column::Place);
    // With an Ea of 0, a filled place is a number that replaces the middle as the anchor;
    // otherwise it stays a word for SetOn to compare.
    if (row.Integer(Column::Ea) == 0 && !shape.Place.empty()) shape.Anchor = row.Integer(Column::Place);
}

// Their mnemonics run from "ua" to "uz", and on from "Ua".
void Repertoire::NameFreePlaces() {
    constexpr int letters = 26;
    int count = 0;
    for (CharRecord& record : records_) {
        if (!record[CharField::Name].empty()) continue;
        record.fill("0");
        record[CharField::Name] = Ansi("Ελεύθερη θέση");
        record[CharField::Description] = Ansi("χωρίς χαρακτήρα");
        record[CharField::Mnemonic] = {count < letters ? 'u' : 'U', static_cast<char>('a' + count % letters)};
        ++count;
    }
}

int Repertoire::Code(const TableRow& row, const std::string& mnemonic) const {
    const std::optional<int> code = table_.FindMnemonic(mnemonic);
    // Free places have mnemonics as well, so a match alone is not enough: without a shape, Advance
    // and InkOf would throw.
    if (!code || !shapes_.contains(*code)) row.Fail("no character has the mnemonic \"" + mnemonic + "\"");
    return *code;
}

ScoreChar Repertoire::Spell(const TableRow& row, const std::string& mnemonics) const {
    const std::vector<std::string> parts = Split(mnemonics, '+');
    if (parts.empty() || parts.size() > MaxSigns + 1) row.Fail("\"" + mnemonics + "\" is not a character with signs");
    ScoreChar character{.Code = Code(row, parts.front())};
    if (Trait(character.Code).IsSign()) row.Fail("\"" + parts.front() + "\" cannot stand alone");
    character.Width = Advance(character.Code);

    for (const std::string& mnemonic : std::span(parts).subspan(1)) {
        const int code = Code(row, mnemonic);
        if (!Trait(code).IsSign()) row.Fail("\"" + mnemonic + "\" is not a sign");
        const AttachedSign sign = SetOn(character, code);
        // Signs count from slot 1. The sign was placed before it is added here, so it is not
        // measured against its own ink.
        character.Signs[++character.SignCount] = sign;
        character.Width = std::max(character.Width, sign.Dx + Advance(code));
        character.KeepWithNext |= Trait(code).ReachesNextNeume();
    }
    return character;
}

// A running elaphron's apostrophos still belongs to the syllable before, and a kentema beside an oligon only follows
// it.
int Repertoire::Foot(int code) const {
    return code == Glyph::RunningElaphron ? Anchor(code) : std::min(Advance(code), Advance(Glyph::Oligon)) / 2;
}

Ink Repertoire::InkOf(const ScoreChar& character) const {
    Ink ink = shapes_.at(character.Code).Ink;
    for (const AttachedSign& sign : character.AttachedSigns()) {
        if (!Trait(sign.Code).ReachesNextNeume()) ink.Add(shapes_.at(sign.Code).Ink, {sign.Dx, sign.Dy});
    }
    return ink;
}

AttachedSign Repertoire::SetOn(const ScoreChar& host, int sign) const {
    const Shape& shape = shapes_.at(sign);
    const Ink under = InkOf(host);
    if (shape.Place == "above" || shape.Place == "high") {
        const int dx = NearestColumn(Anchor(host.Code) - shape.Ink.Middle());
        // Offsets grow downwards. A drop of 50 gives 24 and one of 10 gives -16; with no drop to
        // measure, the sign keeps its own height. A high sign may rise but not sink, so 24 becomes
        // 0 for it.
        const int dy = under.DropToTop(shape.Ink, dx).value_or(SignClearance) - SignClearance;
        return {sign, dx, shape.Place == "high" ? std::min(dy, 0) : dy};
    }
    // A sign set across starts at the foot instead of being centred on it.
    const int from = shape.Place == "across" ? shape.Ink.Left() : shape.Ink.Middle();
    const int dx = NearestColumn(Foot(host.Code) - from);
    // A sign below is never raised, or it would creep into the hollow of an elaphron.
    return {sign, dx, std::max(under.DropToBottom(shape.Ink, dx).value_or(0) + SignClearance, 0)};
}

}  // namespace zentrova
