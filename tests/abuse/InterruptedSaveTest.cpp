/*
 * Checks that a save leaves a whole score in the file, however it ends. A child process does the
 * saving, so that it can be killed or run out of room while the parent lives on to read the file.
 * The fixture writes the old score first, and the new one is filled with another glyph, so a
 * mixture of the two equals neither.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "core/DocumentFile.h"
#include "platform/Files.h"
#include "support/Dice.h"
#include "support/Scratch.h"

namespace zentrova {
namespace {

Bytes LongScore(int code) {
    Document document;
    document.Score.ScoreChars.resize(MaxCharCount, {.Code = code});
    return EncodeDocument(document);
}

class InterruptedSave : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ReplaceFile(file, oldScore)); }

    ScratchFolder folder;
    const Path file = folder / "Hymn.VOS";
    const Bytes oldScore = LongScore(Glyph::Oligon);
    const Bytes newScore = LongScore(Glyph::Ison);
};

TEST_F(InterruptedSave, AProgramKilledWhileSavingLeavesOneWholeScoreOrTheOther) {
    Dice dice;
    for (int round = RunSetting("ZENTROVA_EVENTS", 40); round > 0; --round) {
        const pid_t saver = fork();
        if (saver == 0) {
            while (ReplaceFile(file, newScore) && ReplaceFile(file, oldScore)) continue;
            // Reached only when a save fails; this normal exit then makes WIFSIGNALED false in the
            // parent.
            _exit(1);
        }
        usleep(dice.Between(0, 20000));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto found = ReadFile(file);
        ASSERT_TRUE(found == oldScore || found == newScore);
        ASSERT_EQ(ListFiles(folder.Root(), DocumentExtension).size(), 1U);
    }
}

TEST_F(InterruptedSave, ASaveThatRunsOutOfSpaceFailsAndLeavesOnlyTheOldScore) {
    const auto saveIntoHalfTheRoom = [this] {
        const rlimit room{newScore.size() / 2, newScore.size() / 2};
        // Ignored, the signal no longer ends the process at the limit: the write fails instead,
        // and ReplaceFile lives to report it.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        _exit(ReplaceFile(file, newScore) ? 1 : 0);
    };
    EXPECT_EXIT(saveIntoHalfTheRoom(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(ReadFile(file) == oldScore);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), {}), 1);
}

}  // namespace
}  // namespace zentrova
