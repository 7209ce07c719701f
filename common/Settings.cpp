/*
 * Converts the settings file to a Settings value and back by line position, through one table of
 * sections. Headings are written but not checked on reading. StorePath and StoredPath turn a path
 * into a stored value and back, so a change to one must be matched in the other.
 */
#include "common/Settings.h"

#include <array>

#include "platform/CodePage.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

struct Section {
    const char* Heading;
    std::string Settings::*Value;
};

constexpr std::array<Section, SettingsLineCount / 2> Sections{{
    {"[Last Work]", &Settings::LastWork},
    {"[European Music]", &Settings::NotationTool},
    {"[Adobe Acrobat Distiller]", &Settings::AcrobatDistiller},
    {"[Adobi Acrobat Reader]", &Settings::AcrobatReader},
    {"[Corel Draw Import]", &Settings::DrawImportTool},
    {"[Telepfones]", &Settings::IniLine12},
    {"[Language]", &Settings::LangName},
}};

}  // namespace

Settings DecodeSettings(const TextLines& lines) {
    Settings settings;
    for (std::size_t i = 0; i < Sections.size() && 2 * i + 1 < lines.size(); ++i) {
        settings.*Sections[i].Value = lines[2 * i + 1];
    }
    return settings;
}

TextLines EncodeSettings(const Settings& settings) {
    TextLines lines;
    for (const Section& section : Sections) {
        lines.push_back(section.Heading);
        lines.push_back(settings.*section.Value);
    }
    return lines;
}

Settings ReadSettings(const Path& file) {
    return DecodeSettings(ReadLines(file).value_or(TextLines{}));
}

std::string StorePath(const Path& path, const Path& appDir) {
    const Path relative = path.lexically_relative(appDir);
    // The relative path is empty when none can be formed, and opens with ".." outside the folder;
    // either way the path is stored whole.
    const std::string spelled = relative.empty() || *relative.begin() == ".." ? path : relative;
    // A line end in the name would push the later settings off their lines.
    if (spelled.find_first_of("\r\n") != std::string::npos) return {};
    // A round trip that changes the text shows that the code page lacks a character.
    return Utf8(Ansi(spelled)) == spelled ? Ansi(spelled) : spelled;
}

Path StoredPath(const std::string& value, const Path& appDir) {
    if (value.empty()) return {};
    // Joining with an absolute path yields that path alone, so values stored whole work too.
    const Path decoded = appDir / Utf8(value);
    return !FileExists(decoded) && FileExists(appDir / value) ? appDir / value : decoded;
}

}  // namespace zentrova
