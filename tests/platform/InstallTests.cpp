/*
 * Runs the install script on scratch folders and checks which files it replaces. Each file holds
 * one byte, its version, so a single read afterwards tells whether the shipped or the installed
 * copy is there.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Files.h"
#include "support/Scratch.h"

namespace zentrova {
namespace {

// ASSERT_TRUE needs a function that returns void, and a failure leaves this helper, not the test
// that called it.
void Write(const Path& file, std::uint8_t version) {
    ASSERT_TRUE(MakeFolder(file.parent_path()));
    ASSERT_TRUE(ReplaceFile(file, {version}));
}

TEST(Installing, UpdatesTheProgramsAndKeepsWhatIsTheUsers) {
    constexpr std::uint8_t Old = 1;
    constexpr std::uint8_t New = 2;
    const struct {
        const char* Shipped;
        // Null where the user's folder has no such file yet. Some spellings differ from the
        // shipped one in case alone, and those files must still be kept.
        const char* Installed;
        std::uint8_t Afterwards;
    } files[] = {
        {"Vosmir1L", "Vosmir1L", New},
        {"Lib/New.VOS", "Lib/New.VOS", New},
        {"Lib/Copy/Klim.par", "Lib/Copy/Klim.par", New},
        {"Lib/Hxos.par", nullptr, New},
        {"Vosmir.ini", "Vosmir.INI", Old},
        {"Lib/Klim.par", "Lib/KLIM.Par", Old},
        {"Work/A hymn.VOS", "Work/A hymn.VOS", Old},
    };
    const ScratchFolder folder;
    for (const auto& file : files) {
        Write(folder / "built" / file.Shipped, New);
        if (file.Installed) Write(folder / "my folder" / file.Installed, Old);
    }
    const Path script = Path(__FILE__).parent_path() / "../../cmake/Install.cmake";
    // The quotes keep "my folder" one argument in the shell, and cmake wants its definitions
    // before -P.
    const std::string command = "cmake '-DPROGRAM_FOLDER=" + (folder / "built").string() +
                                "' '-DCMAKE_INSTALL_PREFIX=" + (folder / "my folder").string() + "' -P '" +
                                script.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const auto& file : files) {
        EXPECT_EQ(ReadFile(folder / "my folder" / file.Shipped), Bytes({file.Afterwards})) << file.Shipped;
    }
}

}  // namespace
}  // namespace zentrova
