#pragma once

#include <optional>

#include "platform/Driver.h"
#include "scales/Tirvofrm.h"
#include "support/Scratch.h"

namespace zentrova::scales {

// The scales program on a program folder of its own, with a driver for its user.
struct ScalesProgram {
    ScratchProgramFolder Folder;
    Path ScalesPath = Folder / "Lib" / ScalesFileName;
    Application App{Folder.Root()};
    Driver User{App};
    std::optional<Tirvofrm> Form;

    // Also starts it anew, on the files as they now are.
    bool Start() { return Form.emplace(App).Form_Load(); }
    const ScalesControls& Ui() const { return Form->Controls(); }
    const ScaleBook& Book() const { return Form->Book(); }
};

}  // namespace zentrova::scales
