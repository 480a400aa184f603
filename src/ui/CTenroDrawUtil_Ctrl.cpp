// Arranging and styling ordinary controls: status lines, list views, centring, clocks, the draughts
// move list, the game-kind icon and the tab-button notebook switch.
#include "CTenroDrawUtil.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZTimeShow.h"
#include "CTenroImage.h"
#include "CTenroUtils.h"
#include "IResources.h"

#include <QEvent>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

// Works directly on the widgets handed in: it appends text, empties lists, sizes labels and
// buttons to their captions, and styles clocks, the move grid and tab rows. What must last between
// calls is kept on the widget itself, as dynamic properties or as event filters that are its
// children and die with it. For clocks, show_ClockAlarm() stores the game font and calls
// keep_WaitingClockReadable(), which attaches TClockFit to a label once; from then on that filter
// reacts to font, size and show events. For the grid, ini_PDStrGrid_Ctrl() attaches the painter
// and the filter that do the later work.
void TTenroDrawUtil::Add_RichEdtStr(QTextEdit *edt, const QString &text, unsigned int col)
{
    if (!edt || text.isEmpty())
        return;
    // The text goes in through a separate cursor, so the user's own cursor can be put back
    // afterwards.
    const QTextCursor keep = edt->textCursor();
    QTextCharFormat prev = edt->currentCharFormat();
    // A format without a size reports 0, and a font set in pixels reports a negative point size,
    // so the size falls back to the widget's font and then to 9. With 9 the line is written at 11
    // points.
    qreal pt = prev.fontPointSize();
    if (pt <= 0)
        pt = edt->font().pointSizeF() > 0 ? edt->font().pointSizeF() : 9;
    QTextCharFormat f = prev;
    f.setFontWeight(QFont::Bold);
    f.setForeground(trs_VclColor(col));
    f.setFontPointSize(pt + 2);
    QTextCursor c(edt->document());
    c.movePosition(QTextCursor::End);
    // A new block is started only if there is text already, which avoids a blank first line.
    if (!edt->document()->isEmpty())
        c.insertBlock();
    c.insertText(text, f);
    edt->verticalScrollBar()->setValue(edt->verticalScrollBar()->maximum());
    edt->setTextCursor(keep);
    // Putting the earlier format back keeps typing from turning bold, and keeps the next call from
    // adding two points on top of the enlarged size.
    prev.setFontWeight(QFont::Normal);
    edt->setCurrentCharFormat(prev);
}

void TTenroDrawUtil::clrAllCpemp_InListView(QTreeWidget *lv)
{
    if (!lv)
        return;
    for (int i = lv->topLevelItemCount() - 1; i >= 0; --i)
        lv->topLevelItem(i)->setText(0, QString());
}

void TTenroDrawUtil::clrAllCpImg_InListView(QTreeWidget *lv)
{
    if (!lv)
        return;
    // The former setting is restored instead of plain true, so a caller that has already frozen
    // the list keeps it frozen.
    const bool upd = lv->updatesEnabled();
    lv->setUpdatesEnabled(false);
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        lv->topLevelItem(i)->setIcon(0, QIcon());
    lv->setUpdatesEnabled(upd);
}

void TTenroDrawUtil::clrAllItem_InListView(QTreeWidget *lv)
{
    if (!lv)
        return;
    // Taking an item out hands its ownership to the caller, hence the delete. Going from the end
    // keeps the remaining indexes valid.
    for (int i = lv->topLevelItemCount() - 1; i >= 0; --i)
        delete lv->takeTopLevelItem(i);
    lv->clear();
}

void TTenroDrawUtil::setLstAllItem_IsCheck(QTreeWidget *lv, bool check)
{
    // a list view shows check boxes when its items carry a check state
    if (!lv || lv->topLevelItemCount() == 0 || !lv->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid())
        return;
    // Just the first item was tested, and setCheckState() gives a box to an item that had none, so
    // all items end up with one.
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        lv->topLevelItem(i)->setCheckState(0, check ? Qt::Checked : Qt::Unchecked);
}

void TTenroDrawUtil::set_TextOnPlate(QLabel *l, const QString &text)
{
    if (!l)
        return;
    l->setText(text);
    // Empty text removes the style as well, otherwise the padding would leave a small empty plate
    // on show.
    l->setStyleSheet(text.isEmpty() ? QString()
                                    : QStringLiteral("QLabel { color: #000000; background: rgba(255, 255, 255, 208); "
                                                     "border-radius: 4px; padding: 1px 4px; }"));
}

