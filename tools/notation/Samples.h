#pragma once

#include "core/Document.h"
#include "core/Parameters.h"
#include "notation/Repertoire.h"

namespace zentrova {

// Sets a score of data/scores on a page; data/scores/README.md describes its source.
Document SetSample(const Path& file, const PageSetup& page, const Repertoire& repertoire, const Parameters& parameters);

}  // namespace zentrova
