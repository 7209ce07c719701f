#pragma once

#include <optional>

#include "core/Texts.h"
#include "layout/PageGeometry.h"
#include "playback/Performance.h"

// In each mode some degrees are drawn towards their neighbours, depending on how the melody reaches and leaves them.
namespace zentrova {

enum class Pace { Fast, Slow };

// Writes the rules of the score's mode into it as highlighted sharps and flats, and gives their number. The performance
// must be that of the score.
int ApplyAttractions(Score& score, const Performance& performance, const Parameters& parameters,
                     const PageGeometry& geometry, Pace pace);

// A line for each rule. Those of one pace only are left out unless it is the one given, or all are asked for.
std::string DescribeAttractions(const AttractionRecord& rules, const Texts& texts, std::optional<Pace> pace, bool all);

}  // namespace zentrova
