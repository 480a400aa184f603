// Test commands of the Go contest game room:
//   gcntclick <x> <y>   a left click on that point of the contest room's board
//   gcntrclick <x> <y>  the same with the right button (a shared point while counting)
//   gcntpress <button>  a click on the room's button of that name (Btn_PassOne, Btn_SureDead, ...)
//   gcntdraw            the own draw offer (the room has no control for it)
//   gcntguess           confirms the shown guess-first dialog at once
//   gcntshot <file>     the contest room's picture saved to the file
//   gcntroom            prints "ui: gcntroom room=<n> status=<-1|3|4> self=<1|2|-1> lkon=<0|1>
//                      mode=<board mode> turn=<0|1> count=<moves recorded> shown=<moves on the
//                      board> moves=<x,y,c;... on the board> bk=<main/period/periods>
//                      wt=<...> bkclk=<black's clock as shown> wtclk=<...> lit=<clocks shown
//                      running: b, w or -> clock=<0|1> result=<result text to the line's end>"
//                      or "ui: gcntroom none"
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CFmGOQXCntGmRm.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZTimeShow.h"
#include "CTenroQXCntGmMng.h"
#include "CTenroShowLayerCtrl.h"
#include "dlgfrms/CDlgQXCntGuessFst.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

namespace uiscriptgocnt_detail {
TFmGOQXCntGmRm *cntRoom(TQXMForm *f)
{
    for (int i = 0; i < f->PageControl_Main->count(); ++i)
        if (auto *r = dynamic_cast<TFmGOQXCntGmRm *>(f->m_Tabs.frame_At(i)))
            return r;
    return nullptr;
}

QString clockText(const TKZHanvoGmTmMng &c)
{
    return QStringLiteral("%1/%2/%3").arg(c.tm_remall).arg(c.tm_remscnd).arg(c.tm_remscount);
}
} // namespace uiscriptgocnt_detail

bool TKZUiScript::run_GoCnt(const QString &cmd, const QString &arg)
{
    using namespace uiscriptgocnt_detail;
    if (!cmd.startsWith(QLatin1String("gcnt")))
        return false;
    if (cmd == QLatin1String("gcntguess")) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TDlgQXCntGuessFst *>(w); d && d->isVisible()) {
                // Out of this command's call: the dialog's own loop returns first.
                QTimer::singleShot(0, d, [d] { d->do_SelOk(); });
                qInfo("ui: gcntguess ok");
                return true;
            }
        qInfo("ui: gcntguess none");
        return true;
    }
    if (cmd != QLatin1String("gcntclick") && cmd != QLatin1String("gcntrclick") && cmd != QLatin1String("gcntpress")
        && cmd != QLatin1String("gcntshot") && cmd != QLatin1String("gcntroom") && cmd != QLatin1String("gcntdraw"))
        return false;
    TFmGOQXCntGmRm *r = cntRoom(m_Form);
    if (!r) {
        qInfo("ui: gcntroom none");
        return true;
    }
    TTenroQXCntGmMng *m = r->manager();
    if (cmd == QLatin1String("gcntclick") || cmd == QLatin1String("gcntrclick")) {
        const int32_t x = arg.section(QLatin1Char(' '), 0, 0).toInt(), y = arg.section(QLatin1Char(' '), 1, 1).toInt();
        m->set_Resize();
        const int32_t pre = m->Ctrl_Show->BOARD_PRESIZE;
        const int32_t c = (m->get_BoardImgWidth() - 2 * pre) / qMax(1, m->Go_Road);
        m->ShowCtrl_MouseDown(cmd == QLatin1String("gcntclick") ? Qt::LeftButton : Qt::RightButton, pre + x * c + c / 2,
                              pre + y * c + c / 2);
        m->ShowCtrl_MouseUp();
    } else if (cmd == QLatin1String("gcntpress")) {
        auto *b = r->findChild<TKZImgGdiBitBtn *>(arg);
        if (!b || !b->S_Enabled())
            qInfo("ui: gcntpress %s not possible", qUtf8Printable(arg));
        else
            uiscript_Click(b);
    } else if (cmd == QLatin1String("gcntdraw")) {
        r->dts_SndStdOff();
    } else if (cmd == QLatin1String("gcntshot")) {
        if (r->grab().save(arg))
            qInfo("ui: gcntshot %s", qUtf8Printable(arg));
    } else {
        QStringList mv;
        QString lit;
        if (r->SpTm_BK->S_Enabled())
            lit += QLatin1Char('b');
        if (r->SpTm_WT->S_Enabled())
            lit += QLatin1Char('w');
        if (lit.isEmpty())
            lit = QStringLiteral("-");
        for (const TTenroStone &s : m->Logic_Board->get_History().stone_id)
            mv << QStringLiteral("%1,%2,%3").arg(s.pos_x).arg(s.pos_y).arg(s.st_color);
        qInfo("ui: gcntroom room=%d status=%d self=%d lkon=%d mode=%d turn=%d count=%d shown=%d moves=%s bk=%s wt=%s "
              "bkclk=%s wtclk=%s lit=%s clock=%d result=%s",
              r->get_RoomNum(), r->Status_CntGm, m->UsTp_Self, r->RmTp_IsLkON ? 1 : 0, m->Now_Mod, m->Game_Turn ? 1 : 0,
              m->get_NowStCount(), m->St_Index, qUtf8Printable(mv.join(QLatin1Char(';'))),
              qUtf8Printable(clockText(r->GmTm_Fst)), qUtf8Printable(clockText(r->GmTm_Sct)),
              qUtf8Printable(uiscript_Word(r->SpTm_BK->ShowText())),
              qUtf8Printable(uiscript_Word(r->SpTm_WT->ShowText())), qUtf8Printable(lit),
              r->Timer_Cal->isActive() ? 1 : 0, qUtf8Printable(r->GmOverRst_ShowStr));
    }
    return true;
}
