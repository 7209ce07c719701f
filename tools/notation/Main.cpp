// Turns data/notation, data/settings and data/scores into the parameter files and their factory copies, the settings
// file, the template and the sample scores. The fonts must be in the program folder already.
//
//     make_notation DATA_FOLDER INK_TABLE PROGRAM_FOLDER

#include <stdexcept>

#include "common/Folders.h"
#include "core/DocumentFile.h"
#include "core/ParameterFiles.h"
#include "notation/FactoryPage.h"
#include "notation/FactorySettings.h"
#include "notation/Modes.h"
#include "notation/Palettes.h"
#include "notation/Samples.h"
#include "platform/Application.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

// Encodes each parameter file once and writes the same bytes to the library folder and the copy
// folder, so the factory copies match the working files exactly.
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

void WriteDocuments(const Path& data, const Repertoire& repertoire, const Parameters& parameters,
                    const Folders& folders) {
    // Not used by name again, but it has to live through this function: reading the page and
    // making book pages both measure title texts.
    const Application measuring(folders.AppDir);
    const PageSetup page = ReadFactoryPage(data / "settings/page.txt");
    WriteOutput(folders.LibDir / PageSetupFileName, EncodePageSetup(page));
    // The template keeps the factory margins; only the samples below get the book page.
    WriteOutput(folders.NewDocPath, EncodeDocument({.DocName = page.Titles[TitleSlot::Title].Text, .Setup = page}));
    for (const Path& source : ListFiles(data / "scores", ".txt")) {
        // Each score keeps its file name and changes the extension. BookPage takes its argument by
        // value, so every sample starts from the same unchanged page.
        WriteOutput(folders.WorkDir / source.filename().replace_extension(DocumentExtension),
                    EncodeDocument(SetSample(source, BookPage(page), repertoire, parameters)));
    }
}

// The order follows the data: the repertoire is needed to read palettes, scales and modes, both
// readers add to the parameters that begin with the factory preferences, and only then are the
// parameters written and used for the samples.
void MakeNotation(const std::vector<std::string>& arguments) {
    // Thrown as a runtime_error so that RunTool prints the usage and gives status 1.
    if (arguments.size() != 3) throw std::runtime_error("usage: make_notation DATA_FOLDER INK_TABLE PROGRAM_FOLDER");
    const Path data = arguments[0];
    const Folders folders{arguments[2]};

    const Repertoire repertoire(data / "notation/characters.txt", arguments[1]);
    const FactorySettings factory = ReadFactorySettings(data / "settings/preferences.txt");
    Parameters parameters{.Prefs = factory.Prefs};
    ReadPalettes(data / "notation", repertoire, parameters);
    ReadScalesAndModes(data / "notation", repertoire, parameters);
    WriteParameters(parameters, repertoire.Records(), folders);
    WriteDocuments(data, repertoire, parameters, folders);
    WriteOutput(folders.SettingsPath, JoinLines(EncodeSettings(factory.Start)));
}

}  // namespace
}  // namespace zentrova

int main(int argc, char* argv[]) {
    // The braces hold a range, from the first argument after the program's name to the end: an
    // argc of 4 gives the three strings that MakeNotation expects.
    return zentrova::RunTool([&] { zentrova::MakeNotation({argv + 1, argv + argc}); });
}
