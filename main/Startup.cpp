/*
 * Runs the program from its command line to its exit status. The export option builds a bare
 * window, writes its control texts to two files and ends before settings or texts are read.
 * Otherwise the settings come first, because they name the language in which the texts are loaded,
 * and then the screen and the fonts are checked before the main program is built and run. A
 * missing font or a StartupFault ends in one report and the failure status.
 */
#include "zera/Startup.h"

#include <iostream>

#include "platform/Files.h"
#include "texts/MainControlTexts.h"
#include "zera/WindowDesign.h"
#include "zera/Zera.h"

namespace zentrova {
namespace {

constexpr int Failure = 1;

// The words of the command line are one path, whether or not they were quoted.
Path NamedDocument(const std::vector<std::string>& arguments) {
    std::string name;
    for (const std::string& word : arguments) name += (name.empty() ? "" : " ") + word;
    // The error code keeps a path that cannot be resolved from throwing. The result is then empty,
    // the same as for no name at all, and Start falls back on the last work.
    std::error_code error;
    return name.empty() ? Path() : std::filesystem::absolute(name, error).lexically_normal();
}

int ExportTexts(Application& application, const Folders& folders) {
    const Window window(application, MainWindowDesign());
    ApplyDesignTexts(window, MainControlTexts());
    const ControlTextExport output = ExportControlTexts(window, "the main window's table", ControlTextsFileName);
    const std::array<std::pair<Path, TextLines>, 2> files{
        {{folders.LibDir / "CONTROLS.DAT", output.MasterFile}, {folders.AppDir / "TEMPctrl.TXT", output.TableSource}}};
    // The first file that cannot be written ends the export, so a failure on the master file
    // leaves the table untouched.
    for (const auto& [file, lines] : files) {
        if (ReplaceFile(file, JoinLines(lines))) continue;
        std::cerr << "Cannot write " << file.string() << '\n';
        return Failure;
    }
    SoundEffects(application, folders).PlayAndWait(Cue::Default);
    return 0;
}

// Without its text tables the program has only English to say so in.
int ReportFault(Application& application, const Texts& texts, const Path& file) {
    const std::string& translated = texts.FormTexts(FormText::CannotStartUp);
    const std::string reason =
        translated.empty() ? "Zentrova cannot start: this file is missing or damaged." : translated;
    std::cerr << Utf8(reason) << '\n' << file.string() << '\n';
    application.ShowMessage(reason + LineBreak + PathText(file), "Zentrova");
    return Failure;
}

}  // namespace

int RunMainProgram(Application& application, const std::vector<std::string>& arguments) {
    const Folders folders{application.ProgramFolder()};
    // The option counts when it stands alone. Beside other words it is taken as part of a
    // document's path.
    if (arguments.size() == 1 && arguments.front() == ExportOption) return ExportTexts(application, folders);

    const Settings settings = ReadSettings(folders.SettingsPath);
    application.UseGreekDialogs(settings.LangName == Language::Greek);
    // Declared outside the try block so that the handler can use it. If LoadTexts throws, nothing
    // has been assigned, and ReportFault finds its text empty and uses the English sentence.
    Texts texts;
    try {
        texts = LoadTexts(folders, settings.LangName);
        if (application.ScreenWidth() != DesignScreenWidth) {
            application.ShowMessage(Joined(texts.FormTexts, FormText::WrongScreen),
                                    texts.FormTexts(FormText::WrongScreen.Title));
            return Failure;
        }
        if (const auto font = application.MissingFont({Face::Neumes, Face::Martyriae})) {
            return ReportFault(application, texts, *font);
        }
        // Built inside the try block, so a fault from its constructor is reported too. By then the
        // program object has been destroyed, while the settings and texts outlive it.
        ZERA program(application, settings, texts);
        program.Start(NamedDocument(arguments));
        return application.Run();
    } catch (const StartupFault& fault) {
        return ReportFault(application, texts, fault.what());
    }
}

}  // namespace zentrova
