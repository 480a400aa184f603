// Test commands of the pictures a player sees, in a room or in a window of its own:
//   pics <where> <name> [pick <n>]  prints "ui: pics <where> <name> shown=<0|1> pic=<what it shows>
//                  y=<its top in the window, -1 for a menu or a window of its own>"
//                  (shown: a label or button not hidden, wherever its page is; a menu open):
//                  <where> is a room number (on a tab or in a full-screen window) or the object
//                  name of a top-level window (a shown one first); <name> a label (its picture), a
//                  button (its icon) or a menu (the icons of its items, "," between). With "pick", item n of the menu (from 0) is
//                  then chosen. A picture is named by what it is among the resource loader's:
//                  "<list>:<index>", "<picture>", "face:<face id>", "empty" (the wholly transparent
//                  picture), "other" or "none" (no picture); "... none" without the window or the
//                  control
//   wclick <where> <name> [n]  clicks that button or check box of the room or window when it is
//                  enabled, chooses that menu item (from the event loop: it may open a window that
//                  waits for the user), or shows page n of that page control; prints "ui: wclick
//                  <where> <name> done=<0|1>"
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CTenroFrameInterface.h"
#include "CTenroResourceMIX.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>

namespace uiscriptpics_detail {

QImage plain(const QImage &img)
{
    return img.convertToFormat(QImage::Format_ARGB32);
}

// What the picture is among the loader's pictures and the users' faces.
QString pic_Name(const TTenroResourceMIX *res, const QImage &shown)
{
    if (shown.isNull())
        return QStringLiteral("none");
    if (!res)
        return QStringLiteral("other");
    const QImage img = plain(shown);
    const auto same = [&img](const QImage &c) { return !c.isNull() && plain(c) == img; };
    if (same(res->WHOLE_TRSPNG))
        return QStringLiteral("empty");
    const std::pair<const char *, const QImage *> singles[] = {
        {"SGmRstPng_W", &res->SGmRstPng_W}, {"SGmRstPng_S", &res->SGmRstPng_S}, {"SGmRstPng_N", &res->SGmRstPng_N}};
    for (const auto &[name, pic] : singles)
        if (same(*pic))
            return QLatin1String(name);
    const std::pair<const char *, const QList<QImage> *> lists[] = {{"StoneIconList_CC", &res->StoneIconList_CC},
                                                                    {"StoneIconList_IC", &res->StoneIconList_IC},
                                                                    {"CC_MenuStoneList", &res->CC_MenuStoneList},
                                                                    {"IC_MenuStoneList", &res->IC_MenuStoneList},
                                                                    {"NormToolsBtnList", &res->NormToolsBtnList}};
    for (const auto &[name, list] : lists)
        for (int i = 0; i < list->size(); ++i)
            if (same(list->at(i)))
                return QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(i);
    const QDir faces(res->pic_path + QStringLiteral("other/usfaces"));
    for (const QFileInfo &f : faces.entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        if (same(res->get_UsFace(f.completeBaseName())))
            return QStringLiteral("face:") + f.completeBaseName();
    return QStringLiteral("other");
}

QImage icon_Pic(const QIcon &icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    return icon.isNull() || sizes.isEmpty() ? QImage() : icon.pixmap(sizes.constFirst()).toImage();
}

// The room of that number, else the top-level window of that object name (a shown one first).
QWidget *where_Is(TQXMForm *f, const QString &where)
{
    bool num = false;
    const int rm = where.toInt(&num);
    if (num) {
        if (TTenroFrameInterface *r = f->m_Tabs.frame(rm))
            return r;
        // a contest room in its full-screen window
        for (QWidget *w : QApplication::topLevelWidgets())
            for (QFrame *fr : w->findChildren<QFrame *>())
                if (auto *r = dynamic_cast<TTenroFrameInterface *>(fr); r && r->get_RoomNum() == rm)
                    return r;
        return nullptr;
    }
    QWidget *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == where && (!found || w->isVisible()))
            found = w;
    return found;
}

// The control of that name in the window, else a window of its own (a menu without a parent).
QObject *control_In(QWidget *in, const QString &name)
{
    if (QObject *o = in->findChild<QObject *>(name))
        return o;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

} // namespace uiscriptpics_detail

bool TKZUiScript::run_Pics(const QString &cmd, const QString &arg)
{
    using namespace uiscriptpics_detail;
    if (cmd != QLatin1String("pics") && cmd != QLatin1String("wclick"))
        return false;
    const QStringList a = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QWidget *in = a.size() > 1 ? where_Is(m_Form, a[0]) : nullptr;
    QObject *o = in ? control_In(in, a[1]) : nullptr;
    if (!o) {
        qInfo("ui: %s %s none", qUtf8Printable(cmd), qUtf8Printable(arg));
        return true;
    }
    if (cmd == QLatin1String("wclick")) {
        auto *b = qobject_cast<QAbstractButton *>(o);
        auto *tabs = qobject_cast<QTabWidget *>(o);
        auto *item = qobject_cast<QAction *>(o);
        const int page = a.value(2).toInt();
        const bool done =
            (b && b->isEnabled()) || (tabs && page >= 0 && page < tabs->count()) || (item && item->isEnabled());
        if (done && b)
            b->click();
        else if (done && tabs)
            tabs->setCurrentIndex(page);
        else if (done)
            QTimer::singleShot(0, item, [item] { item->trigger(); });
        qInfo("ui: wclick %s %s done=%d", qUtf8Printable(a[0]), qUtf8Printable(a[1]), done ? 1 : 0);
        return true;
    }
    const TTenroResourceMIX *res = m_Form->RES_MIX.get();
    QString pic;
    bool shown = false;
    if (auto *m = qobject_cast<QMenu *>(o)) {
        QStringList items;
        for (QAction *act : m->actions())
            if (!act->isSeparator())
                items << pic_Name(res, icon_Pic(act->icon()));
        pic = items.join(QLatin1Char(','));
        shown = m->isVisible();
    } else if (auto *l = qobject_cast<QLabel *>(o)) {
        pic = pic_Name(res, l->pixmap().toImage());
        shown = !l->isHidden();
    } else if (auto *b = qobject_cast<QAbstractButton *>(o)) {
        pic = pic_Name(res, icon_Pic(b->icon()));
        shown = !b->isHidden();
    } else {
        pic = QStringLiteral("none");
    }
    auto *w = qobject_cast<QWidget *>(o);
    const int y =
        w && w != in && in->isAncestorOf(w) && !qobject_cast<QMenu *>(o) ? w->mapTo(in, QPoint(0, 0)).y() : -1;
    qInfo("ui: pics %s %s shown=%d pic=%s y=%d", qUtf8Printable(a[0]), qUtf8Printable(a[1]), shown ? 1 : 0,
          qUtf8Printable(pic), y);
    if (a.size() > 3 && a[2] == QLatin1String("pick"))
        if (auto *m = qobject_cast<QMenu *>(o)) {
            const QList<QAction *> acts = m->actions();
            const int n = a[3].toInt();
            if (n >= 0 && n < acts.size() && acts[n]->isEnabled())
                acts[n]->trigger();
            // as a click on the item closes an open menu
            m->close();
        }
    return true;
}
