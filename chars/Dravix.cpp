#include "chars/Dravix.h"

#include <cstdlib>

#include "chars/CharTable.h"
#include "common/Folders.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

constexpr int TooNarrowScreen = 10000;
constexpr int HeadingHeight = 240;
constexpr double GridFontSize = 9.6;

constexpr const char* NotReadTitle = "Not loaded";
constexpr const char* PartlyReadTitle = "Partly loaded";
constexpr const char* NotSavedTitle = "Not saved";

constexpr ControlId GridId{"G"};
constexpr std::array DravixControls{
    ControlDesign{.Kind = ControlKind::GridBox, .Id = GridId, .Bounds = {60, 60, 12192, 8688}},
};
constexpr WindowDesign DravixDesign{.Frame = WindowFrame::Maximised,
                                    .Caption = "Font Parameters",
                                    .Icon = "zentrova",
                                    .BackColor = Rgb(224, 224, 224),
                                    .Controls = DravixControls};

}  // namespace

Dravix::Dravix(Application& application)
    : Window(application, DravixDesign),
      G(Get<GridBox>(GridId)),
      application_(application),
      charFile_(Folders{application.ProgramFolder()}.LibDir / CharFileName) {
    G.KeyPress += [this](char letter) { G_KeyPress(letter); };
    G.KeyDown += [this](KeyEvent key) { G_KeyDown(key); };
    CloseRequested += [this] { Form_Unload(); };
}

bool Dravix::Form_Load() {
    if (application_.ScreenWidth() <= TooNarrowScreen) return false;
    // Without the neume font the grid would show each character as another one.
    if (const auto font = application_.MissingFont({Face::Neumes})) {
        application_.ShowMessage(
            "The program cannot start, because this file is missing or damaged:" + (LineBreak + PathText(*font)),
            NotReadTitle);
        return false;
    }
    R1024();
    Givit();
    Show();
    G.SetFocus();
    return true;
}

void Dravix::R1024() {
    G.SetFont({Face::Text, GridFontSize});
    G.SetShape(RowOfCode(LastGlyph) + 1, CharColumn::Count, HeadingRow + 1, 0);
    G.ShowScrollBar();
    G.SetRowHeight(HeadingRow, HeadingHeight);
    for (int column = 0; column < CharColumn::Count; ++column) {
        G.SetColWidth(column, CharColumns[column].Width);
        if (CharColumns[column].Centred) G.CentreColumn(column);
        G.SetText(HeadingRow, column, CharColumns[column].Heading);
    }
    for (int code = FirstGlyph; code <= LastGlyph; ++code) {
        const int row = RowOfCode(code);
        const GlyphLook look = LookOf(code);
        G.SetRowHeight(row, CharRowHeight);
        G.SetText(row, CharColumn::Letter, GlyphText(code));
        G.SetText(row, CharColumn::Code, std::to_string(code));
        G.SetGlyph(row, CharColumn::Glyph, static_cast<char>(code), look.Style, look.Offset);
    }
}

// A file that cannot be read whole is reported. Read again, it leaves the grid and the edits in it as they are; at the
// start, when the grid holds nothing yet, it shows the records that it holds whole, and the rest stay empty.
void Dravix::Givit() {
    const std::optional<TextLines> lines = ReadLines(charFile_);
    const CharRecords records = lines ? DecodeWholeCharRecords(*lines) : CharRecords{};
    if (records.size() < GlyphCount) {
        const bool reloaded = Visible();
        const bool shown = !reloaded && !records.empty();
        const std::string trouble = !lines  ? "is missing or cannot be read:"
                                    : shown ? "is incomplete. The characters that it describes whole are shown, and "
                                              "the others are empty:"
                                            : "is incomplete:";
        application_.ShowMessage("The character file " + trouble + LineBreak + PathText(charFile_),
                                 shown ? PartlyReadTitle : NotReadTitle);
        if (reloaded) return;
    }
    loadedCount_ = static_cast<int>(records.size());
    for (int code = FirstGlyph; code < FirstGlyph + std::ssize(records); ++code) {
        for (int field = 0; field < CharField::Count; ++field) {
            G.SetText(RowOfCode(code), ColumnOfField(field), records[code - FirstGlyph][field]);
        }
    }
}

