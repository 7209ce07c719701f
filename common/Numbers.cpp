/*
 * Rounds numbers and converts them from and to text. LeadingNumber and OpensWithNumber share the
 * parse in ReadOpening, so a text that opens with 0 can be told from one without a number.
 */
#include "common/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>

#include "common/Text.h"

namespace zentrova {

int Round(double value) {
    // NaN passes through clamp unchanged, and its cast to int would be undefined.
    if (std::isnan(value)) return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::nearbyint(std::clamp(value, low, high)));
}

namespace {

struct Opening {
    bool IsNumber = false;
    double Value = 0;
};

Opening ReadOpening(std::string_view text) {
    const std::string trimmed = Trim(text);
    const bool negative = trimmed.starts_with('-');
    const std::size_t start = negative || trimmed.starts_with('+') ? 1 : 0;
    // Only digits and points reach from_chars, which would otherwise accept a second minus sign or
    // a word such as inf. So "+-5" is no number, and "1.5.2" reads as 1.5.
    const std::size_t end = std::min(trimmed.find_first_not_of("0123456789.", start), trimmed.size());
    double value = 0;
    const auto [stop, error] =
        std::from_chars(trimmed.data() + start, trimmed.data() + end, value, std::chars_format::fixed);
    return {error != std::errc::invalid_argument, negative ? -value : value};
}

}  // namespace

double LeadingNumber(std::string_view text) {
    return ReadOpening(text).Value;
}

bool OpensWithNumber(std::string_view text) {
    return ReadOpening(text).IsNumber;
}

std::string SignedText(long long value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

std::string DecimalText(double value) {
    constexpr int digits = 15;
    std::array<char, 32> text{};
    // Fifteen digits hide binary remainders: 0.1 + 0.2 is written as 0.3.
    return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::general, digits).ptr};
}

}  // namespace zentrova
