/*
 * Replaces the painting of a QTabBar without subclassing it: an event filter catches the bar's
 * paint events and draws the whole strip instead. The bar still does the layout, selection and tab
 * texts, which paint_Strip reads afresh at each paint. The icon index travels in the tab data, so
 * that it stays with its tab and is looked up in m_Icons only while painting. The bar is held by a
 * QPointer, which turns null when the bar is destroyed.
 */
#include "CKZRoomTabBar.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTabBar>

namespace roomtabbar_detail {
QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}
} // namespace roomtabbar_detail

TKZRoomTabBar::TKZRoomTabBar(QTabBar *bar, QObject *parent) : QObject(parent), m_Bar(bar)
{
    if (bar) {
        bar->installEventFilter(this);
        bar->setDrawBase(false);
    }
}

void TKZRoomTabBar::set_TabIcon(int index, int imgidx)
{
    if (!m_Bar)
        return;
    // Stored even when no icon exists for the index, because paint_Strip checks the range and the
    // image itself.
    m_Bar->setTabData(index, imgidx);
    // The strip draws the icon itself; the bar's own icon only makes the tab hold it.
    if (imgidx >= 0 && imgidx < m_Icons.size() && !m_Icons.at(imgidx).isNull()) {
        const QImage &ic = m_Icons.at(imgidx);
        // The icon size is shared by all tabs, so it only grows; a smaller icon set later must not
        // narrow the room of a larger one.
        m_Bar->setIconSize(m_Bar->iconSize().expandedTo(ic.size()));
        m_Bar->setTabIcon(index, QIcon(QPixmap::fromImage(ic)));
    }
}

bool TKZRoomTabBar::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the event from the bar, whose own drawing would otherwise cover the
    // strip.
    if (watched == m_Bar && event->type() == QEvent::Paint) {
        QPainter p(m_Bar);
        paint_Strip(p);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QPolygon TKZRoomTabBar::tab_Shape(const QRect &r)
{
    const int c = 4;
    // For a tab from (0,0) to right 50 and bottom 20 the lower points are (50,16), (46,20), (4,20)
    // and (0,16).
    return QPolygon({r.topLeft(), r.topRight(), QPoint(r.right(), r.bottom() - c), QPoint(r.right() - c, r.bottom()),
                     QPoint(r.left() + c, r.bottom()), QPoint(r.left(), r.bottom() - c)});
}

void TKZRoomTabBar::paint_Strip(QPainter &p)
{
    using namespace roomtabbar_detail;
    if (!m_Bar)
        return;
    const QRect all = m_Bar->rect();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (m_Background) {
        const QImage bk = m_Background(all.size());
        if (!bk.isNull())
            p.drawImage(all.topLeft(), bk);
    }
    // The frame: corners cut by 2, upper part brightening downwards, the rest back again.
    QPainterPath frame;
    // One less in width and height, so that the right and bottom outline still falls inside the
    // bar.
    const QRectF fr = QRectF(all).adjusted(0, 0, -1, -1);
    frame.moveTo(fr.left() + 2, fr.top());
    frame.lineTo(fr.right() - 2, fr.top());
    frame.lineTo(fr.right(), fr.top() + 2);
    frame.lineTo(fr.right(), fr.bottom() - 2);
    frame.lineTo(fr.right() - 2, fr.bottom());
    frame.lineTo(fr.left() + 2, fr.bottom());
    frame.lineTo(fr.left(), fr.bottom() - 2);
    frame.lineTo(fr.left(), fr.top() + 2);
    frame.closeSubpath();
    // A bar 30 high gets split 30: the upper gradient fills it and the lower fill is skipped.
    const int split = qMin(38, all.height());
    QLinearGradient up(0, all.top(), 0, all.top() + split);
    up.setColorAt(0, white(158));
    up.setColorAt(1, white(98));
    QLinearGradient down(0, all.top() + split, 0, all.bottom());
    down.setColorAt(0, white(98));
    down.setColorAt(1, white(158));
    p.save();
    // The clip trims the fills to the cut corners; the restore below lifts it before the outlines
    // and tabs are drawn.
    p.setClipPath(frame);
    p.fillRect(QRect(all.left(), all.top(), all.width(), split), up);
    if (all.height() > split)
        p.fillRect(QRect(all.left(), all.top() + split, all.width(), all.height() - split), down);
    p.restore();
    p.setPen(QColor(0, 0, 0, 108));
    p.drawPath(frame);
    p.setPen(white(108));
    // Shifted by one pixel and cut with the frame, this gives a light inner edge that never leaves
    // the frame.
    p.drawPath(frame.translated(1, 1).intersected(frame));

    const int cur = m_Bar->currentIndex();
    for (int i = 0; i < m_Bar->count(); ++i) {
        const QRect r = m_Bar->tabRect(i);
        if (!r.isValid() || !all.intersects(r))
            continue;
        if (i == cur) {
            QLinearGradient g(0, r.top(), 0, r.bottom());
            g.setColorAt(0, white(118));
            g.setColorAt(1, white(238));
            p.fillRect(r, g);
            // This pen also colours the tab's text below; the other branch sets black for the same
            // purpose after its outline.
            p.setPen(QColor(40, 0, 0));
        } else {
            p.setBrush(white(88));
            p.setPen(QColor(75, 75, 75));
            p.drawPolygon(tab_Shape(r.adjusted(1, 0, -1, -1)));
            p.setBrush(Qt::NoBrush);
            p.setPen(Qt::black);
        }
        QRect textRect = r;
        bool ok = false;
        // A tab without data leaves ok false, so its 0 is not taken for the first icon.
        const int img = m_Bar->tabData(i).toInt(&ok);
        if (ok && img >= 0 && img < m_Icons.size() && !m_Icons.at(img).isNull()) {
            const QImage &ic = m_Icons.at(img);
            const QPoint at(r.left() + 6, r.top() + (r.height() - ic.height()) / 2);
            p.drawImage(at, ic);
            // With the tab's left at 100 and an icon 16 wide, the icon starts at 106 and the text
            // area at 122.
            textRect.setLeft(at.x() + ic.width());
        }
        // (never over the next tab, whatever room the bar left)
        textRect.adjust(2, 0, -2, 0);
        p.drawText(textRect, Qt::AlignCenter,
                   p.fontMetrics().elidedText(m_Bar->tabText(i), Qt::ElideRight, textRect.width()));
    }
}
