#pragma once

#include "core/Parameters.h"
#include "notation/Repertoire.h"

namespace zentrova {

// Fills `Scales`, `ModeRecs` and `AttractionRecs` from the tables of a folder.
void ReadScalesAndModes(const Path& folder, const Repertoire& repertoire, Parameters& parameters);

}  // namespace zentrova
