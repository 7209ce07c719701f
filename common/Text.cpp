/*
 * Trims and lowers text, converts glyph codes and prepares paths for display. The letter table and
 * the path display use Ansi to bring text into the code page.
 */
#include "common/Text.h"

#include <cstdlib>

#include "common/Numbers.h"

namespace zentrova {

std::string TrimRight(std::string_view text) {
    // For blanks alone, npos + 1 wraps to 0 and leaves the empty text.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string Trim(std::string_view text) {
    // substr throws for a start past the end, so npos is brought back to the size.
    return TrimRight(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string FitField(std::string_view text, int length) {
    return TrimRight(text.substr(0, length));
}

std::string LowerCase(std::string_view text) {
    // Both strings must pair letter for letter, as a position in one is used in the other. The
    // text is compared byte by byte, so it must be in the code page as well.
    static const std::string capitals = Ansi("ABCDEFGHIJKLMNOPQRSTUVWXYZΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏΪΫ");
    static const std::string smalls = Ansi("abcdefghijklmnopqrstuvwxyzαβγδεζηθικλμνξοπρστυφχψωάέήίόύώϊϋ");
    std::string lower(text);
    for (char& letter : lower) {
        if (const std::size_t at = capitals.find(letter); at != std::string::npos) letter = smalls[at];
    }
    return lower;
}

std::string GlyphText(int code) {
    // Both 65 and -65 give "A"; 0 and codes beyond 255 give nothing.
    return InRange(std::abs(code), 1, 255) ? std::string(1, static_cast<char>(std::abs(code))) : std::string();
}

int CodeOf(std::string_view text) {
    return text.empty() ? 0 : static_cast<unsigned char>(text.front());
}

std::string PathText(const Path& path) {
    const std::string spelled = path.string();
    std::string text;
    for (std::size_t start = 0; start <= spelled.size();) {
        const std::size_t end = std::min(spelled.find('/', start), spelled.size());
        const std::string_view name = std::string_view(spelled).substr(start, end - start);
        // Each name is judged alone, since one path can mix both encodings.
        text += IsUtf8(name) ? Ansi(name) : std::string(name);
        if (end < spelled.size()) text += '/';
        start = end + 1;
    }
    return text;
}

}  // namespace zentrova
