// Test commands of the chess contest room (on a tab or in its full-screen window):
//   cicroom [room]      prints "ui: cicroom room=<n> status=<-1|3|4> self=<1|2|-1> moves=<n> shown=<n>
//                       fen=<placement shown> result=<code> winner=<n> wt=<s> bk=<s> full=<0|1>
//                       lkon=<0|1> turn=<0|1> moving=<0|1> disct=<0|1> ready=<0|1> wtclock=<white's
//                       clock as shown> bkclock=<...> lit=<clocks shown running: w, b or ->"
//                       red=<clocks whose figures show red: w, b, d (disconnection), y (ready) or -> clkat=<white's clock;black's, x,y,w,h in cicshot's picture>, or
//                       "ui: cicroom none"
//   cicclick <square>   a click on that square of the contest board ("e2"); "ui: click not possible"
//                       under a modal box
//   cicpress <button>   a button of the room by its name (Btn_ToLoss, Btn_ToStdOff, Btn_goEnd, ...)
//   cicclose            the close button of the room's full-screen window
//   cicgeom             prints "ui: cicgeom win=<x,y,w,h> screen=<x,y,w,h> close=<0|1>" of the window
//   cicshot <file>      the screen (the full-screen window on it) saved to the file
//   ciclink             clicks the last diagram link of the room's chat pane and prints "ui: ciclink
//                       <diagram id>" ("ui: ciclink none" without one)
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CDlgCtGmFullScrIC.h"
#include "CFmICQXCntGmRm.h"
#include "CFrameICHSPlayRoom.h"
#include "CKZICGMPlayMng.h"
#include "CKZICBoard.h"
#include "CKZICQXCntGmMng.h"
#include "CKZICQiPu.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

namespace uiscriptichscnt_detail {
// The contest room of that number, else the one in a full-screen window, else the last one.
TFmICQXCntGmRm *cicRoom(int rmid)
{
    TFmICQXCntGmRm *found = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QFrame *fr : top->findChildren<QFrame *>()) {
            auto *r = dynamic_cast<TFmICQXCntGmRm *>(fr);
            if (!r)
                continue;
            if (rmid > 0 && r->get_RoomNum() == rmid)
                return r;
            if (rmid <= 0 && (!found || qobject_cast<TDlgCtGmFullScrIC *>(top)))
                found = r;
        }
    return rmid > 0 ? nullptr : found;
}

TDlgCtGmFullScrIC *cicWindow(TFmICQXCntGmRm *r)
{
    return r ? qobject_cast<TDlgCtGmFullScrIC *>(r->window()) : nullptr;
}

QString rectText(const QRect &g)
{
    return QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}
// Where the two clocks stand in a picture of the screen the room is on.
QString clockRects(TFmICQXCntGmRm *r, QWidget *win)
{
    QScreen *sc = win ? win->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = sc ? sc->geometry().topLeft() : QPoint();
    QStringList out;
    for (const QWidget *c : {r->SpTm_Wt_AllTm, r->SpTm_BK_AllTm})
        out << rectText(QRect(c->mapToGlobal(QPoint(0, 0)) - origin, c->size()));
    return out.join(QLatin1Char(';'));
}
} // namespace uiscriptichscnt_detail

