#pragma once

#include <cstdlib>
#include <iterator>
#include <random>

#include "platform/Basics.h"

namespace zentrova {

// A setting of the seeded tests. ZENTROVA_EVENTS makes a run longer, and ZENTROVA_SEED makes it another.
inline int RunSetting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : usual;
}

class Dice {
public:
    int Between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }

    template <typename Range>
    auto Among(const Range& choices) {
        return choices[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }

    // A few bytes changed, to anything or to the values that lie at limits, and now and then a piece cut out or off.
    Bytes Mutated(Bytes content) {
        static constexpr std::uint8_t edges[]{0, 1, 5, 0x7F, 0x80, 0xFF, '\n', ',', '-', '9'};
        for (int left = 1 << Between(0, 5); left > 0 && !content.empty(); --left) {
            const int at = Between(0, static_cast<int>(content.size()) - 1);
            content[at] = OneIn(2) ? Among(edges) : static_cast<std::uint8_t>(Between(0, 255));
            if (OneIn(100)) content.erase(content.begin() + at, OneIn(2) ? content.end() : content.begin() + at + 1);
        }
        return content;
    }

private:
    std::mt19937 engine_{static_cast<unsigned>(RunSetting("ZENTROVA_SEED", 1))};
};

}  // namespace zentrova
