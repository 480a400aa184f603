// Test commands of what the player sees of windows and panes as a whole:
//   windows               prints "ui: windows titles=<the titles of the visible top-level windows,
//                         '|' between>"
//   pwddlg [ok <text>]    the shown room password prompt: prints "ui: pwddlg title=<its title>
//                         bg=<#rrggbb, the mean colour of its background picture>" ("ui: pwddlg none"
//                         without one); with ok the text is typed and OK pressed
//   pwddlg enter <room>   asks to enter the room as a double click on its row does, once this line
//                         has been read (its password prompt leaves the commands running)
//   roomcount <room> <text>  prints "ui: roomcount <room> n=<how often the room's text panes hold
//                         the text>" (n=-1 without its tab)
//   hallicon <usid>       prints "ui: hallicon <usid> icon=<the index in the main window's icon list of
//                         the picture his row of the hall's list of all users shows, -1 none>" ("ui:
//                         hallicon <usid> none" without his row)
//   namefit               prints "ui: namefit names=<the players' name lines shown in the game rooms,
//                         '|' between> cut=<name:need/have,... of those not seen whole, or ->"
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CFrameHall.h"

#include "dlgfrms/CDialogIptPwdToRm.h"
#include "CKZFitLabel.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroFrameInterface.h"
#include "CTenroImage.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace uiscriptlooks {

QString mean_Colour(const QImage &img)
{
    if (img.isNull())
        return QStringLiteral("none");
    qint64 r = 0, g = 0, b = 0;
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    const qint64 n = qMax<qint64>(1, qint64(rgb.width()) * rgb.height());
    return QColor(int(r / n), int(g / n), int(b / n)).name();
}

} // namespace uiscriptlooks

bool TKZUiScript::run_Looks(const QString &cmd, const QString &arg)
{
    using namespace uiscriptlooks;
    if (cmd == QLatin1String("namefit")) {
        // every game kind's name labels, in the rooms on tabs and in full-screen windows alike
        static const QStringList kNames{QStringLiteral("Label_BlackName"), QStringLiteral("Label_WhiteName"),
                                        QStringLiteral("Label_RedName"), QStringLiteral("Label_WTName"),
                                        QStringLiteral("Label_BKName")};
        QStringList names, cut;
        for (QWidget *w : QApplication::allWidgets()) {
            auto *l = qobject_cast<QLabel *>(w);
            if (!l || !l->isVisible() || !kNames.contains(l->objectName()))
                continue;
            names << uiscript_Word(l->text());
            if (const QString c = label_CutOf(l); !c.isEmpty())
                cut << c;
        }
        qInfo("ui: namefit names=%s cut=%s", qUtf8Printable(names.join(QLatin1Char('|'))),
              cut.isEmpty() ? "-" : qUtf8Printable(cut.join(QLatin1Char(','))));
        return true;
    }
    if (cmd == QLatin1String("windows")) {
        QStringList titles;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                titles << w->windowTitle();
        qInfo("ui: windows titles=%s", qUtf8Printable(titles.join(QLatin1Char('|'))));
        return true;
    }
    if (cmd == QLatin1String("pwddlg")) {
        if (arg.section(QLatin1Char(' '), 0, 0) == QLatin1String("enter")) {
            // After this line's turn: the prompt waits in a loop of its own, and the commands that
            // answer it must still be read.
            const int32_t rmid = arg.section(QLatin1Char(' '), 1, 1).toInt();
            QTimer::singleShot(0, m_Form, [f = m_Form, rmid] { f->m_Entry.come_In(rmid); });
            return true;
        }
        auto *d = uiscript_Shown<TDialogIptPwdToRm>();
        if (!d) {
            qInfo("ui: pwddlg none");
            return true;
        }
        qInfo("ui: pwddlg title=%s bg=%s", qUtf8Printable(uiscript_Word(d->windowTitle())),
              qUtf8Printable(mean_Colour(d->Image_FmBag->grab().toImage())));
        const QString how = arg.section(QLatin1Char(' '), 0, 0);
        if (how == QLatin1String("ok") || how == QLatin1String("close") || how == QLatin1String("shut"))
            d->Edit_Pwd->setText(arg.section(QLatin1Char(' '), 1));
        // ok, its close button, or shut from the title bar
        if (how == QLatin1String("ok"))
            uiscript_Click(d->Btn_Ok);
        else if (how == QLatin1String("close"))
            uiscript_Click(d->Btn_Cancel);
        else if (how == QLatin1String("shut"))
            d->close();
        return true;
    }
    if (cmd == QLatin1String("roomcount")) {
        const QString rm = arg.section(QLatin1Char(' '), 0, 0), want = arg.section(QLatin1Char(' '), 1);
        TTenroFrameInterface *f = m_Form->m_Tabs.frame(rm.toInt());
        int n = -1;
        if (f && !want.isEmpty()) {
            n = 0;
            for (const QTextEdit *t : f->findChildren<QTextEdit *>())
                n += int(t->toPlainText().count(want));
            for (const QPlainTextEdit *t : f->findChildren<QPlainTextEdit *>())
                n += int(t->toPlainText().count(want));
        }
        qInfo("ui: roomcount %s n=%d", qUtf8Printable(rm), n);
        return true;
    }
    if (cmd == QLatin1String("hallicon")) {
        QTreeWidget *v = m_Form->frame_hall ? m_Form->frame_hall->ListView_UsInfo_All : nullptr;
        for (int i = 0; v && i < v->topLevelItemCount(); ++i)
            if (const QTreeWidgetItem *it = v->topLevelItem(i); it->data(0, Qt::UserRole).toString() == arg) {
                const QImage shown = it->icon(1).pixmap(16, 16).toImage();
                int icon = -1;
                for (int k = 0; k < m_Form->IMGLIST_ICONS.size() && icon < 0 && !shown.isNull(); ++k)
                    if (shown == m_Form->get_ListIcon(k).pixmap(16, 16).toImage())
                        icon = k;
                qInfo("ui: hallicon %s icon=%d", qUtf8Printable(arg), icon);
                return true;
            }
        qInfo("ui: hallicon %s none", qUtf8Printable(arg));
        return true;
    }
    return false;
}
