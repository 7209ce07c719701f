// The four installed programs on a real X server, worked with real keys and a real mouse. The server keeps events in
// order, so the user waits only for another window, or for a result.

#include <gmock/gmock.h>

#include <chrono>
#include <set>

#include "common/CharFile.h"
#include "common/Settings.h"
#include "core/Controls.h"
#include "core/DocumentFile.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "scales/Controls.h"
#include "support/MidiNotes.h"
#include "support/VirtualDesktop.h"
#include "zera/WindowDesign.h"

#define AWAIT(condition) ASSERT_TRUE(Eventually([&] { return condition; })) << #condition

namespace zentrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// On this display a pixel is the design's own.
Point Pixel(Rect place, Point within) {
    return {(place.Left + within.X) / TwipsPerPixel, (place.Top + within.Y) / TwipsPerPixel};
}

Point Middle(Rect place) {
    return Pixel(place, {place.Width / 2, place.Height / 2});
}

Rect InMain(auto control) {
    return DesignedPlace(MainWindowDesign(), Id(control));
}

Rect InScales(auto control) {
    return DesignedPlace(scales::ScalesDesign(), Id(control));
}

class Journey : public testing::Test {
protected:
    void TearDown() override {
        if (HasFailure()) desktop.SaveScreen(Path(BUILD_FOLDER) / "journey.xwd");
    }

    void Install() {
        Process install({CMAKE_COMMAND, "--install", BUILD_FOLDER, "--prefix", temporary / "first place"});
        AWAIT(install.ExitStatus() == 0);
        std::filesystem::rename(temporary / "first place", folder);
    }

    void AwaitProgram(const std::string& name) {
        AWAIT(desktop.Uses(name)) << " but the keyboard is with \"" << desktop.ActiveProgram() << "\"";
    }

    void Launch() {
        constexpr Point englishFlag{3630, 2540};
        running = desktop.Start({folder / "Vosmir"});
        AwaitProgram("Vosmir");
        const Rect window = desktop.ActiveWindow();
        desktop.Click(Point{window.Left, window.Top} + Pixel({}, englishFlag));
        AwaitProgram("Vosmir1L");
        EXPECT_EQ(ReadSettings(folder / "Vosmir.ini").LangName, "English");
    }

