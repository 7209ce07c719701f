/*
 * Runs the start screen against a scratch folder and a simulated desktop. A typical test calls
 * Launch, which writes the settings file before it loads the form, then clicks or lets time pass
 * through the driver. What the screen stored is read back from the file; what it started, played
 * or said comes from the driver's desktop record.
 */
#include "launcher/Intro.h"

#include <gmock/gmock.h>

#include "common/Settings.h"
#include "platform/Driver.h"
#include "platform/Files.h"
#include "support/Scratch.h"

namespace zentrova {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Its section lines are not the usual ones, so that a file written from scratch can be told from this one.
TextLines IniWith(const std::string& language) {
    // The language is the last of the SettingsLineCount lines, so Ini().back() reads it.
    TextLines lines(SettingsLineCount - 1, Ansi(" Ψαλτικά "));
    lines.push_back(language);
    return lines;
}

class IntroTest : public testing::Test {
protected:
    IntroTest() {
        // An empty controls.dat is enough for English to be offered; without Lib/English both
        // language buttons stay hidden.
        EXPECT_TRUE(MakeFolder(folder_ / "Lib/English") && ReplaceFile(folder_ / "Lib/English/controls.dat", {}));
        std::filesystem::copy(BuiltFolder() / "Lib/Pictures", folder_ / "Lib/Pictures");
        std::filesystem::create_symlink(BuiltFolder() / "Vosmir", folder_ / "Vosmir1L");
    }

    void Launch(const TextLines& ini) {
        ASSERT_TRUE(ReplaceFile(iniFile_, JoinLines(ini)));
        intro_.Form_Load();
    }
    TextLines Ini() const { return ReadLines(iniFile_).value(); }

    void ExpectStarted() {
        ASSERT_EQ(desktop_.Starts.size(), 1U);
        // The recorded program may carry an extension, which replace_extension() without an
        // argument strips before the comparison.
        EXPECT_EQ(desktop_.Starts[0].Program.replace_extension(), folder_ / "Vosmir1L");
        EXPECT_THAT(desktop_.Starts[0].Arguments, IsEmpty());
        EXPECT_TRUE(application_.IsQuitting());
    }

    // Members are built in this order, and later ones take the folder, the application or the
    // driver as arguments, so the order must stay.
    ScratchFolder folder_;
    Path iniFile_ = folder_ / "Vosmir.ini";
    Application application_{folder_.Root()};
    Driver driver_{application_};
    DesktopRecord& desktop_ = driver_.Desktop();
    Intro intro_{application_};
};

TEST_F(IntroTest, RingsAndShowsAllItsPicturesUntilItIsClosed) {
    Launch(IniWith("English"));
    EXPECT_TRUE(intro_.EnglishOpt.Value());
    std::vector<Picture> shown;
    for (int step = 0; step < 2000; ++step) {
        const Picture& picture = intro_.Image1.Background();
        ASSERT_EQ(picture.Width(), intro_.Image1.Width());
        if (std::ranges::count(shown, picture) == 0) shown.push_back(picture);
        driver_.Advance(50);
    }
    EXPECT_GE(shown.size(), 7U);
    EXPECT_FALSE(application_.IsQuitting());

    driver_.RequestClose();
    EXPECT_TRUE(application_.IsQuitting());
    EXPECT_THAT(desktop_.Sounds, ElementsAre("kampanes", "pass", "pass"));
    EXPECT_THAT(desktop_.Starts, IsEmpty());
}

TEST_F(IntroTest, PickingALanguageChangesOnlyItsLine) {
    // One line too many: saving cuts the file back to SettingsLineCount lines and leaves the
    // filler lines as they were.
    TextLines longer = IniWith("Greek");
    longer.push_back("beyond the last line");
    Launch(longer);
    driver_.Click(intro_.EnglishOpt);
    EXPECT_EQ(Ini(), IniWith("English"));
    ExpectStarted();
}

TEST_F(IntroTest, AShortSettingsFileIsCompletedByTheButtonAlreadySelected) {
    // These three lines name no language, so Greek is selected. Clicking it changes no selection,
    // yet it must still store the settings and start the program.
    Launch({"[Last Work]", "Work/Hymn.VOS", "[European Music]"});
    EXPECT_TRUE(intro_.GreekOpt.Value());
    driver_.Click(intro_.GreekOpt);
    EXPECT_EQ(Ini(), EncodeSettings({.LastWork = "Work/Hymn.VOS", .LangName = "Greek"}));
    ExpectStarted();
}

TEST_F(IntroTest, ThePictureStartsWithTheStoredLanguageWhateverItIs) {
    // Letter case counts here: "english" selects Greek. The picture starts the program without
    // storing that selection, so the odd spelling survives.
    Launch(IniWith("english"));
    EXPECT_TRUE(intro_.GreekOpt.Value());
    driver_.Click(intro_.Image1);
    EXPECT_EQ(Ini(), IniWith("english"));
    ExpectStarted();
}

TEST_F(IntroTest, WithoutEnglishTextsNoLanguageIsOfferedAndTheTitleStillStarts) {
    std::filesystem::remove_all(folder_ / "Lib/English");
    intro_.Form_Load();
    EXPECT_FALSE(intro_.GreekOpt.Visible() || intro_.EnglishOpt.Visible());
    driver_.Click(intro_.Title, MouseButton::Right);
    EXPECT_FALSE(FileExists(iniFile_));
    ExpectStarted();
}

TEST_F(IntroTest, ANarrowScreenKeepsTheLanguageAndStartsNothing) {
    desktop_.ScreenWidth = 9600;
    Launch(IniWith("Greek"));
    driver_.Click(intro_.EnglishOpt);
    // The choice is stored even though the screen is then refused.
    EXPECT_EQ(Ini().back(), "English");
    EXPECT_THAT(desktop_.Messages, ElementsAre(FieldsAre("Correct is: 1024x768 with Large Fonts\nSet and retry",
                                                         "Wrong Screen Resolution")));
    EXPECT_THAT(desktop_.Starts, IsEmpty());
    EXPECT_TRUE(application_.IsQuitting());
}

TEST_F(IntroTest, SaysWhenItCannotStoreTheLanguageOrStartTheProgram) {
    std::filesystem::remove(folder_ / "Vosmir1L");
    // A folder standing where the settings file belongs makes the write fail. Both failures are
    // reported, in this order, and the application still quits.
    ASSERT_TRUE(MakeFolder(iniFile_));
    intro_.Form_Load();
    driver_.Click(intro_.EnglishOpt);
    EXPECT_THAT(desktop_.Messages, ElementsAre(FieldsAre(HasSubstr("Vosmir.ini"), "Zentrova"),
                                               FieldsAre(HasSubstr("cannot be started"), "Zentrova")));
    EXPECT_TRUE(application_.IsQuitting());
}

}  // namespace
}  // namespace zentrova
