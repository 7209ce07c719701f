/*
 * Starts the program on a scratch folder and answers its messages in the user's place. The public
 * ways to start all end in Launch, which writes the language into the settings it has read and
 * builds a new ZERA. While the driver waits, it calls back into AnswerMessage.
 */
#include "support/MainProgram.h"

#include <stdexcept>

#include "core/DocumentFile.h"
#include "platform/Files.h"

namespace zentrova {

MainProgram::MainProgram() {
    User.WhileWaiting([this] { AnswerMessage(); });
}

void MainProgram::Start(const Path& document, const std::string& language) {
    Launch(document.empty() ? Folders{Folder.Root()}.NewDocPath : document, language);
}

void MainProgram::StartOnTheLastWork(const std::string& language) {
    Launch({}, language);
}

void MainProgram::Launch(const Path& document, const std::string& language) {
    const Folders folders{Folder.Root()};
    Settings settings = ReadSettings(folders.SettingsPath);
    settings.LangName = language;
    // The earlier program is destroyed before the texts are loaded and a new one is built on the
    // same App.
    zera_.reset();
    zera_.emplace(App, settings, LoadTexts(folders, language));
    zera_->Start(document);
}

void MainProgram::StartWith(const std::vector<ScoreChar>& characters, int chantMode) {
    const Folders folders{Folder.Root()};
    Document document = DecodeDocument(ReadFile(folders.NewDocPath).value()).value();
    // Only the score is replaced, so the rest of the document stays as the template has it.
    document.Score = {};
    document.Score.ScoreChars.insert(document.Score.ScoreChars.end(), characters.begin(), characters.end());
    document.Score.SetChantMode(chantMode);
    const Path file = folders.WorkDir / "Test.VOS";
    if (!ReplaceFile(file, EncodeDocument(document), Durability::Scratch))
        throw std::runtime_error("cannot write the score");
    Start(file);
}

std::vector<Path> MainProgram::Samples() const {
    return ListFiles(Folders{Folder.Root()}.WorkDir, DocumentExtension);
}

void MainProgram::AnswerMessage() {
    // Meanwhile is emptied before it is called, so it runs once even if it leads back here. The
    // message is left unanswered this time and is noted and clicked on a later call.
    if (Meanwhile) return std::exchange(Meanwhile, {})();
    Messages.push_back({Ui().SPanel(Panel::Message).Caption(), Ui().Labl(Readout::Message).Caption()});
    // A visible middle button means a message with nothing to choose, so AnswerYes matters only
    // without it.
    const Button& notice = Ui().Scom(Action::MiddleAnswer);
    User.Click(notice.Visible() ? notice : Ui().Scom(AnswerYes ? Action::LeftAnswer : Action::RightAnswer));
}

}  // namespace zentrova
