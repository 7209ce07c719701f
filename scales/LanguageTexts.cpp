/*
 * Loads the two text tables of the language named in the settings and words the reports about
 * files. The form texts are read first; a fault there is recorded and leaves the module texts
 * empty, so FaultyFile names the first file that failed.
 */
#include "scales/LanguageTexts.h"

#include "common/Settings.h"

namespace zentrova::scales {
namespace {

// Whether the file was there and every line had its number.
bool ReadTable(const Path& file, TextTable& table) {
    auto lines = ReadLines(file);
    if (!lines) return false;
    // Each line is first decoded alone, so that bad ones can be dropped and counted before the
    // rest are decoded together. A damaged file thus still fills the table, yet returns false.
    const auto damaged = std::erase_if(*lines, [](const std::string& line) { return !TextTable::Decode({line}); });
    table = TextTable::Decode(*lines).value_or(TextTable{});
    return damaged == 0;
}

}  // namespace

std::string LanguageTexts::Join(FormText first, FormText last) const {
    return FormTexts.Join(static_cast<int>(first), static_cast<int>(last));
}

std::string LanguageTexts::Report(FormText report, const Path& file) const {
    const std::string& text = (*this)(report);
    return (text.empty() ? "This file could not be read or written:" : text) + LineBreak + PathText(file);
}

LanguageTexts LoadLanguageTexts(const Folders& folders) {
    LanguageTexts texts{.LangName = ReadSettings(folders.SettingsPath).LangName};
    const Path formFile = folders.LanguageDir(texts.LangName) / "TirvoF.DAT";
    const Path moduleFile = folders.LanguageDir(texts.LangName) / "TirvoB.DAT";
    if (!ReadTable(formFile, texts.FormTexts)) {
        texts.FaultyFile = formFile;
    } else if (!ReadTable(moduleFile, texts.ModuleTexts)) {
        texts.FaultyFile = moduleFile;
    }
    return texts;
}

}  // namespace zentrova::scales