// The label is returned hidden; the caller places and shows it. It belongs to parent, or to the
// caller if parent is null.
QLabel *TTenroDrawUtil::crt_RecClockLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("ShpLabel_RecTime"));
    QFont f = tenroUi().SFT_BIG;
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("background: #303030; color: white; border-radius: 4px; padding: 1px 6px"));
    l->hide();
    return l;
}

void TTenroDrawUtil::set_RecClockMark(QLabel *l, int32_t tmMark)
{
    // Whole-number division drops the last digit: a mark of 125 is passed on as 12. The label must
    // not be null.
    l->setText(TTenroUtils::get_TimeMidSecStringShow(tmMark / 10));
}

void TTenroDrawUtil::set_CtrlHor_InCntr(const QWidget *src, QWidget *dst)
{
    // Both positions are taken as being in the same parent. With src at x 100 and 200 wide, a dst
    // 50 wide goes to 175; one wider than src sticks out on both sides.
    if (src && dst)
        dst->move(src->x() + (src->width() - dst->width()) / 2, dst->y());
}

void TTenroDrawUtil::set_CtrlTop_InCntr(const QWidget *src, QWidget *dst, int offset)
{
    if (src && dst)
        dst->move(dst->x(), src->y() + (src->height() - dst->height()) / 2 + offset);
}

// Adds text, icon with a gap of 4, menu arrow and style margin, plus 2. With text 60, icon 16, no
// menu and a margin of 6 that is 60 + 20 + 0 + 6 + 2 = 88. The & that marks a shortcut key is not
// counted.
int TTenroDrawUtil::caption_Width(const QPushButton *btn)
{
    const int text = btn->fontMetrics().size(Qt::TextShowMnemonic, btn->text()).width();
    const int icon = btn->icon().isNull() ? 0 : btn->iconSize().width() + 4;
    const int menu = btn->menu() ? btn->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, btn) : 0;
    return text + icon + menu + btn->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, btn) + 2;
}

int TTenroDrawUtil::line_Need(const QLabel *l)
{
    // The width lost to frame and contents margins is found as a difference, so it does not depend
    // on the label's present size. QLabel's own margin is not part of that and is added for both
    // sides.
    int sides = l->width() - l->contentsRect().width() + 2 * l->margin();
    // The parent layout's margins are included so that the result can be compared directly with a
    // panel's width.
    if (const QWidget *p = l->parentWidget(); p && p->layout()) {
        const QMargins m = p->layout()->contentsMargins();
        sides += m.left() + m.right();
    }
    return QFontMetrics(l->font()).horizontalAdvance(l->text()) + sides;
}

void TTenroDrawUtil::wrap_UnlessFits(QLabel *l, int panelWidth)
{
    // The label is touched only when the answer changes, which spares a new layout when this is
    // called repeatedly.
    if (const bool wrap = line_Need(l) > panelWidth; wrap != l->wordWrap())
        l->setWordWrap(wrap);
}

// Returns the width and sets wrapping, but does not resize a panel. With designed 150, most 200
// and needs of 170 and 230 the result is 200, and a name needing 210 is wrapped. The labels must
// not be null.
int TTenroDrawUtil::fit_Panels(std::initializer_list<const QLabel *> measured, std::initializer_list<QLabel *> names,
                               int designed, int most)
{
    int w = designed;
    for (const QLabel *l : measured)
        w = std::max(w, line_Need(l));
    // The upper limit never falls below the designed width: with designed 150 and most 120 the
    // result is still at least 150.
    w = std::min(w, std::max(designed, most));
    for (QLabel *l : names)
        wrap_UnlessFits(l, w);
    return w;
}

namespace tenrodrawutilctrl {
// Widens its button again when the font changes (a frame takes its window's font once placed).
class TCaptionKeeper : public QObject
{
public:
    static constexpr const char *NAME = "tenro_CaptionKeeper";
    explicit TCaptionKeeper(QPushButton *btn) : QObject(btn)
    {
        // The name is how keep_Caption() finds an existing keeper, so the two must go on using the
        // same constant.
        setObjectName(QLatin1String(NAME));
        btn->installEventFilter(this);
    }
    // The cast relies on the filter being installed on a push button alone. Returning false lets
    // the button handle the event as usual.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            fit(static_cast<QPushButton *>(o));
        return false;
    }
    // The minimum width can grow but not shrink here, so a smaller font or shorter caption leaves
    // the button as wide as before.
    static void fit(QPushButton *btn)
    {
        if (!btn->text().isEmpty())
            btn->setMinimumWidth(std::max(btn->minimumWidth(), TTenroDrawUtil::caption_Width(btn)));
    }
};
} // namespace tenrodrawutilctrl

