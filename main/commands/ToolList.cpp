/*
 * Runs the tool picked from a list after asking the user to confirm it. Picked turns the row into
 * a tool, Confirm asks its question, and RunTool either edits the score, starts another program or
 * restores files. Tools that alter the score must mark the document changed and make the editor
 * forget its edits, which Finish does for most of them before it resets the view.
 */
#include "commands/ToolList.h"

#include "commands/FloatingPanels.h"
#include "commands/ScoreTools.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

// In the order of the tools.
constexpr std::array Questions{
    ModuleText::FillVowels,        ModuleText::WriteDegreeNames, ModuleText::RemoveLineEnds, ModuleText::UniformGaps,
    ModuleText::RemoveAlterations, ModuleText::AlterationsOff,   ModuleText::CharEditor,     ModuleText::ScalesProgram,
    ModuleText::NotationProgram,   ModuleText::RestoreFiles,
};

// The degrees' names are longer than most syllables.
constexpr double DegreeNameSize = 7;

}  // namespace

ToolList::ToolList(Core& core, PageView& view, Playback& playback, Editor& editor, AttractionOptions& attractions)
    : core_(core),
      document_(core.Work.Doc),
      view_(view),
      playback_(playback),
      editor_(editor),
      attractions_(attractions),
      list_(core.Ui.List(Choice::Tools)) {
    AddItems(list_, core.Texts.FormTexts, FormText::Tools);
    list_.Click += [this] { Picked(); };
}

void ToolList::Toggle() {
    PanelBox& panel = core_.Ui.SPanel(Panel::Tools);
    panel.Visible() ? panel.Hide() : ShowInFront(core_.Ui, Panel::Tools);
    // Visibility is read after the switch, so opening sounds one cue and closing the other.
    core_.Sounds.PlayAndWait(panel.Visible() ? Cue::Quest : Cue::Hpass);
}

void ToolList::Picked() {
    const int entry = list_.ListIndex();
    if (entry == ListBox::NoSelection) return;
    // The row is saved before the selection is cleared. Clearing lets the same tool be picked
    // again, and a click it may raise ends at the test above.
    list_.SetListIndex(ListBox::NoSelection);
    core_.Ui.SPanel(Panel::Tools).Hide();
    core_.Ui.A4.SetFocus();
    const auto tool = static_cast<Tool>(entry);
    // Row, tool number and place in the question table are the same number, so the three orders
    // must agree. A row beyond the table does nothing.
    if (entry < std::ssize(Questions) && Confirm(tool)) RunTool(tool);
}

bool ToolList::Confirm(Tool tool) {
    const TextTable& texts = core_.Texts.ModuleTexts;
    const MessageText& question = Questions[static_cast<int>(tool)];
    const std::string opening = tool == Tool::ToolNotationProgram ? LineBreak : "";
    return core_.Messages.Ask(opening + Joined(texts, question), texts(question.Title));
}

void ToolList::RunTool(Tool tool) {
    Score& score = document_.Score;
    switch (tool) {
        case Tool::ToolFillVowels: return FillVowels();
        case Tool::ToolDegreeNames: return WriteDegreeNames();
        // The line tables in the view tell the tool where the second line starts, so it runs
        // before Finish resets the view.
        case Tool::ToolRemoveLineEnds: return Finish(ToolRemoveLineEnds(score, view_.LineTables()));
        case Tool::ToolUniformGaps:
            return Finish(ToolUniformGaps(score, core_.Params.Chars, document_.Setup.Layout.SavedPreSpacing));
        case Tool::ToolRemoveAlterations: return attractions_.RemoveAll();
        case Tool::ToolAlterationsOff: return Finish(ToolAlterationsOff(score));
        case Tool::ToolCharEditor: return Start(core_.Paths.AppDir / "Dravix.exe");
        case Tool::ToolScalesProgram: return Start(core_.Paths.AppDir / "Tirvo.exe");
        case Tool::ToolNotationProgram: return StartNotationProgram();
        // The page is shown again because the restored files may change how it looks.
        case Tool::ToolRestoreFiles: core_.Store.RestoreFactoryFiles(); return view_.ShowPage();
    }
}

// No character moves, so the page in view stays.
void ToolList::FillVowels() {
    // The running vowel lives in the shared state, so one found in an earlier run can serve neumes
    // that come before the first syllable.
    if (!ToolFillVowels(document_.Score, core_.Params.Chars, view_.Geometry(), core_.Texts, core_.State.KeywordResult))
        return;
    core_.Work.MarkChanged();
    editor_.ForgetEdits();
    view_.ShowPage();
}

void ToolList::WriteDegreeNames() {
    // The revision is noted before the performance is made. If it differs afterwards, the note
    // indices may no longer fit the score, and nothing is written.
    const long long revision = core_.Work.Revision();
    const Performance& performance = playback_.Make_SEG();
    // The score may have changed while a report about it waited.
    if (core_.Work.Revision() != revision) return;
    const bool changed = ToolDegreeNames(document_.Score, performance, core_.Params.Chars, core_.Texts,
                                         document_.Setup.Layout.SavedPreSpacing);
    // The lyric size is set before Finish, so that the view is reset with the smaller names. If no
    // name changed, the size stays.
    if (changed) view_.SetLyricSize(DegreeNameSize);
    Finish(changed);
}

// The view is reset even when nothing changed, but the document is then not marked and the edits
// are kept.
void ToolList::Finish(bool scoreChanged) {
    if (scoreChanged) {
        core_.Work.MarkChanged();
        editor_.ForgetEdits();
    }
    editor_.ResetView();
}

void ToolList::StartNotationProgram() {
    const std::string named = Trim(core_.Settings.NotationTool);
    const Path& midi = core_.Paths.LastMidiPath;
    // The program's name is checked before the MIDI file, so with both lacking the user hears
    // about the program first.
    if (named.empty()) return core_.Messages.Tell(FormText::NoNotationProgram);
    if (!FileExists(midi)) return core_.Messages.Tell(FormText::NoMidiYet);
    // A bare name that is not in the program folder is left for the system to find.
    const Path stored = StoredPath(named, core_.Paths.AppDir);
    // The MIDI file's path is handed over as the single argument, for the program to open.
    Start(FileExists(stored) ? stored : Path(Utf8(named)), {OnDisk(midi).string()});
}

void ToolList::Start(const Path& program, const std::vector<std::string>& arguments) {
    if (!core_.App.StartProgram(program, arguments)) core_.Messages.ReportFile(FormText::CannotStartProgram, program);
}

}  // namespace zentrova
