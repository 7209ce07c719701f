#pragma once

#include "core/Parameters.h"
#include "notation/Repertoire.h"

namespace zentrova {

// Fills `PaletteGlyphs` and `VariantTable` from the tables of a folder.
void ReadPalettes(const Path& folder, const Repertoire& repertoire, Parameters& parameters);

}  // namespace zentrova
