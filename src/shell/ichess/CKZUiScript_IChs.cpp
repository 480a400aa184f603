// Test commands of the chess play room:
//   icinvite <usid>        the main window's chess invitation to that user
//   icterms <agree|edit|refuse> [white|black|random] [regret] [minute]  the shown consultation
//                          dialog, its colour (the proposer's side), take-backs (3) and a one-minute
//                          clock without increment set first; "icterms escape" presses Escape on
//                          it, "icterms close" closes it as a window manager's close button does;
//                          "icterms shown" prints "ui: icterms shown=<0|1>", whether it is shown
//   icclick <square>       a click on that square of the play room's board ("e2")
//   icpromote <q|r|b|n> [file]  the next promotion dialog, once shown, gets that piece and OK
//                          (its picture saved to the file first): the dialog waits in the move's
//                          own click, where no later command can reach it
//   icpress <button>       a button (or check box) of the play room by its name (Btn_ToLoss, ...)
//   icmarks                prints "ui: icmarks list=<the review's letter marks, joined by ','>
//                          painted=<0|1: whether any letter stands on the board>
//                          sts=<squares showing a last-move or mouse-over mark, ',' between, "-" none>
//                          marks=<letter@square;... in the order they were put there, "-" none>"
//   ichover <square>       the mouse moves over that square of the board (e.g. a6)
//   icquery <yes|no>       the shown question box of a chess room
//   icroom                 prints "ui: icroom room=<n> type=<2|3> mode=<board mode> turn=<0|1>
//                          self=<1|2|-1> moves=<n> fen=<placement> result=<code> wt=<s> bk=<s>
//                          moving=<0|1> castle=<the castlings the board still allows, as in
//                          FEN> users=<ids of the user list, in row order> marked=<ids of the
//                          rows with a side's mark, in row order, "-" none> wtclock=<shown>
//                          bkclock=<shown> lit=<clocks shown running: w, b or ->
//                          alarm=<clocks in the last seconds' red: w, b or ->" (a piece still
//                          sliding, or a check still being shown, takes no click)
//                          or "ui: icroom none"
//   icinfo                 prints "ui: icinfo text=<the game information pane as the player reads it>"
//   icpanes                prints "ui: icpanes wt=<white's clock> bk=<black's clock> flag=<WT|BK|EQ|->
//                          fupan=<-|0|1> chg=<the review's narrator line, or ->" as the player
//                          sees them ("-": not shown; fupan: the review button hidden, greyed or
//                          usable)
//   icusmenu <usid> [give] right-clicks that user's row of the room's user list and clicks the
//                          challenge (or, with give, the review hand-over) of the menu that opens;
//                          prints "ui: icusmenu shown=<0|1> enabled=<0|1>" (or "ui: icusmenu no row")
//   icchat                 prints "ui: icchat pane=<the room's chat pane as the player reads it>"
//   icchatpics             prints "ui: icchatpics pics=<the file names of the pictures in the room's
//                          chat pane, in order, joined by ','>"
//   iclink                 clicks the last diagram link of the room's chat pane and prints
//                          "ui: iclink <diagram id>", or "ui: iclink none"
//   icmark <on|off>        ticks or clears the review's add-mark box ("ui: icmark not possible" when
//                          it is greyed)
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CQXMIChsDesk.h"

#include "CDialogPawnChange.h"
#include "CDialogSysInfoQuery.h"
#include "CDlgICGmConsult.h"
#include "CFrameICHSPlayRoom.h"
#include "CKZICGMPlayMng.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroLayerBoardCtrl.h"
#include "CKZWebBSUtil.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

