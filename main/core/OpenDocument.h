#pragma once

#include "common/Folders.h"
#include "core/Document.h"
#include "core/MessageBox.h"

namespace zentrova {

// The document in the window, and its file.
class OpenDocument {
public:
    OpenDocument(const Folders& folders, Controls& ui, const Texts& texts, MessageBox& messages);

    // The same object throughout, whatever is opened. Whoever changes it calls MarkChanged.
    Document Doc;

    const Path& DocPath() const { return docPath_; }
    // A new document has the template's path, and is never saved there.
    bool HasOwnFile() const;
    bool DocSaved() const { return savedRevision_ == revision_; }

    void MarkChanged() { ++revision_; }
    // Differs after every change and every opening: what was made from another revision is stale.
    long long Revision() const { return revision_; }

    // A file that is not there is reported and gives the template. A damaged one is reported and changes nothing.
    void Open(const Path& file);
    enum class Opening { Opened, Missing, Damaged };
    // The same before the window is shown, when there is no document yet to keep and no box could show: either
    // trouble gives the template, and is for the caller to report once the window shows.
    [[nodiscard]] Opening OpenFirst(const Path& file);
    void ReportMissing(const Path& file);
    // An empty score on the pages of the present one.
    void StartNew();
    // Whether the document's own file is no longer what this window last read or wrote there: another window or
    // program has written it since. Where no file stands, a save has nothing to lose.
    bool FileChangedElsewhere() const;
    // Writes the file of that very name, and reports a failure. After a success the file is the document's own.
    bool SaveDocument(const Path& file);

    // Another document has taken the place of the last. The page, the editor and each panel bring themselves up to
    // date.
    Event<> Opened;

private:
    void OpenTemplate();
    void Replace(Document document, const Path& file, std::optional<Bytes> content = std::nullopt);
    bool TryOpen(const Bytes& content, const Path& file);

    const Folders& folders_;
    Controls& ui_;
    const Texts& texts_;
    MessageBox& messages_;
    Path docPath_;
    // What the document's file held when it was last read or written here.
    std::optional<Bytes> fileContent_;
    long long revision_ = 0;
    long long savedRevision_ = 0;
};

}  // namespace zentrova
