#pragma once
// What a window shows cut, misplaced or hard to read, as a list of lines naming the widget: a
// visible label, button, combo box or line edit smaller than its minimum size hint, an image
// button whose caption does not fit even in its shrunk font or runs over its icon, a button that
// shows nothing at all, a child outside
// its parent, a label whose text has a contrast below 4.5 : 1 against what is behind it, and a
// window larger than the screen.
#include "CKZImgGdiBitBtn.h"
#include "CTextContrast.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

#include <functional>

namespace layoutcheck {

// Widgets that are meant to be smaller than their text or to lie partly outside their parent.
using TExempt = std::function<bool(const QWidget *)>;

inline QString name_Of(const QWidget *w)
{
    QString path;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        QString n = p->objectName();
        if (n.isEmpty())
            n = QString::fromLatin1(p->metaObject()->className());
        path = path.isEmpty() ? n : n + QLatin1Char('/') + path;
    }
    if (const auto *l = qobject_cast<const QLabel *>(w))
        path += QStringLiteral(" \"") + l->text().left(24) + QLatin1Char('"');
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        path += QStringLiteral(" \"") + b->text().left(24) + QLatin1Char('"');
    else if (const auto *ib = qobject_cast<const TKZImgGdiBitBtn *>(w))
        path += QStringLiteral(" \"") + ib->Caption().left(24) + QLatin1Char('"');
    return path;
}

inline QString sz(const QSize &s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Qt's own parts of composite widgets (scroll bars, tab stacks, viewports) are left to Qt; what
// they hold is not.
inline bool qt_Internal(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// A scrolled page may be larger than its viewport: that is what the scroll bars are for.
inline bool in_Viewport(const QWidget *w)
{
    const QWidget *p = w->parentWidget();
    if (!p || !p->parentWidget())
        return false;
    const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
    return area && area->viewport() == p;
}

// A button that shows neither a caption nor a picture is a blank square to the player.
inline bool blank_Button(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QPushButton *>(w))
        return b->text().trimmed().isEmpty() && b->icon().isNull();
    if (const auto *ib = qobject_cast<const TKZImgGdiBitBtn *>(w))
        return ib->Caption().trimmed().isEmpty() && (!ib->S_IsShowIcon() || ib->S_ShowPic().isNull());
    return false;
}

inline QString text_Cut(const QWidget *w)
{
    const QSize have = w->size();
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().trimmed().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
            return {};
        if (l->wordWrap()) {
            const int need = l->heightForWidth(have.width());
            return need > have.height() + 1
                       ? QStringLiteral("wrapped text needs height %1, has %2").arg(need).arg(have.height())
                       : QString();
        }
    } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().isEmpty())
            return {};
        // A push button's hint asks the style's minimum width (80); its caption needs less.
        if (const auto *pb = qobject_cast<const QPushButton *>(b)) {
            const QSize t = pb->fontMetrics().size(Qt::TextShowMnemonic, pb->text());
            const int icon = pb->icon().isNull() ? 0 : pb->iconSize().width() + 4;
            // a menu's arrow takes its own room at the right
            const int menu = pb->menu() ? pb->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, pb) : 0;
            const int need =
                t.width() + icon + menu + 2 * pb->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, pb) / 2;
            if (need > have.width() + 1 || t.height() > have.height())
                return QStringLiteral("caption needs %1x%2, has %3").arg(need).arg(t.height()).arg(sz(have));
            return {};
        }
    } else if (const auto *ib = qobject_cast<const TKZImgGdiBitBtn *>(w)) {
        if (ib->Caption().isEmpty())
            return {};
        const QFontMetrics fm(ib->fit_Font());
        const int tw = fm.horizontalAdvance(ib->Caption());
        if (tw > have.width() - 2 || fm.ascent() > have.height())
            return QStringLiteral("caption needs %1x%2 in its smallest font, has %3")
                .arg(tw)
                .arg(fm.ascent())
                .arg(sz(have));
        const QImage icon = ib->S_ShowPic();
        if (ib->S_IsShowIcon() && !icon.isNull()) {
            // where the button puts caption and icon at its present size
            TKZBtnLayoutIn in;
            in.W = have.width();
            in.H = have.height();
            in.tw = qBound(0, tw, in.W);
            in.th = fm.height();
            in.hasCaption = true;
            in.showIcon = true;
            in.iconHasGraphic = true;
            in.iw = icon.width();
            in.ih = icon.height();
            in.layout = ib->S_ShowPicLayout();
            in.iconAlign = ib->S_IconAlignment();
            in.textAlign = ib->S_TextAlignment();
            in.TM = ib->S_TextMargin();
            in.IM = ib->S_IconMargin();
            in.S = ib->S_Spacing();
            const TKZBtnLayoutOut lay = calc_BtnLabelPos(in);
            const QRect ir(lay.icon_left, lay.icon_top, in.iw, in.ih);
            const QRect cr(lay.cap_left, lay.cap_top, in.tw, fm.ascent());
            if (ir.intersects(cr.adjusted(1, 1, -1, -1)))
                return QStringLiteral("caption runs over the icon");
        }
        return {};
    } else if (!qobject_cast<const QComboBox *>(w) && !qobject_cast<const QLineEdit *>(w)) {
        return {};
    }
    const QSize need = w->minimumSizeHint();
    // A line edit's width is what it scrolls in; only its height cuts the text.
    const bool narrow = !qobject_cast<const QLineEdit *>(w) && need.width() > have.width() + 1;
    if (narrow || need.height() > have.height() + 1)
        return QStringLiteral("needs %1, has %2").arg(sz(need), sz(have));
    return {};
}

