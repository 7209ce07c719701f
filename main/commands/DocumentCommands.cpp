/*
 * Carries out the commands that replace, write, print or leave the open score. New, Open and Exit
 * pass MayDropWork before the score is given up. Save writes to the score's own file when it can,
 * and otherwise SaveUnderName keeps offering the dialog; both ways end in the Saved event. Exit
 * asks its question, writes variants, preferences and settings, and quits only after MayDropWork
 * agrees.
 */
#include "commands/DocumentCommands.h"

#include "common/FileNames.h"
#include "core/DocumentFile.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;
constexpr int SecondsPerDay = 86400;

}  // namespace

int MinutesBetween(int startSecondOfDay, int endSecondOfDay) {
    // Adding a day keeps the difference positive across midnight: from 86100 to 300 gives 600
    // seconds, so 10 minutes. A part of a minute is dropped.
    return (endSecondOfDay - startSecondOfDay + SecondsPerDay) % SecondsPerDay / SecondsPerMinute;
}

std::string ExitQuestion(const TextTable& formTexts, int minutesWorked, bool changesWouldBeLost) {
    std::string text = Joined(formTexts, FormText::ExitOpening) + LineBreak;
    // The hours are left out when there are none: 135 minutes read as 2 hours and 15 minutes, 45
    // as minutes only.
    if (const int hours = minutesWorked / MinutesPerHour; hours > 0)
        text += SignedText(hours) + formTexts(FormText::ExitHours);
    text += SignedText(minutesWorked % MinutesPerHour) + formTexts(FormText::ExitMinutes) + LineBreak;
    if (changesWouldBeLost) text += formTexts(FormText::ExitLosesChanges) + LineBreak;
    return text + formTexts(FormText::ExitQuestion);
}

DocumentCommands::DocumentCommands(Core& core, const PageView& view, Editor& editor)
    : core_(core), work_(core.Work), view_(view), editor_(editor) {}

void DocumentCommands::New() {
    if (!MayDropWork()) return;
    work_.StartNew();
    core_.Sounds.PlayAndWait(Cue::Erase);
    editor_.SetMode(ModePalette);
}

void DocumentCommands::Open(const Path& file) {
    if (MayDropWork()) work_.Open(file);
}

void DocumentCommands::OpenWithDialog() {
    const Path start =
        work_.HasOwnFile() ? work_.DocPath() : core_.Paths.WorkDir / SafeFileName(work_.Doc.DocName, DocumentExtension);
    // Open asks about unsaved work only once a file is picked, so a cancelled dialog brings no
    // question.
    if (const auto file = core_.App.ChooseFileToOpen(ScoreDialog(FormText::OpenDialogTitle, start))) Open(*file);
}

void DocumentCommands::Save() {
    // The tests run in this order and stop at the first that fails, so nothing is written over
    // without leave. A refusal or a failed write goes on to the dialog below.
    if (work_.HasOwnFile() && MayWriteOver(work_.DocPath()) && work_.SaveDocument(work_.DocPath())) return Saved();
    SaveUnderName();
}

void DocumentCommands::Print() {
    const Path& folder = core_.Paths.WorkDir;
    // A score with its own file proposes a PDF beside it, hymn.vos giving hymn.pdf; one without
    // proposes its title in the work folder.
    const PrintJob job{
        .Title = Title(),
        .ProposedFile = work_.HasOwnFile() ? Path(work_.DocPath()).replace_extension(".pdf")
                                           : folder / SafeFileName(Title(), ".pdf"),
        .PageCount = view_.LineTables().PageCount(),
        .DrawPage = [this](Surface& paper, int page) { DrawPage(paper, view_.Content(), page, PageLook::Paper); },
    };
    if (core_.App.Print(job) == PrintResult::Failed) core_.Messages.Tell(FormText::PrintFailed);
}

