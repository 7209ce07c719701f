/*
 * Pins the parameter files to their record positions and the lookups in the character table and
 * the keywords to their rules of precedence. The file tests encode a few telling values, read them
 * straight from the bytes and then decode the whole again. Empty input has to give usable
 * defaults.
 */
#include <gtest/gtest.h>

#include "common/Text.h"
#include "core/ParameterFiles.h"
#include "core/Texts.h"

namespace zentrova {
namespace {

// Records count from 1. The cast gives the two bytes their sign back, so 0xFF 0xFF reads as -1,
// and at() throws when the file is too short.
int IntegerAt(const Bytes& file, int recordLength, int record, int offset = 0) {
    const int at = (record - 1) * recordLength + offset;
    return static_cast<std::int16_t>(file.at(at) | file.at(at + 1) << 8);
}

TEST(ParameterFiles, PreferencesStandInTheirRecords) {
    Preferences prefs{
        .ReminderOption = Reminder::Sound, .AutosaveMinutes = 15, .CharPrice = 3, .TransparencyPrice = -7};
    prefs.Colors(UserColor::Unlisted) = 0x123456;
    prefs.PlaySettings[2].Value = -12;
    const Bytes file = EncodePrefs(prefs);
    ASSERT_EQ(file.size(), 41U * 128);
    // The colour 0x123456 is wider than the two bytes read here, so record 16 shows only its lower
    // half.
    for (const auto& [record, value] :
         {std::pair{1, -1}, {16, 0x3456}, {17, 7}, {18, 15}, {21, -12}, {39, 3}, {41, -7}}) {
        EXPECT_EQ(IntegerAt(file, 128, record), value) << record;
    }
    EXPECT_EQ(DecodePrefs(file), prefs);
    EXPECT_EQ(IntegerAt(EncodePrefs(DecodePrefs({})), 128, 17), 9);
}

TEST(ParameterFiles, VariantsRulesAndModesStandInTheirRecords) {
    Variants variants;
    variants(20, 3) = {101, -48, 96};
    EXPECT_EQ(IntegerAt(EncodeVariants(variants), 128, 19, 1), -48);
    EXPECT_EQ(DecodeVariants(EncodeVariants(variants)), variants);

    std::vector<AttractionRecord> rules(3);
    rules[2] = {{0, 13}, {0, 10}, {0, -4}};
    EXPECT_EQ(IntegerAt(EncodeAttractions(rules), 40, 3, 22), -4);
    // The 2 is the number of the last mode; modes 0 to 2 make the three records.
    EXPECT_EQ(DecodeAttractions(EncodeAttractions(rules), 2), rules);

    std::vector<ModeRec> modes(3);
    modes[1] = {"First", {{{.Code = 190, .Signs = {{{1, 9, 2}}}}}}};
    Bytes file = EncodeModes(modes);
    EXPECT_EQ(IntegerAt(file, 212, 1, 36 + 40), 2);
    EXPECT_EQ(IntegerAt(file, 212, 2, 36 + 8), 9);
    EXPECT_EQ(DecodeModes(file), modes);
    // This byte held 1. A signature of 5 characters does not fit into the 176 bytes after the
    // name, so the mode is left without one.
    file[212 + 36 + 7] = 5;
    EXPECT_EQ(DecodeModes(file)[1].SignatureLength(), 0);
    EXPECT_EQ(DecodeModes({}).size(), 1U);
}

TEST(CharTable, AMnemonicOfTheWrongLengthShiftsNoOther) {
    CharRecords records(GlyphCount);
    records[1] = {"oligon", "up", "12", "1", "1 note", "2.5", "", "", "", "-3", "o", "-2"};
    records[2][CharField::Mnemonic] = "pet";
    records[3][CharField::Mnemonic] = records[4][CharField::Mnemonic] = "ke";
    const CharTable table = CharTable::From(records).value();
    // "pet" is cut to two letters, and "o" is filled up with a blank, which shows at the end of
    // the hints below. Record 2 is code 34, so a record's code is its index plus 32.
    EXPECT_EQ(table.FindMnemonic("pe"), 34);
    EXPECT_EQ(table.FindMnemonic("ke"), 35);
    EXPECT_FALSE(table.FindMnemonic("KE"));
    EXPECT_EQ(table.CharTraits(33).Args, (std::array{0, 1, 2, 0, 0, 0, -3, 0}));
    EXPECT_EQ(table.CharTraits(33).Class, 1);
    EXPECT_EQ(table.CharHints(33), "oligon up * o ");

    records[5][CharField::Typ] = "256";
    EXPECT_FALSE(CharTable::From(records));
}

TEST(Keywords, TheFirstInTheTableWinsWhateverTheCaseOrAccent) {
    const Texts texts{
        {}, TextTable::Decode({Ansi("14,ου"), Ansi("18,αυ"), Ansi("19,Α"), Ansi("22,ε"), Ansi("23,ο")}).value()};
    // The order of the table decides, not that of the syllable: in the first case ου is found
    // although ε is sung earlier. A syllable without a vowel gives one blank.
    for (const auto& [syllable, vowel] : {std::pair{"εΤΟΎ", "ου"}, {"Σταυ", "α"}, {"λέ", "ε"}, {"ντ", " "}}) {
        EXPECT_EQ(Utf8(texts.FindKeyword(Ansi(syllable))), vowel) << syllable;
    }
}

}  // namespace
}  // namespace zentrova
