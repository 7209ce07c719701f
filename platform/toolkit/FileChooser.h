#pragma once

#include <string>
#include <vector>

#include "platform/Application.h"

class QDir;
class QFileDialog;

namespace zentrova {

// The toolkit's file chooser writes the sizes and dates of files in the desktop's language whatever the dialogs speak,
// names the kind of a file by what its content looks like ("unknown" for a score), and gives its side panel and its
// columns widths of its own, which cut longer words. This one writes them as the dialogs' language does, names a file
// by its extension, and shows the places and the columns whole.
void FitFileChooser(QFileDialog& chooser);

// Shows the chooser on the folder in detail view, and reads its side panel's places that are not folders, the view's
// headings, and of every file its size, kind and date. A text that its room cuts ends in "…".
void ReadFileChooser(QFileDialog& chooser, const QDir& folder, std::vector<std::string>& texts);

// The save dialog that the request opens, read as above on its first folder.
std::vector<std::string> ReadSaveDialog(const FileDialog& request);

// The text of the box with which that dialog refuses a typed name, which the reader closes; nothing if none opens.
std::string ReadSaveRefusal(const FileDialog& request, const std::string& typed);

}  // namespace zentrova
