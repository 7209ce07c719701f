/*
 * Checks file access by names in differing letter case, replacement that keeps the old file on
 * failure, the Greek code page and the starting of programs. The tests work on real files in
 * scratch folders and rely on a file system that tells upper from lower case.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/CodePage.h"
#include "platform/Driver.h"
#include "platform/Files.h"
#include "support/Scratch.h"

namespace zentrova {
namespace {

TEST(Files, NamesMatchInAnyLetterCase) {
    const ScratchFolder folder;
    ASSERT_TRUE(MakeFolder(folder / "Work"));
    ASSERT_TRUE(ReplaceFile(folder / "WORK" / "Ύμνος ά.Vos", {1}));
    // This finds the file written just before and replaces its content, so one file remains, under
    // its first spelling.
    ASSERT_TRUE(ReplaceFile(folder / "work" / "ύμνος Ά.VOS", {2}));
    EXPECT_EQ(ListFiles(folder / "wORK", ".vos"), std::vector({folder / "Work" / "Ύμνος ά.Vos"}));
    EXPECT_EQ(ReadFile(folder / "work" / "ύμνος ά.vos"), Bytes({2}));
    EXPECT_EQ(ReadFile(folder / "Work"), std::nullopt);
}

// Names as a Windows machine writes them, in the code page.
TEST(Files, NamesThatAreNotUtf8MatchOnlyTheirOwnLetters) {
    const ScratchFolder folder;
    ASSERT_TRUE(ReplaceFile(folder / Ansi("Ψαλμός.VOS"), {1}));
    EXPECT_EQ(ReadFile(folder / Ansi("ΨΑΛΜΌΣ.vos")), Bytes({1}));
    // As many letters as the stored name but different ones, so a match by length or by unreadable
    // characters would show. OnDisk gives a path without a match back unchanged.
    EXPECT_EQ(ReadFile(folder / Ansi("ΑΒΓΔΕΖ.VOS")), std::nullopt);
    EXPECT_EQ(OnDisk(folder / Ansi("ΑΒΓΔΕΖ.VOS")), folder / Ansi("ΑΒΓΔΕΖ.VOS"));
}

TEST(Files, AnExactNameNeverReachesANamesakeInOtherLetters) {
    const ScratchFolder folder;
    ASSERT_TRUE(ReplaceFile(folder / "HYMN.VOS", {2}));
    EXPECT_FALSE(FileExists(folder / "hymn.VOS", Spelling::Exact));
    EXPECT_EQ(ReadFile(folder / "hymn.VOS", Spelling::Exact), std::nullopt);
    // With Spelling::Exact a second file is made beside HYMN.VOS, where a match in any case would
    // have overwritten it.
    ASSERT_TRUE(ReplaceFile(folder / "hymn.VOS", {1}, Durability::OnDisk, Spelling::Exact));
    EXPECT_EQ(ReadFile(folder / "HYMN.VOS", Spelling::Exact), Bytes({2}));
    EXPECT_EQ(ReadFile(folder / "hymn.VOS", Spelling::Exact), Bytes({1}));
}

TEST(Files, ATypedNameEndsInTheExtension) {
    const std::pair<const char*, const char*> cases[]{
        {"v1.2", "v1.2.VOS"}, {"Ωδή 3.1", "Ωδή 3.1.VOS"}, {"Hymn no. 5", "Hymn no. 5.VOS"}, {"Hymn", "Hymn.VOS"},
        {"a.vos", "a.vos"},   {"Ύμνος.Vos", "Ύμνος.Vos"}, {"a.VOS.bak", "a.VOS.bak.VOS"},   {".VOS", ".VOS.VOS"},
    };
    // A dot in the name does not count as an extension: .VOS is added unless the name already ends
    // in it, in any case. A name that is nothing but ".VOS" gets it as well.
    for (const auto& [typed, saved] : cases)
        EXPECT_EQ(WithExtension(Path("Work") / typed, ".VOS"), Path("Work") / saved);
}

TEST(Files, AFailedReplacementLeavesTheOldFileAndNoDraft) {
    const ScratchFolder folder;
    ASSERT_TRUE(ReplaceFile(folder / "score", {1, 2, 3}));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit drops to 100 bytes. The hard one stays, since an ordinary process could
    // not raise it again.
    const rlimit fullDisk{100, usual.rlim_max};
    // Exceeding the limit would otherwise end the process by signal; ignored, it makes the write
    // fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool replaced = ReplaceFile(folder / "score", Bytes(1000));
    // Restored before the checks, whose own output may go to a file.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadFile(folder / "score"), Bytes({1, 2, 3}));
    // One entry means that no half-written draft stays beside the old file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), {}), 1);
}

TEST(CodePage, GreekIsOneByteToALetter) {
    // The Cyrillic letter has no place in the code page and becomes a question mark.
    EXPECT_EQ(Ansi("Άως ж"), "\xA2\xF9\xF2 ?");
    EXPECT_EQ(Utf8("\xA2\xF9\xF2"), "Άως");
}

TEST(Programs, AnExeNameMeansOurOwnProgram) {
    const ScratchFolder folder;
    std::filesystem::create_symlink("/bin/true", folder / "Tirvo");
    Application application(folder.Root());
    // The extension is dropped and the rest matched in any letter case, which finds the link
    // Tirvo.
    EXPECT_TRUE(application.StartProgram(folder / "TIRVO.EXE"));
    EXPECT_FALSE(application.StartProgram(folder / "Dravix.exe"));
    EXPECT_TRUE(application.StartProgram("true"));
    // Taken as the name of one program; a shell would have run both commands and succeeded.
    EXPECT_FALSE(application.StartProgram("true; true"));
}

}  // namespace
}  // namespace zentrova