void TTenroDrawUtil::keep_Caption(QPushButton *btn)
{
    using tenrodrawutilctrl::TCaptionKeeper;
    // Fits at once, so it can be called again after a caption changes; the filter itself does not
    // watch for text changes.
    TCaptionKeeper::fit(btn);
    // One keeper per button is enough, and repeated calls find the first one.
    if (!btn->findChild<QObject *>(QLatin1String(TCaptionKeeper::NAME), Qt::FindDirectChildrenOnly))
        new TCaptionKeeper(btn);
}

void TTenroDrawUtil::set_CtrlSzPos_Eq(const QWidget *src, QWidget *dst)
{
    if (src && dst)
        dst->setGeometry(src->geometry());
}

// ---- clocks ---------------------------------------------------------------------------------------

// The running side's clock (enabled) is black on a white plate; the waiting one (disabled) dark
// grey on a grey plate. The plate is the clock's own, so that both read the same on a light panel
// and on a window's background picture: the style's grey gave 1.8 : 1 on the rooms' panels and
// 2.2 : 1 on a full-screen window's picture; on the plates 21 : 1 running and 5.4 : 1 waiting.
static const char *const CLOCK_WANT_FONT = "tenroClockWantFont";

namespace {
// Keeps the widest figures a clock shows inside its label: the font the room gave it, made smaller
// while they would not fit the label, as the label is resized or given another font.
class TClockFit : public QObject
{
public:
    explicit TClockFit(QLabel *l) : QObject(l)
    {
        // The wanted font is stored before the first fit, which may replace the label's font by a
        // smaller one.
        l->setProperty(CLOCK_WANT_FONT, l->font());
        l->installEventFilter(this);
        fit(l);
    }
    // A font set from outside becomes the new wanted font, while a resize or show fits the stored
    // one again. Because of that, a label that grows gets its larger figures back.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *l = qobject_cast<QLabel *>(o);
        // fit() sets a font itself, and that sends a FontChange while it is still running. Without
        // this guard the reduced font would be stored as the wanted one.
        if (!l || m_Fitting)
            return false;
        if (e->type() == QEvent::FontChange) {
            l->setProperty(CLOCK_WANT_FONT, l->font());
            fit(l);
        } else if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
            fit(l);
        }
        return false;
    }

private:
    void fit(QLabel *l)
    {
        // A hidden label's size is not yet the one its room gives it.
        const QRect r = l->contentsRect();
        if (!l->isVisible() || r.width() <= 0 || r.height() <= 0)
            return;
        // Starting from the wanted font, not the current one, is what allows the size to go up
        // again.
        QFont f = l->property(CLOCK_WANT_FONT).value<QFont>();
        const QString widest = QStringLiteral("00:00:00");
        const bool points = f.pointSizeF() > 0;
        // Tries smaller sizes, half a point or one pixel at a time, until eight figures fit with 2
        // pixels to spare. It stops at size 6 or below even if they do not fit, so the loop ends
        // for a very small label too.
        for (;;) {
            const QFontMetrics fm(f);
            const qreal size = points ? f.pointSizeF() : f.pixelSize();
            if ((fm.horizontalAdvance(widest) <= r.width() - 2 && fm.height() <= r.height()) || size <= 6)
                break;
            if (points)
                f.setPointSizeF(size - 0.5);
            else
                f.setPixelSize(int(size) - 1);
        }
        // An unchanged font is not set again, which saves a needless change event and layout.
        if (f == l->font())
            return;
        m_Fitting = true;
        l->setFont(f);
        m_Fitting = false;
    }
    bool m_Fitting = false;
};
} // namespace

