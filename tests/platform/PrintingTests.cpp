#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "Gallery.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr Rect WholePage{0, 0, 11906, 16838};

// A box on a rendered sheet, in points from its top left corner.
struct Box {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

class Printing : public Gallery {
protected:
    std::string Run(const std::string& command) {
        EXPECT_EQ(std::system((command + " > " + (folder / "output").string()).c_str()), 0) << command;
        const Bytes output = ReadFile(folder / "output").value_or(Bytes());
        return {output.begin(), output.end()};
    }

    // Prints pages that show their number, or are all black.
    void Print(int pageCount, bool black = false) {
        const PrintJob job{.PageCount = pageCount, .DrawPage = [black](Surface& paper, int number) {
                               if (black) paper.FillBox(WholePage, Black);
                               paper.DrawText("page" + std::to_string(number), {1440, 2880}, {Face::Text, 14}, Black);
                           }};
        user.Desktop().FileAnswers = {pdf};
        ASSERT_EQ(application.Print(job), PrintResult::Printed);
    }

    // The sheet's size and where its ink lies, in points, from a rendering at a pixel to the point.
    std::pair<Box, Box> SheetAndInk() {
        Run("pdftoppm -r 72 -gray -singlefile " + pdf.string() + " " + (folder / "sheet").string());
        const Bytes image = ReadFile(folder / "sheet.pgm").value_or(Bytes());
        const std::string text(image.begin(), image.end());
        int width = 0;
        int height = 0;
        int pixelsAt = 0;
        EXPECT_EQ(std::sscanf(text.c_str(), "P5 %d %d 255%n", &width, &height, &pixelsAt), 2);
        int left = width, top = height, right = -1, bottom = -1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (image.at(pixelsAt + 1 + y * width + x) >= 128) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        return {{0, 0, double(width), double(height)},
                {double(left), double(top), right + 1.0 - left, bottom + 1.0 - top}};
    }

    ScratchFolder folder;
    const Path pdf = folder / "score.pdf";
};

TEST_F(Printing, TheA4PageFitsAnySheetInItsMiddleAndKeepsItsOwnSizeOnA4) {
    struct Case {
        const char* Sheet;
        DesktopRecord::PrintChoice Choice;
        Box Paper;
        Box Page;
    };
    const Case cases[] = {
        {"A4 upright", {}, {0, 0, 595, 842}, {0, 0, 595, 842}},
        {"A4 sideways", {.Landscape = true}, {0, 0, 842, 595}, {210.5, 0, 421, 595}},
        {"Letter", {.PaperWidth = 215.9, .PaperHeight = 279.4}, {0, 0, 612, 792}, {26, 0, 560, 792}},
        {"Letter sideways", {215.9, 279.4, true}, {0, 0, 792, 612}, {179.6, 0, 432.7, 612}},
        {"A5", {148, 210}, {0, 0, 420, 595}, {0, 1, 419.5, 593.3}},
        {"A3, where the page keeps its size", {297, 420}, {0, 0, 842, 1191}, {123.3, 174.3, 595.3, 841.9}},
    };
    for (const Case& sheet : cases) {
        user.Desktop().Printing = sheet.Choice;
        Print(1, true);
        const auto [paper, page] = SheetAndInk();
        for (const auto& [seen, meant] : {std::pair{paper, sheet.Paper}, {page, sheet.Page}}) {
            EXPECT_NEAR(seen.Left, meant.Left, 1) << sheet.Sheet;
            EXPECT_NEAR(seen.Top, meant.Top, 1) << sheet.Sheet;
            EXPECT_NEAR(seen.Width, meant.Width, 1) << sheet.Sheet;
            EXPECT_NEAR(seen.Height, meant.Height, 1) << sheet.Sheet;
        }
    }
}

TEST_F(Printing, APdfHoldsTheCopiesAskedForInTheirOrder) {
    struct Case {
        int Copies;
        bool Collate;
        const char* Pages;
    };
    for (const auto& [copies, collate, pages] :
         {Case{1, true, "123"}, {2, true, "123123"}, {2, false, "112233"}, {3, false, "111222333"}}) {
        user.Desktop().Printing = {.Copies = copies, .Collate = collate};
        Print(3);
        std::string order;
        for (const char letter : Run("pdftotext " + pdf.string() + " -")) {
            if (std::isdigit(letter)) order += letter;
        }
        EXPECT_EQ(order, pages) << copies << (collate ? " collated" : "");
    }
}

// Names of formats, types and units, and letters that name a size, stay as they are in any language.
bool ReadsAsEnglish(const std::string& text) {
    static const std::set<std::string, std::less<>> names = {
        "A",     "B",      "C",     "D",         "E",       "K",      "DL",      "US",     "ANSI",      "JIS",
        "PRC",   "PDF",    "VOS",   "mm",        "in",      "pt",     "P",       "DD",     "CC",        "KiB",
        "x",     "Letter", "Legal", "Executive", "Folio",   "Ledger", "Tabloid", "Quarto", "Statement", "Note",
        "Super", "Extra",  "Plus",  "Small",     "Monarch", "Chou",   "Kaku"};
    const std::regex word("[A-Za-z]+");
    for (auto found = std::sregex_iterator(text.begin(), text.end(), word); found != std::sregex_iterator(); ++found) {
        if (!names.contains(found->str())) return true;
    }
    return false;
}

std::string WithoutMnemonic(std::string text) {
    std::erase(text, '&');
    return text;
}

class PrintDialog : public Printing {
protected:
    // The file chooser opens on a folder that holds a score and a folder, last changed in a month whose name differs
    // in the two languages.
    PrintDialog() {
        // The chooser keeps the widths of its side panel and columns in the toolkit's settings from one opening to
        // the next, as the Greek finds them after the English. These are the run's own.
        static const ScratchFolder settings;
        setenv("XDG_CONFIG_HOME", settings.Root().c_str(), 1);
        using namespace std::chrono;
        const auto december = file_clock::from_sys(sys_seconds{sys_days{2023y / December / 29} + 15h + 4min});
        EXPECT_TRUE(ReplaceFile(folder / "Hymn.VOS", Bytes(8140, 0), Durability::Scratch));
        EXPECT_TRUE(MakeFolder(folder / "Hymns"));
        for (const char* file : {"Hymn.VOS", "Hymns"}) std::filesystem::last_write_time(folder / file, december);
    }

