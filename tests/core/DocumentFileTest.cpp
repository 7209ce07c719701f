/*
 * Holds the score file format to a file of 35 records laid down by hand. The first test decodes
 * it, compares the fields and expects the encoder to return the same bytes. The others change a
 * few bytes of a fresh copy and look at what the decoder does: it fills in what an older file
 * lacks, refuses a file whose text or characters make no sense, and repairs page values while
 * keeping the score. Reader and writer are thus measured against bytes that neither of them made.
 */
#include "core/DocumentFile.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace zentrova {
namespace {

constexpr int Record = 44;

// A score file laid down byte by byte, without the program's own writer.
class HandWritten {
public:
    // Strings open with a two-byte length or are filled up with blanks, and numbers have their low
    // byte first. In the font records 0, 0, 0x70, 0x41 is the float 15, and 0xFF, 0xFF stands for
    // true.
    HandWritten() {
        Put(1, 0, {4, 0, 'H', 'y', 'm', 0xED});
        for (int title = 2; title <= 5; ++title) {
            for (int i = 0; i < 36; ++i) Put(title, i, {' '});
        }
        Put(2, 0, {'T', 'i'});
        Put(2, 36, {0x10, 0x0E, 0x2C, 0x01, 2});
        // "Ab", 15 points, bold, upright, red.
        for (int font = 6; font <= 19; ++font) Put(font, 0, {2, 0, 'A', 'b', 0, 0, 0x70, 0x41, 0xFF, 0xFF, 0, 0, 0xC0});
        int record = 20;
        // Records 20 to 29 hold the page layout. The 3 in record 30 is the index of the last
        // character, counted from 0, so the characters fill the four records 31 to 34.
        for (const int value : {24, 1248, 15360, 1488, 9130, 1008, -1452, -24, -1900, 14, 3})
            PutInteger(record++, 0, value);

        for (int character = 31; character <= 34; ++character) Put(character, 34, {' ', ' ', ' ', ' ', ' ', ' '});
        Put(31, 0, {126, 0, 0xD0, 0x05});
        Put(31, 27, {1});
        Put(32, 0, {32, 0, 0xD0, 0x05, 0, 0, 0, 5});
        // After the code and two positions, byte 6 counts the signs. Each sign takes five bytes,
        // one for its code and two for each offset: 101, 120, 0, 0xF4, 0xFF is sign 101 at 120 and
        // -12. Sign 0 comes first and is not in the count.
        Put(33, 0, {33, 0, 0x00, 0x08, 48, 0, 2, 2, 0, 0, 0, 0, 101, 120, 0, 0xF4, 0xFF, 139, 1, 1, 0x28, 0xFF});
        Put(33, 32, {0x58, 0x02, 0xCA, 0xFD, ' ', ' ', ' ', ' ', 84, 0, 0xFF, 0xFF});
        Put(34, 0, {0xD1, 0xFF, 0, 0, 0, 0, 1, 2, 9, 0, 2, 0, 69});
        Put(35, 7,
            {1, 0xFF, 0xFF, 19, 0, 37, 36, 0, 0, 0, 255, 34, 0, 255, 0, 255, 255, 0, 255, 0, 255, 255, 0, 255, 0});
    }

    // Records are counted from 1 and offsets from 0, so record 2 begins at byte 44. Nothing checks
    // the bounds; a run that is too long goes on into the next record.
    void Put(int record, int offset, std::initializer_list<int> bytes) {
        for (const int byte : bytes) Content[(record - 1) * Record + offset++] = static_cast<std::uint8_t>(byte);
    }
    // A negative value is written in two's complement: -24 becomes 0xE8, 0xFF.
    void PutInteger(int record, int offset, int value) { Put(record, offset, {value & 0xFF, value >> 8 & 0xFF}); }

