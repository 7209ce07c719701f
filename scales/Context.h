#pragma once

#include "common/Folders.h"
#include "platform/Application.h"
#include "scales/LanguageTexts.h"

namespace zentrova::scales {

// The program's surroundings: the desktop, the program folder and the language.
struct Context {
    Application& App;
    Folders Dirs{App.ProgramFolder()};
    LanguageTexts Texts = LoadLanguageTexts(Dirs);

    void Report(FormText report, const Path& file) const {
        App.ShowMessage(Texts.Report(report, file), Texts(FormText::ReportTitle));
    }
};

}  // namespace zentrova::scales
