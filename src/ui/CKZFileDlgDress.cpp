/*
 * Reshapes a QFileDialog as it is shown: a minimum size, a proxy model for the column texts, the
 * header's resize modes and then a widening to the longest name. The widening is put off to the
 * event loop and runs again whenever a folder has been loaded. It only ever makes the dialog
 * wider, so a folder with short names leaves the width as it is. TKZFileDlgModel changes just the
 * display text of columns 1 to 3 and passes everything else through.
 */
#include "CKZFileDlgDress.h"
#include "CTenroContext.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {
constexpr int kMinW = 760, kMinH = 460;
// Room a name needs beside its text: the icon and the cell's margins.
constexpr int kNamePad = 48;

bool isRecord(const QString &suffix)
{
    static const QStringList kinds{QStringLiteral("sgf"), QStringLiteral("ccf"), QStringLiteral("icf"),
                                   QStringLiteral("pdn"), QStringLiteral("pgn")};
    return kinds.contains(suffix.toLower());
}
} // namespace

bool TKZFileDlgDress::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::Show || !o->isWidgetType())
        return false;
    auto *d = qobject_cast<QFileDialog *>(o);
    if (!d)
        return false;
    if (d->width() < kMinW)
        d->resize(kMinW, std::max(d->height(), kMinH));
    // A dialog shown a second time already has the proxy; the test keeps it from getting another
    // one and a second connection. The proxy class has no Q_OBJECT, hence dynamic_cast.
    if (!dynamic_cast<TKZFileDlgModel *>(d->proxyModel())) {
        d->setProxyModel(new TKZFileDlgModel(d));
        // The names are known once the folder is read, and again for every folder opened.
        if (auto *fs = d->findChild<QFileSystemModel *>()) {
            connect(fs, &QFileSystemModel::directoryLoaded, d, [d] { fit_Later(d); });
        }
    }
    // The name takes the room the size, type and date columns leave.
    if (auto *tv = d->findChild<QTreeView *>()) {
        QHeaderView *h = tv->header();
        h->setStretchLastSection(false);
        h->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int i = 1; i < h->count(); ++i)
            h->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    }
    fit_Later(d);
    return false;
}

void TKZFileDlgDress::fit_Later(QFileDialog *d)
{
    // After the view has laid out the rows and columns it has now.
    QPointer<QFileDialog> dlg(d);
    // With d as context the call is dropped if the dialog is destroyed first, and one closed in
    // the meantime is not resized.
    QTimer::singleShot(0, d, [dlg] {
        if (dlg && dlg->isVisible())
            fit_Names(dlg);
    });
}

void TKZFileDlgDress::fit_Names(QFileDialog *d)
{
    auto *tv = d->findChild<QTreeView *>();
    if (!tv || !tv->model())
        return;
    const QAbstractItemModel *m = tv->model();
    const QModelIndex root = tv->rootIndex();
    const QFontMetrics fm(tv->font());
    int need = 0;
    for (int r = 0; r < m->rowCount(root); ++r)
        need = std::max(need, fm.horizontalAdvance(m->index(r, 0, root).data().toString()) + kNamePad);
    const int have = tv->header()->sectionSize(0);
    if (need <= have)
        return;
    const QScreen *scr = d->screen();
    const QRect area = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
    // Column 0 stretches, so width added to the dialog goes to the names. With need 500, have 380
    // and a dialog 760 wide, the new width is 880, or the screen's if that is less.
    const int w = std::min(d->width() + need - have, area.width());
    if (w <= d->width())
        return;
    QRect g = d->geometry();
    g.setWidth(w);
    // Still whole on the screen.
    if (g.right() > area.right())
        g.moveRight(area.right());
    if (g.left() < area.left())
        g.moveLeft(area.left());
    d->setGeometry(g);
}

QVariant TKZFileDlgModel::data(const QModelIndex &index, int role) const
{
    const QVariant qt = QIdentityProxyModel::data(index, role);
    const auto *fs = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !fs || index.column() < 1 || index.column() > 3)
        return qt;
    // The index belongs to the proxy; the file system model understands only its own, so it is
    // mapped first.
    const QFileInfo fi = fs->fileInfo(mapToSource(index));
    QString t;
    switch (index.column()) {
    case 1:
        if (fi.isDir())
            return qt;
        t = size_Text(fi.size());
        break;
    case 2: t = type_Text(fi); break;
    default: t = date_Text(fi.lastModified()); break;
    }
    return t.isEmpty() ? qt : QVariant(t);
}

// Examples: 1025 bytes give (1025 + 1023) / 1024 = 2 KB, and 1572864 bytes give 1.5 MB. One byte
// short of a megabyte still reads 1024 KB.
QString TKZFileDlgModel::size_Text(qint64 bytes)
{
    if (bytes < 1024) {
        const QString f = tenroText("FDLG_BYTES");
        return f.isEmpty() ? f : QString(f).replace(QStringLiteral("%1%"), QString::number(bytes));
    }
    // Kilobytes rounded up, megabytes with one decimal: the units read alike in every language.
    if (bytes < 1024 * 1024)
        return QString::number((bytes + 1023) / 1024) + QStringLiteral(" KB");
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

QString TKZFileDlgModel::type_Text(const QFileInfo &fi)
{
    // Folders come first, so a folder whose name ends in .sgf is still called a folder.
    if (fi.isDir())
        return tenroText("FDLG_FOLDER");
    const QString suffix = fi.suffix();
    if (isRecord(suffix))
        return tenroText("MSG_SGFFILE");
    const QString f = tenroText("FDLG_FILETYPE");
    if (f.isEmpty())
        return f;
    // Without a suffix the placeholder becomes nothing, and trimmed removes the space this may
    // leave at either end.
    return QString(f).replace(QStringLiteral("%1%"), suffix.toUpper()).trimmed();
}

QString TKZFileDlgModel::date_Text(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("yyyy/MM/dd HH:mm")) : QString();
}
