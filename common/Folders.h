/*
 * Derives the program's folders and files from AppDir, so that giving AppDir at construction sets
 * the rest.
 */
#pragma once

#include <string>

#include "common/Text.h"

namespace zentrova {

// Where things lie in the program folder.
struct Folders {
    Path AppDir;
    // Defaults are evaluated in order of declaration: AppDir must stay before LibDir, and LibDir
    // before the paths built on it.
    Path LibDir = AppDir / "Lib";
    Path WorkDir = AppDir / "Work";
    Path MidiDir = AppDir / "Midi";
    Path SoundsDir = LibDir / "Sounds";
    Path CopyDir = LibDir / "Copy";
    Path NewDocPath = LibDir / "New.VOS";
    Path LastMidiPath = LibDir / "Last.mid";
    Path SettingsPath = AppDir / "Vosmir.ini";

    Path LanguageDir(const std::string& langName) const { return LibDir / Utf8(langName); }
};

}  // namespace zentrova
