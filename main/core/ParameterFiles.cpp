/*
 * Turns the parameters into the bytes of their files and back. Apart from the palette, which is a
 * line of text, the files consist of records of fixed length, read and written strictly in
 * sequence. Each Decode function must therefore take its fields in the very order in which its
 * Encode partner puts them, as nothing in the records names a field. Damaged values are bounded or
 * dropped instead of being refused.
 */
#include "core/ParameterFiles.h"

#include "core/DocumentFile.h"

namespace zentrova {
namespace {

constexpr int ModeRecordLength = 212;
constexpr int AttractionRecordLength = 40;
constexpr int ValueRecordLength = 128;
// A document keeps its mode, plus one, in a byte.
constexpr int HighestMode = 254;

// DecodePrefs and EncodePrefs both walk this list, so its order is the order in the file; another
// order would mix up the prices in existing files.
constexpr std::array Prices{&Preferences::CharPrice, &Preferences::RecordingPrice, &Preferences::TransparencyPrice};

// The number of the last mode is kept in a field that the first signature has no use for.
int& LastModeField(std::vector<ModeRec>& modes) {
    return modes.front().Signature[0].SyllableDx;
}

ModeRec ReadMode(RecordReader& reader) {
    ModeRec mode{reader.Next().FixedText(ModeNameLength)};
    for (ScoreChar& character : mode.Signature) character = ReadChar(reader);

    const int length = mode.SignatureLength();
    // The length is tested first because the iterator in the next line would run past the array if
    // the length were greater.
    const bool sound = length <= std::ssize(mode.Signature) &&
                       std::all_of(mode.Signature.begin(), mode.Signature.begin() + length, IsSound);
    // A zero code in the first sign empties the signature. The other fields stay, among them the
    // one in which the first record keeps the number of the last mode.
    if (!sound) mode.Signature[0].Signs[0].Code = 0;
    // Applies to all characters, including those behind the signature's end, which the test above
    // did not look at.
    for (ScoreChar& character : mode.Signature) character.SignCount = std::min(character.SignCount, MaxSigns);
    return mode;
}

}  // namespace

std::string DecodePaletteGlyphs(const TextLines& lines) {
    std::string glyphs = lines.empty() ? "" : lines.front();
    // Pads a short line with spaces and cuts a long one, so that every index below PaletteLength
    // is valid.
    glyphs.resize(PaletteLength, ' ');
    return glyphs;
}

Bytes EncodePaletteGlyphs(const std::string& glyphs) {
    return JoinLines({glyphs});
}

std::vector<ModeRec> DecodeModes(const Bytes& content) {
    RecordReader reader(content, ModeRecordLength);
    std::vector<ModeRec> modes{ReadMode(reader)};
    // The first record had to be read to learn how many follow: a field of 2 means two more, three
    // modes in all. The cap keeps mode plus one within 255, and a zero or negative field leaves
    // just the first mode.
    for (int left = std::min(LastModeField(modes), HighestMode); left > 0; --left) modes.push_back(ReadMode(reader));
    // Cleared so that the number is not taken for a displacement of the syllable. EncodeModes puts
    // it back.
    LastModeField(modes) = 0;
    return modes;
}

Bytes EncodeModes(std::vector<ModeRec> modes) {
    // The list is the function's own copy, so the caller's first signature is not touched. It must
    // hold at least one mode, since the field lies in the first.
    LastModeField(modes) = static_cast<int>(modes.size()) - 1;
    RecordWriter writer(ModeRecordLength);
    for (const ModeRec& mode : modes) {
        writer.Next().FixedText(mode.ModeName, ModeNameLength);
        for (const ScoreChar& character : mode.Signature) WriteChar(writer, character);
    }
    return writer.Content();
}

std::vector<AttractionRecord> DecodeAttractions(const Bytes& content, int lastChantMode) {
    RecordReader reader(content, AttractionRecordLength);
    // The caller fixes the number of records, one for each mode from 0 to lastChantMode. Further
    // records in the file are ignored.
    std::vector<AttractionRecord> records(lastChantMode + 1);
    for (AttractionRecord& record : records) {
        reader.Next();
        for (int& degree : record.Degrees) degree = reader.Byte();
        for (int& conditions : record.Conditions) conditions = reader.Byte();
        for (int& amount : record.Amounts) amount = reader.Integer();
    }
    return records;
}

Bytes EncodeAttractions(const std::vector<AttractionRecord>& records) {
    RecordWriter writer(AttractionRecordLength);
    for (const AttractionRecord& record : records) {
        writer.Next();
        for (const int degree : record.Degrees) writer.Byte(degree);
        for (const int conditions : record.Conditions) writer.Byte(conditions);
        for (const int amount : record.Amounts) writer.Integer(amount);
    }
    return writer.Content();
}

Variants DecodeVariants(const Bytes& content) {
    RecordReader reader(content, ValueRecordLength);
    Variants variants;
    for (AttachedSign& row : variants.Rows) row = ReadSign(reader.Next());
    return variants;
}

Bytes EncodeVariants(const Variants& variants) {
    RecordWriter writer(ValueRecordLength);
    for (const AttachedSign& row : variants.Rows) WriteSign(writer.Next(), row);
    return writer.Content();
}

Preferences DecodePrefs(const Bytes& content) {
    RecordReader reader(content, ValueRecordLength);
    Preferences prefs;
    // Passes over the flag that EncodePrefs writes as the first record.
    reader.Next();
    for (Color& color : prefs.ColorTable) color = reader.Next().Long() & White;
    const auto reminder = static_cast<Reminder>(reader.Next().Integer());
    // A number outside the enumeration is dropped, and the option keeps its default.
    if (reminder >= Reminder::None && reminder <= Reminder::Periodic) prefs.ReminderOption = reminder;
    prefs.AutosaveMinutes = reader.Next().Integer();
    // Only the value is stored; whatever else a PlayRange holds stays as Preferences sets it up.
    for (PlayRange& setting : prefs.PlaySettings) setting.Value = reader.Next().Integer();
    for (const auto price : Prices) prefs.*price = reader.Next().Integer();
    return prefs;
}

Bytes EncodePrefs(const Preferences& prefs) {
    constexpr bool prefsFlag = true;
    RecordWriter writer(ValueRecordLength);
    writer.Next().Flag(prefsFlag);
    for (const Color color : prefs.ColorTable) writer.Next().Long(color);
    writer.Next().Integer(static_cast<int>(prefs.ReminderOption));
    writer.Next().Integer(prefs.AutosaveMinutes);
    for (const PlayRange& setting : prefs.PlaySettings) writer.Next().Integer(setting.Value);
    for (const auto price : Prices) writer.Next().Integer(prefs.*price);
    return writer.Content();
}

}  // namespace zentrova
