#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <memory>
#include <optional>
#include <utility>

#include "platform/Files.h"
#include "platform/toolkit/Convert.h"
#include "platform/toolkit/FileChooser.h"
#include "platform/toolkit/Toolkit.h"

namespace zentrova {
namespace {

// A box is only as wide as its text and buttons, and a short text would leave the window manager too little room for
// the title. Window managers set it in a bold face of about the box's size, beside the window's icon and three
// buttons, each about as wide as the bar is high: a line and a half.
void MakeRoomForTitle(QMessageBox& box, const QString& title) {
    constexpr int titleBarItems = 4;
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int width = metrics.horizontalAdvance(title) + titleBarItems * metrics.height() * 3 / 2;
    // The box takes the width of its layout, and ignores any width set on itself.
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (!layout) return;
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), layout->rowCount(), 0, 1, layout->columnCount());
}

// The box would cut a name or a path that is wider than itself: a word longer than any of the language may break
// between any two of its letters.
QString Breakable(const QString& text) {
    constexpr qsizetype longestWord = 40;
    constexpr QChar mayBreak(0x200B);
    QString breakable;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace()) ++end;
        for (qsizetype i = start; i < end; ++i) {
            breakable += text[i];
            if (end - start > longestWord && i + 1 < end && !text[i].isHighSurrogate()) breakable += mayBreak;
        }
        if (end < text.size()) breakable += text[end];
        start = end + 1;
    }
    return breakable;
}

// The answers that Enter and Escape give, unless the toolkit is left to choose them.
int AskInBox(QMessageBox::Icon icon, const QString& text, const QString& title, QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton onEnter = QMessageBox::NoButton,
             QMessageBox::StandardButton onEscape = QMessageBox::NoButton) {
    QMessageBox box(icon, title, Breakable(text), buttons, Toolkit().DialogParent());
    box.setTextFormat(Qt::PlainText);
    if (onEnter != QMessageBox::NoButton) box.setDefaultButton(onEnter);
    if (onEscape != QMessageBox::NoButton) box.setEscapeButton(onEscape);
    MakeRoomForTitle(box, title);
    return RunModal(box);
}