    // With the score that it opens at the start, if any.
    void StartMainProgram(const Words& arguments = {}) {
        Words command{folder / "Vosmir1L"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        running = desktop.Start(command);
        AwaitProgram("Vosmir1L");
    }

    void InstallInEnglish() {
        ASSERT_NO_FATAL_FAILURE(Install());
        Settings settings = ReadSettings(folder / "Vosmir.ini");
        settings.LangName = "English";
        ASSERT_TRUE(ReplaceFile(folder / "Vosmir.ini", JoinLines(EncodeSettings(settings))));
    }

    void InstallAndStartInEnglish() {
        ASSERT_NO_FATAL_FAILURE(InstallInEnglish());
        ASSERT_NO_FATAL_FAILURE(StartMainProgram());
        AwaitMainWindow();
    }

    void ClickItem(Choice list, int index, int rowHeight) {
        desktop.Click(Pixel(InMain(list), {600, rowHeight * index + rowHeight / 2}));
    }

    // The question is the program's own box, in its window, which takes these keys after the key or the click that
    // asked it, however late. The focus starts on No.
    void AnswerYes() { desktop.Keys({"Tab", "space"}); }

    void Write(const Words& mnemonics) {
        for (const std::string& mnemonic : mnemonics) {
            desktop.Type(mnemonic);
            desktop.Keys({"Return"});
        }
    }

    void WriteScore() {
        desktop.Keys({"ctrl+n"});
        desktop.Click(Middle(InMain(PaletteHeader::Martyriae)));
        ClickItem(Choice::Modes, 1, ModeRowHeight);
        desktop.Click(Middle(InMain(Canvas::Signature)));
        Write({"x8", "nl", "is", "Ip", "o1", "kl", "a1"});

        desktop.UseLayout("gr");
        desktop.Keys({"Insert", "Left", "Left"});
        desktop.Keys(
            {"Greek_KAPPA", "dead_acute", "Greek_upsilon", "space", "Greek_rho", "Greek_iota", "Down", "Return"});
        desktop.Keys({"ctrl+Greek_sigma"});
        AWAIT(desktop.ActiveTitle() == "Save the score");
        desktop.Keys({"Return"});
        AWAIT(FileExists(score));
        desktop.UseLayout("us");
        AwaitMainWindow();
    }

    // Keys go wherever the keyboard is; should the window not get it back, the failure says where it went.
    void AwaitMainWindow() {
        AWAIT(desktop.ActiveTitle() == "Zentrova")
            << " but the keyboard is with \"" << desktop.Xdotool({"getwindowfocus", "getwindowname"}) << "\"";
    }

    // To the end, when the panel comes back.
    void Listen() {
        const Path midi = folder / "Lib/Last.mid";
        const Point button = Middle(InMain(Command::Listen));
        const auto panelShows = [&] { return desktop.ColorAt(button) == ListenIcon; };
        std::filesystem::remove(midi);
        desktop.Keys({"F4"});
        AWAIT(panelShows());
        desktop.Click(button);
        AWAIT(!panelShows());
        AWAIT(panelShows());
        heard = Each(ReadMidiNotes(midi, 2), &MidiNote::Moria);
        desktop.Keys({"F4"});
    }

    // In the page setup, for the panel to edit it.
    void PressTheTitle() {
        const Rect preview = DesignedPlace(MainWindowDesign(), PreviewId);
        const TitleRecord title = Saved().Setup.Titles[TitleSlot::Title];
        desktop.Keys({"F6"});
        desktop.Click(Pixel(preview, {title.X / 2 + 120, title.Y / 2 + 120}));
    }

    void ChangeTheTitle() {
        PressTheTitle();
        desktop.Click(Middle(InMain(Field::TitleText)));
        desktop.Keys({"ctrl+a"});
        desktop.Type("Kyrie");
        desktop.Click(Middle(InMain(Action::AcceptSetup)));
        desktop.Keys({"ctrl+s"});
        AWAIT(Saved().Setup.Titles[TitleSlot::Title].Text == "Kyrie");
    }

    void Leave() {
        desktop.Keys({"ctrl+q"});
        AnswerYes();
        AWAIT(desktop.Left());
    }

    void RunTool(int tool, const std::string& program) {
        desktop.Keys({"F3"});
        ClickItem(Choice::Tools, tool, ToolRowHeight);
        AnswerYes();
        AwaitProgram(program);
    }

    // From Ni to Pa, by two moria.
    void WidenAnInterval() {
        constexpr int scalesProgram = 7, interval = 8;
        const Path file = folder / "Lib/Klim.par";
        const auto before = ReadFile(file);
        ASSERT_NO_FATAL_FAILURE(RunTool(scalesProgram, "Tirvo"));
        desktop.Click(Middle(InScales(scales::Command::Unlock)));
        const Point cell = Pixel(InScales(scales::Table::Intervals), {1200 + interval * scales::CellPitch, 120});
        desktop.Click(cell);
        desktop.Click(cell, MouseButton::Right);
        desktop.Click(Middle(InScales(scales::Command::Save)));
        AWAIT(ReadFile(file) != before);
        desktop.Click(Middle(InScales(scales::Command::End)));
        AwaitProgram("Vosmir1L");
    }

    void RenameTheOligon() {
        constexpr int characterTable = 6, mnemonicColumn = 13;
        const Path file = folder / "Lib/Chars.par";
        const auto before = ReadFile(file);
        ASSERT_NO_FATAL_FAILURE(RunTool(characterTable, "Dravix"));
        desktop.Keys(Words(mnemonicColumn, "Right"));
        desktop.Keys({"Down", "Delete", "q", "q", "ctrl+s", "ctrl+q"});
        AWAIT(desktop.ActiveTitle() == "Changes detected");
        desktop.Keys({"Escape"});
        AwaitProgram("Vosmir1L");
        EXPECT_TRUE(ReadFile(file) != before);
    }

    // The ink of the title in the bar of that height over the window in front: the window manager writes the title
    // of the active window in white, which neither the window's icon nor its buttons have. The screen may be read
    // while the server is still drawing a bar, so the ink counts once it has stood still for a fifth of a second.
    int TitleInk(Rect window, int barHeight) const {
        const Rect bar{window.Left, window.Top - barHeight, window.Width, barHeight};
        int ink = -1;
        auto since = std::chrono::steady_clock::now();
        const bool still = Eventually([&] {
            const int now = desktop.CountPixels(bar, [](Color color) { return color == White; });
            if (now != ink) {
                ink = now;
                since = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - since > std::chrono::milliseconds(200);
        });
        return still ? ink : -1;
    }

    // All but its frame, whose lower edge is no taller than its title bar. While the desktop frames it and it then
    // fits itself, it may still cover the whole screen, with no bar in sight.
    static bool TakesTheScreen(Rect window) {
        return window.Top > 0 && window.Left + window.Width + window.Left == 1024 &&
               InRange(768 - window.Bottom(), 0, window.Top);
    }

    // The toolkit's font dialog puts its sample under the lists of styles and of sizes, in one field as wide as both
    // together, which neither list is alone. Of that field, the part whose side edges show no ink; none when it has no
    // height.
    Rect FontSample(Rect dialog) const {
        const auto isField = [&](int x, int y) { return desktop.ColorAt({x, y}) == FieldPaper; };
        const int right = dialog.Right();
        for (int y = dialog.Bottom() - 1; y > dialog.Top; --y) {
            for (int x = dialog.Left + dialog.Width / 2; x < right; ++x) {
                int end = x;
                while (end < right && isField(end, y)) ++end;
                if ((end - x) * 3 <= dialog.Width) {
                    x = end;
                    continue;
                }
                const auto edgesAreField = [&](int row) { return isField(x, row) && isField(end - 1, row); };
                int top = y;
                while (top > dialog.Top && edgesAreField(top - 1)) --top;
                return {x, top, end - x, y + 1 - top};
            }
        }
        return {};
    }

    int InkIn(Rect area) const {
        return desktop.CountPixels(area, [](Color color) { return color != FieldPaper; });
    }

    Document Saved() const { return DecodeDocument(ReadFile(score).value()).value(); }

    std::vector<std::string> SavedSyllables() const {
        std::vector<std::string> syllables;
        for (const Document document = Saved(); const ScoreChar& character : document.Score.OwnChars()) {
            if (!character.Syllable.empty()) syllables.push_back(Utf8(character.Syllable));
        }
        return syllables;
    }

    static constexpr int ModeRowHeight = 180, ToolRowHeight = 204;
    // The paper of every field of the programs' theme, in their dialogs too.
    static constexpr Color FieldPaper = Rgb(255, 253, 248);
    static constexpr Color ListenIcon = Rgb(0xA8, 0x23, 0x1F);

    ScratchFolder temporary;
    const Path folder = temporary / "Ψαλτική и др";
    const Path score = folder / "Work/NEW SONG.VOS";
    VirtualDesktop desktop{1024, 768};
    std::unique_ptr<Process> running;
    std::vector<int> heard;
};

TEST_F(Journey, FromTheLauncherToAScoreHeardInAScaleOfOnesOwn) {
    ASSERT_NO_FATAL_FAILURE(Install());
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(WriteScore());
    EXPECT_THAT(SavedSyllables(), ElementsAre("Κύ", "ρι", "ι"));
    ASSERT_NO_FATAL_FAILURE(Listen());
    EXPECT_THAT(heard, ElementsAre(300, 310, 300));
    ASSERT_NO_FATAL_FAILURE(ChangeTheTitle());
    ASSERT_NO_FATAL_FAILURE(Leave());

    ASSERT_NO_FATAL_FAILURE(StartMainProgram());
    ASSERT_NO_FATAL_FAILURE(WidenAnInterval());
    ASSERT_NO_FATAL_FAILURE(RenameTheOligon());
    ASSERT_NO_FATAL_FAILURE(Leave());
    AWAIT(running->ExitStatus() == 0);

    // The score is back, and the mouse on the empty rest of the page points at its last character. A move made before
    // the window has drawn itself can reach no window.
    ASSERT_NO_FATAL_FAILURE(StartMainProgram());
    const Point restOfPage{900, 500};
    AWAIT(desktop.ColorAt(restOfPage) != Black);
    desktop.MoveTo(restOfPage);
    Write({"qq"});
    ASSERT_NO_FATAL_FAILURE(Listen());
    EXPECT_THAT(heard, ElementsAre(302, 312, 302, 312));
}

// The sample shows the font, and what the user left alone stays as it was. Another family keeps the title's style
// where that family has it: "Regular" is "Book" in some, whose first style may be condensed and italic. A family that
// has no bold face shows a bold title in its regular one, and the title stays bold when it is only resized.
TEST_F(Journey, TheFontDialogShowsItsSampleAndKeepsTheStyleThatTheUserLeftAlone) {
    struct Case {
        FontSpec Start;
        // Each changes the sample, and each chooses alike however long the time between its keys, which a list's
        // letter search would not: it starts again after a pause. Up goes to the family before, Tab twice to the sizes.
        std::vector<Words> Steps;
        FontSpec Expected;
    };
    const auto style = [](const FontSpec& font) {
        return std::tuple(font.FontName, font.Size, font.Bold, font.Italic);
    };
    ASSERT_NO_FATAL_FAILURE(InstallInEnglish());
    const Document blank = DecodeDocument(ReadFile(folder / "Lib/New.VOS").value()).value();
    // The sizes are the preview's: the dialog shows the page's, twice as large, and lists 26 points after 24. Between
    // "DejaVu Serif" and the family of a new score's title, "GFS Didot", it lists "DejaVu Serif Condensed".
    const Case cases[] = {
        {{blank.Setup.FontSpecs[TitleSlot::Title].FontName, 12}, {{"Up"}, {"Up"}}, {"DejaVu Serif", 12}},
        {{"Symbola", 12, true}, {{"Tab", "Tab", "Down"}}, {"Symbola", 13, true}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Start.FontName);
        Document document = blank;
        FontSpec& title = document.Setup.FontSpecs[TitleSlot::Title];
        title = {row.Start.FontName, row.Start.Size, row.Start.Bold, row.Start.Italic, title.Color};
        ASSERT_TRUE(ReplaceFile(score, EncodeDocument(document)));
        ASSERT_NO_FATAL_FAILURE(StartMainProgram({score}));
        AwaitMainWindow();

        ASSERT_NO_FATAL_FAILURE(PressTheTitle());
        desktop.Click(Middle(InMain(Action::FontDialog)));
        AWAIT(desktop.ActiveTitle() == "Select Font");
        // The window manager may still be placing the dialog, and the toolkit drawing it.
        Rect sample;
        AWAIT(InkIn(sample = FontSample(desktop.ActiveWindow())) > 0) << " in " << sample.Width << "x" << sample.Height;
        for (const Words& keys : row.Steps) {
            const std::size_t shown = desktop.Fingerprint(sample);
            desktop.Keys(keys);
            AWAIT(desktop.Fingerprint(sample) != shown);
        }
        desktop.Keys({"Return"});
        AwaitMainWindow();
        desktop.Click(Middle(InMain(Action::AcceptSetup)));
        desktop.Keys({"ctrl+s"});
        AWAIT(style(Saved().Setup.FontSpecs[TitleSlot::Title]) != style(row.Start));
        EXPECT_EQ(style(Saved().Setup.FontSpecs[TitleSlot::Title]), style(row.Expected));
        ASSERT_NO_FATAL_FAILURE(Leave());
    }
}

// In the toolkit's own save dialog, typed as a user types them.
TEST_F(Journey, ATypedNameIsTheNameOfTheSavedFile) {
    ASSERT_NO_FATAL_FAILURE(InstallAndStartInEnglish());
    desktop.Keys({"ctrl+n", "ctrl+s"});
    AWAIT(desktop.ActiveTitle() == "Save the score");
    const unsigned long dialog = desktop.ActiveWindowId();

    // Read as a list of names, this would be saved as "α.VOS".
    desktop.Keys({"ctrl+a"});
    desktop.Type("Ψαλμός \"α\" x");
    desktop.Keys({"Return"});
    AWAIT(desktop.ActiveWindowId() != dialog || FileExists(folder / "Work/α.VOS"));
    EXPECT_FALSE(FileExists(folder / "Work/α.VOS"));
    desktop.Keys({"Return"});
    AWAIT(desktop.ActiveWindowId() == dialog);

    // A dot does not make an extension.
    desktop.Keys({"ctrl+a"});
    desktop.Type("v1.2");
    desktop.Keys({"Return"});
    AWAIT(FileExists(folder / "Work/v1.2.VOS", Spelling::Exact) || FileExists(folder / "Work/v1.2"));
    EXPECT_FALSE(FileExists(folder / "Work/v1.2"));
    AwaitMainWindow();
}

// Typed on an English keyboard layout, which has none of its letters, and after a chord held as long as a busy machine
// may hold it.
TEST_F(Journey, AGreekNameIsSavedLetterForLetter) {
    const std::string name = "Ψαλμός Δαβίδ";
    const auto scores = [&] {
        std::vector<std::string> names;
        for (const Path& file : ListFiles(folder / "Work", DocumentExtension)) names.push_back(file.filename());
        return names;
    };
    ASSERT_NO_FATAL_FAILURE(InstallAndStartInEnglish());
    const std::size_t samples = scores().size();
    desktop.Keys({"ctrl+n", "ctrl+s"});
    AWAIT(desktop.ActiveTitle() == "Save the score");
    desktop.Xdotool({"key", "--delay", "1500", "ctrl+a"});
    desktop.Type(name);
    desktop.Keys({"Return"});
    AWAIT(scores().size() > samples);
    EXPECT_THAT(scores(), Contains(name + DocumentExtension));
}

TEST_F(Journey, TheCharacterTablesQuestionOnClosingShowsItsWholeTitle) {
    const std::string title = "Changes detected";
    ASSERT_NO_FATAL_FAILURE(Install());
    running = desktop.Start({folder / "Dravix"});
    AwaitProgram("Dravix");

    // The window takes the screen, so its frame's title bar is all that lies above it. Given the question's title, it
    // shows how that title looks whole.
    Rect window;
    AWAIT(TakesTheScreen(window = desktop.ActiveWindow()));
    const int barHeight = window.Top;
    int ownTitle = 0, wholeTitle = 0;
    AWAIT((ownTitle = TitleInk(window, barHeight)) > 0);
    desktop.Xdotool({"set_window", "--name", title, std::to_string(desktop.ActiveWindowId())});
    AWAIT((wholeTitle = TitleInk(window, barHeight)) != ownTitle);
    desktop.Xdotool({"set_window", "--name", "Font Parameters", std::to_string(desktop.ActiveWindowId())});

    desktop.Keys({"ctrl+q"});
    AWAIT(desktop.ActiveTitle() == title);
    const Rect question = desktop.ActiveWindow();
    AWAIT(TitleInk(question, barHeight) > 0);
    EXPECT_EQ(TitleInk(question, barHeight), wholeTitle);
    desktop.Keys({"Escape"});
    AWAIT(running->ExitStatus() == 0);
}

TEST_F(Journey, TheLauncherAndTheCharacterTableHaveNoMinimiseOrMaximiseButton) {
    ASSERT_NO_FATAL_FAILURE(Install());
    for (const std::string program : {"Vosmir", "Dravix"}) {
        running = desktop.Start({folder / program});
        AwaitProgram(program);
        const std::string actions = desktop.ActiveWindowActions();
        EXPECT_THAT(actions, HasSubstr("CLOSE")) << program;
        EXPECT_THAT(actions, Not(HasSubstr("MINIMIZE"))) << program;
        EXPECT_THAT(actions, Not(HasSubstr("MAXIMIZE"))) << program;
    }
    // Though the desktop does not maximise it, the character table takes the screen.
    AWAIT(TakesTheScreen(desktop.ActiveWindow()));
}

// Enter and Escape keep the file, whether the name was typed with its extension, in any letters, or not; the question
// wraps a name that is wider than itself; a name that is only the extension or only blanks, which would make a hidden
// file, is refused, and so is one in a folder that is not there.
TEST_F(Journey, TheSaveDialogReplacesAScoreOnlyOnYesAndRefusesANameOfOnlyTheExtension) {
    ASSERT_NO_FATAL_FAILURE(InstallAndStartInEnglish());
    const std::string longName(250, 'K');
    const Path kept = folder / "Work/v1.2.VOS";
    std::filesystem::copy_file(folder / "Work/1-Protos.VOS", kept);
    std::filesystem::copy_file(kept, folder / "Work" / (longName + ".VOS"));
    std::filesystem::copy_file(kept, folder / "Work/Ode.vos");
    const auto before = ReadFile(kept);
    unsigned long dialog = 0;
    const auto openDialog = [&] {
        desktop.Keys({"ctrl+n", "ctrl+s"});
        AWAIT(desktop.ActiveTitle() == "Save the score");
        dialog = desktop.ActiveWindowId();
    };
    // The dialog's questions and refusals bear its title.
    const auto boxShows = [&] {
        return desktop.ActiveTitle() == "Save the score" && desktop.ActiveWindowId() != dialog;
    };
    const auto enter = [&](const std::string& name) {
        desktop.Keys({"ctrl+a"});
        desktop.Type(name);
        desktop.Keys({"Return"});
    };
    openDialog();

    for (const std::string typed : {"v1.2", "v1.2.VOS", "v1.2.vos"}) {
        for (const std::string key : {"Return", "Escape"}) {
            enter(typed);
            AWAIT(boxShows());
            desktop.Keys({key});
            AWAIT(desktop.ActiveWindowId() == dialog || ReadFile(kept) != before);
            EXPECT_TRUE(ReadFile(kept) == before) << typed << " " << key;
        }
    }

    // Cut at the screen's edge, the name would make the box as wide as the screen.
    enter(longName);
    AWAIT(boxShows());
    EXPECT_LT(desktop.ActiveWindow().Width, 1024 * 2 / 3);
    desktop.Keys({"Escape"});
    AWAIT(desktop.ActiveWindowId() == dialog);

    for (const std::string typed : {".VOS", "   "}) {
        const Path hidden = folder / "Work" / (typed + ".VOS");
        enter(typed);
        AWAIT(boxShows() || FileExists(hidden));
        EXPECT_FALSE(FileExists(hidden)) << '"' << typed << '"';
        desktop.Keys({"Return"});
        AWAIT(desktop.ActiveWindowId() == dialog);
    }

    // The extension in other letters names the same score, whichever way round, and blanks at the end name none.
    struct Save {
        std::string Typed;
        std::string Written;
        bool Asked;
    };
    for (const auto& [typed, written, asked] :
         {Save{"v1.2.vos", "v1.2.VOS", true}, {"Ode", "Ode.vos", true}, {"psalm  ", "psalm.VOS", false}}) {
        const Path file = folder / "Work" / written;
        const auto old = ReadFile(file, Spelling::Exact);
        const auto scores = [&] { return ListFiles(folder / "Work", DocumentExtension).size(); };
        const std::size_t listed = scores();
        const auto saved = [&] { return ReadFile(file, Spelling::Exact) != old || scores() != listed; };
        if (dialog == 0) openDialog();
        enter(typed);
        if (asked) {
            AWAIT(boxShows() || saved());
            ASSERT_TRUE(boxShows()) << typed;
            desktop.Keys({"alt+y"});
        }
        AWAIT(saved());
        EXPECT_TRUE(ReadFile(file, Spelling::Exact) != old) << typed;
        AwaitMainWindow();
        dialog = 0;
        EXPECT_EQ(scores(), listed + (old ? 0 : 1)) << typed;
    }

    // A typed folder is gone into, and is no name of a score.
    const Path folderOfScores = folder / "Work/Sub";
    ASSERT_TRUE(MakeFolder(folderOfScores));
    openDialog();
    enter("Sub/");
    enter("x");
    AWAIT(FileExists(folderOfScores / "x.VOS") || boxShows());
    EXPECT_TRUE(FileExists(folderOfScores / "x.VOS"));
    EXPECT_FALSE(FileExists(folderOfScores / ".VOS.VOS"));
    AwaitMainWindow();

    // A folder that is not there is refused, and nothing is written or made; the folder is the one that the writer
    // would go to, which past a link is where the link leads. The dialog keeps what was typed, so that once the folder
    // is there the same Enter saves into it.
    const Path work = folder / "Work";
    const auto everythingInWork = [&] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(work)) found.insert(entry.path());
        return found;
    };
    ASSERT_TRUE(MakeFolder(work / "Nope"));
    ASSERT_TRUE(MakeFolder(temporary / "Elsewhere/Linked"));
    std::filesystem::create_directory_symlink(temporary / "Elsewhere/Linked", work / "link");
    const std::pair<std::string, std::string> missingFolders[]{
        {"Nope2/", "Nope2"},        {"Άγνωστος/", "Άγνωστος"}, {"Nope3/x", "Nope3"}, {"link/../Nope/x", "link/../Nope"},
        {"Sub/Nope/x", "Sub/Nope"}, {"Deep/er/x", "Deep/er"},
    };
    for (const auto& [typed, missing] : missingFolders) {
        const auto before = everythingInWork();
        openDialog();
        enter(typed);
        AWAIT(desktop.ActiveWindowId() != dialog || everythingInWork() != before);
        ASSERT_TRUE(boxShows()) << typed;
        desktop.Keys({"Return"});
        AWAIT(desktop.ActiveWindowId() == dialog);
        EXPECT_EQ(everythingInWork(), before) << typed;

        const Path saved = work / missing / "x.VOS";
        ASSERT_TRUE(MakeFolder(saved.parent_path()));
        desktop.Keys({"Return"});
        if (typed.ends_with('/')) enter("x");
        AWAIT(FileExists(saved) || boxShows());
        EXPECT_TRUE(FileExists(saved)) << typed;
        AwaitMainWindow();
    }
}

