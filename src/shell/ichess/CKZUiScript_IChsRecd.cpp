// Test commands of the chess records:
//   recviewer open <file>  the record viewer opened from the record button, the file loaded
//   recviewer end|start    its navigation buttons
//   recviewer shot <file>  a picture of the viewer
//   recviewer ask <game|vrgm|boc> <id>  the viewer's request for a stored record of the server
//   recviewer              prints "ui: recviewer loaded=<0|1> mode=<n> idx=<n> steps=<n> fen=<placement>
//                          bocqp=<0|1> title=<title>" or "ui: recviewer none"
//   recreplay open <file>  the lesson replay room opened, the recording file loaded
//   recreplay ask <id>     the replay room opened and the server's recording asked for
//   recreplay seek <pct>   the replay room's position slider moved to that percent
//   recreplay replay       the replay room's button that plays the lesson again from its start
//   recreplay full         the replay room's full-screen button
//   recreplay shot <file>  the replay room's tab shown and a picture of the main window saved
//   recreplay              prints "ui: recreplay playing=<0|1> tm=<ticks> mode=<n> fen=<placement>
//                          info=<the record information, lines joined by |> board=<board panel's
//                          width> room=<room's width>" or "ui: recreplay none"
//   recstudy open          the study button of the active chess play room
//   recstudy start         the study window's button to the record's first move
//   recstudy close         closes the study window as its title bar's close button does
//   recstudy               prints "ui: recstudy shown=<0|1> mode=<n> idx=<n> steps=<n> fen=<placement>
//                          note=<the diagram note box, lines joined by '|', to the line's end>"
#include "CKZUiScript.h"
#include "CQXMForm.h"
#include "CQXMIChsDesk.h"

#include "CDlgIChsQPStudy.h"
#include "CFMICQPPc.h"
#include "CFmICHSRecdLkOn.h"
#include "CFrameICHSPlayRoom.h"
#include "CKZICQPStudyMng.h"
#include "CKZICSclLkOnMng.h"
#include "CKZIChsTrsBean.h"
#include "CKZImgGdiBitBtn.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

namespace uiscriptichsrecd_detail {
QString fen(const TKZICShowManagerInterface &m)
{
    return m.the_board->get_NowFenString(1).section(QLatin1Char(' '), 0, 0);
}
} // namespace uiscriptichsrecd_detail

bool TKZUiScript::run_IChsRecd(const QString &cmd, const QString &arg)
{
    using namespace uiscriptichsrecd_detail;
    const QString sub = arg.section(QLatin1Char(' '), 0, 0), rest = arg.section(QLatin1Char(' '), 1);
    if (cmd == QLatin1String("recviewer")) {
        if (sub == QLatin1String("open"))
            m_Form->m_Entry.open_PcIC();
        TFMICQPPc *v = uiscript_Room<TFMICQPPc>(m_Form);
        if (!v) {
            qInfo("ui: recviewer none");
            return true;
        }
        if (sub == QLatin1String("open"))
            v->load_LocalFile(rest);
        else if (sub == QLatin1String("end"))
            v->Btn_goEndClick();
        else if (sub == QLatin1String("start"))
            v->Btn_goStartClick();
        else if (sub == QLatin1String("ask") && ichsTrsBean()) {
            const QString kind = rest.section(QLatin1Char(' '), 0, 0), id = rest.section(QLatin1Char(' '), 1);
            if (kind == QLatin1String("game"))
                ichsTrsBean()->dts_IChsSclAppQPINFO(v->get_RoomNum(), id);
            else if (kind == QLatin1String("vrgm"))
                ichsTrsBean()->dts_ICAppVRGmQPInfo(v->get_RoomNum(), id);
            else
                ichsTrsBean()->dts_ICAppBocQPInfo(v->get_RoomNum(), id);
            qInfo("ui: recviewer asked %s", qUtf8Printable(rest));
            return true;
        } else if (sub == QLatin1String("shot")) {
            v->grab().save(rest);
            qInfo("ui: recviewer shot %s", qUtf8Printable(rest));
            return true;
        }
        const TKZICQPStudyMng &m = *v->manager();
        qInfo("ui: recviewer loaded=%d mode=%d idx=%d steps=%d fen=%s bocqp=%d title=%s", v->is_BeLoadQP ? 1 : 0,
              m.Mng_Mode, m.Index_QPStep, int(m.Manul_Chs->stone_id.size()), qUtf8Printable(fen(m)),
              v->is_bocqp ? 1 : 0, qUtf8Printable(v->get_FrameTitleInfo()));
        return true;
    }
    if (cmd == QLatin1String("recreplay")) {
        if (sub == QLatin1String("open") || sub == QLatin1String("ask"))
            m_Form->m_Entry.open_RecdIChs();
        TFmICHSRecdLkOn *r = uiscript_Room<TFmICHSRecdLkOn>(m_Form);
        if (!r) {
            qInfo("ui: recreplay none");
            return true;
        }
        if (sub == QLatin1String("ask") && ichsTrsBean()) {
            ichsTrsBean()->dts_ICReqVIDINFO(rest, QString());
            qInfo("ui: recreplay asked %s", qUtf8Printable(rest));
            return true;
        }
        if (sub == QLatin1String("open")) {
            QFile f(rest);
            if (f.open(QIODevice::ReadOnly))
                r->Load_RecData(f.readAll());
        }
        if (sub == QLatin1String("seek"))
            r->seek_ToPercent(rest.toInt());
        if (sub == QLatin1String("replay"))
            r->SBtn_RePlay->click();
        if (sub == QLatin1String("full"))
            r->Btn_FullScreenP->click();
        if (sub == QLatin1String("shot")) {
            m_Form->PageControl_Main->setCurrentWidget(r->parentWidget() ? r->parentWidget() : r);
            m_Form->grab().save(rest);
            qInfo("ui: shot %s", qUtf8Printable(rest));
            return true;
        }
        qInfo("ui: recreplay playing=%d tm=%d mode=%d fen=%s info=%s board=%d room=%d", r->is_Playing() ? 1 : 0,
              r->tm_idx, r->manager()->Mng_Mode, qUtf8Printable(fen(*r->manager())),
              qUtf8Printable(r->Memo_QPInfo->toPlainText().split(QLatin1Char('\n')).join(QLatin1Char('|'))),
              r->Panel_LeftBase->width(), r->width());
        return true;
    }
    if (cmd == QLatin1String("recstudy")) {
        if (sub == QLatin1String("open"))
            if (TFrameICHSPlayRoom *p = uiscript_Room<TFrameICHSPlayRoom>(m_Form))
                if (auto *b = p->findChild<TKZImgGdiBitBtn *>(QStringLiteral("Btn_RStudy")))
                    b->Click();
        TDlgIChsQPStudy *d = m_Form->ichs_Desk() ? m_Form->ichs_Desk()->get_IChsStudyDlg() : nullptr;
        if (!d) {
            qInfo("ui: recstudy shown=0");
            return true;
        }
        if (sub == QLatin1String("start"))
            d->Btn_goStart->click();
        else if (sub == QLatin1String("close"))
            d->close();
        const TKZICQPStudyMng &m = *d->manager();
        qInfo("ui: recstudy shown=%d mode=%d idx=%d steps=%d fen=%s note=%s", d->isVisible() ? 1 : 0, m.Mng_Mode,
              m.Index_QPStep, int(m.Manul_Chs->stone_id.size()), qUtf8Printable(fen(m)),
              qUtf8Printable(d->Memo_ScmDgm->toPlainText().split(QLatin1Char('\n')).join(QLatin1Char('|'))));
        return true;
    }
    return false;
}
