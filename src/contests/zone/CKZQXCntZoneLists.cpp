#include "CKZQXCntZoneLists.h"

#include "CKZQXCntLstVwRules.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"

#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QHeaderView>
#include <QTreeWidget>
#include <cmath>
#include <algorithm>

namespace kzqxcntzonelists {

// The games lists' contest text keeps to the left; every other column is centred.
constexpr int GM_LEFTCOL = 11;

void set_Columns(QTreeWidget *v, const QVector<TTenroListViewData::Column> &cols)
{
    QStringList caps;
    for (const auto &c : cols)
        caps << c.caption;
    v->setColumnCount(int(cols.size()));
    v->setHeaderLabels(caps);
    // The designed widths, but never narrower than the column's caption (a column without one
    // may be kept as narrow as designed).
    for (int i = 0; i < cols.size(); ++i)
        v->setColumnWidth(i, cols[i].caption.isEmpty() ? cols[i].width
                                                       : std::max(cols[i].width, v->header()->sectionSizeHint(i)));
}

} // namespace kzqxcntzonelists

// A column narrower than a text it shows grows to it, so that a caption such as the contest type
// is never cut; the last column takes the rest of the width anyway. Only the row given is
// measured, and a text already measured in a column (in this list or, alike, in its partner) is
// not laid out again: measuring the whole list for every row made a login's thousands of games
// cost minutes.
void TKZQXCntColumnFit::fit_Row(QTreeWidget *v, const QTreeWidgetItem *it)
{
    v->ensurePolished();
    // The texts of a column apart for a picture beside them and for bold type.
    constexpr int KINDS = 4;
    TWidths &mine = *m_Widths;
    if (mine.font != v->font() || mine.known.size() != v->columnCount() * KINDS) {
        mine.font = v->font();
        mine.known = QList<QHash<QString, int>>(v->columnCount() * KINDS);
        m_Alike = QList<int>(mine.known.size(), 0);
    }
    // The partner's widths count only for the same font.
    std::shared_ptr<const TWidths> partner = m_Partner.lock();
    if (partner && (partner->font != mine.font || partner->known.size() != mine.known.size()))
        partner.reset();
    for (int i = 1; i + 1 < v->columnCount(); ++i) {
        const int slot = i * KINDS + (it->icon(i).isNull() ? 0 : 1) + (it->font(i).bold() ? 2 : 0);
        QHash<QString, int> &known = mine.known[slot];
        const QString text = it->text(i);
        auto w = known.constFind(text);
        if (w == known.constEnd()) {
            const auto theirs = partner ? partner->known[slot].constFind(text) : QHash<QString, int>::const_iterator();
            const bool told = partner && theirs != partner->known[slot].constEnd();
            int width = 0;
            if (told && m_Alike[slot] > 0) {
                width = *theirs;
            } else {
                width = v->sizeHintForIndex(v->indexFromItem(it, i)).width();
                if (told && m_Alike[slot] == 0)
                    m_Alike[slot] = *theirs == width ? 1 : -1;
            }
            // Nicknames of games long over are forgotten now and then; measuring again is cheap.
            if (known.size() >= 20000)
                known.clear();
            w = known.insert(text, width);
        }
        if (*w > v->columnWidth(i))
            v->setColumnWidth(i, *w);
    }
}

void TKZQXCntColumnFit::pair(TKZQXCntColumnFit &a, TKZQXCntColumnFit &b)
{
    a.m_Partner = b.m_Widths;
    b.m_Partner = a.m_Widths;
    a.m_Alike.fill(0);
    b.m_Alike.fill(0);
}

