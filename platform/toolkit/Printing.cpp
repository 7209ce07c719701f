#include "platform/toolkit/Printing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/Files.h"
#include "platform/toolkit/ControlPeer.h"
#include "platform/toolkit/Convert.h"
#include "platform/toolkit/FileChooser.h"
#include "platform/toolkit/Toolkit.h"

namespace zentrova {
namespace {

constexpr double TwipsPerInch = 1440;

class Sheet : public Surface {
public:
    // The scale is the printer's pixels to a twip of the page.
    Sheet(QPainter& painter, double scale) : canvas_(painter, scale, Canvas::Medium::Paper) {}

    void DrawText(std::string_view text, Point at, const FontStyle& font, Color color) override {
        canvas_.Text(text, QPointF(at.X, at.Y), font, ToQColor(color));
    }
    void DrawLine(Point from, Point to, Color color, Dash dash) override {
        canvas_.Line(QPointF(from.X, from.Y), QPointF(to.X, to.Y), ToQColor(color), dash);
    }
    void FillBox(Rect box, Color color) override { canvas_.Fill(Units().ToTwips(box), ToQColor(color)); }
    void DrawPicture(const Picture& picture, Rect part, Rect target) override {
        canvas_.Stretch(picture, Units().ToTwips(part), Units().ToTwips(target));
    }

private:
    Canvas canvas_;
};

// With its options hidden, the dialog is only as wide as its labels, and its output field would show no more than the
// end of the file's path. It is made wide enough for the whole path, as far as the screen allows.
void ShowWholeFile(QDialog& dialog) {
    auto* file = dialog.findChild<QLineEdit*>("filename");
    if (!file || !file->isVisibleTo(&dialog)) return;
    const QFontMetrics metrics = file->fontMetrics();
    const int wanted = metrics.horizontalAdvance(file->text()) + 2 * metrics.averageCharWidth() - file->width();
    const int room = dialog.screen()->availableGeometry().width() - dialog.frameGeometry().width();
    if (const int wider = std::min(wanted, room); wider > 0) dialog.resize(dialog.width() + wider, dialog.height());
}

// The window manager frames the dialog only once it shows, and a dialog as wide as the screen would then reach past
// its edge by the width of the frame.
void KeepFrameOnScreen(QDialog& dialog) {
    const int excess = dialog.frameGeometry().width() - dialog.screen()->availableGeometry().width();
    if (excess > 0) dialog.resize(dialog.width() - excess, dialog.height());
}

// The dialog opens windows of its own: the printer's properties, which offer margins that a score never takes, since
// its page brings its own, and a file chooser. Each is fitted as it shows, as is the dialog itself, and gives the
// keyboard back to the dialog as it closes, as the program's other dialogs do.
class OpenedWindows final : public QObject {
public:
    explicit OpenedWindows(QPrintDialog& dialog) : QObject(&dialog) {
        QCoreApplication::instance()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QDialog*>(watched);
        if (!window) return false;
        if (event->type() == QEvent::Move && window == parent()) KeepFrameOnScreen(*window);
        if (event->type() != QEvent::Show) return false;
        if (window == parent()) ShowWholeFile(*window);
        if (!OpenedByDialog(*window)) return false;
        connect(window, &QDialog::finished, this, &OpenedWindows::Closed, Qt::UniqueConnection);
        if (auto* margin = window->findChild<QWidget*>("topMargin")) margin->parentWidget()->hide();
        if (auto* chooser = qobject_cast<QFileDialog*>(window)) FitFileChooser(*chooser);
        return false;
    }

    void Closed() {
        if (const auto* window = qobject_cast<const QDialog*>(sender())) ReturnKeyboard(*window);
    }

