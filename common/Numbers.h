#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace zentrova {

// To the nearest whole number, halves to the even neighbour. What an int cannot hold becomes its nearest limit.
int Round(double value);

// The number that a text opens with, after any blanks: a sign, digits and a fraction. 0 when there is none.
double LeadingNumber(std::string_view text);
bool OpensWithNumber(std::string_view text);
inline int LeadingInteger(std::string_view text) {
    return Round(LeadingNumber(text));
}

// As numbers are written into messages and captions: with a blank in the place of a plus sign.
std::string SignedText(long long value);
// With up to fifteen significant digits and no trailing zeros.
std::string DecimalText(double value);

// The range of the files' 16-bit fields.
constexpr int Min16 = std::numeric_limits<std::int16_t>::min();
constexpr int Max16 = std::numeric_limits<std::int16_t>::max();

constexpr bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}
constexpr bool Fits16(int value) {
    return InRange(value, Min16, Max16);
}
constexpr int Clamp16(int value) {
    return std::clamp(value, Min16, Max16);
}

// Cuts towards zero to a multiple of the step.
constexpr int SnapToGrid(int value, int step) {
    return value - value % step;
}

}  // namespace zentrova
