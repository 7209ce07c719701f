/*
 * Checks the main window's texts against the language files, once for Greek and once for English.
 * ExpectedLabels expands the compact Positions list into numbered rows, and both the window's own
 * export and Controls.DAT must give the same rows in the same order. The fixture builds a new
 * window with the design's texts for each test, and the test body then loads the language file
 * over them. After that load, the tests look at the round trip, the room each caption has, and a
 * few captions by meaning.
 */
#include "zera/WindowDesign.h"

#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "common/Folders.h"
#include "common/Settings.h"
#include "platform/Application.h"
#include "platform/CodePage.h"
#include "support/Scratch.h"
#include "texts/MainControlTexts.h"

namespace zentrova {
namespace {

// The positions that existing language files rely on. Each control, or each listed member of a control array, has the
// properties that its letters name: FontName, Caption, ToolTipText and taG.
constexpr const char* Positions = R"(
    SPanel:0 F  SPanel:11 FC  SPanel:5 FCT  Txt:3 FT  Opt:7,8,6 FCT  Label:10 FC  SPanel:12 FC  Txt:0,1 FT
    Opt:0,2,1 FCT  Label:7 FC  List:1 FT  SFrame:2 F  SCheck:1,0 FCT  Spin:0 T  Scom:0 FCT  Label:20,19,18 FT
    SFrame:0 F  Scom:2 FCT  Label:23,22,21 F  Label:17 FT  Scom:5,4 FCT  SPanel:8 FC  Spin:2 T  MetroGrid FT
    List:51,50 FT  SFrame:52 F  Pot:52,51 T  Labl:9,8 F  Labl:7,6,5 FC  Labl:4 FCT  SFrame:50 F  Pb:22,50 FTG  MCI T
    Pb:53,54 FTG  Pb:52 FCTG  Spin:4 T  Labl:28 FT  Labl:10 FCT  SFrame:5 FC  SCheck:52 FCT  Opt:10,9 FCT  SFrame:6 FC
    Opt:62,60,61 FCT  SCheck:24,12,50 FCT  Opt:52,51,50 FCT  Pot:50 T  SCheck:55,56 FCT  Labl:55,24 FT  Labl:3 FC
    SPanel:30 FCT  List:31,30 FT  Scom:301,300,302 FCT  Labl:29,25 FCT  A4 F  SPanel:7 F  Par:11,10,8,7,5,4,1,3 FC
    Par:2 F  Par:0 FC  Par:6,9 F  Pointer:5,0,1 FC  Pointer:3 F  Pointer:2 FC  Pointer:4 F  SPanel:3 FC  SFrame:1 F
    SCheck:6,9,7,8,70,11,10 FCT  Scom:10 FC  SPanel:15 FC  Grid1 FT  List:6 FT  SFrame:8 FCT
    SCheck:15,16,17,18,19,20,21 FCT  Spin:1 T  SCheck:22 FC  Labl:26 FC  Labl:23 FT  Scom:31,33,32 FCT  SPanel:44 FC
    Scom:40,41,42 FC  Labl:44 F  SPanel:16 FCT  Txt:6 FT  SPanel:13 FC  Wpict:3 F  Pb:81,80 FC  Labl:11 F
    SPanel:10 FC  Txt:20,19,18,17,16,15,14,13,12,11 F  Spin:3 T  Opt:16,15,17,18 FCT  Scom:9,11 FCT
    Label:29,14,11,25,26,28,27,24,15,13,12 FC  Aset F  Wpict:2,1 FT  Title:4,5 FCT  Label:8 F  Title:3,2,1,0 FCT
    SPanel:4 FC  List:4 F  SPanel:6 FCT  List:2,3 FT  SPanel:14 FC  Txt:2 F  SFrame:7 F  SCheck:14,13 FCT
    Labl:21,20,19,18,17 FC  Labl:16,15,14 F  Labl:13,12 FT  Opt:14,13,12 FCT  Scom:1 FCT  Labl:22 FC  SPanel:2 F
    SPan:2 F  GrPic:2 F  SPanel:98 F  InLab:2,1,0 FCTG  SPan:0 F  Wpict:0 FT  List:0 FT  GrPic:0 FT  Scom:3,30 FCT
    Label:2 FT  SPan:1 FT  GrPic:1,3 F  Wpict:10 F  Wpict:9 FT  Label:3 FCT  Wpict:8 F  SPanel:99 F
    Pb:10,0,1,2,3,4,5,6,7,8,9,11,12,13 FTG  Pb:14 FCTG  Pb:15,19,20,21 FTG  Pot:2 T  Label:4,5 FTG  Hpic:0 F
    SPanel:9 FCT  List:52 FT  Pot:53 T  Labl:2,1,0 FT  Label:16 FC
)";

// Reads Positions as pairs of words, controls then letters, and makes one row for each letter of
// each index. The number in front of a row counts through the whole list, so an entry added in the
// middle renumbers all that follow. "SPanel:0 F  SPanel:11 FC" gives 1_SPanel(0).FontName=,
// 2_SPanel(11).FontName= and 3_SPanel(11).Caption=.
std::vector<std::string> ExpectedLabels() {
    const std::map<char, std::string> properties{
        {'F', "FontName"}, {'C', "Caption"}, {'T', "ToolTipText"}, {'G', "Tag"}};
    std::vector<std::string> labels;
    std::istringstream entries(Positions);
    for (std::string controls, letters; entries >> controls >> letters;) {
        const std::string name = controls.substr(0, controls.find(':'));
        // The added comma matters for a control without indices, such as MetroGrid: the rest is
        // then empty, and the comma makes getline give one empty index instead of none. The min
        // keeps substr within the word when there is no colon to step over.
        std::istringstream indices(controls.substr(std::min(controls.size(), name.size() + 1)) + ",");
        for (std::string index; std::getline(indices, index, ',');) {
            for (const char letter : letters) {
                // An unknown letter makes at() throw, so a slip in Positions cannot drop a row
                // silently.
                labels.push_back(std::to_string(labels.size() + 1) + "_" + name +
                                 (index.empty() ? "" : "(" + index + ")") + "." + properties.at(letter) + "=");
            }
        }
    }
    return labels;
}

// Keeps what stands before the first comma, that is the label without its value. The lines are
// taken by value, so the caller's copy stays whole for later comparison.
std::vector<std::string> LabelsOf(TextLines lines) {
    for (std::string& line : lines) line = line.substr(0, line.find(','));
    return lines;
}

std::string NameOf(ControlId id) {
    return std::string(id.Name) + "(" + std::to_string(id.Index) + ")";
}

// What a caption needs beside its own width: a button's edges, an option's mark, a panel's margins.
int MarginOf(const ControlDesign& design) {
    // These are added to the measured text before it is compared with the control's width: a check
    // box 2000 wide has room for 1772 of text.
    switch (design.Kind) {
        case ControlKind::Button: return 72;
        case ControlKind::OptionButton:
        case ControlKind::CheckBox: return 228;
        case ControlKind::TextLabel: return Has(design.Look, Style::Border) ? 72 : 0;
        default: return 144;
    }
}

// The members are built from top to bottom and each needs the one above it: the application takes
// the folder's root, the window takes the application, and the controls take the window.
// Reordering them would use a member before it exists.
class WindowTexts : public testing::TestWithParam<const char*> {
protected:
    WindowTexts() {
        InitLoad(ui_);
        ApplyDesignTexts(form_, MainControlTexts());
    }

