/*
 * Puts the main program together and opens its first document. The constructor makes the window
 * and the parts in the order of their declaration, prepares the controls, loads their texts and
 * last joins the parts' events. Start then chooses a document, shows the window and reports what
 * went wrong in opening.
 */
#include "zera/Zera.h"

#include "texts/MainControlTexts.h"
#include "zera/WindowDesign.h"

namespace zentrova {

ZERA::ZERA(Application& application, const Settings& settings, const Texts& texts)
    : Form(application, MainWindowDesign()),
      Core(application, Form, settings, texts),
      View(Core),
      Playback(Core, View),
      Editor(Core, View, Playback),
      PageSetup(Core, View, Editor),
      Commands(Core, View, Playback, Editor) {
    InitLoad(Core.Ui);
    // The design's own texts go in before those of the language, which are loaded over them.
    ApplyDesignTexts(Form, MainControlTexts());
    LoadControlTexts();
    Connect();
}

// Every call that goes from a lower part to one above it.
void ZERA::Connect() {
    // The handlers hold this object's address, which is why the class cannot be copied.
    Playback.ModeRequested += [this](Mode mode) { Editor.SetMode(mode); };
    Playback.MovedOverNoteBox += [this](MouseEvent mouse) { Editor.A4_MouseMove(mouse); };
    Editor.CommandRequested += [this](Command command) { Commands.Pb_Click(command); };
    Editor.CloseAidsRequested += [this] { Commands.CloseAids(); };
    Editor.PageSetupEntered += [this] { PageSetup.Fill(); };
    Commands.ControlTextsRequested += [this] { LoadControlTexts(); };
}

void ZERA::LoadControlTexts() {
    LoadCONTROLs(Form, MainControlTexts(), Core.Paths.LanguageDir(Core.Settings.LangName) / ControlTextsFileName);
}

void ZERA::Start(const Path& document) {
    // A document named on the command line wins over the last work from the settings.
    const Path named = document.empty() ? StoredPath(Core.Settings.LastWork, Core.Paths.AppDir) : document;
    // A settings file that names no score, as one that has lost its lines, asks for the template.
    const Path first = named.empty() ? Core.Paths.NewDocPath : named;
    // The outcome is kept and reported after the window is shown, so that messages appear over a
    // working window.
    const OpenDocument::Opening opening = Core.Work.OpenFirst(first);
    Form.Show();
    Core.Ui.A4.SetFocus();
    Commands.ListDocuments();
    Core.Store.ReportDamaged();
    if (opening == OpenDocument::Opening::Missing) Core.Work.ReportMissing(first);
    if (opening == OpenDocument::Opening::Damaged) Core.Messages.ReportFile(FormText::DamagedDocument, first);
}

}  // namespace zentrova
