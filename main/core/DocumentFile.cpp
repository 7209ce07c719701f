/*
 * Converts a score, or its page setup alone, to and from fixed-length records. A score file holds
 * the title, the page setup, the character count, the score's elements and last the metronome.
 * ReadSetup and WriteSetup serve both kinds of file. Each reading function takes its fields in the
 * order in which its writing partner puts them, so the two must change together.
 */
#include "core/DocumentFile.h"

#include "common/CharFile.h"
#include "common/MidiBytes.h"

namespace zentrova {
namespace {

constexpr int RecordLength = 44;
// This is the order of the layout records in the file, shared by reading and writing. Reordering
// the list would make existing files load their values into the wrong fields.
constexpr std::array LayoutFields{&PageLayout::SavedPreSpacing, &PageLayout::TopMargin,    &PageLayout::BottomLimit,
                                  &PageLayout::LeftMargin,      &PageLayout::RightLimit,   &PageLayout::LineDistance,
                                  &PageLayout::BottomMargin,    &PageLayout::TextDistance, &PageLayout::RightMargin,
                                  &PageLayout::RowsPerPage};
constexpr int SetupRecords = int{TitleSlot::Count} + int{FontSlot::Count} + LayoutFields.size();
// The title, the page setup and the character count.
constexpr int RecordsBeforeScore = 1 + SetupRecords + 1;
// Element 0 tells in the code of this slot whether a metronome record follows the score.
constexpr int MetronomeFlagSlot = 4;

PageSetup ReadSetup(RecordReader& reader) {
    PageSetup setup;
    for (TitleRecord& title : setup.Titles) {
        // The braces matter: their items are evaluated from left to right, so the fields are read
        // in file order. Function arguments in parentheses would give no such guarantee.
        title = {reader.Next().FixedText(TitleLength), reader.Integer(), reader.Integer(),
                 static_cast<TitlePlacement>(reader.Byte())};
    }
    for (FontSpec& font : setup.FontSpecs) {
        font = {reader.Next().VariableText(), reader.Single(), reader.Flag(), reader.Flag(), reader.Long()};
    }
    for (const auto field : LayoutFields) setup.Layout.*field = reader.Next().Integer();
    // Done here so that values from a score file and from a page-setup file are both put right.
    MakeWorkable(setup);
    return setup;
}

void WriteSetup(RecordWriter& writer, const PageSetup& setup) {
    for (const TitleRecord& title : setup.Titles) {
        writer.Next().FixedText(title.Text, TitleLength).Integer(title.X).Integer(title.Y);
        writer.Byte(static_cast<int>(title.Placement));
    }
    for (const FontSpec& font : setup.FontSpecs) {
        writer.Next().VariableText(font.FontName, FontNameLength).Single(font.Size);
        writer.Flag(font.Bold).Flag(font.Italic).Long(font.Color);
    }
    for (const auto field : LayoutFields) writer.Next().Integer(setup.Layout.*field);
}

// The metronome's record has the shape of a character: slot 0 holds its settings, and the other slots its cells.
void TakeMetronome(const ScoreChar& record, Document& document) {
    auto entry = document.Metronome.MetroTable.begin();
    *entry++ = std::min(record.Signs[0].Code, MetroCellCount);
    // Each slot after the first carries three cells: slot 2 fills cells 4 to 6. A number outside
    // the MIDI data range becomes an empty cell, which ends the pattern there.
    for (const AttachedSign& slot : std::span(record.Signs).subspan(1)) {
        for (const int note : {slot.Code, slot.Dx, slot.Dy})
            *entry++ = InRange(note, 0, MidiDataMax) ? note : EmptyMetroCell;
    }
    document.Metronome.Eighths = record.Signs[0].Dx != 0;
    // A program out of range is ignored, which leaves the document's default instrument.
    if (InRange(record.Signs[0].Dy, 0, MidiDataMax)) document.MelodyProgram = record.Signs[0].Dy;
}

void WriteMetronome(RecordWriter& writer, const Document& document) {
    const auto& table = document.Metronome.MetroTable;
    ScoreChar record{.Syllable = std::string(SyllableLength, '\0')};
    record.Signs[0] = {table[0], document.Metronome.Eighths ? -1 : 0, document.MelodyProgram};
    for (int slot = 1; slot <= MaxSigns; ++slot) {
        // An empty cell is written as 255, which still fits the single byte of a sign's code.
        // TakeMetronome finds it out of range and makes it empty again.
        record.Signs[slot] = {table[3 * slot - 2], table[3 * slot - 1], table[3 * slot]};
    }
    WriteChar(writer.Next(), record);
}

// The two opening elements keep only what they carry for the whole document.
void Restore(ScoreChar& element, int code, const PageLayout& layout) {
    element.Code = code;
    element.X = layout.LeftMargin;
    element.Gap = 0;
    // Too high a sign count is cut down here, whereas IsSound refuses a character that has one.
    element.SignCount = std::min(element.SignCount, MaxSigns);
}

}  // namespace

AttachedSign ReadSign(RecordReader& reader) {
    return {reader.Byte(), reader.Integer(), reader.Integer()};
}

void WriteSign(RecordWriter& writer, const AttachedSign& sign) {
    writer.Byte(sign.Code).Integer(sign.Dx).Integer(sign.Dy);
}

ScoreChar ReadChar(RecordReader& reader) {
    ScoreChar character{reader.Integer(), reader.Integer(), reader.Integer(), reader.Byte()};
    // The slots are all read, whatever the sign count, because the fields after them have fixed
    // places in the record.
    for (AttachedSign& sign : character.Signs) sign = ReadSign(reader);
    character.Width = reader.Integer();
    character.Syllable = reader.FixedText(SyllableLength);
    character.SyllableDx = reader.Integer();
    character.KeepWithNext = reader.Flag();
    return character;
}

void WriteChar(RecordWriter& writer, const ScoreChar& character) {
    writer.Integer(character.Code).Integer(character.X).Integer(character.Gap).Byte(character.SignCount);
    for (const AttachedSign& sign : character.Signs) WriteSign(writer, sign);
    writer.Integer(character.Width).FixedText(character.Syllable, SyllableLength);
    writer.Integer(character.SyllableDx).Flag(character.KeepWithNext);
}

bool IsSound(const ScoreChar& character) {
    // Negative codes down to -LastGlyph are accepted beside the glyphs. The sign count needs its
    // check because ReadChar takes it unexamined.
    return (IsGlyph(character.Code) || InRange(character.Code, -LastGlyph, -1)) && character.SignCount <= MaxSigns;
}

std::optional<Document> DecodeDocument(const Bytes& content) {
    RecordReader reader(content, RecordLength);
    Document document{reader.Next().VariableText(), ReadSetup(reader)};
    const int charCount = reader.Next().Integer();
    // The count leaves out element 0, so a count of 10 means 11 element records.
    const int recordsToScoreEnd = RecordsBeforeScore + charCount + 1;
    // Checked before the score is resized, so a damaged count cannot ask for a huge or negative
    // size. At least 1 is needed because the leading blank is restored below.
    if (reader.Overran() || !InRange(charCount, 1, MaxCharCount) || reader.RecordCount() < recordsToScoreEnd) {
        return std::nullopt;
    }

    Score& score = document.Score;
    score.ScoreChars.resize(charCount + 1);
    for (ScoreChar& character : score.ScoreChars) character = ReadChar(reader.Next());
    if (!std::ranges::all_of(score.OwnChars(), IsSound)) return std::nullopt;
    Restore(score[0], Glyph::LineEnd, document.Setup.Layout);
    Restore(score[LeadingBlank], Glyph::Blank, document.Setup.Layout);
    if (score.Has(FirstOwnChar) && score[FirstOwnChar].IsInitialSign()) score[FirstOwnChar].Code = Glyph::InitialSign;

    int& metronomeFlag = score[0].Signs[MetronomeFlagSlot].Code;
    // Without the flag, or without a further record, the metronome and instrument keep their
    // defaults.
    if (metronomeFlag != 0 && reader.RecordCount() > recordsToScoreEnd)
        TakeMetronome(ReadChar(reader.Next()), document);
    // Set in memory as EncodeDocument sets it in the file, so a document saved and loaded again
    // has the same flag.
    metronomeFlag = 1;
    return document;
}

Bytes EncodeDocument(const Document& document) {
    RecordWriter writer(RecordLength);
    writer.Next().VariableText(document.DocName, DocNameLength);
    WriteSetup(writer, document.Setup);
    writer.Next().Integer(document.Score.CharCount());

    // Element 0 is copied because the document is const and the flag must be 1: a metronome record
    // always follows.
    ScoreChar opening = document.Score[0];
    opening.Signs[MetronomeFlagSlot].Code = 1;
    WriteChar(writer.Next(), opening);
    for (const ScoreChar& character : std::span(document.Score.ScoreChars).subspan(1))
        WriteChar(writer.Next(), character);
    WriteMetronome(writer, document);
    return writer.Content();
}

std::string DecodeDocName(const Bytes& content) {
    // Only the first record is decoded, so a title can be had even when the rest of the file would
    // be refused.
    return RecordReader(content, RecordLength).Next().VariableText();
}

std::optional<PageSetup> DecodePageSetup(const Bytes& content) {
    RecordReader reader(content, RecordLength);
    const PageSetup setup = ReadSetup(reader);
    // The last record need not be padded.
    if (reader.Overran() || reader.RecordCount() < SetupRecords - 1) return std::nullopt;
    return setup;
}

Bytes EncodePageSetup(const PageSetup& setup) {
    RecordWriter writer(RecordLength);
    WriteSetup(writer, setup);
    return writer.Content();
}

}  // namespace zentrova