void TTenroDrawUtil::keep_WaitingClockReadable(QWidget *clk)
{
    constexpr QRgb CLOCK_RUN_TEXT = 0xff000000, CLOCK_RUN_PLATE = 0xffffffff;
    constexpr QRgb CLOCK_WAIT_TEXT = 0xff505050, CLOCK_WAIT_PLATE = 0xffd4d4d4;
    if (!clk)
        return;
    QPalette p = clk->palette();
    // Active and inactive get the same colours, so a clock looks the same when its window loses
    // the focus.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, QColor::fromRgb(CLOCK_RUN_TEXT));
        p.setColor(g, QPalette::Window, QColor::fromRgb(CLOCK_RUN_PLATE));
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgb(CLOCK_WAIT_TEXT));
    p.setColor(QPalette::Disabled, QPalette::Window, QColor::fromRgb(CLOCK_WAIT_PLATE));
    // Text is given the same colour as WindowText, so a control that draws with either role is
    // readable on the plate.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Text, p.color(g, QPalette::WindowText));
    clk->setPalette(p);
    clk->setBackgroundRole(QPalette::Window);
    // Without this a child widget would not paint its Window colour, and the plate would be
    // missing.
    clk->setAutoFillBackground(true);
    clk->setProperty("tenroGameClock", true);
    // The property is set by TClockFit's constructor, so it also tells that a filter is already
    // there; this function is called often and must not add more.
    if (auto *l = qobject_cast<QLabel *>(clk); l && !l->property(CLOCK_WANT_FONT).isValid())
        new TClockFit(l);
}

// Holds the font to return to after an alarm. Its mere presence is the alarm state that
// is_ClockAlarm() reports.
static const char *const CLOCK_GAME_FONT = "tenroClockGameFont";

void TTenroDrawUtil::show_ClockAlarm(QWidget *clk, bool alarm)
{
    if (!clk)
        return;
    // Fonts change just on entering or leaving the alarm. Storing on each call would save the
    // alarm font as the game font.
    if (alarm && !is_ClockAlarm(clk)) {
        // The game font as the room gave it, not as it was made smaller to fit.
        const QVariant want = clk->property(CLOCK_WANT_FONT);
        const QFont game = want.isValid() ? want.value<QFont>() : clk->font();
        clk->setProperty(CLOCK_GAME_FONT, game);
        // Three points above the extra-large font, and never smaller than the figures it replaces.
        QFont f = tenroUi().SFT_XBIG;
        // With an extra-large font of 20 points and a game font of 24 this gives 27. If the clock
        // is a fitted label, TClockFit may then make it smaller.
        f.setPointSizeF(std::max(f.pointSizeF(), game.pointSizeF()) + 3);
        f.setBold(true);
        clk->setFont(f);
    } else if (!alarm && is_ClockAlarm(clk)) {
        clk->setFont(clk->property(CLOCK_GAME_FONT).value<QFont>());
        // An invalid value removes the property, which ends the alarm state; the font has to be
        // read from it first.
        clk->setProperty(CLOCK_GAME_FONT, QVariant());
    }
    // The plates every time: the running clock may have become the waiting one.
    keep_WaitingClockReadable(clk);
    // Must follow the plates, which reset the text colours. The disabled group is left out, so a
    // waiting clock stays grey even during an alarm.
    if (alarm) {
        QPalette p = clk->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text})
                p.setColor(g, r, get_ClockAlarmColor());
        clk->setPalette(p);
    }
}

bool TTenroDrawUtil::is_ClockAlarm(const QWidget *clk)
{
    return clk && clk->property(CLOCK_GAME_FONT).isValid();
}

void TTenroDrawUtil::set_CountDownLabel(QLabel *l, int larger)
{
    if (!l)
        return;
    QFont f = tenroUi().SFT_XBIG;
    // A font given in pixels has no point size, so 12 stands in for it. The value of larger is
    // added in both cases.
    f.setPointSizeF(f.pointSizeF() > 0 ? f.pointSizeF() + larger : 12 + larger);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    // Reserves room for the widest usual figures, so the label does not change width while it
    // counts.
    l->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("00:00")) + 16);
    l->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(159, 0, 0); color: white; font-weight: bold; border-radius: 4px; }"));
}

void TTenroDrawUtil::show_ResultPicture(QLabel *l, const QImage *img, const QString &text)
{
    if (!l)
        return;
    // A QLabel shows either a picture or text, and setting one drops the other. Without a usable
    // picture the text stands in; it is the tooltip in both cases.
    if (img && !img->isNull())
        l->setPixmap(QPixmap::fromImage(*img));
    else
        l->setText(text);
    l->setToolTip(text);
    l->show();
}

// The font comes by value, so making it bold does not affect the caller's. The fields are assigned
// directly, therefore the repaint is asked for at the end.
static void styleClock(TKZTimeShow *clk, QFont f, unsigned int sup, unsigned int zero, unsigned int off, int fields)
{
    f.setBold(true);
    clk->FntCol_Actv = 0xFFFFFF;
    clk->FntCol_DisEnb = 0xFFFFFF;
    clk->SColor_TmSup = sup;
    clk->SColor_TmZero = zero;
    clk->SColor_SFalse = off;
    clk->TmShow_Size = fields;
    clk->set_S_Font(f);
    clk->to_Repaint();
}

