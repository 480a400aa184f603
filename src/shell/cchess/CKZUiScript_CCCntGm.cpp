// Test commands of the Chinese-chess contest room (a full-screen window's room first, else the
// last tab with one):
//   cccnt                  prints "ui: cccnt none hall=<0|1>" without a room, else "ui: cccnt room=<number> full=<0|1> status=<-1|3|4> role=<-1|1|2>
//                          shown=<moves on the board> count=<moves stored> moves=<fx,fy,tx,ty;... shown>
//                          result=<text> wnd=<w>x<h> closeon=<0|1> visible=<0|1> tab=<active tab>
//                          rdclock=<red's clock as shown> bkclock=<...> lit=<clocks shown running:
//                          r, b or -> red=<clocks whose figures show red: r, b, d (disconnection), y (ready) or ->" clkat=<red's clock;black's, x,y,w,h in cccntshot's picture>
//   cccntclick <x> <y>     a click on that board point of the room ("ui: click not possible" under a
//                          modal box)
//   cccntresign            the own resignation, without its question
//   cccntpress <button>    a button of the room by its name (Btn_ToStdOff, Btn_ToLoss, ...)
//   cccntclose             a close request to the room's full-screen window
//   cccntshot <file>       a picture of the window holding the room
//   cccntguess             confirms the shown guess-first dialog's choice
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CFmCCQXCntGmRm.h"
#include "CKZCCQXCntGmMng.h"
#include "CKZImgGdiBitBtn.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"

#include <QApplication>
#include <QTabWidget>

namespace uiscriptcccntgm_detail {

TFmCCQXCntGmRm *cntRoom(TQXMForm *f)
{
    for (IRoomFrame *fr : f->get_FullScrRoomFrames())
        if (auto *r = dynamic_cast<TFmCCQXCntGmRm *>(fr))
            return r;
    TFmCCQXCntGmRm *found = nullptr;
    for (TTenroFrameInterface *fr : f->m_Tabs.all_Frames())
        if (auto *r = dynamic_cast<TFmCCQXCntGmRm *>(fr))
            found = r;
    return found;
}

// Where the two clocks stand in a picture of the window.
QString clockRects(const QWidget *w, const QWidget *a, const QWidget *b)
{
    QStringList out;
    for (const QWidget *c : {a, b}) {
        const QPoint at = c->mapTo(w, QPoint(0, 0));
        out << QStringLiteral("%1,%2,%3,%4").arg(at.x()).arg(at.y()).arg(c->width()).arg(c->height());
    }
    return out.join(QLatin1Char(';'));
}

} // namespace uiscriptcccntgm_detail

bool TKZUiScript::run_CCCntGm(const QString &cmd, const QString &arg)
{
    using namespace uiscriptcccntgm_detail;
    if (!cmd.startsWith(QLatin1String("cccnt")))
        return false;
    if (cmd == QLatin1String("cccntguess")) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = dynamic_cast<TDlgQXCntGuessFst *>(w); d && d->isVisible()) {
                qInfo("ui: cccntguess %d", d->guess_idx);
                d->do_SelOk();
                return true;
            }
        qInfo("ui: cccntguess none");
        return true;
    }
    TFmCCQXCntGmRm *r = cntRoom(m_Form);
    if (!r) {
        // Whether the hall is up: a room opened before it would lose the active page to it.
        const bool hall = m_Form->PageControl_Main->isVisible() && !m_Form->Panel_FrameLogin->isVisible();
        qInfo("ui: cccnt none hall=%d", hall ? 1 : 0);
        return true;
    }
    TKZCCQXCntGmMng *m = r->manager();
    TDlgCtGmFullScrInterface *dlg = m_Form->m_Tabs.fullScr_Dlg(r->get_RoomNum());
    // As a mouse: a window under a modal box gets no click.
    QWidget *modal = QApplication::activeModalWidget();
    const bool blocked = modal && modal != r->window() && !modal->isAncestorOf(r);
    if (cmd == QLatin1String("cccntclick") && blocked) {
        qInfo("ui: click not possible");
    } else if (cmd == QLatin1String("cccntclick")) {
        m->click_Point(
            QPoint(arg.section(QLatin1Char(' '), 0, 0).toInt(), arg.section(QLatin1Char(' '), 1, 1).toInt()));
    } else if (cmd == QLatin1String("cccntpress")) {
        auto *b = r->findChild<TKZImgGdiBitBtn *>(arg);
        if (blocked || !b || !b->isEnabled())
            qInfo("ui: cccntpress %s not possible", qUtf8Printable(arg));
        else
            b->Click();
    } else if (cmd == QLatin1String("cccntresign")) {
        r->do_SelfSurnd();
    } else if (cmd == QLatin1String("cccntclose")) {
        if (dlg)
            dlg->close();
    } else if (cmd == QLatin1String("cccntshot")) {
        QWidget *w = dlg ? static_cast<QWidget *>(dlg) : static_cast<QWidget *>(m_Form);
        w->grab().save(arg);
        qInfo("ui: cccntshot %s", qUtf8Printable(arg));
    } else if (cmd == QLatin1String("cccnt")) {
        QStringList mv;
        for (const CSCCMovPs &s : m->the_board->play_history.stone_movs)
            mv << QStringLiteral("%1,%2,%3,%4")
                      .arg(s.src_pos.x())
                      .arg(s.src_pos.y())
                      .arg(s.dst_pos.x())
                      .arg(s.dst_pos.y());
        const QWidget *w = dlg ? static_cast<QWidget *>(dlg) : static_cast<QWidget *>(m_Form);
        qInfo(
            "ui: cccnt room=%d full=%d status=%d role=%d shown=%d count=%d moves=%s result=%s wnd=%dx%d closeon=%d "
            "visible=%d tab=%d rdclock=%s bkclock=%s lit=%s red=%s clkat=%s",
            r->get_RoomNum(), dlg ? 1 : 0, r->Status_CntGm, m->UsTp_Self, m->get_HisStoneMVCount(), m->get_NowStCount(),
            qUtf8Printable(mv.join(QLatin1Char(';'))),
            qUtf8Printable(QString(r->GmOverRst_ShowStr).replace(QLatin1Char(' '), QLatin1Char('_'))), w->width(),
            w->height(), dlg && dlg->S_WinIconCloseEnable() ? 1 : 0, w->isVisible() ? 1 : 0,
            m_Form->PageControl_Main->currentIndex(), qUtf8Printable(uiscript_Word(r->SpTm_Rd_AllTm->text())),
            qUtf8Printable(uiscript_Word(r->SpTm_Bk_AllTm->text())),
            qUtf8Printable(uiscript_Lit({{'r', r->SpTm_Rd_AllTm}, {'b', r->SpTm_Bk_AllTm}})),
            qUtf8Printable(uiscript_Red(
                {{'r', r->SpTm_Rd_AllTm}, {'b', r->SpTm_Bk_AllTm}, {'d', r->SpTm_DisCnt}, {'y', r->STmShow_GmReady}})),
            qUtf8Printable(clockRects(w, r->SpTm_Rd_AllTm, r->SpTm_Bk_AllTm)));
    } else {
        return false;
    }
    return true;
}
