#pragma once

class QFileDialog;

namespace zentrova {

// The toolkit's file chooser writes the sizes and dates of files in the desktop's language whatever the dialogs speak,
// names the kind of a file by what its content looks like ("unknown" for a score), and gives its side panel and its
// columns widths of its own, which cut longer words. This one writes them as the dialogs' language does, names a file
// by its extension, and shows the places and the columns whole.
void FitFileChooser(QFileDialog& chooser);

}  // namespace zentrova