void TTenroDrawUtil::set_GameTimeShow(TKZTimeShow *clk, const QFont *f, bool flag)
{
    if (!clk)
        return;
    styleClock(clk, f ? *f : tenroUi().SFT_XBIG, flag ? 159 : 8143367, 128, 8421504, 3);
}

void TTenroDrawUtil::set_DisCNetTimeShow(TKZTimeShow *clk, const QFont *f)
{
    if (!clk)
        return;
    QFont ft = f ? *f : tenroUi().SFT_XBIG;
    ft.setPointSizeF(ft.pointSizeF() + 3);
    // All three state colours are the same, so this clock keeps one colour throughout, unlike the
    // game clock.
    styleClock(clk, ft, 159, 159, 159, 2);
}

void TTenroDrawUtil::set_GmRdyTimeShow(TKZTimeShow *clk)
{
    if (!clk)
        return;
    QFont ft = tenroUi().SFT_XBIG;
    ft.setPointSizeF(ft.pointSizeF() + 4);
    styleClock(clk, ft, 159, 159, 159, 1);
}

QString TTenroDrawUtil::get_TimeStringShow(int seconds)
{
    // Uses the same 3 that set_GameTimeShow() gives its clock, so the text matches that clock's
    // form without needing a widget.
    return TKZTimeShow::get_TmText(seconds, 3);
}

QFont TTenroDrawUtil::get_SuperBigNumFont(QColor *col)
{
    QFont f = tenroUi().SFT_XBIG;
    f.setPointSizeF(f.pointSizeF() + 3);
    f.setBold(true);
    // The colour is an optional second result; pass null when just the font is wanted.
    if (col)
        *col = trs_VclColor(166);
    return f;
}

// ---- draughts move list ---------------------------------------------------------------------------

QVector<int> TTenroDrawUtil::calc_PDStrGridCols(int panelWidth)
{
    // Of the 66 pixels held back, 36 are the first column and 30 stay free. A panel of 266 gives
    // columns of 36, 100 and 100.
    const int w = (panelWidth - 66) / 2;
    return {36, w, w};
}

namespace {
// Has to be created with the grid as its parent, since paint() finds the palette and the current
// cell through parent().
class TPDGridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &idx) const override
    {
        const auto *grid = qobject_cast<const QTableWidget *>(parent());
        // Every cell is filled with the base colour, which also covers the usual selection
        // highlight; the current move is marked by its red text instead.
        p->fillRect(opt.rect, grid ? grid->palette().base() : opt.palette.base());
        const QString s = idx.data(Qt::DisplayRole).toString();
        if (s.isEmpty())
            return;
        QFont f;
        QColor c = Qt::black;
        if (idx.column() == 0) {
            f = tenroUi().SFT_NORM;
            f.setBold(false);
        } else {
            f = tenroUi().SFT_BIG;
            f.setBold(true);
            // Both row and column must match, so one half of a move is marked and not the whole
            // row. The first column does not get here and stays black.
            if (grid && grid->currentRow() == idx.row() && grid->currentColumn() == idx.column())
                c = QColor(255, 0, 0);
        }
        const QFontMetrics fm(f);
        // Centres the text by hand: 60 pixels of text in a cell of 100 start at 20. Text wider
        // than the cell starts at its left edge, so its beginning stays visible.
        const int dx = qMax(0, (opt.rect.width() - fm.horizontalAdvance(s)) / 2);
        const int dy = qMax(0, (opt.rect.height() - fm.height()) / 2);
        // The painter is shared with the other cells, so font and pen are put back after drawing.
        p->save();
        p->setFont(f);
        p->setPen(c);
        p->drawText(QRect(opt.rect.left() + dx, opt.rect.top() + dy, opt.rect.width() - dx, fm.height()),
                    Qt::AlignLeft | Qt::AlignTop, s);
        p->restore();
    }
};

