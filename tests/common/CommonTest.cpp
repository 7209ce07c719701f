/*
 * Checks the shared building blocks against small inputs whose results are written out by hand.
 * Text is read as numbers and turned between UTF-8 and the Greek code page, while tables,
 * settings, scales and character records go through their file forms. Several format tests compare
 * bytes at fixed positions as well as the round trip, because a reader and a writer that err alike
 * would still agree with each other. Every test builds its own data, so their order does not
 * matter.
 */
#include <gmock/gmock.h>

#include <span>

#include "common/CharFile.h"
#include "common/MidiBytes.h"
#include "common/ScalesFile.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/TextTable.h"
#include "platform/Files.h"
#include "support/Scratch.h"

namespace zentrova {
namespace {

using testing::ElementsAre;

TEST(Numbers, AreReadFromTheStartOfATextWithHalvesToEven) {
    // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A comma or an exponent
    // ends the number, and one that is too large stops at the highest int.
    const std::vector<std::pair<const char*, int>> cases{
        {"", 0},      {"  7 words", 7}, {"x7", 0},  {"2.5", 2}, {"3.5", 4},
        {"-2.5", -2}, {"+12,5", 12},    {"1e9", 1}, {"-", 0},   {"99999999999999", 2147483647}};
    for (const auto& [text, number] : cases) EXPECT_EQ(LeadingInteger(text), number) << text;
    // LeadingInteger gives 0 for a text without a number, so this second function is needed to
    // tell that from a real 0. One digit on either side of the point is enough.
    for (const char* text : {"", "  ", "x7", "-", "+", ".", "-.x"}) EXPECT_FALSE(OpensWithNumber(text)) << text;
    for (const char* text : {"0", " -0 ", "+.5", "7 words", "2."}) EXPECT_TRUE(OpensWithNumber(text)) << text;
}

TEST(CodePage, HoldsGreekInOneByteAndGivesEveryByteBack) {
    EXPECT_EQ(Ansi("Άλφα ΐώ€ж"), "\xA2\xEB\xF6\xE1 \xC0\xFE\x80?");
    EXPECT_EQ(Utf8(LowerCase(Ansi("ΚΎΡΙΕ Ab"))), "κύριε ab");
    // Bytes to which the code page gives no letter must survive the way through UTF-8 too; only 0
    // is left out.
    for (int byte = 1; byte < 256; ++byte) EXPECT_EQ(Ansi(Utf8(GlyphText(byte))), GlyphText(byte)) << byte;
}

TEST(CodePage, AFileNameThatIsNotUtf8IsShownAsTheCodePageAndEachNameOnItsOwn) {
    const std::pair<const char*, const char*> cases[]{
        {"Work/Ψαλμός.VOS", "Work/Ψαλμός.VOS"},
        {"Work/\xD8\xE1\xEB\xEC\xFC\xF2.VOS", "Work/Ψαλμός.VOS"},
        {"/home/Ύμνοι/\xD8\xE1\xEB\xEC\xFC\xF2.VOS", "/home/Ύμνοι/Ψαλμός.VOS"},
        {"\xD8\xE1\xEB\xEC\xFC\xF2/Ύμνος.VOS", "Ψαλμός/Ύμνος.VOS"},
        {"жук\xF5.VOS", "Π¶ΡƒΠΊυ.VOS"},             // one stray byte makes the whole name the code page's
        {"жук🎵.VOS", "????.VOS"},                   // UTF-8 beyond the code page, as ever
        {"\xCE.VOS", "Ξ.VOS"},                      // cut short
        {"\xC1\xA2.VOS", "ΑΆ.VOS"},                 // an overlong form
        {"\xED\xA0\x80.VOS", "ν\u00A0€.VOS"},       // a surrogate
        {"\xF4\x90\x80\x80.VOS", "τ\u0090€€.VOS"},  // beyond U+10FFFF
    };
    for (const auto& [path, shown] : cases) EXPECT_EQ(Utf8(PathText(path)), shown) << path;
}

TEST(TextTable, KeepsCommasAndBlanksAndRefusesALineWithoutANumber) {
    const auto table = TextTable::Decode({"1,one, two ", "3, three"});
    ASSERT_TRUE(table);
    // Join adds no separator and passes over missing numbers, so the two blanks here are the
    // entries' own.
    EXPECT_EQ(table->Join(0, 9), "one, two  three");
    EXPECT_EQ((*table)(2), "");
    EXPECT_FALSE(TextTable::Decode({"1,one", "two,2"}));
}

TEST(Settings, AreReadByPositionAndWrittenBackUnchanged) {
    TextLines lines{"[Last Work]",
                    "a.VOS",
                    "[European Music]",
                    " my program ",
                    "[Adobe Acrobat Distiller]",
                    "b",
                    "[Adobi Acrobat Reader]",
                    "",
                    "[Corel Draw Import]",
                    "d",
                    "[Telepfones]",
                    "\xE1, 210",
                    "[Language]",
                    "English"};
    // The headings are compared too, so their odd spelling is part of the format and has to stay.
    EXPECT_EQ(EncodeSettings(DecodeSettings(SplitLines(JoinLines(lines)))), lines);
    lines.pop_back();
    EXPECT_EQ(DecodeSettings(lines).LangName, "Greek");
    EXPECT_EQ(DecodeSettings(lines).NotationTool, " my program ");
}

TEST(Settings, FindAStoredFileWhateverItsLettersAndWhereverTheFolderHasGone) {
    const ScratchFolder folder;
    for (const char* name : {"Κύριε.VOS", "Господи.VOS"}) {
        ASSERT_TRUE(ReplaceFile(folder / name, {}));
        // A file outside the base folder must come back under its full path. One inside it must
        // follow the base, here from /before to the scratch folder.
        EXPECT_EQ(StoredPath(StorePath(folder / name, "/elsewhere"), "/elsewhere"), folder / name);
        EXPECT_EQ(StoredPath(StorePath(Path("/before") / name, "/before"), folder.Root()), folder / name);
    }
}

TEST(ScalesFile, StoresPitchesAsNotesAndOffsetsInRecordsOf92Bytes) {
    ScaleTable table;
    table.ScaleNames.push_back(" 1  name");
    ScaleRecord& scale = table.Scales.emplace_back();
    scale.Intervals = {1, 0, 2, 2, 1, 1};
    scale.DerivePitches();

    const Bytes file = EncodeScales(table, "header");
    // The header and the count take a record each, then come one name and one scale.
    ASSERT_EQ(file.size(), 4U * 92);
    EXPECT_EQ(file[91], ' ');
    EXPECT_EQ(file[92], 1);
    const auto record = std::span(file).subspan(3 * 92);
    // A pitch is six times its note plus its offset. The pairs 36+2, 36+4, 37+0, 36+7 and 37+2
    // give 218, 220, 222, 223 and 224, which rise by 2, 2, 1 and 1 like the intervals from the
    // third on. Note that 223 is kept as 36+7, not as 37+1.
    EXPECT_THAT(record.subspan(1, 5), ElementsAre(36, 36, 37, 36, 37));
    EXPECT_THAT(record.subspan(24, 5), ElementsAre(2, 4, 0, 7, 2));
    EXPECT_EQ(record[46], 1);

    EXPECT_EQ(DecodeScales(file).Scales, table.Scales);
    EXPECT_EQ(DecodeScales(file).ScaleNames, table.ScaleNames);
    EXPECT_TRUE(ScalesAreWhole(file));
    EXPECT_FALSE(ScalesAreWhole(Bytes(file.begin(), file.end() - 1)));
}

TEST(ScalesFile, HoldsNoMoreThan33ScalesWhateverItsCountSays) {
    ScaleTable table;
    table.Scales.resize(MaxScales + 8);
    table.ScaleNames.resize(MaxScales + 8);
    Bytes file = EncodeScales(table, "header");
    EXPECT_EQ(file.size(), (2 + 2 * MaxScales) * 92U);
    EXPECT_EQ(file[92], MaxScales);
    EXPECT_FALSE(AnnouncesTooManyScales(file));

    // The count is the first byte of the second record. The decoder must stop at the limit even
    // when this byte promises more.
    file[92] = 200;
    EXPECT_TRUE(AnnouncesTooManyScales(file));
    EXPECT_EQ(DecodeScales(file).ScaleCount(), MaxScales);
}

TEST(CharFile, IsTwelveTrimmedLinesACharacter) {
    CharRecords records(GlyphCount);
    records[1][CharField::Name] = " a, \"b\" ";
    TextLines lines = SplitLines(EncodeCharFile(records));
    ASSERT_EQ(lines.size(), 2688U);
    EXPECT_EQ(lines[12], "a, \"b\"");
    lines.pop_back();
    EXPECT_FALSE(DecodeCharFile(lines));
}

TEST(MidiTrack, WritesBendsAndDeltasAndKeepsEveryDataByteValid) {
    MidiTrack track(2);
    track.Bend(1);
    track.Wait(974);
    track.Wait(-5);
    track.Bend(-2);
    track.Wait(16384);
    track.NoteOn(300, -4);
    track.Bend(40);
    // Each event follows its waiting time in groups of seven bits: 974 is 7 * 128 + 78, hence 0x87
    // 0x4E, and the wait of -5 adds nothing. A bend is centred on 8192, so 0x2A 0x45 is 8874, or
    // 682 above it, and 0x2B 0x35 is 1365 below it. Note 300, velocity -4 and bend 40 are held to
    // 127, 0 and the highest bend, since a data byte above 127 would be taken for a status byte.
    EXPECT_THAT(std::move(track).Finish(), ElementsAre(0, 0xE2, 0x2A, 0x45, 0x87, 0x4E, 0xE2, 0x2B, 0x35, 0x81, 0x80, 0,
                                                       0x92, 127, 0, 0, 0xE2, 127, 127, 0, 0xFF, 0x2F, 0));
}

}  // namespace
}  // namespace zentrova