    Path File(const char* name) const { return Folders{folder_.Root()}.LanguageDir(GetParam()) / name; }

    ScratchProgramFolder folder_;
    Application application_{folder_.Root()};
    Window form_{application_, MainWindowDesign()};
    Controls ui_{form_};
};

TEST_P(WindowTexts, TheGeneratorAndTheLanguageFileHaveTheSame570Rows) {
    const std::vector<std::string> expected = ExpectedLabels();
    // An assertion rather than an expectation, so that a damaged Positions list stops the test
    // before the long comparisons.
    ASSERT_EQ(expected.size(), 570);
    // Exported before any language file is loaded, so this row order comes from the window and its
    // design texts alone.
    EXPECT_EQ(LabelsOf(ExportControlTexts(form_, "", "").MasterFile), expected);

    const TextLines file = ReadLines(File("Controls.DAT")).value();
    EXPECT_EQ(LabelsOf(file), expected);
    // Loading the file and exporting again has to give back each line whole, values included, not
    // just the labels.
    LoadCONTROLs(form_, MainControlTexts(), File("Controls.DAT"));
    EXPECT_EQ(ExportControlTexts(form_, "", "").MasterFile, file);
}

TEST_P(WindowTexts, EveryCaptionFitsAndNoButtonIsEmpty) {
    LoadCONTROLs(form_, MainControlTexts(), File("Controls.DAT"));
    for (const ControlDesign& design : MainWindowDesign().Controls) {
        SCOPED_TRACE(NameOf(design.Id));
        const Control& control = form_.Find(design.Id);
        // A control with a picture is checked for that picture and not for its caption, so a
        // button may go without text only if it has one. Controls that size themselves are passed
        // over, because their width follows the caption.
        if (!design.Picture.empty()) {
            EXPECT_FALSE(Picture::Named(design.Picture).IsEmpty());
        } else if (control.HasCaption() && !Has(design.Look, Style::AutoSize)) {
            FontStyle font = control.TextStyle();
            // Floating controls are measured in bold even if their own font is not, so the caption
            // has to fit in the wider form.
            font.Bold |= Has(design.Look, Style::Floating);
            EXPECT_LE(TextWidth(control.Caption(), font) + MarginOf(design), control.Width());
            EXPECT_FALSE(design.Kind == ControlKind::Button && control.Caption().empty());
        }
    }
}

// Captions that once said one thing in Greek and another in English.
TEST_P(WindowTexts, BothLanguagesSayTheSameOnAControl) {
    LoadCONTROLs(form_, MainControlTexts(), File("Controls.DAT"));
    // The string_view makes this a comparison of characters; two plain pointers would be compared
    // by address.
    const bool greek = std::string_view(GetParam()) == Language::Greek;
    const std::vector<std::tuple<const Control*, const char*, const char*>> captions{
        {&ui_.SCheck(Check::BreathPauses), "Αναπνοή σε καθεμία", "A breath at each one"},
        {&ui_.Label(Legend::TextDistance), "Συλλαβές", "Lyrics"},
        {&ui_.Scom(Action::ScaleAndBase), "Κλίμακα", "Scale"},
        {&ui_.Scom(Action::RuleEditor), "Κανόνες", "Rules"},
        {&ui_.SCheck(Check::SpareCondition), "Αδρανής όρος", "Inactive condition"},
    };
    for (const auto& [control, inGreek, inEnglish] : captions) {
        // The control holds its caption in the code page, while the literals here are UTF-8, hence
        // the conversion before comparing.
        EXPECT_EQ(Utf8(control->Caption()), greek ? inGreek : inEnglish);
    }
}

// Three tests with two languages make six runs.
INSTANTIATE_TEST_SUITE_P(Languages, WindowTexts, testing::Values(Language::Greek, Language::English));

}  // namespace
}  // namespace zentrova
