#include "platform/toolkit/FileChooser.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

#include "platform/toolkit/Toolkit.h"

namespace zentrova {
namespace {

// The columns of the toolkit's file list.
enum Column { Name, Size, Kind, Date };

QString KindOfFile(const QString& extension) {
    return extension.isEmpty() ? QFileDialog::tr("File") : QFileDialog::tr("%1 File").arg(extension.toUpper());
}

class FileDetails final : public QIdentityProxyModel {
public:
    explicit FileDetails(const QLocale& locale) : locale_(locale) {}

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == Name) return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == Date) return locale_.toString(files->lastModified(file), QLocale::ShortFormat);
        if (files->isDir(file)) return QIdentityProxyModel::data(index, role);
        if (index.column() == Size) return locale_.formattedDataSize(files->size(file));
        return KindOfFile(files->fileInfo(file).suffix());
    }

private:
    const QLocale locale_;
};

// The name takes the room that the other columns leave.
void ShowColumnsWhole(QTreeView& details) {
    QHeaderView& header = *details.header();
    if (header.count() <= Date) return;
    header.setStretchLastSection(false);
    header.setSectionResizeMode(Name, QHeaderView::Stretch);
    for (const int column : {Size, Kind, Date}) header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// The list's room for the name of a file, as the toolkit gives it, beside the widest of the usual details.
int RoomForFiles(const QTreeView& details, const QLocale& locale) {
    const QFontMetrics metrics(details.font());
    const int margins = 2 * (details.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &details) + 1);
    const QDateTime late(QDate(2000, 12, 28), QTime(22, 22));
    const QString usual[] = {QString(26, u'w'), locale.formattedDataSize(999'000), KindOfFile("VOS"),
                             locale.toString(late, QLocale::ShortFormat)};
    int room = details.verticalScrollBar()->sizeHint().width();
    for (const QString& text : usual) room += metrics.horizontalAdvance(text) + margins;
    return room;
}

// The places are as wide as their longest name, up to a third of the chooser.
void ShowPlacesWhole(QFileDialog& chooser) {
    auto* places = chooser.findChild<QListView*>("sidebar");
    auto* panes = chooser.findChild<QSplitter*>("splitter");
    const int at = places && panes && panes->count() == 2 ? panes->indexOf(places) : -1;
    if (at < 0) return;
    QList<int> widths = panes->sizes();
    const int whole = places->sizeHintForColumn(0) + 2 * places->frameWidth();
    const int more = std::min(whole, (widths[0] + widths[1]) / 3) - widths[at];
    if (more <= 0) return;
    widths[at] += more;
    widths[1 - at] -= more;
    panes->setSizes(widths);
}

}  // namespace

void FitFileChooser(QFileDialog& chooser) {
    auto* details = chooser.findChild<QTreeView*>("treeView");
    // Shown again, it is fitted already.
    if (!details || chooser.proxyModel()) return;
    if (Toolkit().GreekDialogs) chooser.setLocale(QLocale(QLocale::Greek, QLocale::Greece));
    chooser.setProxyModel(new FileDetails(chooser.locale()));
    ShowColumnsWhole(*details);
    ShowPlacesWhole(chooser);
    const int more = RoomForFiles(*details, chooser.locale()) - details->viewport()->width();
    const int widest = chooser.screen()->availableGeometry().width();
    if (more > 0) chooser.resize(std::min(chooser.width() + more, widest), chooser.height());
}

}  // namespace zentrova