// The question is whether to keep the edits, as Enter does; Escape closes without them.
TEST_F(Journey, TheCharacterTableSavesOnEnterAndKeepsItsFileOnEscapeAtTheClosingQuestion) {
    constexpr int mnemonicColumn = 13, oligon = 33;
    ASSERT_NO_FATAL_FAILURE(Install());
    const Path file = folder / "Lib/Chars.par";
    const auto before = ReadFile(file);
    const auto editAndCloseWith = [&](const std::string& key) {
        running = desktop.Start({folder / "Dravix"});
        AwaitProgram("Dravix");
        desktop.Keys(Words(mnemonicColumn, "Right"));
        desktop.Keys({"Down", "Delete", "x", "w", "ctrl+q"});
        AWAIT(desktop.ActiveTitle() == "Changes detected");
        desktop.Keys({key});
        AWAIT(running->ExitStatus() == 0);
    };

    ASSERT_NO_FATAL_FAILURE(editAndCloseWith("Escape"));
    EXPECT_TRUE(ReadFile(file) == before);
    ASSERT_NO_FATAL_FAILURE(editAndCloseWith("Return"));
    CharRecords expected = DecodeCharFile(SplitLines(before.value())).value();
    expected[oligon - FirstGlyph][CharField::Mnemonic] = "xw";
    EXPECT_EQ(DecodeCharFile(ReadLines(file).value()), expected);
}