    std::vector<Driver::DialogTexts> Read(bool greek) {
        application.UseGreekDialogs(greek);
        return user.PrintDialogTexts(folder.Root());
    }

    static std::vector<std::string> All(const std::vector<Driver::DialogTexts>& windows) {
        std::vector<std::string> texts;
        for (const auto& [shown, hidden] : windows) {
            texts.insert(texts.end(), shown.begin(), shown.end());
            texts.insert(texts.end(), hidden.begin(), hidden.end());
        }
        return texts;
    }

    enum Window { Dialog, WithOptions, Properties, FileChooser, Windows };
};

TEST_F(PrintDialog, ItsPropertiesAndItsFileChooserAreAllGreekAndWholeInGreek) {
    const std::vector<Driver::DialogTexts> englishWindows = Read(false);
    const std::vector<std::string> english = All(englishWindows);
    for (const char* shown : {"Double Sided Printing", "Copies:", "Page size:", "Job Options", "Print To File ..."})
        EXPECT_THAT(english, Contains(shown)) << "the dialog was not read whole";
    ASSERT_EQ(englishWindows.size(), Windows);
    for (const char* shown : {"Computer", "Type", "VOS File", "Folder"})
        EXPECT_THAT(englishWindows[FileChooser].Shown, Contains(shown)) << "in the file chooser";

    const std::vector<Driver::DialogTexts> greekWindows = Read(true);
    const std::vector<std::string> greek = All(greekWindows);
    ASSERT_EQ(greek.size(), english.size());
    for (const char* shown : {"Υπολογιστής", "Τύπος", "Αρχείο VOS", "Φάκελος"})
        EXPECT_THAT(greekWindows[FileChooser].Shown, Contains(Ansi(shown))) << "in the file chooser";
    for (std::size_t text = 0; text < greek.size(); ++text) {
        const bool path = greek[text].starts_with('/');
        EXPECT_FALSE(!path && ReadsAsEnglish(greek[text])) << greek[text];
        for (const std::string& shown : {english[text], greek[text]}) EXPECT_FALSE(shown.ends_with(Ansi("…"))) << shown;
        // Equal texts stay equal and different ones different: a button renamed after the dialog was made, as the
        // toolkit does at a change of language, would break this.
        for (std::size_t other = 0; other < text; ++other) {
            EXPECT_EQ(WithoutMnemonic(english[text]) == WithoutMnemonic(english[other]),
                      WithoutMnemonic(greek[text]) == WithoutMnemonic(greek[other]))
                << english[text] << " / " << english[other] << ": " << greek[text];
        }
    }
}

// The program's own save dialog is the same chooser, and has the same words for what it lists.
TEST_F(PrintDialog, TheSaveDialogListsItsFilesInTheDialogsLanguageAndWhole) {
    const FileDialog save{"Save the score", folder / "Hymn.VOS", "Scores (*.vos)", ".VOS"};
    application.UseGreekDialogs(false);
    EXPECT_THAT(user.SaveDialogTexts(save), IsSupersetOf({"Computer", "Type", "VOS File", "Folder"}));

    application.UseGreekDialogs(true);
    const std::vector<std::string> greek = user.SaveDialogTexts(save);
    for (const char* shown : {"Υπολογιστής", "Τύπος", "Αρχείο VOS", "Φάκελος"})
        EXPECT_THAT(greek, Contains(Ansi(shown)));
    for (const std::string& shown : greek) {
        EXPECT_FALSE(ReadsAsEnglish(shown)) << shown;
        EXPECT_FALSE(shown.ends_with(Ansi("…"))) << shown;
    }
}

// A name in a file, or in a folder that is not there, is refused in the dialog's language. The folder is the one that
// the writer would look in, which past a link is where the link leads, and not where the typed text seems to lead.
TEST_F(PrintDialog, TheSaveDialogSaysWhetherTheFolderOfANameIsAFileOrNotThere) {
    ASSERT_TRUE(MakeFolder(folder / "Linked/Scores"));
    std::filesystem::create_directory_symlink(folder / "Linked/Scores", folder / "link");
    const FileDialog save{"Save the score", folder / "Hymn.VOS", "Scores (*.vos)", ".VOS"};
    const std::string here = std::filesystem::canonical(folder.Root()).string();
    struct Refusal {
        std::string Typed;
        std::string English;
        std::string Greek;
    };
    for (const auto& [typed, english, greek] : {
             Refusal{"Hymn.VOS/x", "\"Hymn.VOS\" in " + here + " is a file, not a folder.",
                     "Το «Hymn.VOS» στον φάκελο " + here + " είναι αρχείο, όχι φάκελος."},
             Refusal{"link/../Hymns/x", "The folder \"Hymns\" does not exist in " + here + "/Linked.",
                     "Ο φάκελος «Hymns» δεν υπάρχει στον φάκελο " + here + "/Linked."},
         }) {
        application.UseGreekDialogs(false);
        EXPECT_THAT(user.SaveDialogRefusal(save, typed), HasSubstr(english));
        application.UseGreekDialogs(true);
        EXPECT_THAT(user.SaveDialogRefusal(save, typed), HasSubstr(Ansi(greek)));
    }
}

// The letter after the "&", in capitals; none where the text has no mnemonic, and 0 where it is no Greek letter that a
// key of the Greek keyboard gives without an accent.
std::optional<char> GreekMnemonic(const std::string& text) {
    const std::size_t mark = text.find('&');
    if (mark == std::string::npos) return std::nullopt;
    const std::string capitals = Ansi("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ");
    const std::string small = Ansi("αβγδεζηθικλμνξοπρστυφχψω");
    const char letter = mark + 1 < text.size() ? text[mark + 1] : 0;
    if (letter == Ansi("ς").front()) return Ansi("Σ").front();
    if (const std::size_t place = small.find(letter); place != std::string::npos) return capitals[place];
    return capitals.find(letter) != std::string::npos ? letter : 0;
}

TEST_F(PrintDialog, HasAGreekAcceleratorWhereTheEnglishHasOneEachLetterOnceInItsWindow) {
    const std::vector<Driver::DialogTexts> english = Read(false);
    const std::vector<Driver::DialogTexts> greek = Read(true);
    ASSERT_EQ(greek.size(), english.size());
    for (std::size_t window = 0; window < greek.size(); ++window) {
        const std::vector<std::string>& texts = greek[window].Shown;
        ASSERT_EQ(texts.size(), english[window].Shown.size());
        std::map<char, std::string> taken;
        for (std::size_t text = 0; text < texts.size(); ++text) {
            const std::optional<char> letter = GreekMnemonic(texts[text]);
            EXPECT_EQ(letter.has_value(), english[window].Shown[text].find('&') != std::string::npos)
                << english[window].Shown[text] << ": " << texts[text];
            if (!letter) continue;
            EXPECT_NE(*letter, 0) << texts[text];
            const auto [holder, first] = taken.emplace(*letter, texts[text]);
            EXPECT_TRUE(first || holder->second == texts[text]) << texts[text] << " and " << holder->second;
        }
    }
}

// A range from a later page runs to the last, and a usual path fits the field, in either language.
TEST_F(PrintDialog, OpensOnEveryPageAndWithTheWholePathOfItsFile) {
    const PrintJob job{.ProposedFile = "/home/chanter/Documents/Zentrova/Work/6-Plagios-Defterou.pdf", .PageCount = 3};
    for (const bool greek : {false, true}) {
        application.UseGreekDialogs(greek);
        const Driver::PrintDialogStart start = user.PrintDialogOpening(job);
        EXPECT_EQ(start.FromPage, 1) << greek;
        EXPECT_EQ(start.ToPage, 3) << greek;
        EXPECT_TRUE(start.ShowsWholeFile) << greek;
    }
}

// The margins of the page are those of its layout, in the page setup.
TEST_F(PrintDialog, ThePrintersPropertiesOfferNoMargins) {
    const std::vector<Driver::DialogTexts> windows = Read(false);
    ASSERT_EQ(windows.size(), Windows);
    const std::vector<std::string>& shown = windows[Properties].Shown;
    EXPECT_THAT(shown, Contains("Page size:")) << "the properties were not read";
    for (const char* margin : {"Margins", "top margin", "left margin", "right margin", "bottom margin"})
        EXPECT_THAT(shown, Not(Contains(margin)));
}

}  // namespace
}  // namespace zentrova