void DocumentCommands::Exit() {
    const TextTable& texts = core_.Texts.FormTexts;
    const int minutes = MinutesBetween(core_.StartTime, core_.App.SecondsSinceMidnight());
    // Noted before the question is put, so that a change made while it waits gives another
    // revision and MayDropWork asks again.
    const long long revision = work_.Revision();
    if (!core_.Messages.Ask(ExitQuestion(texts, minutes, !work_.DocSaved()), texts(FormText::ExitTitle))) return;
    if (!WriteExitFiles() && !core_.Messages.Ask(FormText::LeaveAnyway)) return;
    if (MayDropWork(revision)) core_.App.Quit();
}

// The score can change while a question waits, and an answer holds only for the score that it was asked about.
bool DocumentCommands::MayDropWork(std::optional<long long> agreedRevision) {
    // Without an agreed revision the first pass asks whenever the work is unsaved. After a yes to
    // revision 7 the loop ends if it is still 7, but asks once more if it has become 8.
    while (!work_.DocSaved() && agreedRevision != work_.Revision()) {
        agreedRevision = work_.Revision();
        if (!core_.Messages.Ask(FormText::DropChanges)) return false;
    }
    return true;
}

FileDialog DocumentCommands::ScoreDialog(int titleText, const Path& start) const {
    return {core_.Texts.FormTexts(titleText), start, "Zentrova (*.vos)", DocumentExtension};
}

std::string DocumentCommands::Title() const {
    return Trim(work_.Doc.Setup.Titles[TitleSlot::Title].Text);
}

bool DocumentCommands::MayWriteOver(const Path& file) {
    if (!work_.FileChangedElsewhere()) return true;
    const TextTable& texts = core_.Texts.FormTexts;
    const MessageText& question = FormText::ReplaceChangedFile;
    return core_.Messages.Ask(texts(question.First) + LineBreak + PathText(file) + LineBreak + texts(question.Last),
                              texts(question.Title));
}

// Until the score is written, or the user gives up and it stays in the window, unsaved.
void DocumentCommands::SaveUnderName() {
    const Path& folder = core_.Paths.WorkDir;
    // Without the folder the dialog starts elsewhere, which is no reason not to save.
    static_cast<void>(MakeFolder(folder));
    Path proposed = work_.HasOwnFile() ? work_.DocPath() : folder / SafeFileName(Title(), DocumentExtension);
    // A cancelled dialog ends the loop. A failed save comes round again, starting from the name
    // picked last.
    while (const auto file = core_.App.ChooseFileToSave(ScoreDialog(FormText::SaveDialogTitle, Reachable(proposed)))) {
        proposed = *file;
        if (SameFile(*file, core_.Paths.NewDocPath)) {
            core_.Messages.ReportFile(FormText::CannotSaveScore, *file);
            continue;
        }
        // The exchange stores the new name and hands back the old one, so the score is marked as
        // changed only if the two differ. This comes before the save, so that the file gets the
        // new name.
        if (!work_.HasOwnFile() && std::exchange(work_.Doc.DocName, Title()) != Title()) work_.MarkChanged();
        if (work_.SaveDocument(*file)) return Saved();
    }
}

// A folder that has gone, or was renamed, gives the dialog nowhere to start.
Path DocumentCommands::Reachable(const Path& file) const {
    // The file name is kept and only the folder is replaced.
    return FolderExists(file.parent_path()) ? file : core_.Paths.WorkDir / file.filename();
}

bool DocumentCommands::WriteExitFiles() {
    // Both results are taken before either is tested, so that a failure of the first does not keep
    // the second from being written.
    const bool variantsWritten = core_.Store.FileOp(OpSaveVariants);
    const bool prefsWritten = core_.Store.FileOp(OpSavePrefs);

    const Path& file = core_.Paths.SettingsPath;
    // A copy, so LastWork changes in the written file and not in the running settings.
    Settings settings = core_.Settings;
    settings.LastWork = StorePath(work_.DocPath(), core_.Paths.AppDir);
    // True only when all three writes succeed; on false, Exit asks whether to leave anyway.
    if (ReplaceFile(file, JoinLines(EncodeSettings(settings)))) return variantsWritten && prefsWritten;
    core_.Messages.ReportFile(FormText::CannotWrite, file);
    return false;
}

}  // namespace zentrova
