#pragma once

#include "commands/DocumentCommands.h"

namespace zentrova {

// The scores of the `Work` folder, by file name and by title. The page is disabled while they are on show.
class DocumentChooser {
public:
    DocumentChooser(Core& core, DocumentCommands& documents);

    void ListDocuments();
    void Show();
    // Does nothing unless it is shown.
    void Close();

private:
    void Mirror(const ListBox& picked, ListBox& other);
    std::optional<Path> Chosen() const;

    Controls& ui_;
    const Folders& folders_;
    DocumentCommands& documents_;
    ListBox& names_;
    ListBox& titles_;
    // A name may have letters that the lists cannot show.
    std::vector<Path> files_;
    bool filling_ = false;
};

}  // namespace zentrova
