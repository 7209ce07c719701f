#pragma once

#include "platform/Basics.h"

namespace zentrova {

// The program folder that the build assembled. Tests only read it.
Path BuiltFolder();

// An empty temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& Root() const { return root_; }
    Path operator/(const Path& name) const { return root_ / name; }

private:
    Path root_;
};

// A program folder of a test's own: the data are copies, and the four programs are links to the built ones.
class ScratchProgramFolder : public ScratchFolder {
public:
    ScratchProgramFolder();
};

}  // namespace zentrova
