#pragma once

#include "platform/Inputs.h"

namespace zentrova {

constexpr int ProgramsPerFamily = 8;

// Fills two empty lists with the General MIDI families and programs, which read the same in every language.
void ListInstruments(ListBox& families, ListBox& programs);

}  // namespace zentrova
