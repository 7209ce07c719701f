#pragma once

#include "common/TextFile.h"
#include "core/Parameters.h"

// The forms of the parameter files. A short record file reads as zeros past its end, and no content is refused.
namespace zentrova {

constexpr const char* PaletteFileName = "Ref.Par";
constexpr const char* ModesFileName = "Hxos.par";
constexpr const char* AttractionsFileName = "Elxi.par";
constexpr const char* VariantsFileName = "Mix.Par";
constexpr const char* PrefsFileName = "Prefs.Par";
constexpr const char* PageSetupFileName = "Zoi.Par";

// The files that have factory copies.
inline constexpr std::array FactoryFileNames{CharFileName,     AttractionsFileName, ModesFileName,  ScalesFileName,
                                             VariantsFileName, PrefsFileName,       PaletteFileName};

std::string DecodePaletteGlyphs(const TextLines& lines);
Bytes EncodePaletteGlyphs(const std::string& glyphs);

// A signature that is not sound is read as having no characters.
std::vector<ModeRec> DecodeModes(const Bytes& content);
Bytes EncodeModes(std::vector<ModeRec> modes);

std::vector<AttractionRecord> DecodeAttractions(const Bytes& content, int lastChantMode);
Bytes EncodeAttractions(const std::vector<AttractionRecord>& records);

Variants DecodeVariants(const Bytes& content);
Bytes EncodeVariants(const Variants& variants);

Preferences DecodePrefs(const Bytes& content);
Bytes EncodePrefs(const Preferences& prefs);

}  // namespace zentrova
