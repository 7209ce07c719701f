#include "platform/toolkit/FileChooser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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

#include "platform/toolkit/Convert.h"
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

// An item of a list as the list shows it: with an ellipsis when its room, or the list's, is too small for it.
std::string AsShown(QString text, bool whole) {
    if (!whole) text += QChar(u'…');
    return FromQString(text);
}

bool ShownWhole(const QAbstractItemView& view, const QModelIndex& item) {
    const QRect room = view.visualRect(item) & view.viewport()->rect();
    return room.width() >= view.sizeHintForIndex(item).width();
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
    // The files' pane, in the view that it shows now: a hidden one has no width yet.
    const auto* names = chooser.findChild<QListView*>("listView");
    const QAbstractItemView& pane =
        chooser.viewMode() == QFileDialog::List && names ? static_cast<const QAbstractItemView&>(*names) : *details;
    const int more = RoomForFiles(*details, chooser.locale()) - pane.viewport()->width();
    const int widest = chooser.screen()->availableGeometry().width();
    if (more > 0) chooser.resize(std::min(chooser.width() + more, widest), chooser.height());
}

// The side panel's places that are not folders, the detail view's headings, and of every file its size, kind and date.
void ReadFileChooser(QFileDialog& chooser, const QDir& folder, std::vector<std::string>& texts) {
    chooser.setViewMode(QFileDialog::Detail);
    auto* details = chooser.findChild<QTreeView*>("treeView");
    auto* places = chooser.findChild<QListView*>("sidebar");
    if (!details || !places) return;
    const QAbstractItemModel& files = *details->model();
    const qsizetype listed = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
    const QDeadlineTimer deadline(10'000);
    while (files.rowCount(details->rootIndex()) < listed && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // The columns take their widths from the rows once these are in.
    for (int pass = 0; pass < 2; ++pass) QCoreApplication::processEvents();

    const QList<QUrl> urls = chooser.sidebarUrls();
    for (int place = 0; place < places->model()->rowCount(); ++place) {
        if (place < urls.size() && !urls[place].toLocalFile().isEmpty()) continue;
        const QModelIndex item = places->model()->index(place, 0);
        texts.push_back(AsShown(item.data().toString(), ShownWhole(*places, item)));
    }
    const QHeaderView& header = *details->header();
    for (int column = 0; column < files.columnCount(details->rootIndex()); ++column) {
        const bool whole =
            header.sectionSize(column) >= header.sectionSizeHint(column) &&
            header.sectionViewportPosition(column) + header.sectionSize(column) <= header.viewport()->width();
        texts.push_back(AsShown(files.headerData(column, Qt::Horizontal).toString(), whole));
    }
    for (int file = 0; file < files.rowCount(details->rootIndex()); ++file) {
        // The first column is the file's name.
        for (int column = 1; column < files.columnCount(details->rootIndex()); ++column) {
            const QModelIndex item = files.index(file, column, details->rootIndex());
            const QString text = item.data().toString();
            if (!text.isEmpty()) texts.push_back(AsShown(text, ShownWhole(*details, item)));
        }
    }
}

}  // namespace zentrova
