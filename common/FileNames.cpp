/*
 * Turns a title into a file name: forbidden characters become underscores, dots and blanks go from
 * both ends, and the extension follows.
 */
#include "common/FileNames.h"

#include <algorithm>

#include "common/Text.h"

namespace zentrova {
namespace {

bool IsUnsafe(char character) {
    constexpr std::string_view reserved = "/\\:*?\"<>|\x7F";
    return static_cast<unsigned char>(character) < ' ' || reserved.find(character) != std::string_view::npos;
}

}  // namespace

Path SafeFileName(std::string_view title, std::string_view extension) {
    std::string name(title);
    std::ranges::replace_if(name, IsUnsafe, '_');
    name.erase(0, name.find_first_not_of(". "));
    // A title of dots and blanks alone is empty by now; npos + 1 wraps to 0, which is still a
    // valid position.
    name.erase(name.find_last_not_of(". ") + 1);
    return (name.empty() ? "Zentrova" : Utf8(name)) + std::string(extension);
}

}  // namespace zentrova
