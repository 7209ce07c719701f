/*
 * Writes a length in twips as text in the chosen unit.
 */
#include "layout/Units.h"

#include "common/Numbers.h"

namespace zentrova {
namespace {

std::string DidotText(int twips) {
    constexpr int pointsPerCicero = 12;
    const double points = twips / 1.8598 / 10;
    // The cast drops the fraction, which stays in the points: 1000 twips are about 53.77 points,
    // hence 4 ciceros and about 5.77 points.
    const int ciceros = static_cast<int>(points / pointsPerCicero);
    return std::to_string(ciceros) + "c" + DecimalText(points - pointsPerCicero * ciceros);
}

}  // namespace

std::string UnitConv(int twips, Unit unit) {
    switch (unit) {
        case Unit::Millimetres: return DecimalText(twips / 5.67 / 10);
        case Unit::Points: return DecimalText(twips / 20.0);
        case Unit::Didot: return DidotText(twips);
        case Unit::Twips: break;
    }
    return std::to_string(twips);
}

}  // namespace zentrova