bool Dravix::SaveIt() {
    CharRecords records;
    for (int code = FirstGlyph; code <= LastGlyph; ++code) {
        int column = CharColumn::FirstField;
        for (std::string& field : records.emplace_back()) field = G.Text(RowOfCode(code), column++);
    }
    // A wrong value is named first, wherever the user typed it; only then the first empty cell of the first character
    // that the file did not hold and that the user has not filled in yet.
    std::optional<BadCell> bad = FindBadCell(records, loadedCount_);
    const bool missing = !bad;
    if (missing) bad = FindMissingCell(records, loadedCount_);
    if (bad) {
        G.SetCurrent(bad->Row, bad->Column);
        application_.ShowMessage(missing ? PartLoadedComplaint(*bad) : bad->Complaint, NotSavedTitle);
        return false;
    }
    if (ReplaceFile(charFile_, EncodeCharFile(records))) return true;
    application_.ShowMessage("The character file cannot be written:" + (LineBreak + PathText(charFile_)),
                             NotSavedTitle);
    return false;
}

// Every cell that the check still finds wanting is an empty one of a character that the file did not hold; the first
// of them is named.
std::string Dravix::PartLoadedComplaint(const BadCell& firstMissing) const {
    const std::string loaded =
        loadedCount_ == 0
            ? "The character file was not loaded: the table holds none of its" + SignedText(GlyphCount) + " characters"
            : "The character file was only partly loaded: it held only" + SignedText(loadedCount_) + " of the" +
                  SignedText(GlyphCount) + " characters";
    return loaded + ", and the first missing one is character" + SignedText(CodeOfRow(firstMissing.Row)) +
           ", whose column \"" + CharColumns[firstMissing.Column].Heading + "\" is empty." + LineBreak +
           "The table is not saved, so that it cannot write empty characters over the file. Put the whole file back "
           "and load it again with Ctrl+L, or fill in every missing character, in every column but \"" +
           CharColumns[ColumnOfField(CharField::Description)].Heading + "\".";
}

void Dravix::G_KeyPress(char letter) {
    SetCellText(CellText() + letter);
}

void Dravix::G_KeyDown(KeyEvent key) {
    if (key.Keys == Held::Ctrl) RunShortcut(key.Code);
    if (key.Keys != Held::None) return;
    if (key.Code == Key::Delete) ReplaceCellText({});
    if (key.Code == Key::Backspace) {
        std::string text = CellText();
        if (!text.empty()) text.pop_back();
        ReplaceCellText(text);
    }
}

void Dravix::RunShortcut(Key key) {
    switch (key) {
        case Key::C: clip_ = CellText(); break;
        case Key::X:
            clip_ = CellText();
            ReplaceCellText({});
            break;
        case Key::V: ReplaceCellText(clip_); break;
        case Key::Z: SetCellText(undoText_); break;
        case Key::S: SaveIt(); break;
        case Key::L: Givit(); break;
        case Key::Q: Form_Unload(); break;
        default: break;
    }
}

// The question is whether to keep the edits, which Enter does. After a save that failed the window stays open, with the
// edits in it.
void Dravix::Form_Unload() {
    if (!application_.AskYesNo("Save ?", "Changes detected") || SaveIt()) application_.Quit();
}

std::string Dravix::CellText() const {
    return G.Text(G.Row(), G.Col());
}

void Dravix::SetCellText(const std::string& text) {
    G.SetText(G.Row(), G.Col(), text);
}

void Dravix::ReplaceCellText(const std::string& text) {
    undoText_ = CellText();
    SetCellText(text);
}

int RunCharacterTable(Application& application) {
    Dravix dravix(application);
    return dravix.Form_Load() ? application.Run() : EXIT_FAILURE;
}

}  // namespace zentrova
