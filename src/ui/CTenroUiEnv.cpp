/*
 * Holds the one shared TTenroUiEnv and the font, screen and colour helpers that windows use with
 * it. Placing a dialog runs from the main window's position to a screen, from there to its work
 * area, and then to a centred corner. The environment starts with default values, so its fonts and
 * MainForm must be filled before code relies on them.
 */
#include "CTenroUiEnv.h"

#include <QFont>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

TTenroUiEnv &tenroUi()
{
    static TTenroUiEnv env;
    return env;
}

QIcon TTenroUiEnv::list_Icon(int index) const
{
    return index >= 0 && index < IMGLIST_ICONS.size() && !IMGLIST_ICONS.at(index).isNull()
               ? QIcon(QPixmap::fromImage(IMGLIST_ICONS.at(index)))
               : QIcon();
}

void TTenroUiEnv::ini_Fonts(const QString &family, int pointSize)
{
    auto mk = [&](int pt) {
        QFont f(family);
        // Qt accepts only point sizes above zero, so a setting of 1 still gives a small font of 1,
        // not 0.
        f.setPointSize(qMax(1, pt));
        return f;
    };
    SFT_SMALL = mk(pointSize - 1);
    SFT_NORM = mk(pointSize);
    SFT_BIG = mk(pointSize + 1);
    SFT_XBIG = mk(pointSize + 2);
}

void tenro_UseFullHinting()
{
    QFont f = QGuiApplication::font();
    f.setHintingPreference(QFont::PreferFullHinting);
    QGuiApplication::setFont(f);
}

QRect tenro_WorkArea(const QPoint &nearPt)
{
    QScreen *scr = QGuiApplication::screenAt(nearPt);
    if (!scr) {
        // a point off every screen: take the nearest one
        qint64 best = -1;
        for (QScreen *s : QGuiApplication::screens()) {
            const QRect g = s->geometry();
            // The distance is 0 on an axis where the point lies within the screen. QRect::right()
            // is the last pixel inside, so for a screen spanning 0 to 1919, x = 2000 gives 81.
            const int dx = nearPt.x() < g.left() ? g.left() - nearPt.x() : qMax(0, nearPt.x() - g.right());
            const int dy = nearPt.y() < g.top() ? g.top() - nearPt.y() : qMax(0, nearPt.y() - g.bottom());
            const qint64 d = qint64(dx) * dx + qint64(dy) * dy;
            if (best < 0 || d < best) {
                best = d;
                scr = s;
            }
        }
    }
    if (!scr)
        scr = QGuiApplication::primaryScreen();
    return scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPoint calc_CenterInWorkArea(const QSize &sz, const QRect &workArea)
{
    // A 400 x 300 window in a 1920 x 1040 area at (0, 0) goes to (760, 370). A window larger than
    // the area gets a corner outside it.
    return QPoint(workArea.left() + (workArea.width() - sz.width()) / 2,
                  workArea.top() + (workArea.height() - sz.height()) / 2);
}

void set_DlgInScreenCenter(QWidget *dlg)
{
    if (!dlg)
        return;
    QRect wa;
    const QWidget *mf = tenroUi().MainForm;
    if (QGuiApplication::screens().size() < 2 || !mf) {
        QScreen *p = QGuiApplication::primaryScreen();
        wa = p ? p->availableGeometry() : QRect(0, 0, 1024, 768);
    } else {
        wa = tenro_WorkArea(mf->frameGeometry().topLeft() + QPoint(2, 2));
    }
    dlg->move(calc_CenterInWorkArea(dlg->frameGeometry().size(), wa));
}

QColor trs_VclColor(unsigned int vcl, int alpha)
{
    // 0x00C08040 gives red 64, green 128 and blue 192; the top byte is ignored.
    return QColor(int(vcl & 0xFF), int((vcl >> 8) & 0xFF), int((vcl >> 16) & 0xFF), qBound(0, alpha, 255));
}
