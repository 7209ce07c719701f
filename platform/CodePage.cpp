/*
 * Converts text between UTF-8 and the one-byte Greek code page, and tests whether bytes are
 * well-formed UTF-8. Decode and Encode map single characters: ASCII stands for itself, 0x80 to
 * 0xBF go through a table, and the letters from 0xC0 up are found by arithmetic. Ansi and Utf8
 * walk a text and call them for each character. Ansi does not check its input, so text of unknown
 * encoding should go through IsUtf8 first.
 */
#include "platform/CodePage.h"

#include <algorithm>
#include <array>

namespace zentrova {
namespace {

constexpr int FirstUpperByte = 0x80;
constexpr int FirstLetterByte = 0xC0;
constexpr char32_t FirstLetter = U'ΐ';

// Bytes 0x80..0xBF. Those that the code page leaves open stand for themselves, so that every byte survives a round
// trip.
constexpr std::array<char32_t, FirstLetterByte - FirstUpperByte> Punctuation{
    U'€', 0x81, U'‚', U'ƒ', U'„', U'…', U'†', U'‡', 0x88, U'‰', 0x8A, U'‹', 0x8C, 0x8D, 0x8E, 0x8F,
    0x90, U'‘', U'’', U'“', U'”', U'•', U'–', U'—', 0x98, U'™', 0x9A, U'›', 0x9C, 0x9D, 0x9E, 0x9F,
    0xA0, U'΅', U'Ά', U'£', U'¤', U'¥', U'¦', U'§', U'¨', U'©', 0xAA, U'«', U'¬', 0xAD, U'®', U'―',
    U'°', U'±', U'²', U'³', U'΄', U'µ', U'¶', U'·', U'Έ', U'Ή', U'Ί', U'»', U'Ό', U'½', U'Ύ', U'Ώ'};

// Takes 0 to 255, so a char must be made unsigned first. The letters run in step with Unicode from
// U+0390: 0xE1 gives 0x390 + 0x21 = U+03B1, alpha. The open bytes 0xD2 and 0xFF follow the same
// sum and so survive a round trip too.
char32_t Decode(int byte) {
    if (byte < FirstUpperByte) return static_cast<char32_t>(byte);
    if (byte < FirstLetterByte) return Punctuation[byte - FirstUpperByte];
    return FirstLetter + (byte - FirstLetterByte);
}

char Encode(char32_t character) {
    constexpr char32_t anoTeleia = 0x387;
    if (character < FirstUpperByte) return static_cast<char>(character);
    // Unicode treats the ano teleia and the middle dot as equivalent, and the table holds the dot,
    // at 0xB7.
    if (character == anoTeleia) character = U'·';
    if (character >= FirstLetter && character <= Decode(0xFF)) {
        return static_cast<char>(character - FirstLetter + FirstLetterByte);
    }
    const auto found = std::ranges::find(Punctuation, character);
    return found == Punctuation.end() ? '?' : static_cast<char>(found - Punctuation.begin() + FirstUpperByte);
}

// How many bytes follow this one in a character of UTF-8.
int FollowingBytes(unsigned char lead) {
    // A continuation byte, 0x80 to 0xBF, also gives 0, as ASCII does; IsUtf8 has to tell them
    // apart itself.
    return lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
}

}  // namespace

std::string Ansi(std::string_view utf8) {
    std::string ansi;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        const int following = FollowingBytes(lead);
        // The mask keeps the lead byte's own bits: five, four or three for one, two or three
        // following bytes. For 0xCE 0xB1, 0x0E shifted by six and joined with 0x31 is 0x3B1,
        // alpha.
        char32_t character = following == 0 ? lead : lead & (0x3F >> following);
        // The test of the length keeps a sequence cut short from reading past the end.
        for (int i = 0; i < following && at < utf8.size(); ++i) character = character << 6 | (utf8[at++] & 0x3F);
        ansi += Encode(character);
    }
    return ansi;
}

std::string Utf8(std::string_view ansi) {
    std::string utf8;
    for (const unsigned char byte : ansi) {
        const char32_t character = Decode(byte);
        if (character < 0x80) {
            utf8 += static_cast<char>(character);
            continue;
        }
        // Three bytes are enough, since Decode gives nothing above U+FFFF. The euro sign, U+20AC,
        // becomes 0xE2 0x82 0xAC.
        if (character < 0x800) {
            utf8 += static_cast<char>(0xC0 | character >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | character >> 12);
            utf8 += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    }
    return utf8;
}

bool IsUtf8(std::string_view text) {
    // The smallest character that takes so many bytes after the first.
    constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};
    constexpr char32_t Surrogates[] = {0xD800, 0xDFFF};
    constexpr char32_t LastCharacter = 0x10FFFF;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        if (lead < FirstUpperByte) continue;
        const auto following = static_cast<std::size_t>(FollowingBytes(lead));
        // ASCII has been passed over, so 0 here means a continuation byte without a lead. The
        // length is tested before the following bytes are taken.
        if (following == 0 || lead >= 0xF8 || text.size() - at < following) return false;
        char32_t character = lead & (0x3F >> following);
        for (const char next : text.substr(at, following)) {
            if ((next & 0xC0) != 0x80) return false;
            character = character << 6 | (next & 0x3F);
        }
        at += following;
        // Catches overlong forms: 0xC1 0xBF decodes to 0x7F, which needs no second byte.
        if (character < Smallest[following] || character > LastCharacter) return false;
        if (character >= Surrogates[0] && character <= Surrogates[1]) return false;
    }
    return true;
}

}  // namespace zentrova