// Yes writes over a file, which a reflex should never do.
bool AskBeforeWritingOver(QMessageBox::Icon icon, const QString& text, const QString& title) {
    const auto buttons = QMessageBox::Yes | QMessageBox::No;
    return AskInBox(icon, text, title, buttons, QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The extension that the dialog adds is ours, and a typed one in other letters names the same file.
Path FileToSave(const Path& typed, std::string_view extension) {
    return ExtensionAsOnDisk(WithExtension(typed, extension), extension);
}

// The first folder on the way to a file that is not there, if any: the one that the user has to make, or to type
// otherwise.
std::optional<QFileInfo> MissingFolder(const QString& file) {
    std::optional<QFileInfo> missing;
    for (QFileInfo folder(QDir::cleanPath(QFileInfo(file).absolutePath())); !folder.isDir() && !folder.isRoot();
         folder.setFile(folder.absolutePath()))
        missing = folder;
    return missing;
}

class NameDialog final : public QFileDialog {
public:
    NameDialog(QWidget* parent, const QString& title, std::string extension)
        : QFileDialog(parent, title), extension_(std::move(extension)) {}

    void accept() override {
        if (acceptMode() == AcceptSave && (EnteredFolder() || Refused() || !MayReplace())) return;
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        FitFileChooser(*this);
    }

private:
    // A typed folder is gone into, as the toolkit's dialog means to do. It would look for the folder in the program's
    // own, and not finding it there, save a hidden file in the typed one.
    bool EnteredFolder() {
        auto* edit = findChild<QLineEdit*>("fileNameEdit");
        if (!edit || edit->text().trimmed().isEmpty()) return false;
        const QFileInfo typed(directory().absoluteFilePath(edit->text()));
        if (!typed.isDir()) return false;
        setDirectory(typed.absoluteFilePath());
        edit->clear();
        return true;
    }

    // The toolkit's dialog reads a name with double quotes in it as a list of names, and would save under one that the
    // user did not give; a name in a folder that is not there, or such a folder alone, cannot be written, and the
    // toolkit would make a hidden name of the folder's; a name that is only the extension, or only blanks, would be
    // saved as a hidden file, which no list shows. Such a name is refused, and the dialog stays open to mend it.
    bool Refused() {
        const auto* edit = findChild<QLineEdit*>("fileNameEdit");
        if (!edit) return false;
        const QString name = edit->text();
        const QString extension = ToQString(extension_);
        const QString file = QFileInfo(name).fileName();
        const QStringList files = selectedFiles();
        QString refusal;
        if (name.contains('"')) {
            refusal = tr("A file name cannot hold double quotes (\"). Please type the name without them.");
        } else if (const auto missing = files.isEmpty() ? std::nullopt : MissingFolder(files.front())) {
            refusal = tr("The folder \"%1\" does not exist in %2. Please type the name of a folder that exists.");
            refusal = refusal.arg(missing->fileName(), QDir::toNativeSeparators(missing->absolutePath()));
        } else if (!file.isEmpty() && file.trimmed().isEmpty()) {
            refusal = tr("The name is missing: spaces alone are not a name. Please type a name.");
        } else if (!extension.isEmpty() && file.trimmed().compare(extension, Qt::CaseInsensitive) == 0) {
            refusal = tr("The name is missing: \"%1\" is only the extension. Please type a name before it.");
            refusal = refusal.arg(extension);
        }
        if (refusal.isEmpty()) return false;
        AskInBox(QMessageBox::Warning, refusal, windowTitle(), QMessageBox::Ok);
        return true;
    }

    // The toolkit's own question would be about the name as it was typed, and not about the one that is given its
    // extension after. This one asks about the file that would be written, whichever it is.
    bool MayReplace() {
        const QStringList files = selectedFiles();
        if (files.isEmpty() || QFileInfo(files.front()).isDir()) return true;
        const Path file = FileToSave(FromFileName(files.front()), extension_);
        if (!FileExists(file, Spelling::Exact)) return true;
        const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?");
        return AskBeforeWritingOver(QMessageBox::Warning, question.arg(ToFileName(file.filename())), windowTitle());
    }

    std::string extension_;
};

// The toolkit's own dialog matches the filter in any letter case, which the desktops' do not.
std::unique_ptr<NameDialog> MakeFileDialog(const FileDialog& request, QFileDialog::AcceptMode mode) {
    auto dialog = std::make_unique<NameDialog>(Toolkit().DialogParent(), ToQString(request.Title), request.Extension);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setViewMode(QFileDialog::List);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(ToQString(request.Filter));
    if (mode == QFileDialog::AcceptSave) dialog->setDefaultSuffix(ToQString(request.Extension));
    const Path start = OnDisk(request.Start);
    const bool isFolder = QFileInfo(ToFileName(start)).isDir();
    dialog->setDirectory(ToFileName(isFolder ? start : start.parent_path()));
    if (!isFolder) dialog->selectFile(ToFileName(start.filename()));
    return dialog;
}

std::optional<Path> ChooseFile(const FileDialog& request, QFileDialog::AcceptMode mode) {
    if (!Toolkit().OnDesktop) {
        Toolkit().Record.FileDialogs.push_back(request);
        return TakeAnswer(Toolkit().Record.FileAnswers);
    }
    const std::unique_ptr<NameDialog> dialog = MakeFileDialog(request, mode);
    if (RunModal(*dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    return FromFileName(dialog->selectedFiles().front());
}

std::optional<FontStyle> AskForFont(const FontStyle& start) {
    if (!Toolkit().OnDesktop) return TakeAnswer(Toolkit().Record.FontAnswers);
    QFont first = Toolkit().Faces.ToolkitFont(start);
    first.setPointSizeF(EmTwips(start) / EmTwips({.Size = 1}));
    QFontDialog dialog(Toolkit().DialogParent());
    dialog.setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    dialog.setCurrentFont(first);
    // A score can be neither underlined nor struck out.
    if (const auto* effect = dialog.findChild<QCheckBox*>()) effect->parentWidget()->hide();
    const double firstSize = dialog.currentFont().pointSizeF();
    if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    const QFont font = dialog.selectedFont();
    // The dialog knows families and whole points only: what the user left alone stays exactly as it was.
    return FontStyle{font.family() == first.family() ? start.Name : Toolkit().Faces.FaceName(font.family()),
                     font.pointSizeF() == firstSize ? start.Size : font.pointSizeF(), font.bold(), font.italic()};
}

}  // namespace

void Application::UseGreekDialogs(bool greek) {
    peer_->GreekDialogs = greek;
}

void Application::ShowMessage(const std::string& text, const std::string& title) {
    if (!peer_->OnDesktop) return peer_->Record.Messages.push_back({text, title});
    AskInBox(QMessageBox::NoIcon, ToQString(text), ToQString(title), QMessageBox::Ok);
}

bool Application::AskYesNo(const std::string& text, const std::string& title) {
    if (peer_->OnDesktop) {
        const auto buttons = QMessageBox::Yes | QMessageBox::No;
        return AskInBox(QMessageBox::Question, ToQString(text), ToQString(title), buttons, QMessageBox::Yes,
                        QMessageBox::No) == QMessageBox::Yes;
    }
    peer_->Record.Messages.push_back({text, title});
    return TakeAnswer(peer_->Record.YesNoAnswers).value_or(false);
}

std::optional<Path> Application::ChooseFileToOpen(const FileDialog& dialog) {
    return ChooseFile(dialog, QFileDialog::AcceptOpen);
}

std::optional<Path> Application::ChooseFileToSave(const FileDialog& dialog) {
    // A name with a dot in it has no extension of ours, and the chooser would never show it.
    if (const std::optional<Path> typed = ChooseFile(dialog, QFileDialog::AcceptSave))
        return FileToSave(*typed, dialog.Extension);
    return std::nullopt;
}

std::optional<FontStyle> Application::ChooseFont(const FontStyle& start, double minSize, double maxSize) {
    std::optional<FontStyle> font = AskForFont(start);
    if (font) font->Size = std::max(minSize, std::min(font->Size, maxSize));
    return font;
}

std::optional<Color> Application::ChooseColor(Color start) {
    if (!peer_->OnDesktop) return TakeAnswer(peer_->Record.ColorAnswers);
    QColorDialog dialog(ToQColor(start), peer_->DialogParent());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    return FromQColor(dialog.selectedColor());
}

std::vector<std::string> ReadSaveDialog(const FileDialog& request) {
    const std::unique_ptr<NameDialog> dialog = MakeFileDialog(request, QFileDialog::AcceptSave);
    dialog->show();
    std::vector<std::string> texts;
    ReadFileChooser(*dialog, dialog->directory(), texts);
    return texts;
}

}  // namespace zentrova
