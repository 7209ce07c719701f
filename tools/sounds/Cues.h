#pragma once

#include <map>

#include "tools/Table.h"

namespace zentrova {

// The WAV file of every cue, by its name.
std::map<std::string, Bytes> MakeCues(const std::vector<TableRow>& strokes, const std::vector<TableRow>& timbres);

}  // namespace zentrova