    Bytes Content = Bytes(35 * Record);
};

TEST(DocumentFile, ReadsAHandWrittenFileAndWritesTheSameBytes) {
    const HandWritten file;
    const auto document = DecodeDocument(file.Content);
    ASSERT_TRUE(document);

    EXPECT_EQ(document->DocName, "Hym\xED");
    EXPECT_EQ(document->Setup.Titles[0], (TitleRecord{"Ti", 3600, 300, TitlePlacement::Symmetric}));
    EXPECT_EQ(document->Setup.FontSpecs[13], (FontSpec{"Ab", 15, true, false, 0xC0}));
    EXPECT_EQ(document->Setup.Layout, (PageLayout{24, 1248, 15360, 1488, 9130, 1008, -1452, -24, -1900, 14}));
    EXPECT_EQ(document->Score.ChantMode(), 4);
    EXPECT_EQ(
        document->Score[2],
        (ScoreChar{33, 2048, 48, 2, {{{2, 0, 0}, {101, 120, -12}, {139, 257, -216}}}, 600, "\xCA\xFD", 84, true}));
    EXPECT_EQ(document->Score[3].Code, -47);
    EXPECT_EQ(document->Score[3].StatedDegree(), 9);
    EXPECT_EQ(document->Metronome, (Metronome{{1, 37, 36, 0, 255, 34, 255, 255, 255, 255, 255, 255, 255}, true}));
    EXPECT_EQ(document->Metronome.MetroLen(), 3);
    EXPECT_EQ(document->MelodyProgram, 19);

    // Comparing whole files also covers the bytes that no field above shows, such as the filling.
    EXPECT_EQ(EncodeDocument(*document), file.Content);
}

TEST(DocumentFile, BringsAnOlderFileUpToDate) {
    HandWritten file;
    // Three things make the file an older one: this mark is 0, a character has the code 128, which
    // is to be read as 190, and the last record is missing.
    file.Put(31, 27, {0});
    file.Put(33, 0, {128});
    file.Content.resize(34 * Record);
    const Document document = DecodeDocument(file.Content).value();
    EXPECT_EQ(document.Score[2].Code, 190);
    EXPECT_EQ(document.Metronome.MetroLen(), 0);
    EXPECT_EQ(document.MelodyProgram, 71);
    // Writing adds the record that was missing, so the file is of full length from then on.
    EXPECT_EQ(EncodeDocument(document).size(), 35U * Record);
}

struct Damage {
    const char* What;
    int Record;
    int Offset;
    int Value;
};

TEST(DocumentFile, RefusesWhatIsNoScore) {
    // Only the first row names its type, since the type of the whole list is deduced from it. A
    // title of 43 bytes cannot fit, because a record has 42 left after the length.
    for (const Damage damage : {Damage{"title too long", 1, 0, 43},
                                {"face name too long", 6, 0, 31},
                                {"no characters", 30, 0, 0},
                                {"negative count", 30, 0, -3},
                                {"more characters than the file has", 30, 0, 5},
                                {"control code", 33, 0, 7},
                                {"code beyond the font", 33, 0, 256},
                                {"martyria beyond the font", 34, 0, -256},
                                {"five signs", 33, 6, 5}}) {
        HandWritten file;
        file.PutInteger(damage.Record, damage.Offset, damage.Value);
        // The description names the row that failed, as the loop goes on after a failure.
        EXPECT_FALSE(DecodeDocument(file.Content)) << damage.What;
    }
    EXPECT_FALSE(DecodeDocument({}));
}

TEST(DocumentFile, KeepsTheScoreOfAFileWhosePageCannotBeWorkedWith) {
    const Document sound = DecodeDocument(HandWritten().Content).value();
    // Each row spoils one value of the page or the sound. Writing 0x7FC0 at byte 6 fills the upper
    // half of the font size and makes it a NaN, which slips through plain comparisons with a
    // limit.
    for (const Damage damage : {Damage{"no line distance", 25, 0, 0},
                                {"bottom above top", 22, 0, -900},
                                {"no rows", 29, 0, 0},
                                {"right limit left of the margin", 24, 0, 10},
                                {"neume size not a number", 10, 6, 0x7FC0},
                                {"program out of range", 35, 10, 900}}) {
        HandWritten file;
        file.PutInteger(damage.Record, damage.Offset, damage.Value);
        const auto document = DecodeDocument(file.Content);
        ASSERT_TRUE(document) << damage.What;
        const PageLayout& layout = document->Setup.Layout;
        // The repair must not touch the characters, whichever value was spoilt.
        EXPECT_EQ(document->Score, sound.Score) << damage.What;
        EXPECT_TRUE(layout.LineDistance > 0 && layout.RowsPerPage >= 2 && layout.RightLimit > layout.LeftMargin)
            << damage.What;
        EXPECT_EQ(document->Setup.FontSpecs[FontSlot::Neumes].Size, 15) << damage.What;
        EXPECT_LE(document->MelodyProgram, 127) << damage.What;
    }
}

}  // namespace
}  // namespace zentrova
