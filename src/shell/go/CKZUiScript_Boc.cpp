// Test commands of the broadcast rooms:
//   trs <id> <p1>|<p2>...   sends a request as it stands (a relayed game's operator in tests)
//   boccrt <relayed room>   asks for a broadcast room of the relayed game
//   boc <step> [args]       a step in the open broadcast room: pres, pres5, next, next5, start,
//                           end, jump <n>, study, restore, clrmark, letters, stone <x> <y>,
//                           mark <x> <y>, note <text>, upload, rstudy (the commentator); own, sync,
//                           vnext, vstart, vstudy (the viewer); tab <n> (either room); dump
//                           prints "ui: boc type=<5|6> mode=<board mode> rmw=<commentator's mode>
//                           idx=<move index> rec=<record moves> hist=<moves on the board>
//                           study=<study stones> marks=<letters> page=<commentary page>
//                           tabs=<tabs of the right column> chattab=<the tab the chat is on>
//                           stones=<x,y,c;...>"
#include "CFrameBocLkOnRoom.h"
#include "CFrameBocRoom.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroBocLkOnMng.h"
#include "CTenroBocPSDMng.h"
#include "CTenroTrsBean.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>

namespace uiscript_boc {
// As the user's press: a switched-off button does nothing.
void press(TKZImgGdiBitBtn *b)
{
    if (b->isEnabled())
        b->Click();
}

TFrameBocPanes *bocRoom(TQXMForm *f)
{
    for (int i = 0; i < f->PageControl_Main->count(); ++i)
        if (auto *r = dynamic_cast<TFrameBocPanes *>(f->m_Tabs.frame_At(i)))
            return r;
    return nullptr;
}

void dump(TFrameBocPanes *r)
{
    TTenroBocBoardMng *b = r->bigBoard();
    const auto *v = dynamic_cast<TFrameBocLkOnRoom *>(r);
    const TTenroBocLkOnMng *lk = v ? v->board() : nullptr;
    QStringList st;
    const int32_t n = b->Logic_Board->get_BoardRoad();
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            if (const int c = b->Logic_Board->get_StoneColor(x, y); c == STONE_BLACK || c == STONE_WHITE)
                st << QStringLiteral("%1,%2,%3").arg(x).arg(y).arg(c);
    // The tabs of the right column and the one the chat is on.
    int chattab = -1;
    for (int i = 0; i < r->Page_Info->count(); ++i)
        if (r->Page_Info->widget(i)->isAncestorOf(r->Web_ChatInfo))
            chattab = i;
    qInfo("ui: boc type=%d mode=%d rmw=%d idx=%d rec=%d hist=%d study=%d marks=%d page=%d tabs=%d chattab=%d "
          "stones=%s",
          r->get_RoomType(), b->Now_Mod, lk ? lk->RMW_MODE : b->Now_Mod, b->St_Index, b->rec_Count(),
          int(b->Logic_Board->get_History().stone_id.size()), int(b->St_AddStones.size()), int(b->St_Marks.size()),
          r->Now_StIdx, r->Page_Info->count(), chattab, qUtf8Printable(st.join(QLatin1Char(';'))));
}
} // namespace uiscript_boc

bool TKZUiScript::run_Boc(const QString &cmd, const QString &arg)
{
    namespace ub = uiscript_boc;
    if (cmd == QLatin1String("trs")) {
        const int id = arg.section(QLatin1Char(' '), 0, 0).toInt();
        const QString rest = arg.section(QLatin1Char(' '), 1);
        TTENRONETTransActionRoot::do_SendTrs(id, rest.split(QLatin1Char('|')));
        return true;
    }
    if (cmd == QLatin1String("boccrt")) {
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GoAppCrtVRBocRoom(arg.toInt(), QStringLiteral("broadcast"), false, QString());
        return true;
    }
    if (cmd != QLatin1String("boc"))
        return false;
    TFrameBocPanes *r = ub::bocRoom(m_Form);
    if (!r) {
        qInfo("ui: boc none");
        return true;
    }
    const QString step = arg.section(QLatin1Char(' '), 0, 0);
    const QString a1 = arg.section(QLatin1Char(' '), 1, 1), a2 = arg.section(QLatin1Char(' '), 2, 2);
    // A tab of the right column clicked, as a user picks it.
    if (step == QLatin1String("tab") && a1.toInt() >= 0 && a1.toInt() < r->Page_Info->count())
        r->Page_Info->setCurrentIndex(a1.toInt());
    if (auto *m = dynamic_cast<TFrameBocRoom *>(r)) {
        TKZImgGdiBitBtn *nav = step == QLatin1String("pres")    ? m->Btn_goPres
                               : step == QLatin1String("pres5") ? m->Btn_goPres5
                               : step == QLatin1String("next")  ? m->Btn_goNext
                               : step == QLatin1String("next5") ? m->Btn_goNext5
                               : step == QLatin1String("start") ? m->Btn_goStart
                               : step == QLatin1String("end")   ? m->Btn_goEnd
                                                                : nullptr;
        TKZImgGdiBitBtn *btn = step == QLatin1String("study")     ? m->Btn_Study
                               : step == QLatin1String("restore") ? m->Btn_Restore
                               : step == QLatin1String("clrmark") ? m->Btn_ClrMark
                               : step == QLatin1String("upload")  ? m->Btn_UpChange
                               : step == QLatin1String("rstudy")  ? m->Btn_RStudy
                                                                  : nullptr;
        if (nav)
            ub::press(nav);
        else if (btn)
            ub::press(btn);
        else if (step == QLatin1String("jump")) {
            m->Edit_GoJump->setText(a1);
            m->Btn_goJumpClick();
        } else if (step == QLatin1String("letters"))
            m->ChkBox_Add->click();
        else if (step == QLatin1String("stone"))
            m->board()->go_StudyStone(a1.toInt(), a2.toInt());
        else if (step == QLatin1String("mark"))
            m->board()->add_StudyMark(a1.toInt(), a2.toInt());
        else if (step == QLatin1String("note"))
            m->Memo_GmVaryText->setPlainText(arg.section(QLatin1Char(' '), 1));
    }
    if (auto *v = dynamic_cast<TFrameBocLkOnRoom *>(r)) {
        if (step == QLatin1String("own"))
            v->Mnu_QPStudyClick();
        else if (step == QLatin1String("sync"))
            v->Mnu_SynVRGmClick();
        else if (step == QLatin1String("vnext"))
            ub::press(v->Btn_goNext);
        else if (step == QLatin1String("vstart"))
            ub::press(v->Btn_goStart);
        else if (step == QLatin1String("vstudy"))
            ub::press(v->Btn_RStudy);
    }
    if (step == QLatin1String("dump")) {
        ub::dump(r);
        QStringList tabs;
        for (int i = 2; i < m_Form->PageControl_Main->count(); ++i)
            if (TTenroFrameInterface *f = m_Form->m_Tabs.frame_At(i))
                tabs << QStringLiteral("%1:%2").arg(f->get_RoomNum()).arg(f->get_RoomType());
        qInfo("ui: boc tabs %s", qUtf8Printable(tabs.join(QLatin1Char(' '))));
    }
    return true;
}
