/*
 * Loads the two text tables of a language and completes the core that the program's parts share. A
 * table that cannot be read or ends before the last number needed stops the start with a
 * StartupFault.
 */
#include "core/Core.h"

namespace zentrova {
namespace {

TextTable ReadTable(const Path& file, int lastNeeded) {
    auto table = TextTable::Read(file);
    if (!table || table->LastNumber() < lastNeeded) throw StartupFault(file);
    return std::move(*table);
}

}  // namespace

Texts LoadTexts(const Folders& folders, const std::string& langName) {
    const Path folder = folders.LanguageDir(langName);
    return {ReadTable(folder / "VosF.DAT", FormText::RuleDegrees.Last),
            ReadTable(folder / "VosB.DAT", ModuleText::NoteNames.Last)};
}

Core::Core(Application& application, Window& window, zentrova::Settings settings, zentrova::Texts texts)
    : App(application), Settings(std::move(settings)), Texts(std::move(texts)), Ui{window} {
    // The members exist by now, built in their order of declaration.
    Store.LoadAll();
}

}  // namespace zentrova