    bool OpenedByDialog(const QObject& window) const {
        for (const QObject* above = window.parent(); above; above = above->parent()) {
            if (above == parent()) return true;
        }
        return false;
    }
};

std::unique_ptr<QPrintDialog> MakePrintDialog(QPrinter& printer, int pageCount) {
    auto dialog = std::make_unique<QPrintDialog>(&printer, Toolkit().DialogParent());
    dialog->setMinMax(1, pageCount);
    // Without a range of its own, the dialog would offer the pages from 1 to 1.
    dialog->setFromTo(1, pageCount);
    new OpenedWindows(*dialog);
    return dialog;
}

// Plays the user who sets the dialog as the record says.
void SetAsChosen(QPrinter& printer, const DesktopRecord::PrintChoice& choice) {
    printer.setPageSize(QPageSize(QSizeF(choice.PaperWidth, choice.PaperHeight), QPageSize::Millimeter));
    printer.setPageOrientation(choice.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(choice.Copies);
    printer.setCollateCopies(choice.Collate);
}

void PrepareForJob(QPrinter& printer, const PrintJob& job) {
    printer.setDocName(ToQString(job.Title));
    printer.setPageSize(QPageSize(QPageSize::A4));
}

std::unique_ptr<QPrintDialog> MakeJobDialog(QPrinter& printer, const PrintJob& job) {
    if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(ToFileName(job.ProposedFile));
    return MakePrintDialog(printer, job.PageCount);
}

bool AskForPrinter(QPrinter& printer, const PrintJob& job) {
    if (!Toolkit().OnDesktop) {
        SetAsChosen(printer, Toolkit().Record.Printing);
        const std::optional<Path> file = TakeAnswer(Toolkit().Record.FileAnswers);
        if (file) printer.setOutputFileName(ToFileName(*file));
        return file.has_value();
    }
    return RunModal(*MakeJobDialog(printer, job)) == QDialog::Accepted;
}

// The pages in the order that they go on paper. A printer that cannot make copies itself is given each copy.
std::vector<int> PagesToPrint(const QPrinter& printer, int pageCount) {
    std::vector<int> pages;
    const QPageRanges chosen = printer.pageRanges();
    for (int page = 1; page <= pageCount; ++page) {
        if (printer.printRange() != QPrinter::PageRange || chosen.isEmpty() || chosen.contains(page))
            pages.push_back(page);
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(pages);
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    std::vector<int> sheets;
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy) sheets.insert(sheets.end(), pages.begin(), pages.end());
    } else {
        for (const int page : pages) sheets.insert(sheets.end(), copies, page);
    }
    return sheets;
}

struct Placement {
    QPointF Corner;
    double Scale = 1;  // of the page's own size
};

// On an upright A4 sheet the page is printed at its own size from the corner, as the score was laid out for it. On any
// other it is made as large as the part of the sheet that the printer reaches allows, never larger than its own size,
// and put in the middle of that part.
Placement PageOnSheet(const QPrinter& printer) {
    QPageLayout reach = printer.pageLayout();
    const QPageSize a4(QPageSize::A4);
    if (reach.pageSize().isEquivalentTo(a4) && reach.orientation() == QPageLayout::Portrait) return {};
    reach.setMode(QPageLayout::StandardMode);
    reach.setMargins(reach.minimumMargins());
    const QRectF area = reach.paintRectPixels(printer.resolution());
    const QSizeF page = a4.size(QPageSize::Inch) * printer.resolution();
    const double scale = std::min({1.0, area.width() / page.width(), area.height() / page.height()});
    return {area.center() - QPointF(page.width(), page.height()) * scale / 2, scale};
}

bool PrintPages(QPrinter& printer, const PrintJob& job) {
    const std::vector<int> pages = PagesToPrint(printer, job.PageCount);
    printer.setFullPage(true);
    QPainter painter;
    if (pages.empty() || !painter.begin(&printer)) return false;
    const Placement place = PageOnSheet(printer);
    painter.translate(place.Corner);
    Sheet sheet(painter, printer.resolution() / TwipsPerInch * place.Scale);
    for (std::size_t printed = 0; printed < pages.size(); ++printed) {
        if (printed > 0 && !printer.newPage()) return false;
        job.DrawPage(sheet, pages[printed]);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

// The toolkit does not notice a full disk, and would spoil the old file: it writes a draft, which is then checked.
bool PrintToFile(QPrinter& printer, const PrintJob& job) {
    const Path target = FromFileName(printer.outputFileName());
    const QTemporaryDir folder;
    const QString draft = folder.filePath("draft.pdf");
    printer.setOutputFileName(draft);
    if (!folder.isValid() || !PrintPages(printer, job)) return false;
    const std::optional<Bytes> content = ReadFile(FromFileName(draft));
    return content && QByteArrayView(*content).trimmed().endsWith("%%EOF") &&
           ReplaceFile(target, *content, Durability::OnDisk, Spelling::Exact);
}

void ReadTexts(const QWidget& window, Driver::DialogTexts& texts) {
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    std::vector<std::string>* into = &texts.Shown;
    const auto read = [&](const QString& text) {
        if (!text.isEmpty() && !printers.contains(text)) into->push_back(FromQString(text));
    };
    read(window.windowTitle());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        into = widget->isVisibleTo(&window) ? &texts.Shown : &texts.Hidden;
        read(widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) read(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) read(button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) read(group->title());
        if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int item = 0; item < list->count(); ++item) read(list->itemText(item));
        }
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) read(tabs->tabText(tab));
        }
    }
}

