#pragma once

#include <string>

#include "common/TextFile.h"

namespace zentrova {

namespace Language {
constexpr const char* Greek = "Greek";
constexpr const char* English = "English";
}  // namespace Language

// The values of the settings file, as it holds them. Those that no program uses are only written back.
struct Settings {
    std::string LastWork;
    std::string NotationTool;
    std::string AcrobatDistiller;
    std::string AcrobatReader;
    std::string DrawImportTool;
    std::string IniLine12;
    std::string LangName = Language::Greek;
};

// Seven pairs of a section line and a value, read by position; the language is the last line.
constexpr int SettingsLineCount = 14;

// A value whose line is missing keeps its default.
Settings DecodeSettings(const TextLines& lines);
TextLines EncodeSettings(const Settings& settings);
Settings ReadSettings(const Path& file);

// A path is stored in the Greek code page where that can hold it, else as the system spells it. One inside the program
// folder is stored relative to it, so that the folder can be moved.
std::string StorePath(const Path& path, const Path& appDir);
Path StoredPath(const std::string& value, const Path& appDir);

}  // namespace zentrova
