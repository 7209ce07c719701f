/*
 * Makes a uniquely named temporary folder that goes with its object, and can fill it from the
 * built program folder.
 */
#include "support/Scratch.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zentrova {

namespace fs = std::filesystem;

Path BuiltFolder() {
    return PROGRAM_FOLDER;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "zentrova-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    root_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a failed removal passes silently. Links are removed, not the
    // programs they point to.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

ScratchProgramFolder::ScratchProgramFolder() {
    for (const auto& entry : fs::directory_iterator(BuiltFolder())) {
        const Path copy = Root() / entry.path().filename();
        // A regular file without an extension is taken for a program.
        if (entry.is_regular_file() && !entry.path().has_extension()) {
            fs::create_symlink(entry.path(), copy);
        } else {
            fs::copy(entry.path(), copy, fs::copy_options::recursive);
        }
    }
}

}  // namespace zentrova
