// Turns the tables of data/notation and data/settings into the parameter files, their factory copies and the settings
// file.
//
//     make_notation DATA_FOLDER INK_TABLE PROGRAM_FOLDER

#include <stdexcept>

#include "common/Folders.h"
#include "core/ParameterFiles.h"
#include "notation/FactorySettings.h"
#include "notation/Modes.h"
#include "notation/Palettes.h"

namespace zentrova {
namespace {

void WriteParameters(const Parameters& parameters, const CharRecords& characters, const Folders& folders) {
    const std::map<std::string, Bytes> files{
        {CharFileName, EncodeCharFile(characters)},
        {PaletteFileName, EncodePaletteGlyphs(parameters.PaletteGlyphs)},
        {VariantsFileName, EncodeVariants(parameters.VariantTable)},
        {ScalesFileName, EncodeScales(parameters.Scales, Ansi("Οι κλίμακες των ήχων"))},
        {ModesFileName, EncodeModes(parameters.ModeRecs)},
        {AttractionsFileName, EncodeAttractions(parameters.AttractionRecs)},
        {PrefsFileName, EncodePrefs(parameters.Prefs)},
    };
    for (const auto& [name, content] : files) {
        WriteOutput(folders.LibDir / name, content);
        WriteOutput(folders.CopyDir / name, content);
    }
}

void MakeNotation(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3) throw std::runtime_error("usage: make_notation DATA_FOLDER INK_TABLE PROGRAM_FOLDER");
    const Path data = arguments[0];
    const Folders folders{arguments[2]};

    const Repertoire repertoire(data / "notation/characters.txt", arguments[1]);
    const FactorySettings factory = ReadFactorySettings(data / "settings/preferences.txt");
    Parameters parameters{.Prefs = factory.Prefs};
    ReadPalettes(data / "notation", repertoire, parameters);
    ReadScalesAndModes(data / "notation", repertoire, parameters);
    WriteParameters(parameters, repertoire.Records(), folders);
    WriteOutput(folders.SettingsPath, JoinLines(EncodeSettings(factory.Start)));
}

}  // namespace
}  // namespace zentrova

int main(int argc, char* argv[]) {
    return zentrova::RunTool([&] { zentrova::MakeNotation({argv + 1, argv + argc}); });
}
