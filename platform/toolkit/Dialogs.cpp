#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QRawFont>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/Files.h"
#include "platform/toolkit/Convert.h"
#include "platform/toolkit/FileChooser.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/Typeface.h"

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

// The first folder on the way to a file that is not there, or is a file, if any: the one that the user has to make,
// or to type otherwise. The way is the writer's, which follows links: read as text, "link/../Scores" would name a
// folder beside the link, where the writer goes to the one beside the folder linked to.
std::optional<QFileInfo> MissingFolder(const QString& file) {
    const Path written = WrittenFile(FromFileName(file));
    if (written.empty()) return std::nullopt;
    std::optional<QFileInfo> missing;
    for (QFileInfo folder(ToFileName(written.parent_path())); !folder.isDir() && !folder.isRoot();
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
    // user did not give; a name in a folder that is not there, or such a folder alone, cannot be written, nor can one
    // "in" a file, and the toolkit would make a hidden name of the folder's; a name that is only the extension, or only
    // blanks, would be saved as a hidden file, which no list shows. Such a name is refused, and the dialog stays open
    // to mend it.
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
            refusal = missing->exists()
                          ? tr("\"%1\" in %2 is a file, not a folder. Please type the name of a folder.")
                          : tr("The folder \"%1\" does not exist in %2. Please type the name of a folder that exists.");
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

// The style of a family nearest to the one wanted: the same weight and slant where the family has them, and its
// regular otherwise. Of two alike, the one whose name says less is the plain width: "Book" before "Condensed".
QString StyleLike(const QString& family, const QFont& wanted) {
    const QStringList styles = QFontDatabase::styles(family);
    const auto font = [&](const QString& style) { return QFontDatabase::font(family, style, wanted.pointSize()); };
    const auto alike = [](const QFont& one, const QFont& other) {
        return one.bold() == other.bold() && one.italic() == other.italic();
    };
    QFont like = wanted;
    if (std::none_of(styles.begin(), styles.end(), [&](const QString& style) { return alike(font(style), wanted); }))
        like = QFont(family);
    const auto distance = [&](const QString& style) {
        const QFont candidate = font(style);
        return std::tuple(!alike(candidate, like), std::abs(candidate.weight() - like.weight()), style.size());
    };
    const auto nearest = std::min_element(styles.begin(), styles.end(), [&](const QString& one, const QString& other) {
        return distance(one) < distance(other);
    });
    return nearest == styles.end() ? QString() : *nearest;
}

// Greek where the dialog is Greek, and the toolkit's own letters otherwise; a font that has not got them shows some
// letters of its own, which for the notation are out of the way of any text.
QString SampleFor(const QFont& font, const QString& toolkitSample) {
    const QRawFont outlines = QRawFont::fromFont(font);
    const auto shows = [&](const QString& text) {
        return std::all_of(text.begin(), text.end(),
                           [&](QChar letter) { return letter.isSpace() || outlines.supportsCharacter(letter); });
    };
    QStringList samples;
    if (Toolkit().GreekDialogs) samples.append(QString::fromUtf8("ΑαΒβΓγΩω"));
    samples.append(toolkitSample);
    samples.append(CharactersIn(Toolkit().Faces.FaceName(font.family()), FromQString(toolkitSample)));
    const auto shown = std::find_if(samples.begin(), samples.end(), shows);
    return shown == samples.end() ? toolkitSample : *shown;
}

// The toolkit's dialog as the font change needs it.
class FontChooser {
public:
    explicit FontChooser(const QFont& start) : dialog_(Toolkit().DialogParent()), wanted_(start) {
        dialog_.setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
        dialog_.setCurrentFont(start);
        HideEffects();
        sample_ = dialog_.findChild<QLineEdit*>("qt_fontDialog_sampleEdit");
        if (sample_) toolkitSample_ = shownSample_ = sample_->text();
        const QList<QListView*> lists = dialog_.findChildren<QListView*>(Qt::FindDirectChildrenOnly);
        if (lists.size() > 1) styles_ = lists[1];
        Follow(dialog_.currentFont());
        QObject::connect(&dialog_, &QFontDialog::currentFontChanged, &dialog_,
                         [this](const QFont& font) { Follow(font); });
        firstStyle_ = dialog_.currentFont().styleName();
    }

    QFontDialog& Dialog() { return dialog_; }
    // Whether the user chose another style than the one that the dialog opened on.
    bool StyleChanged() const { return dialog_.selectedFont().styleName() != firstStyle_; }

private:
    // A score can be neither underlined nor struck out. The sample shares its rows with that group, and would have
    // no height of its own left without it: the group keeps its room, and the list of families takes it. The dialog
    // grows by as much, so that the lists beside the sample keep their length.
    void HideEffects() {
        const auto* effect = dialog_.findChild<QCheckBox*>();
        if (!effect) return;
        QWidget* effects = effect->parentWidget();
        QSizePolicy policy = effects->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        effects->setSizePolicy(policy);
        effects->hide();
        auto* grid = qobject_cast<QGridLayout*>(dialog_.layout());
        QListView* families = dialog_.findChild<QListView*>(QString(), Qt::FindDirectChildrenOnly);
        if (!grid || !families || grid->indexOf(effects) < 0 || grid->indexOf(families) < 0) return;
        int row = 0, column = 0, rows = 0, columns = 0, listRow = 0, listColumn = 0, listRows = 0, listColumns = 0;
        grid->getItemPosition(grid->indexOf(effects), &row, &column, &rows, &columns);
        grid->getItemPosition(grid->indexOf(families), &listRow, &listColumn, &listRows, &listColumns);
        if (listColumn != column || listRow >= row) return;
        grid->removeWidget(families);
        grid->addWidget(families, listRow, listColumn, row + rows - listRow, listColumns);
        // What comes under the list stays as far from it as the group was.
        if (QLayoutItem* under = grid->itemAtPosition(row + rows, column); under && under->widget()) {
            const QMargins margins = under->widget()->contentsMargins();
            under->widget()->setContentsMargins(margins +
                                                QMargins(0, grid->rowMinimumHeight(listRow + listRows), 0, 0));
        }
        dialog_.resize(dialog_.width(), dialog_.height() + effects->sizeHint().height());
    }

    // The toolkit's dialog keeps a style through a change of family only by its name, and otherwise takes the
    // family's first: "Regular" is "Book" in some families, whose first style may be "Condensed Italic". The weight
    // and slant that the user chose are kept instead, and only the user's own choice of a style changes them.
    void Follow(const QFont& font) {
        if (following_) return;
        following_ = true;
        if (font.family() == family_) {
            wanted_ = font;
        } else {
            family_ = font.family();
            ChooseStyle(StyleLike(family_, wanted_));
        }
        following_ = false;
        ShowSample();
    }

    void ChooseStyle(const QString& style) {
        if (!styles_ || style.isEmpty() || style == dialog_.currentFont().styleName()) return;
        const QAbstractItemModel* model = styles_->model();
        const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, style, 1, Qt::MatchExactly);
        if (!found.isEmpty()) styles_->setCurrentIndex(found.front());
    }

    // A sample that the user typed stays.
    void ShowSample() {
        if (!sample_ || sample_->text() != shownSample_) return;
        shownSample_ = SampleFor(dialog_.currentFont(), toolkitSample_);
        sample_->setText(shownSample_);
    }

    QFontDialog dialog_;
    QListView* styles_ = nullptr;
    QLineEdit* sample_ = nullptr;
    QString toolkitSample_;
    QString shownSample_;
    QString family_;
    QFont wanted_;
    QString firstStyle_;
    bool following_ = false;
};

std::optional<FontStyle> AskForFont(const FontStyle& start) {
    if (!Toolkit().OnDesktop) return TakeAnswer(Toolkit().Record.FontAnswers);
    QFont first = Toolkit().Faces.ToolkitFont(start);
    first.setPointSizeF(EmTwips(start) / EmTwips({.Size = 1}));
    FontChooser chooser(first);
    QFontDialog& dialog = chooser.Dialog();
    const double firstSize = dialog.currentFont().pointSizeF();
    if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    const QFont font = dialog.selectedFont();
    // The dialog knows families and whole points only, and not every family has every style: what the user left alone
    // stays exactly as it was.
    const bool sameFamily = font.family() == first.family();
    const bool sameStyle = sameFamily && !chooser.StyleChanged();
    return FontStyle{sameFamily ? start.Name : Toolkit().Faces.FaceName(font.family()),
                     font.pointSizeF() == firstSize ? start.Size : font.pointSizeF(),
                     sameStyle ? start.Bold : font.bold(), sameStyle ? start.Italic : font.italic()};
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

std::string ReadSaveRefusal(const FileDialog& request, const std::string& typed) {
    const std::unique_ptr<NameDialog> dialog = MakeFileDialog(request, QFileDialog::AcceptSave);
    dialog->show();
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!edit) return {};
    edit->setText(ToQString(typed));
    QString refusal;
    QTimer::singleShot(0, dialog.get(), [&refusal] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            refusal = box->text().remove(QChar(0x200B));
            box->reject();
        }
    });
    dialog->accept();
    return FromQString(refusal);
}

}  // namespace zentrova
