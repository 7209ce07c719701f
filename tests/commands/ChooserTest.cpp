/*
 * Opens score files whose names on disk are Windows bytes, by the Greek names that the chooser
 * lists for them. One file is a whole sample and goes through opening, editing and saving under
 * the same bytes; the other is cut short and must give a message that names it in Greek. The names
 * in the folder are compared at the end, so that a save under a converted name would show.
 */
#include <gmock/gmock.h>

#include "core/DocumentFile.h"
#include "platform/Files.h"
#include "support/MainProgram.h"

namespace zentrova {
namespace {

using testing::HasSubstr;

// Names as a Windows machine writes them: Windows-1253, which is not UTF-8.
constexpr const char* Psalm = "\xD8\xE1\xEB\xEC\xFC\xF2.VOS";
constexpr const char* Phthora = "\xD6\xE8\xEF\xF1\xDC.VOS";

class Chooser : public testing::Test, public MainProgram {
protected:
    void Choose(const std::string& name) {
        User.Click(Ui().Pb(Command::Open));
        ListBox& names = Ui().List(Choice::FileNames);
        for (int entry = 0; entry < names.ListCount(); ++entry) {
            if (names.Item(entry) == Ansi(name)) User.ClickItem(names, entry);
        }
        // Fails when no entry matched. That ends only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(names.Item(names.ListIndex()), Ansi(name));
        User.Click(Ui().Scom(Action::OpenChosen));
    }

    static std::vector<std::string> NamesOnDisk(const Path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        // A directory is walked in no fixed order, so two listings compare only once sorted.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(Chooser, ListsAWindowsNameInGreekAndOpensAndSavesTheFileOfThoseBytes) {
    const Path work = Folder / "Work";
    const Bytes sample = ReadFile(Samples()[1]).value();
    ASSERT_TRUE(ReplaceFile(work / Psalm, sample));
    ASSERT_TRUE(ReplaceFile(work / Phthora, Bytes(sample.begin(), sample.begin() + 100)));
    const std::vector<std::string> before = NamesOnDisk(work);
    Start();

    ASSERT_NO_FATAL_FAILURE(Choose("Ψαλμός.VOS"));
    EXPECT_EQ(Zera().Core.Work.DocPath(), work / Psalm);
    EXPECT_TRUE(Doc() == DecodeDocument(sample));
    User.PressKey(Key::Space);
    User.PressKey(Key::S, Held::Ctrl);
    EXPECT_TRUE(Zera().Core.Work.DocSaved());
    EXPECT_TRUE(DecodeDocument(ReadFile(work / Psalm).value()) == Doc());
    EXPECT_FALSE(ReadFile(work / Psalm) == sample);

    ASSERT_NO_FATAL_FAILURE(Choose("Φθορά.VOS"));
    ASSERT_EQ(Messages.size(), 1U);
    EXPECT_THAT(Messages[0].Text, HasSubstr(Ansi("Work/Φθορά.VOS")));
    EXPECT_EQ(NamesOnDisk(work), before);
}

}  // namespace
}  // namespace zentrova
