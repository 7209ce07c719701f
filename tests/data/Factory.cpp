/*
 * Loads the installed parameter files into the fixture before each test. A file that is missing or
 * cannot be decoded makes value() throw, so the test fails in SetUp and not later on half-filled
 * data.
 */
#include "data/Factory.h"

#include "core/ParameterFiles.h"
#include "platform/Files.h"

namespace zentrova {

void Factory::SetUp() {
    parameters.Chars = CharTable::From(DecodeCharFile(SplitLines(LibFile(CharFileName))).value()).value();
    parameters.PaletteGlyphs = DecodePaletteGlyphs(SplitLines(LibFile(PaletteFileName)));
    parameters.Scales = DecodeScales(LibFile(ScalesFileName));
    parameters.ModeRecs = DecodeModes(LibFile(ModesFileName));
    // The modes must be loaded by now, since their last number tells how many records to read.
    parameters.AttractionRecs = DecodeAttractions(LibFile(AttractionsFileName), parameters.LastChantMode());
    parameters.VariantTable = DecodeVariants(LibFile(VariantsFileName));
    parameters.Prefs = DecodePrefs(LibFile(PrefsFileName));
}

Bytes Factory::LibFile(const char* name) const {
    return ReadFile(folders.LibDir / name).value();
}

std::vector<int> Factory::CodesOf(CharKind kind) const {
    std::vector<int> codes;
    for (int code = FirstGlyph; code <= LastGlyph; ++code) {
        if (parameters.Chars.Kind(code) == kind) codes.push_back(code);
    }
    return codes;
}

}  // namespace zentrova
