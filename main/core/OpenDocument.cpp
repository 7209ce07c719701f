/*
 * Holds the current document together with its path, the bytes last read or written there, and two
 * revision counters. Opening, starting anew and falling back to the template all end in Replace,
 * which swaps these together and raises Opened. The document counts as saved while savedRevision_
 * equals revision_; MarkChanged parts them, and a successful SaveDocument joins them again.
 */
#include "core/OpenDocument.h"

#include "core/DocumentFile.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

// The tops of the titles on the factory page, of which the template is made.
constexpr std::array<int, TitleSlot::Count> FactoryTitleTops{816, 1536, 504, 15720};

// For when even the template cannot be read. Its titles stand where the template's do: an empty centred title at the
// middle of the text area, from which a new document's titles spread evenly to either side.
Document BareDocument() {
    Document document;
    PageSetup& setup = document.Setup;
    // The font sizes still stand at zero here; MakeWorkable raises those drawn with to the factory
    // sizes.
    ReplaceFaces(setup);
    MakeWorkable(setup);
    for (int slot = 0; slot < TitleSlot::Count; ++slot) {
        // With the factory margins this is (1488 + 9992) / 2 = 5740.
        setup.Titles[slot].X = (setup.Layout.LeftMargin + setup.Layout.RightEdge()) / 2;
        setup.Titles[slot].Y = FactoryTitleTops[slot];
    }
    return document;
}

}  // namespace

OpenDocument::OpenDocument(const Folders& folders, Controls& ui, const Texts& texts, MessageBox& messages)
    : Doc(BareDocument()),
      folders_(folders),
      ui_(ui),
      texts_(texts),
      messages_(messages),
      docPath_(folders.NewDocPath) {}

bool OpenDocument::HasOwnFile() const {
    // The template's path doubles as the mark of a document without a file of its own.
    return !SameFile(docPath_, folders_.NewDocPath);
}

void OpenDocument::Open(const Path& file) {
    if (const auto content = ReadFile(file)) {
        // TryOpen decodes before it replaces anything, so after a failure the present document,
        // path and revision still stand.
        if (!TryOpen(*content, file)) messages_.ReportFile(FormText::DamagedDocument, file);
        return;
    }
    OpenTemplate();
    ReportMissing(file);
}

OpenDocument::Opening OpenDocument::OpenFirst(const Path& file) {
    const auto content = ReadFile(file);
    if (content && TryOpen(*content, file)) return Opening::Opened;
    OpenTemplate();
    return content ? Opening::Damaged : Opening::Missing;
}

void OpenDocument::ReportMissing(const Path& file) {
    const TextTable& texts = texts_.ModuleTexts;
    messages_.Tell(texts(ModuleText::CannotOpenOpening) + PathText(file) + texts(ModuleText::CannotOpenClosing),
                   texts(ModuleText::CannotOpenTitle));
}

void OpenDocument::StartNew() {
    Document fresh{.Setup = Doc.Setup, .Metronome = Doc.Metronome, .MelodyProgram = Doc.MelodyProgram};
    fresh.Setup.Titles[TitleSlot::Title].Text = "NEW SONG";
    fresh.Setup.Titles[TitleSlot::Subtitle].Text = "please change Titles";
    fresh.DocName = fresh.Setup.Titles[TitleSlot::Title].Text;
    // Each title keeps its middle where it was.
    for (const int slot : {TitleSlot::Title, TitleSlot::Subtitle}) {
        TitleRecord& title = fresh.Setup.Titles[slot];
        const FontStyle font = fresh.Setup.FontSpecs[slot].OnPage();
        // Half the difference in width moves the left end: a text 2000 wide at 1000 has its middle
        // at 2000, and one 1200 wide must start at 1400. The old text is read from Doc, so this
        // has to come before Replace.
        title.X = Clamp16(title.X + (TextWidth(Doc.Setup.Titles[slot].Text, font) - TextWidth(title.Text, font)) / 2);
    }
    Replace(std::move(fresh), folders_.NewDocPath);
}

bool OpenDocument::FileChangedElsewhere() const {
    std::error_code error;
    if (!HasOwnFile() || !std::filesystem::is_regular_file(docPath_, error)) return false;
    // Whole contents are compared, not file times. A file that exists but cannot be read gives no
    // content, which differs from the stored bytes and so counts as changed.
    return ReadFile(docPath_, Spelling::Exact) != fileContent_;
}

bool OpenDocument::SaveDocument(const Path& file) {
    Bytes content = EncodeDocument(Doc);
    if (!ReplaceFile(file, content, Durability::OnDisk, Spelling::Exact)) {
        messages_.ReportFile(FormText::CannotSaveScore, file);
        return false;
    }
    // Path, content and saved revision move only after the write has succeeded; a failed save
    // leaves the document unsaved and tied to its former file.
    docPath_ = file;
    fileContent_ = std::move(content);
    savedRevision_ = revision_;
    return true;
}

void OpenDocument::OpenTemplate() {
    const auto content = ReadFile(folders_.NewDocPath);
    if (!content || !TryOpen(*content, folders_.NewDocPath)) Replace(BareDocument(), folders_.NewDocPath);
}

bool OpenDocument::TryOpen(const Bytes& content, const Path& file) {
    auto document = DecodeDocument(content);
    if (!document) return false;
    if (ui_.SCheck(Check::ReplaceFonts).Value()) ReplaceFaces(document->Setup);
    // The bytes are kept as read, even if the faces were replaced, because FileChangedElsewhere
    // compares them with the file.
    Replace(std::move(*document), OnDisk(file), content);
    return true;
}

void OpenDocument::Replace(Document document, const Path& file, std::optional<Bytes> content) {
    Doc = std::move(document);
    docPath_ = file;
    fileContent_ = std::move(content);
    ++revision_;
    Opened();
    // Set after Opened, so that a handler calling MarkChanged does not leave a fresh document
    // unsaved: revision 4 becomes 5, a handler makes it 6, and 6 is what counts as saved.
    savedRevision_ = revision_;
}

}  // namespace zentrova
