#pragma once

#include "platform/Basics.h"

// The colours that the programs' windows and palettes have in common.
namespace zentrova {

// The red of a printed book's signs.
constexpr Color RubricColor = Rgb(168, 35, 31);
constexpr Color QuietColor = Rgb(112, 102, 90);

}  // namespace zentrova