// However long the path of its file, the dialog's frame stays on the screen. Closed by a key sent to it while the user
// is in another program, it leaves the keyboard with that program.
TEST_F(Journey, ThePrintDialogKeepsItsFrameOnTheScreenAndTheKeyboardWithTheProgramInUse) {
    ASSERT_NO_FATAL_FAILURE(InstallInEnglish());
    const Path score = folder / "Work" / (std::string(200, 'K') + ".VOS");
    std::filesystem::copy_file(folder / "Work/1-Protos.VOS", score);
    ASSERT_NO_FATAL_FAILURE(StartMainProgram({score}));
    AwaitMainWindow();
    desktop.Keys({"ctrl+p"});
    AWAIT(desktop.ActiveTitle() == "Print");
    const unsigned long dialog = desktop.ActiveWindowId();
    std::optional<Rect> frame;
    AWAIT((frame = desktop.FrameOf(dialog)) && frame->Left >= 0 && frame->Right() <= 1024 && frame->Width > 1000)
        << " but the frame runs from " << (frame ? frame->Left : 0) << " to " << (frame ? frame->Right() : 0);

    const auto scales = desktop.Start({folder / "Tirvo"});
    AwaitProgram("Tirvo");
    const unsigned long scalesWindow = desktop.ActiveWindowId();
    desktop.Xdotool({"key", "--window", std::to_string(dialog), "Return"});
    AWAIT(FileExists(Path(score).replace_extension(".pdf")));
    // The window manager takes its requests in turn: once it has shown the new name, it has also taken any request for
    // the keyboard that the main program made before it printed.
    desktop.Xdotool({"set_window", "--name", "Scales at work", std::to_string(scalesWindow)});
    AWAIT(desktop.ShownTitle(scalesWindow) == "Scales at work");
    EXPECT_EQ(desktop.ActiveProgram(), "Tirvo");
}

}  // namespace
}  // namespace zentrova