// The text of a plain label as it was drawn, against the colour most of its area shows.
inline QString low_Contrast(const QWidget *c, const QWidget *window, const QImage &shot)
{
    // (the greyed text of what is off is not meant to be read as such)
    const auto *l = qobject_cast<const QLabel *>(c);
    if (!l || !l->isEnabled() || l->text().trimmed().isEmpty() || shot.isNull())
        return {};
    const qreal dpr = shot.devicePixelRatio();
    const QRect r(l->mapTo(window, l->contentsRect().topLeft()) * dpr, l->contentsRect().size() * dpr);
    const double ratio = tenro_TextContrast(shot, r);
    // 1 is a rect of a single colour: the text lies outside what was drawn, which the size
    // check reports
    if (ratio > 1.0 && ratio < 4.5)
        return QStringLiteral("text contrast %1 : 1").arg(ratio, 0, 'f', 1);
    return {};
}

inline void walk(const QWidget *w, const TExempt &exempt, const TExempt &dimOk, QStringList &out, const QWidget *window,
                 const QImage &shot)
{
    for (const QObject *o : w->children()) {
        const auto *c = qobject_cast<const QWidget *>(o);
        if (!c || c->isWindow() || !c->isVisible() || (exempt && exempt(c)))
            continue;
        // a tab widget's stack or a scroll area's viewport: what it holds is looked at
        if (qt_Internal(c)) {
            walk(c, exempt, dimOk, out, window, shot);
            continue;
        }
        const QString cut = text_Cut(c);
        if (!cut.isEmpty())
            out << name_Of(c) + QStringLiteral(": ") + cut;
        if (blank_Button(c))
            out << name_Of(c) + QStringLiteral(": shows neither a caption nor a picture");
        const QString dim = dimOk && dimOk(c) ? QString() : low_Contrast(c, window, shot);
        if (!dim.isEmpty())
            out << name_Of(c) + QStringLiteral(": ") + dim;
        // (a widget of no area shows nothing wherever it lies)
        if (!in_Viewport(c) && !c->geometry().isEmpty() && !w->rect().adjusted(-1, -1, 1, 1).contains(c->geometry()))
            out << name_Of(c)
                       + QStringLiteral(": lies at %1,%2 %3 outside its parent of %4")
                             .arg(c->x())
                             .arg(c->y())
                             .arg(sz(c->size()), sz(w->size()));
        // A combo box, spin box or line edit draws its own parts.
        if (!qobject_cast<const QComboBox *>(c) && !qobject_cast<const QLineEdit *>(c))
            walk(c, exempt, dimOk, out, window, shot);
    }
}

// Everything wrong in the window (which is shown and laid out) on a screen of that size; exempt
// widgets are not looked at, the contrast of dimOk ones is not measured.
inline QStringList problems(const QWidget *window, const QSize &screen, const TExempt &exempt = {},
                            const TExempt &dimOk = {})
{
    QStringList out;
    if (window->width() > screen.width() || window->height() > screen.height())
        out << QStringLiteral("window of %1 is larger than the screen of %2").arg(sz(window->size()), sz(screen));
    const QImage shot = dimOk && dimOk(window) ? QImage() : const_cast<QWidget *>(window)->grab().toImage();
    walk(window, exempt, dimOk, out, window, shot);
    return out;
}

} // namespace layoutcheck