namespace kzqxcntzonelists {

// A rule's 0xAARRGGBB colour as the list draws it.
QColor toColor(TKZColor c)
{
    return QColor::fromRgb(QRgb(c & 0xFFFFFFu));
}

// The platform's pure red, its grey and its mid green read at under 4.5 : 1 on the white rows;
// such a colour is drawn darkened, in the same hue, until it reads.
double luminance(const QColor &c)
{
    const auto lin = [](int v8) {
        const double v = v8 / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QRgb rgb = c.rgb();
    return 0.2126 * lin(qRed(rgb)) + 0.7152 * lin(qGreen(rgb)) + 0.0722 * lin(qBlue(rgb));
}
QColor readable_On(QColor ink, const QColor &row)
{
    const double lr = luminance(row);
    for (int i = 0; i < 30 && (std::max(lr, luminance(ink)) + 0.05) / (std::min(lr, luminance(ink)) + 0.05) < 4.5; ++i)
        ink = ink.darker(108);
    return ink;
}

// The picture index a cell asked for, kept so that the picture can be drawn again.
constexpr int ROLE_IMG = Qt::UserRole + 3;

void set_Icon(QTreeWidgetItem *it, int column, int32_t imgidx, const TKZQXCntIcons &icons)
{
    it->setData(column, ROLE_IMG, imgidx);
    const QImage img = icons && imgidx >= 0 ? icons(imgidx) : QImage();
    it->setIcon(column, img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
}

void reDraw_Icons(QTreeWidget *v, const TKZQXCntIcons &icons)
{
    for (int i = 0; i < v->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = v->topLevelItem(i);
        for (int c = 0; c < v->columnCount(); ++c)
            if (const QVariant idx = it->data(c, ROLE_IMG); idx.isValid())
                set_Icon(it, c, idx.toInt(), icons);
    }
}

// Cells and captions are centred; from column leftFrom on they keep to the left.
void align_Header(QTreeWidget *v, int leftFrom)
{
    for (int i = 0; i < v->columnCount(); ++i)
        v->headerItem()->setTextAlignment(i, i < leftFrom ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

template <class Style>
void fill_Row(QTreeWidgetItem *it, const QVector<TKZQXLvCell> &cells, Style style, const TKZQXCntIcons &icons,
              int leftFrom)
{
    // Only the weight is a cell's own, the rest comes from the list's font; two fonts shared by
    // the cells, not one made for each.
    QFont weights[2];
    weights[0].setBold(false);
    weights[1].setBold(true);
    for (int i = 0; i < cells.size(); ++i) {
        it->setText(i, cells[i].text);
        it->setTextAlignment(i, i < leftFrom ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // A picture without text is the game kind, one beside a nickname the player's flag or
        // club logo.
        if (cells[i].imgidx >= 0)
            set_Icon(it, i, cells[i].imgidx, icons);
        const TKZQXLvCellStyle s = style(i);
        if (s.font != CLR_DEFAULT)
            it->setForeground(i, QBrush(readable_On(toColor(s.font),
                                                    it->treeWidget() ? it->treeWidget()->palette().color(QPalette::Base)
                                                                     : QColor(Qt::white))));
        it->setFont(i, weights[s.bold ? 1 : 0]);
    }
}

// Row pointer kept with the item, for the club list's order.
constexpr int ROLE_CNT = Qt::UserRole + 1;
constexpr int ROLE_CNTID = Qt::UserRole + 2;
// The game id kept with a games-list row.
constexpr int ROLE_GMID = Qt::UserRole + 4;

} // namespace kzqxcntzonelists

using namespace kzqxcntzonelists;

namespace kzqxcntzonelists {

// Calls back when the watched widget is shown.
class TShowWatch : public QObject
{
public:
    explicit TShowWatch(std::function<void()> shown) : m_Shown(std::move(shown)) { }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            m_Shown();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_Shown;
};

} // namespace kzqxcntzonelists

TKZQXCntGmTreeView::TKZQXCntGmTreeView(QTreeWidget *view)
    : m_View(view), m_ShowWatch(std::make_unique<TShowWatch>([this] { fit_Unfit(); })),
      m_FitLater(std::make_unique<QTimer>())
{
    set_Columns(view, TKZQXCntLstVwRules::get_GmLstColumns());
    align_Header(view, GM_LEFTCOL);
    view->installEventFilter(m_ShowWatch.get());
    m_FitLater->setSingleShot(true);
    m_FitLater->setInterval(0);
    // Bound to the list: a list gone first takes the call with it.
    QObject::connect(m_FitLater.get(), &QTimer::timeout, view, [this] { fit_Slice(); });
}

TKZQXCntGmTreeView::~TKZQXCntGmTreeView() = default;

void TKZQXCntGmTreeView::fit_Some(int most)
{
    for (auto it = m_Unfit.begin(); it != m_Unfit.end() && most > 0; --most) {
        m_Fit.fit_Row(m_View, *it);
        it = m_Unfit.erase(it);
    }
}

void TKZQXCntGmTreeView::fit_Unfit()
{
    // A few rows are measured at once. Of a login's thousands of games the rows in sight are,
    // so that the first picture has them at their width; the rest in slices after it while the
    // window stays live. A column may then still grow a little for a row out of sight.
    if (m_Unfit.size() <= FIT_SLICE) {
        fit_Some(FIT_SLICE);
        return;
    }
    // Told from the scroll bar without laying the rows out: that is the paint's to do.
    const int line = std::max(1, m_View->fontMetrics().height());
    const int at = m_View->verticalScrollBar()->value();
    const int first = m_View->verticalScrollMode() == QAbstractItemView::ScrollPerItem ? at : at / line;
    const int rows = m_View->viewport()->height() / line + 1;
    for (int i = first; i < first + rows && i < m_View->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *it = m_View->topLevelItem(i); m_Unfit.remove(it))
            m_Fit.fit_Row(m_View, it);
    if (!m_Unfit.isEmpty())
        m_FitLater->start();
}

void TKZQXCntGmTreeView::fit_Slice()
{
    // A list hidden meanwhile goes on when it is shown again.
    if (!m_View->isVisible())
        return;
    fit_Some(FIT_SLICE);
    if (!m_Unfit.isEmpty())
        m_FitLater->start();
}

void TKZQXCntGmTreeView::begin_Update()
{
    if (m_Depth++ == 0)
        m_View->setUpdatesEnabled(false);
}

void TKZQXCntGmTreeView::end_Update()
{
    if (m_Depth > 0 && --m_Depth == 0)
        m_View->setUpdatesEnabled(true);
}

void TKZQXCntGmTreeView::set_GmRow(TKZQXGameInfo *game)
{
    if (!game)
        return;
    QTreeWidgetItem *&it = m_Rows[game->qxgm_seqid];
    // A new row is filled before it joins the list, which then reports one change, not one a cell.
    const bool fresh = !it;
    if (fresh)
        it = new QTreeWidgetItem;
    it->setData(0, ROLE_GMID, game->qxgm_seqid);
    fill_Row(
        it, TKZQXCntLstVwRules::get_GmRowCells(game),
        [game](int c) { return TKZQXCntLstVwRules::get_GmCellStyle(game, c); }, icons, GM_LEFTCOL);
    if (fresh)
        m_View->addTopLevelItem(it);
    if (m_View->isVisible())
        m_Fit.fit_Row(m_View, it);
    else
        m_Unfit.insert(it);
}

void TKZQXCntGmTreeView::del_GmRow(const QString &gmid)
{
    QTreeWidgetItem *it = m_Rows.take(gmid);
    m_Unfit.remove(it);
    delete it;
}

namespace kzqxcntzonelists {

// Name and description columns of a club contest list follow the list's width. Whether the
// list takes the wide rule is decided by its width when it is first laid out.
class TCsmWidthWatch : public QObject
{
public:
    explicit TCsmWidthWatch(QTreeWidget *view) : QObject(view), m_View(view)
    {
        setObjectName(QStringLiteral("tenroCsmWidths"));
        view->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_View && e->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    void fit()
    {
        const int32_t w = m_View->width();
        if (m_Wide < 0)
            m_Wide = w >= 900 ? 1 : 0;
        int32_t n5 = -1, n6 = -1, n7 = -1;
        TKZQXCntLstVwRules::get_CsmColWidths(m_Wide == 1, w, m_View->columnWidth(5), m_View->columnWidth(7), n5, n6,
                                             n7);
        m_View->setUpdatesEnabled(false);
        if (n6 >= 0)
            m_View->setColumnWidth(6, n6);
        if (n5 >= 0)
            m_View->setColumnWidth(5, n5);
        if (n7 >= 0)
            m_View->setColumnWidth(7, n7);
        m_View->setUpdatesEnabled(true);
    }

    QTreeWidget *m_View;
    int m_Wide = -1;
};

} // namespace kzqxcntzonelists

TKZQXCntCsmTreeView::TKZQXCntCsmTreeView(QTreeWidget *view) : m_View(view)
{
    set_Columns(view, TKZQXCntLstVwRules::get_CsmLstColumns());
    align_Header(view, view->columnCount());
    // The widths are set by the rule, not stretched to the edge.
    view->header()->setStretchLastSection(false);
    if (!view->findChild<QObject *>(QStringLiteral("tenroCsmWidths"), Qt::FindDirectChildrenOnly))
        new TCsmWidthWatch(view);
}

void TKZQXCntCsmTreeView::begin_Update()
{
    if (m_Depth++ == 0)
        m_View->setUpdatesEnabled(false);
}

void TKZQXCntCsmTreeView::end_Update()
{
    if (m_Depth > 0 && --m_Depth == 0)
        m_View->setUpdatesEnabled(true);
}

void TKZQXCntCsmTreeView::set_CntRow(TKZQXContestInfo *cnt)
{
    if (!cnt)
        return;
    QTreeWidgetItem *&it = m_Rows[cnt->qxcnt_seqid];
    if (!it)
        it = new QTreeWidgetItem(m_View);
    it->setData(0, ROLE_CNT, QVariant::fromValue<void *>(cnt));
    it->setData(0, ROLE_CNTID, cnt->qxcnt_seqid);
    // The tip shows wherever the pointer rests on the row.
    const QString tip = TKZQXCntLstVwRules::get_CsmRowTip(cnt);
    for (int c = 0; c < m_View->columnCount(); ++c)
        it->setToolTip(c, tip);
    fill_Row(
        it, TKZQXCntLstVwRules::get_CsmRowCells(cnt),
        [cnt](int c) { return TKZQXCntLstVwRules::get_CsmCellStyle(cnt, c); }, icons, m_View->columnCount());
}

void TKZQXCntCsmTreeView::del_CntRow(const QString &cntid)
{
    delete m_Rows.take(cntid);
}

void TKZQXCntCsmTreeView::sort_Rows()
{
    QList<QTreeWidgetItem *> items;
    while (m_View->topLevelItemCount() > 0)
        items << m_View->takeTopLevelItem(0);
    const auto rec = [](const QTreeWidgetItem *it) {
        return static_cast<const TKZQXContestInfo *>(it->data(0, ROLE_CNT).value<void *>());
    };
    std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return TKZQXCntLstVwRules::cmp_CsmRows(rec(a), rec(b)) < 0;
    });
    m_View->addTopLevelItems(items);
}

QString TKZQXCntGmTreeView::gm_Id(const QTreeWidgetItem *item)
{
    return item ? item->data(0, ROLE_GMID).toString() : QString();
}

QString TKZQXCntCsmTreeView::cnt_Id(const QTreeWidgetItem *item)
{
    return item ? item->data(0, ROLE_CNTID).toString() : QString();
}

void TKZQXCntRgsTreeView::set_Columns(const QVector<TTenroListViewData::Column> &columns)
{
    kzqxcntzonelists::set_Columns(m_View, columns);
    align_Header(m_View, m_View->columnCount());
}

void TKZQXCntRgsTreeView::clr_Rows()
{
    m_View->clear();
    m_Rows.clear();
}

void TKZQXCntRgsTreeView::begin_Update()
{
    if (m_Depth++ == 0)
        m_View->setUpdatesEnabled(false);
}

void TKZQXCntRgsTreeView::end_Update()
{
    if (m_Depth > 0 && --m_Depth == 0)
        m_View->setUpdatesEnabled(true);
}

void TKZQXCntRgsTreeView::set_Row(TQxCtRgsStsInfo *info, const QStringList &cells, int32_t chsImgIdx)
{
    if (!info)
        return;
    QTreeWidgetItem *&it = m_Rows[info];
    if (!it)
        it = new QTreeWidgetItem(m_View);
    it->setData(0, ROLE_CNT, QVariant::fromValue<void *>(info));
    for (int i = 0; i < cells.size(); ++i)
        it->setText(i, cells[i]);
    set_Icon(it, 2, chsImgIdx, icons); // the game-kind column
    // Every cell centred on the game kind's shade; the registered count bold in its colour.
    QFont weights[2];
    weights[0].setBold(false);
    weights[1].setBold(true);
    for (int i = 0; i < m_View->columnCount(); ++i) {
        TKZColor bk = CLR_DEFAULT, ink = CLR_DEFAULT;
        bool bold = false;
        TQxCtRgsStsInfoMngCtrl::get_CellStyle(info, i, bk, ink, bold);
        const QColor row = bk == CLR_DEFAULT ? m_View->palette().color(QPalette::Base) : toColor(bk);
        it->setBackground(i, bk == CLR_DEFAULT ? QBrush() : QBrush(row));
        it->setForeground(i, ink == CLR_DEFAULT ? QBrush() : QBrush(readable_On(toColor(ink), row)));
        it->setFont(i, weights[bold ? 1 : 0]);
        it->setTextAlignment(i, Qt::AlignCenter);
    }
}

void TKZQXCntRgsTreeView::sort_Rows()
{
    QList<QTreeWidgetItem *> items;
    while (m_View->topLevelItemCount() > 0)
        items << m_View->takeTopLevelItem(0);
    const auto rec = [](const QTreeWidgetItem *it) {
        return static_cast<const TQxCtRgsStsInfo *>(it->data(0, ROLE_CNT).value<void *>());
    };
    std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return TQxCtRgsStsInfoMngCtrl::cmp_Rows(rec(a), rec(b)) < 0;
    });
    m_View->addTopLevelItems(items);
}

void TKZQXCntGmTreeView::reDraw_Icons()
{
    kzqxcntzonelists::reDraw_Icons(m_View, icons);
}

void TKZQXCntCsmTreeView::reDraw_Icons()
{
    kzqxcntzonelists::reDraw_Icons(m_View, icons);
}

void TKZQXCntRgsTreeView::reDraw_Icons()
{
    kzqxcntzonelists::reDraw_Icons(m_View, icons);
}