namespace uiscriptichs_detail {
// The last diagram link of a pane, as the player finds it in the text.
QString lastDgmLink(const QTextDocument *doc)
{
    QString href;
    for (QTextBlock b = doc ? doc->begin() : QTextBlock(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat f = it.fragment().charFormat();
                f.isAnchor() && f.anchorHref().startsWith(QLatin1String("tenro://set_scdg/")))
                href = f.anchorHref();
    return href;
}
QStringList paneImages(const QTextDocument *doc)
{
    QStringList names;
    for (QTextBlock b = doc ? doc->begin() : QTextBlock(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat f = it.fragment().charFormat(); f.isImageFormat())
                names << QFileInfo(f.toImageFormat().name()).fileName();
    return names;
}
// Whether anything stands on a transparent layer.
bool uiscript_Painted(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0)
                return true;
    return false;
}
} // namespace uiscriptichs_detail

bool TKZUiScript::run_IChs(const QString &cmd, const QString &arg)
{
    using namespace uiscriptichs_detail;
    if (!cmd.startsWith(QLatin1String("ic")))
        return false;
    if (cmd == QLatin1String("icinvite")) {
        qInfo("ui: icinvite %s", m_Form->m_Session.apply_Game(2, arg) ? "sent" : "refused");
        return true;
    }
    if (cmd == QLatin1String("icterms")) {
        TDlgICGmConsult *d = uiscript_Shown<TDlgICGmConsult>();
        if (arg == QLatin1String("shown")) {
            qInfo("ui: icterms shown=%d", d ? 1 : 0);
            return true;
        }
        if (!d) {
            qInfo("ui: icterms no dialog");
            return true;
        }
        if (uiscript_Shut(d, arg))
            return true;
        const QString col = arg.section(QLatin1Char(' '), 1, 1);
        if (!col.isEmpty() && d->CBox_StCol->isEnabled())
            d->CBox_StCol->setCurrentIndex(col == QLatin1String("black") ? 1 : col == QLatin1String("random") ? 2 : 0);
        if (arg.contains(QLatin1String("regret"))) {
            d->CkBox_Regret->setChecked(true);
            d->CBox_RegCount->setCurrentIndex(1);
        }
        // one minute, nothing added per move
        if (arg.contains(QLatin1String("minute"))) {
            d->CBox_AllTime->setCurrentIndex(0);
            d->CBox_StepTime->setCurrentIndex(0);
        }
        const QString act = arg.section(QLatin1Char(' '), 0, 0);
        (act == QLatin1String("edit")     ? d->Btn_Edit
         : act == QLatin1String("refuse") ? d->Btn_Cancel
                                          : d->Btn_Agree)
            ->click();
        return true;
    }
    if (cmd == QLatin1String("icpromote")) {
        const QString shot = arg.section(QLatin1Char(' '), 1);
        const QString p = arg.section(QLatin1Char(' '), 0, 0);
        const int type = p == QLatin1String("r") ? 5 : p == QLatin1String("b") ? 3 : p == QLatin1String("n") ? 4 : 2;
        TQXMIChsDesk *f = m_Form->ichs_Desk();
        if (!f) {
            qInfo("ui: icpromote no chess desk");
            return true;
        }
        if (p == QLatin1String("hold")) {
            // The dialog stands open, unanswered, until something else closes it.
            f->m_PawnDlgRunner = [f](QDialog *dlg) {
                f->m_PawnDlgRunner = nullptr;
                QPointer<QDialog> d = dlg;
                qInfo("ui: icpromote open");
                d->exec();
                qInfo(d ? "ui: icpromote closed" : "ui: icpromote closed gone");
            };
            return true;
        }
        f->m_PawnDlgRunner = [f, type, shot](QDialog *dlg) {
            f->m_PawnDlgRunner = nullptr;
            auto *d = qobject_cast<TDialogPawnChange *>(dlg);
            if (!d)
                return;
            // Drawn off screen: the dialog's own picture whatever the platform shows.
            d->adjustSize();
            if (!shot.isEmpty()) {
                QImage img(d->size(), QImage::Format_ARGB32_Premultiplied);
                img.fill(Qt::white);
                d->render(&img);
                qInfo("ui: icpromote shot %s", img.save(shot) ? "saved" : "failed");
            }
            d->choose(type);
            d->Btn_Ok->click();
            qInfo("ui: icpromote chose %d", int(d->change_type));
        };
        return true;
    }
    if (cmd == QLatin1String("icquery")) {
        TDialogSysInfoQuery *d = uiscript_Shown<TDialogSysInfoQuery>();
        if (!d) {
            qInfo("ui: icquery no box");
            return true;
        }
        d->done(arg == QLatin1String("yes") ? TDialogSysInfoQuery::mrOk : TDialogSysInfoQuery::mrCancel);
        return true;
    }
    TFrameICHSPlayRoom *r = uiscript_Room<TFrameICHSPlayRoom>(m_Form);
    if (!r) {
        qInfo("ui: %s none", qUtf8Printable(cmd));
        return true;
    }
    TKZICGMPlayMng *m = r->Mng_GamePlay.get();
    if (cmd == QLatin1String("icclick")) {
        const QPoint b(arg.at(0).toLatin1() - 'a', 8 - (arg.at(1).toLatin1() - '0'));
        const QPoint s = TKZICPaintCtrl::to_Screen(b, m->is_WhiteDown);
        const int u = m->paint_ctrl->ST_UnitSz;
        m->ShowCtrl_MouseDown(s.x() * u + u / 2, s.y() * u + u / 2);
    } else if (cmd == QLatin1String("icpress")) {
        auto *b = r->findChild<TKZImgGdiBitBtn *>(arg);
        auto *c = b ? nullptr : r->findChild<QCheckBox *>(arg);
        if (c && c->isEnabled())
            c->click();
        else if (!b || !b->isEnabled())
            qInfo("ui: icpress %s not possible", qUtf8Printable(arg));
        else
            b->Click();
    } else if (cmd == QLatin1String("icmarks")) {
        QStringList letters, mk;
        for (const KZIC_MARK &k : m->Add_Marks) {
            letters << k.mk_val;
            mk << k.mk_val + QLatin1Char('@') + QLatin1Char(char('a' + k.mk_pos.x()))
                      + QString::number(8 - k.mk_pos.y());
        }
        const TTenroBoardLayer *l = m->paint_ctrl->ctl_chrmarks;
        QStringList sts;
        if (const TTenroBoardLayer *st = m->paint_ctrl->ctl_StMKLayer; st && !st->img.isNull())
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const int u = m->paint_ctrl->ST_UnitSz;
                    if (!uiscript_Painted(st->img.copy(x * u, y * u, u, u)))
                        continue;
                    const QPoint b = TKZICPaintCtrl::to_Screen(QPoint(x, y), m->is_WhiteDown);
                    sts << QLatin1Char(char('a' + b.x())) + QString::number(8 - b.y());
                }
        qInfo("ui: icmarks list=%s painted=%d sts=%s marks=%s", qUtf8Printable(letters.join(QLatin1Char(','))),
              l && uiscript_Painted(l->img) ? 1 : 0, sts.isEmpty() ? "-" : qUtf8Printable(sts.join(QLatin1Char(','))),
              mk.isEmpty() ? "-" : qUtf8Printable(mk.join(QLatin1Char(';'))));
    } else if (cmd == QLatin1String("ichover")) {
        const QPoint b(arg.at(0).toLatin1() - 'a', 8 - (arg.at(1).toLatin1() - '0'));
        const QPoint s = TKZICPaintCtrl::to_Screen(b, m->is_WhiteDown);
        const int u = m->paint_ctrl->ST_UnitSz;
        if (TTenroBoardLayer *st = m->paint_ctrl->ctl_StMKLayer) {
            const QPointF at(s.x() * u + u / 2, s.y() * u + u / 2);
            QMouseEvent e(QEvent::MouseMove, at, st->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(st, &e);
        }
    } else if (cmd == QLatin1String("icchat")) {
        const QTextBrowser *w = r->SWeb_ChatInfo ? r->SWeb_ChatInfo->WebBs_SShow.data() : nullptr;
        qInfo("ui: icchat pane=%s", w ? qUtf8Printable(w->toPlainText().simplified()) : "");
    } else if (cmd == QLatin1String("icchatpics")) {
        const QTextBrowser *w = r->SWeb_ChatInfo ? r->SWeb_ChatInfo->WebBs_SShow.data() : nullptr;
        qInfo("ui: icchatpics pics=%s", qUtf8Printable(paneImages(w ? w->document() : nullptr).join(QLatin1Char(','))));
    } else if (cmd == QLatin1String("iclink")) {
        const QTextBrowser *w = r->SWeb_ChatInfo ? r->SWeb_ChatInfo->WebBs_SShow.data() : nullptr;
        const QString href = w ? lastDgmLink(w->document()) : QString();
        QString ch, id;
        if (href.isEmpty() || !TKZWebBSUtil::parse_ClickUrl(QUrl(href), ch, id)) {
            qInfo("ui: iclink none");
            return true;
        }
        qInfo("ui: iclink %s", qUtf8Printable(id));
        r->SWeb_ChatInfo->do_LinkClicked(QUrl(href));
    } else if (cmd == QLatin1String("icpanes")) {
        const auto clock = [](const QLabel *l) {
            return l->isVisibleTo(l->window()) ? l->text() : QStringLiteral("-");
        };
        const TKZImgGdiBitBtn *fp = r->Btn_BgDiscuss;
        const QString flag = r->shown_Flag();
        const QString chg = r->Label_ChgUsNick->isVisibleTo(r->Label_ChgUsNick->window())
                                ? r->Label_ChgCap->text() + r->Label_ChgUsNick->text()
                                : QStringLiteral("-");
        qInfo("ui: icpanes wt=%s bk=%s flag=%s fupan=%s chg=%s", qUtf8Printable(clock(r->SpTm_Wt_AllTm)),
              qUtf8Printable(clock(r->SpTm_BK_AllTm)), qUtf8Printable(flag.isEmpty() ? QStringLiteral("-") : flag),
              !fp->isVisibleTo(fp->window()) ? "-"
              : fp->isEnabled()              ? "1"
                                             : "0",
              qUtf8Printable(chg));
    } else if (cmd == QLatin1String("icusmenu")) {
        const bool give = arg.section(QLatin1Char(' '), 1) == QLatin1String("give");
        QTreeWidgetItem *it = r->doUs_LstVw_GetUsItem(r->ListView_User, arg.section(QLatin1Char(' '), 0, 0));
        if (!it) {
            qInfo("ui: icusmenu no row");
            return true;
        }
        QWidget *vp = r->ListView_User->viewport();
        const QPoint p = r->ListView_User->visualItemRect(it).center();
        QContextMenuEvent ev(QContextMenuEvent::Mouse, p, vp->mapToGlobal(p));
        QApplication::sendEvent(vp, &ev);
        QMenu *m = r->PopMenu_User;
        QAction *a = give ? r->MenuUs_UsDisOwner : r->MenuUs_PlayApply;
        qInfo("ui: icusmenu shown=%d enabled=%d", m->isVisible() ? 1 : 0, a->isEnabled() ? 1 : 0);
        const QPointF c = m->actionGeometry(a).center();
        QMouseEvent press(QEvent::MouseButtonPress, c, m->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, c, m->mapToGlobal(c), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(m, &press);
        QApplication::sendEvent(m, &release);
    } else if (cmd == QLatin1String("icmark")) {
        if (r->ChkBox_AddMark->isEnabled())
            r->ChkBox_AddMark->setChecked(arg == QLatin1String("on"));
        else
            qInfo("ui: icmark not possible");
    } else if (cmd == QLatin1String("icinfo")) {
        qInfo("ui: icinfo text=%s", qUtf8Printable(r->Memo_ResultInfo->toPlainText().simplified()));
    } else if (cmd == QLatin1String("icroom")) {
        QStringList users, marked;
        for (int i = 0; i < r->ListView_User->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = r->ListView_User->topLevelItem(i);
            users << TTenroFrameInterface::doUs_LstVw_getUsid(it);
            if (!it->icon(0).isNull())
                marked << TTenroFrameInterface::doUs_LstVw_getUsid(it);
        }
        qInfo("ui: icroom room=%d type=%d mode=%d turn=%d self=%d moves=%d fen=%s result=%s wt=%d bk=%d moving=%d "
              "castle=%s users=%s marked=%s wtclock=%s bkclock=%s lit=%s alarm=%s",
              r->get_RoomNum(), r->get_RoomType(), m->Mng_Mode, m->Game_Turn ? 1 : 0, r->is_SelfIsFirst(),
              int(m->the_board->play_history.stone_movs.size()),
              qUtf8Printable(m->the_board->get_NowFenString(1).section(QLatin1Char(' '), 0, 0)),
              qUtf8Printable(r->gm_ovrst.isEmpty() ? QStringLiteral("-") : r->gm_ovrst), r->Time_WT_Base,
              r->Time_BK_Base, m->paint_ctrl->is_Moving() || m->is_GentShowing() ? 1 : 0,
              qUtf8Printable(m->the_board->get_NowFenString(1).section(QLatin1Char(' '), 2, 2)),
              qUtf8Printable(users.join(QLatin1Char(','))),
              qUtf8Printable(marked.isEmpty() ? QStringLiteral("-") : marked.join(QLatin1Char(','))),
              qUtf8Printable(uiscript_Word(r->SpTm_Wt_AllTm->text())),
              qUtf8Printable(uiscript_Word(r->SpTm_BK_AllTm->text())),
              qUtf8Printable(uiscript_Lit({{'w', r->SpTm_Wt_AllTm}, {'b', r->SpTm_BK_AllTm}})),
              qUtf8Printable(uiscript_Alarm({{'w', r->SpTm_Wt_AllTm}, {'b', r->SpTm_BK_AllTm}})));
    } else {
        return false;
    }
    return true;
}
