#pragma once

#include <string>

namespace zentrova {

enum class Unit { Millimetres, Points, Didot, Twips };

// A length in twips as a typesetter reads it; Didot is ciceros, "c" and points.
std::string UnitConv(int twips, Unit unit);

}  // namespace zentrova