// Swallows the wheel of the grid and sizes its columns with the panel.
class TPDGridFilter : public QObject
{
public:
    TPDGridFilter(QTableWidget *g, QWidget *panel) : QObject(g), grid(g), pnl(panel) { }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Swallows the wheel for the grid and its viewport, while the panel's own wheel events go
        // through.
        if (e->type() == QEvent::Wheel && o != pnl)
            return true;
        if (o == pnl && e->type() == QEvent::Resize) {
            const QObjectList &kids = pnl->children();
            QTableWidget *first = nullptr;
            // The search ends at the panel's first child widget. If that is not a table nothing is
            // resized, so the grid has to stay first in the panel.
            for (QObject *k : kids)
                if (k->isWidgetType()) {
                    first = qobject_cast<QTableWidget *>(k);
                    break;
                }
            if (first) {
                const QVector<int> w = TTenroDrawUtil::calc_PDStrGridCols(pnl->width());
                for (int i = 0; i < 3 && i < first->columnCount(); ++i)
                    first->setColumnWidth(i, w[i]);
            }
        }
        return false;
    }
    QTableWidget *grid;
    QWidget *pnl;
};
} // namespace

// Meant to be called once for a grid, as each call adds another painter and filter. Existing rows
// are dropped.
void TTenroDrawUtil::ini_PDStrGrid_Ctrl(QTableWidget *grid, QWidget *panel)
{
    if (!grid)
        return;
    grid->setColumnCount(3);
    grid->setRowCount(0);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // The view does not take ownership of its delegate, so the parent given here is also what
    // frees it.
    grid->setItemDelegate(new TPDGridDelegate(grid));
    grid->setCursor(tenroUi().CURSOR_KZ);
    auto *flt = new TPDGridFilter(grid, panel);
    grid->installEventFilter(flt);
    // Wheel events arrive at the viewport of a scrolling widget, so a filter on the grid alone
    // would miss them.
    grid->viewport()->installEventFilter(flt);
    if (panel) {
        panel->installEventFilter(flt);
        // Sets the widths for the panel's present size, as no resize event need follow.
        const QVector<int> w = calc_PDStrGridCols(panel->width());
        for (int i = 0; i < 3; ++i)
            grid->setColumnWidth(i, w[i]);
    }
}

void TTenroDrawUtil::set_ChessType_ImgShow(TTenroImage *img, int gameKind)
{
    const IResources *r = tenroUi().RES_MIX;
    if (!img || !r)
        return;
    // Any kind other than 0 or 1, negative ones included, takes the IC list.
    const char *list = gameKind == 0   ? TResName::StoneIconList_GO
                       : gameKind == 1 ? TResName::StoneIconList_CC
                                       : TResName::StoneIconList_IC;
    img->set_Picture(r->get_ListPicture(QString::fromLatin1(list), 4));
}

void TTenroDrawUtil::SfTbNbk_DwBtnDown(QStackedWidget *nbk, const TTenroImage *lineBak, TTenroImage *lineImg,
                                       const QList<TKZImgGdiBitBtn *> &btns, TKZImgGdiBitBtn *pressed, int downTop,
                                       int normTop, int downHeight, int normHeight)
{
    // The fresh copy gives the line a picture of its own to paint on, and it also wipes out the
    // gap drawn for the tab pressed before.
    if (lineBak && lineImg)
        lineImg->Picture = lineBak->Picture.copy();
    for (int i = 0; i < btns.size(); ++i) {
        TKZImgGdiBitBtn *b = btns[i];
        if (!b)
            continue;
        if (b == pressed) {
            // A button's place in the list is its page number. A button beyond the last page is
            // still shown pressed, but the page does not change.
            if (nbk && i < nbk->count())
                nbk->setCurrentIndex(i);
            b->setGeometry(b->x(), downTop, b->width(), downHeight);
            b->set_Down(true);
        } else {
            b->setGeometry(b->x(), normTop, b->width(), normHeight);
            b->set_Down(false);
        }
    }
    if (!pressed || !lineImg)
        return;
    // Size and down state have just changed, so the face is redrawn before it is read below.
    pressed->to_rePaint();
    const QImage &face = pressed->Picture();
    const int W = pressed->width(), H = pressed->height();
    // Copies two rows from near the foot of the tab onto the top of the line, so the pressed tab
    // seems to open into its page. With W 80 and H 30 these are rows 26 and 27, columns 1 to 78.
    // The size test keeps that rectangle inside the face.
    if (!face.isNull() && !lineImg->Picture.isNull() && W > 2 && H >= 4) {
        QPainter p(&lineImg->Picture);
        // Replaces the line's pixels outright; blending would let the line show through wherever
        // the face is translucent.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(pressed->x() - lineImg->x() + 1, 0), face, QRect(1, H - 4, W - 2, 2));
    }
    lineImg->update();
    // The line must lie above the tabs, or the pressed one could cover the strip just drawn.
    lineImg->raise();
}
