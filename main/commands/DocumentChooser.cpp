/*
 * Keeps two parallel lists of the same files, one by file name and one by title, and opens the
 * picked file through documents_. ListDocuments fills both lists and files_ in one order, so a
 * single index serves all three. Mirror carries a selection from one list to the other, and Chosen
 * turns the index of the name list into a path. The files are listed again after each Saved event.
 */
#include "commands/DocumentChooser.h"

#include "commands/FloatingPanels.h"
#include "common/Quietly.h"
#include "core/DocumentFile.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

std::string ListedTitle(const Path& file) {
    // Some files mark their title as a text with this digit.
    constexpr char textMark = '8';
    const std::string title = DecodeDocName(ReadFile(file).value_or(Bytes{}));
    return title.starts_with(textMark) ? title.substr(1) : title;
}

}  // namespace

DocumentChooser::DocumentChooser(Core& core, DocumentCommands& documents)
    : ui_(core.Ui),
      folders_(core.Paths),
      documents_(documents),
      names_(ui_.List(Choice::FileNames)),
      titles_(ui_.List(Choice::DocTitles)) {
    names_.Click += [this] { Mirror(names_, titles_); };
    titles_.Click += [this] { Mirror(titles_, names_); };
    ui_.Scom(Action::CancelChooser).Click += [this] { Close(); };
    ui_.Scom(Action::OpenChosen).Click += [this] {
        Close();
        if (const auto file = Chosen()) documents_.Open(*file);
    };
    ui_.Scom(Action::OpenDialog).Click += [this] {
        Close();
        documents_.OpenWithDialog();
    };
    documents_.Saved += [this] { ListDocuments(); };
}

void DocumentChooser::ListDocuments() {
    // Read before files_ is replaced, because the index has a meaning only in the old order.
    const std::optional<Path> chosen = Chosen();
    files_ = ListFiles(folders_.WorkDir, DocumentExtension);
    names_.Clear();
    titles_.Clear();
    for (const Path& file : files_) {
        names_.AddItem(PathText(file.filename()));
        titles_.AddItem(ListedTitle(file));
    }
    // The choice is found again by path, as its index may have moved: second of a, b becomes third
    // of a, aa, b. With no choice the empty path matches nothing and the first row is taken.
    const auto stillThere = std::ranges::find(files_, chosen.value_or(Path()));
    names_.SetListIndex(stillThere == files_.end() ? 0 : static_cast<int>(stillThere - files_.begin()));
}

void DocumentChooser::Show() {
    ui_.A4.Disable();
    ShowInFront(ui_, Panel::Chooser);
    titles_.SetFocus();
}

void DocumentChooser::Close() {
    if (!ui_.SPanel(Panel::Chooser).Visible()) return;
    ui_.SPanel(Panel::Chooser).Hide();
    ui_.A4.Enable();
    ui_.A4.SetFocus();
}

void DocumentChooser::Mirror(const ListBox& picked, ListBox& other) {
    if (filling_) return;
    // Setting the other list's index can raise its Click, which would mirror straight back; the
    // flag stops that at the check above.
    const Quietly quietly(filling_);
    other.SetListIndex(picked.ListIndex());
    other.SetTopIndex(picked.ListIndex());
}

std::optional<Path> DocumentChooser::Chosen() const {
    if (names_.ListIndex() == ListBox::NoSelection) return std::nullopt;
    return files_[names_.ListIndex()];
}

}  // namespace zentrova