bool TKZUiScript::run_IChsCnt(const QString &cmd, const QString &arg)
{
    using namespace uiscriptichscnt_detail;
    if (!cmd.startsWith(QLatin1String("cic")))
        return false;
    TFmICQXCntGmRm *r = cicRoom(cmd == QLatin1String("cicroom") ? arg.toInt() : 0);
    if (!r) {
        qInfo("ui: %s none", qUtf8Printable(cmd));
        return true;
    }
    TKZICQXCntGmMng *m = r->Mng_CntGm.get();
    TDlgCtGmFullScrIC *win = cicWindow(r);
    if (cmd == QLatin1String("cicroom")) {
        qInfo("ui: cicroom room=%d status=%d self=%d moves=%d shown=%d fen=%s result=%s winner=%d wt=%d bk=%d full=%d "
              "lkon=%d turn=%d moving=%d disct=%d ready=%d wtclock=%s bkclock=%s lit=%s red=%s clkat=%s",
              r->get_RoomNum(), r->Status_CntGm, r->is_SelfIsFirst(), m->get_NowStCount(), m->St_Index,
              qUtf8Printable(m->the_board->get_NowFenString(1).section(QLatin1Char(' '), 0, 0)),
              qUtf8Printable(m->Manul_Chs->game_result.isEmpty() ? QStringLiteral("-") : m->Manul_Chs->game_result),
              r->Gm_Winner, r->GmTm_Fst.tm_remall, r->GmTm_Sct.tm_remall, win ? 1 : 0, r->RmTp_IsLkON ? 1 : 0,
              m->Game_Turn ? 1 : 0, m->paint_ctrl->is_Moving() ? 1 : 0, r->Timer_DisCt->isActive() ? 1 : 0,
              r->Pnl_GmReady->isVisible() ? 1 : 0, qUtf8Printable(uiscript_Word(r->SpTm_Wt_AllTm->text())),
              qUtf8Printable(uiscript_Word(r->SpTm_BK_AllTm->text())),
              qUtf8Printable(uiscript_Lit({{'w', r->SpTm_Wt_AllTm}, {'b', r->SpTm_BK_AllTm}})),
              qUtf8Printable(uiscript_Red(
                  {{'w', r->SpTm_Wt_AllTm}, {'b', r->SpTm_BK_AllTm}, {'d', r->SpTm_DisCt}, {'y', r->STmShow_GmReady}})),
              qUtf8Printable(clockRects(r, win)));
    } else if (cmd == QLatin1String("cicclick")) {
        // As a mouse: a window under a modal box gets no click.
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != r->window() && !modal->isAncestorOf(r)) {
            qInfo("ui: click not possible");
            return true;
        }
        if (arg.size() < 2)
            return true;
        const QPoint b(arg.at(0).toLatin1() - 'a', 8 - (arg.at(1).toLatin1() - '0'));
        const QPoint s = TKZICPaintCtrl::to_Screen(b, m->is_WhiteDown);
        const int u = m->paint_ctrl->ST_UnitSz;
        m->ShowCtrl_MouseDown(s.x() * u + u / 2, s.y() * u + u / 2);
    } else if (cmd == QLatin1String("cicpress")) {
        auto *b = r->findChild<TKZImgGdiBitBtn *>(arg);
        if (!b || !b->isEnabled())
            qInfo("ui: cicpress %s not possible", qUtf8Printable(arg));
        else
            b->Click();
    } else if (cmd == QLatin1String("cicclose")) {
        if (win)
            win->close();
        qInfo("ui: cicclose %s", win ? "asked" : "no window");
    } else if (cmd == QLatin1String("cicgeom")) {
        if (!win) {
            qInfo("ui: cicgeom none");
            return true;
        }
        QScreen *sc = win->screen();
        qInfo("ui: cicgeom win=%s screen=%s close=%d", qUtf8Printable(rectText(win->geometry())),
              qUtf8Printable(rectText(sc ? sc->geometry() : QRect())), win->S_WinIconCloseEnable() ? 1 : 0);
    } else if (cmd == QLatin1String("ciclink")) {
        static const QRegularExpression link(QStringLiteral("href=\"(tenro://set_scdg/[^\"]*)\""));
        const QTextBrowser *w = r->WBSUtil_Chat ? r->WBSUtil_Chat->WebBs_SShow.data() : nullptr;
        QString href;
        for (const QRegularExpressionMatch &mt : link.globalMatch(w ? w->toHtml() : QString()))
            href = mt.captured(1);
        QString ch, id;
        if (href.isEmpty() || !TKZWebBSUtil::parse_ClickUrl(QUrl(href), ch, id)) {
            qInfo("ui: ciclink none");
            return true;
        }
        qInfo("ui: ciclink %s", qUtf8Printable(id));
        r->WBSUtil_Chat->do_LinkClicked(QUrl(href));
    } else if (cmd == QLatin1String("cicshot")) {
        QScreen *sc = win ? win->screen() : QGuiApplication::primaryScreen();
        const QPixmap pic = sc ? sc->grabWindow(0) : QPixmap();
        qInfo("ui: cicshot %s", !pic.isNull() && pic.save(arg) ? "saved" : "failed");
    } else {
        return false;
    }
    return true;
}

bool TKZUiScript::board_MovingIChs(const QString &cmd) const
{
    TKZICShowManagerInterface *m = nullptr;
    if (cmd == QLatin1String("icclick")) {
        if (auto *r = uiscript_Room<TFrameICHSPlayRoom>(m_Form))
            m = r->Mng_GamePlay.get();
    } else if (cmd == QLatin1String("cicclick")) {
        if (TFmICQXCntGmRm *r = uiscriptichscnt_detail::cicRoom(0))
            m = r->Mng_CntGm.get();
    }
    return m && (m->paint_ctrl->is_Moving() || m->is_GentShowing());
}
