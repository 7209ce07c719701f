#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/CharFile.h"

namespace zentrova {

// Any other value has no musical role.
enum class CharKind : std::uint8_t {
    Plain = 0,
    Neume = 1,
    TimeSign = 2,
    Expression = 3,
    Attraction = 4,
    TempoMark = 5,
    ScaleChange = 6,
    Phthora = 7,
    Ison = 8,
    Rest = 9,
    Hyphen = 10,
    LowIson = 18,
    Tie = 21,
};

struct CharTrait {
    CharKind Typ = CharKind::Plain;
    int Ea = 0;                 // 0 for a main character, else a sign attached to one
    std::array<int, 8> Args{};  // 1..6, their meaning given by the kind
    int Class = 0;              // its units in the costing

    bool IsSign() const { return Ea != 0; }
    bool ReachesNextNeume() const { return Ea == -2; }
    // 0 for an argument that does not exist.
    int Arg(int number) const { return InRange(number, 1, 7) ? Args[number] : 0; }
};

// What the character file says of each code. A code outside the font, a martyria's too, is plain and has no name.
class CharTable {
public:
    // Nothing when a number does not fit its field.
    static std::optional<CharTable> From(const CharRecords& records);

    const CharTrait& CharTraits(int code) const { return At(code).Trait; }
    CharKind Kind(int code) const { return At(code).Trait.Typ; }
    const std::string& CharNames(int code) const { return At(code).Name; }
    const std::string& CharHints(int code) const { return At(code).Hint; }
    const std::string& Mnemonic(int code) const { return At(code).Mnemonic; }

    // The lowest code that these two letters type.
    std::optional<int> FindMnemonic(std::string_view letters) const;

private:
    struct Entry {
        CharTrait Trait;
        std::string Name;
        std::string Hint;
        std::string Mnemonic;
    };

    const Entry& At(int code) const { return entries_[IsGlyph(code) ? code : 0]; }

    std::vector<Entry> entries_{LastGlyph + 1};
};

}  // namespace zentrova
