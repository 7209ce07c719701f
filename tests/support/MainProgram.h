#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Driver.h"
#include "support/Scratch.h"
#include "zera/Zera.h"

namespace zentrova {

// The whole main program on a program folder of its own, without a display, and a user to work it.
class MainProgram {
public:
    struct Message {
        std::string Title;
        std::string Text;
    };

    MainProgram();

    // On the empty template, unless a document is named. Whatever is to be in the folder goes there first.
    void Start(const Path& document = {}, const std::string& language = Language::Greek);
    // As the program starts without a name on its command line: on the score that the settings file names.
    void StartOnTheLastWork(const std::string& language = Language::Greek);
    // Starts on the template's pages with these characters after the leading blank, saved as "Work/Test.VOS".
    void StartWith(const std::vector<ScoreChar>& characters, int chantMode = NoChantMode);

    // The sample scores, by name.
    std::vector<Path> Samples() const;

    ZERA& Zera() { return *zera_; }
    Controls& Ui() { return zera_->Core.Ui; }
    Document& Doc() { return zera_->Core.Work.Doc; }
    Interaction& State() { return zera_->Core.State; }

    ScratchProgramFolder Folder;
    Application App{Folder.Root()};
    Driver User{App};

    // Each of the program's own messages is noted here and answered by a click: OK, or Yes or No as this says.
    std::vector<Message> Messages;
    bool AnswerYes = true;
    // Happens once, while the next message waits for its answer.
    std::function<void()> Meanwhile;

private:
    void Launch(const Path& document, const std::string& language);
    void AnswerMessage();

    std::optional<ZERA> zera_;
};

}  // namespace zentrova