// What the button opens waits for its user, who reads it and leaves.
void ReadWhatOpens(QPrintDialog& dialog, const char* button, const QDir& folder,
                   std::vector<Driver::DialogTexts>& windows) {
    QTimer::singleShot(0, &dialog, [&] {
        for (QDialog* opened : dialog.findChildren<QDialog*>()) {
            if (!opened->isVisible()) continue;
            Driver::DialogTexts& texts = windows.emplace_back();
            if (auto* chooser = qobject_cast<QFileDialog*>(opened)) ReadFileChooser(*chooser, folder, texts.Shown);
            ReadTexts(*opened, texts);
            opened->reject();
        }
    });
    if (auto* opener = dialog.findChild<QAbstractButton*>(button)) opener->click();
}

}  // namespace

std::vector<Driver::DialogTexts> ReadPrintDialog(const Path& folder) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(ToFileName(folder / "score.pdf"));
    const std::unique_ptr<QPrintDialog> dialog = MakePrintDialog(printer, 3);
    dialog->show();
    QCoreApplication::processEvents();

    std::vector<Driver::DialogTexts> windows(1);
    ReadTexts(*dialog, windows.back());
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QPrintDialog::tr("&Options >>")) button->click();
    }
    ReadTexts(*dialog, windows.emplace_back());
    const QDir files(ToFileName(folder));
    ReadWhatOpens(*dialog, "properties", files, windows);
    ReadWhatOpens(*dialog, "fileBrowser", files, windows);
    return windows;
}

Driver::PrintDialogStart ReadPrintDialogStart(const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    PrepareForJob(printer, job);
    const std::unique_ptr<QPrintDialog> dialog = MakeJobDialog(printer, job);
    dialog->show();
    QCoreApplication::processEvents();
    const auto* from = dialog->findChild<QSpinBox*>("from");
    const auto* to = dialog->findChild<QSpinBox*>("to");
    auto* file = dialog->findChild<QLineEdit*>("filename");
    if (!from || !to || !file || !file->isVisible()) return {};
    // The field scrolls its text as it is drawn, to show its cursor, which stands at the end of the path.
    file->grab();
    const int start = file->cursorPositionAt(QPoint(file->contentsRect().left() + 1, file->height() / 2));
    return {from->value(), to->value(), start == 0 && file->cursorPosition() == file->text().size()};
}

PrintResult Application::Print(const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    PrepareForJob(printer, job);
    if (!AskForPrinter(printer, job)) return PrintResult::Cancelled;
    const bool printed = printer.outputFileName().isEmpty() ? PrintPages(printer, job) : PrintToFile(printer, job);
    return printed ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace zentrova
