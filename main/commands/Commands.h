#pragma once

#include <memory>

#include "editor/Editor.h"

namespace zentrova {

// The toolbar and the floating panels.
class Commands {
public:
    Commands(Core& core, PageView& view, Playback& playback, Editor& editor);
    ~Commands();

    void Pb_Click(Command command);
    void CloseAids();
    // Lists the documents of the `Work` folder in the chooser.
    void ListDocuments();

    // The help texts have been switched on again.
    Event<> ControlTextsRequested;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace zentrova
