#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/Files.h"
#include "platform/toolkit/ControlPeer.h"
#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Toolkit.h"

namespace zentrova {
namespace {

constexpr double TwipsPerInch = 1440;

class Sheet : public Surface {
public:
    Sheet(QPainter& painter, int resolution) : canvas_(painter, resolution / TwipsPerInch, Canvas::Medium::Paper) {}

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

bool AskForPrinter(QPrinter& printer, const PrintJob& job) {
    if (!Toolkit().OnDesktop) {
        const std::optional<Path> file = TakeAnswer(Toolkit().Record.FileAnswers);
        if (file) printer.setOutputFileName(ToFileName(*file));
        return file.has_value();
    }
    if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(ToFileName(job.ProposedFile));
    QPrintDialog dialog(&printer, Toolkit().DialogParent());
    dialog.setMinMax(1, job.PageCount);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintPages(QPrinter& printer, const PrintJob& job) {
    std::vector<int> pages;
    const QPageRanges chosen = printer.pageRanges();
    for (int page = 1; page <= job.PageCount; ++page) {
        if (printer.printRange() != QPrinter::PageRange || chosen.isEmpty() || chosen.contains(page))
            pages.push_back(page);
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(pages);
    printer.setFullPage(true);
    QPainter painter;
    if (pages.empty() || !painter.begin(&printer)) return false;
    Sheet sheet(painter, printer.resolution());
    for (const int page : pages) {
        if (page != pages.front() && !printer.newPage()) return false;
        job.DrawPage(sheet, page);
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
    return content && QByteArrayView(*content).trimmed().endsWith("%%EOF") && ReplaceFile(target, *content);
}

}  // namespace

PrintResult Application::Print(const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ToQString(job.Title));
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!AskForPrinter(printer, job)) return PrintResult::Cancelled;
    const bool printed = printer.outputFileName().isEmpty() ? PrintPages(printer, job) : PrintToFile(printer, job);
    return printed ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace zentrova
