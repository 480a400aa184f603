// Chinese chess in the main window: the handler, the services it and the play room ask for, and
// the board's sounds and cursors.
#include "CQXMForm.h"
#include "CQXMForm_CCCntGm.h"
#include "CQXMForm_CChsBoc.h"

#include "CCChsTrs.h"
#include "CDlgCCGmConsult.h"
#include "CFrameCCHSPlayRoom.h"
#include "CKZCCQiPu.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "dlgfrms/CDialogInvate.h"
#include "dlgfrms/CDlgGmTpSel.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"

#include <QFileDialog>
#include <QPointer>
#include <QTimer>

namespace qxmform_cchsroom {

constexpr int32_t CCHS_KIND = 1;

} // namespace qxmform_cchsroom

using namespace qxmform_cchsroom;

void TQXMForm::wire_CChsTargets(bool on)
{
    TKZCChsTargets &t = cchsTargets();
    if (on) {
        if (!CChsTrs_Bean) {
            CChsTrs_Bean = std::make_unique<TKZCChsTrsBean>(this, this);
            // Posted on the window: a step still waiting when the window goes is dropped with it.
            CChsTrs_Bean->run_Later = [this](std::function<void()> step) {
                QTimer::singleShot(0, this, std::move(step));
            };
        }
        t.game = CChsTrs_Bean.get();
        t.rooms = CChsTrs_Bean.get();
        t.review = CChsTrs_Bean.get();
        t.lists = CChsTrs_Bean.get();
        t.contest = CChsTrs_Bean.get();
        t.vrgame = CChsTrs_Bean.get();
        t.boc = CChsTrs_Bean.get();
        CChsTrs_Bean->set_ListWnd(cchs_ListWnd());
        cchs_CntGmHost();
        CChsTrs_Bean->set_CntGmWnd(CChsCntGm_Links.get());
        CChsTrs_Bean->set_BocWnd(cchs_BocLinks());
        wire_CChsRecordAnswers(true);
        return;
    }
    if (t.game == CChsTrs_Bean.get())
        t.game = nullptr;
    if (t.rooms == CChsTrs_Bean.get())
        t.rooms = nullptr;
    if (t.review == CChsTrs_Bean.get())
        t.review = nullptr;
    if (t.lists == CChsTrs_Bean.get())
        t.lists = nullptr;
    if (t.contest == CChsTrs_Bean.get())
        t.contest = nullptr;
    if (t.vrgame == CChsTrs_Bean.get())
        t.vrgame = nullptr;
    if (t.boc == CChsTrs_Bean.get())
        t.boc = nullptr;
    wire_CChsRecordAnswers(false);
}

// ---- hall and users

bool TQXMForm::user_IsInPS(const QString &usid) const
{
    return frame_hall && frame_hall->user_IsInPS(usid);
}

bool TQXMForm::is_CChsInvate() const
{
    return !SETTING_DIC || SETTING_DIC->INFO_USER_CCHSInvate;
}

void TQXMForm::add_HallNote(const QString &text, const QString &colour)
{
    if (!frame_hall)
        return;
    // Without a colour the text is a finished HTML line; else it is plain text with outside names.
    frame_hall->add_HallInfo(
        colour.isEmpty() ? text : TTenroUtils::get_HtmlSystemInfoString(text.toHtmlEscaped(), colour), true);
}

QString TQXMForm::get_GMApplyWebStr_CC(const QString &usid)
{
    return get_GMApplyWebStr_Go(frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr);
}

void TQXMForm::auto_AppGmStop()
{
    if (frame_hall)
        frame_hall->auto_AppGmStop();
}

void TQXMForm::auto_AppGmContinue()
{
    if (frame_hall && frame_hall->Is_AutoApping)
        frame_hall->auto_AppGmContinue();
}

bool TQXMForm::doCan_AppDbScrGm()
{
    return frame_area && frame_area->core().doCan_AppDbScrGm(1);
}

void TQXMForm::dts_NmGmRdyOrCnl_CC()
{
    if (frame_hall)
        frame_hall->dts_NmGmRdyOrCnl(CCHS_KIND, false, true);
}

// ---- dialogs

int32_t TQXMForm::ask_Invitation(const QString &usid, const QString &line)
{
    // A hidden window cannot ask: not answered.
    if (!Is_SelfShowWnd || !isVisible())
        return 0;
    QPointer<TDialogInvate> dlg = new TDialogInvate(this);
    dlg->set_InvateType(CCHS_KIND);
    dlg->set_UserInfo(usid, line);
    const int r = m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
    if (!dlg)
        return 0;
    dlg->deleteLater();
    return r == TDialogInvate::mrAccept ? 1 : (r == TDialogInvate::mrRefuse ? 2 : 0);
}

int32_t TQXMForm::ask_GmTpSel(const QString &nick, int32_t score)
{
    QPointer<TDlgGmTpSel> dlg = new TDlgGmTpSel;
    dlg->set_Info(nick, score);
    m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
    if (!dlg)
        return 1;
    const int32_t sel = dlg->gm_sel;
    dlg->deleteLater();
    return sel;
}

int32_t TQXMForm::ask_GmConsult(bool first, int32_t gmtype, const TTenroUserInfo *other, const QString &reqtext,
                                const QString &acptext, TKZCChsGameRuleInfo &rule)
{
    if (!Is_SelfShowWnd || !isVisible())
        return TDlgCCGmConsult::RES_CANCEL;
    QPointer<TDlgCCGmConsult> dlg = new TDlgCCGmConsult(this);
    dlg->set_FirstShow(first);
    dlg->GmType_FstShow = gmtype;
    dlg->user_other = other;
    dlg->user_self = USER_INFO.get();
    if (!first)
        dlg->set_RuleInfo(&rule);
    dlg->set_UserNick(reqtext, acptext);
    dlg->prepare();
    const int r = m_GmDlgRunner ? m_GmDlgRunner(dlg) : showModelDlg_InCenter(dlg, true);
    if (!dlg)
        return TDlgCCGmConsult::RES_CANCEL;
    if (r == TDlgCCGmConsult::RES_EDIT || (first && r == TDlgCCGmConsult::RES_AGREE))
        rule = dlg->Rule_Info;
    dlg->deleteLater();
    return r == TDlgCCGmConsult::RES_AGREE || r == TDlgCCGmConsult::RES_EDIT ? r : TDlgCCGmConsult::RES_CANCEL;
}

bool TQXMForm::ask_Query(const QString &title, const QString &text)
{
    if (!Is_SelfShowWnd || !isVisible())
        return false;
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.title = title;
    a.text = text;
    return tenro_AskBox(a) == 1;
}

bool TQXMForm::is_RuleNoteInDlg() const
{
    return SETTING_DIC && SETTING_DIC->INFO_SYS_CGRuNtDlg_CC;
}

void TQXMForm::show_RuleNoteDlg(const QString &text)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kNotRemind;
    a.title = tenroText("CGR_NOTE_CAP");
    a.text = text;
    a.onlyOk = true;
    a.showTime = 30;
    a.notRemindCaption = tenroText("MSG_CGMRULESEQ_SNT");
    tenro_AskBox(a);
    if (SETTING_DIC && SETTING_DIC->INFO_SYS_CGRuNtDlg_CC == a.notRemind) {
        SETTING_DIC->INFO_SYS_CGRuNtDlg_CC = !a.notRemind;
        SETTING_DIC->saveSettingInfo();
    }
}

// ---- rooms and requests

ICChsPlayRoom *TQXMForm::crt_CChsPlayRoomTab(int32_t rmid, const QString &caption)
{
    TTenroFrameInterface *frm = open_RoomTab(TRoomKind::PlayCC, rmid, caption, 1);
    if (!frm)
        return nullptr;
    set_ActivePageIndex(PageControl_Main->count() - 1);
    doUpdate_PageChged();
    return dynamic_cast<ICChsPlayRoom *>(frm);
}

void TQXMForm::send_Trs(int32_t trsid, const QStringList &params)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, params);
}

bool TQXMForm::save_CCRecord(const TKZCCQiPu &rec)
{
    return TKZCCQiPuSaver::saveToFile(rec, this);
}

QString TQXMForm::ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                                   const QString &proposed)
{
    (void)defext;
    return QFileDialog::getSaveFileName(this, QString(), folder + QLatin1Char('/') + proposed, filter);
}

// ---- the board

void TQXMForm::play_CCSound(const QByteArray &wave)
{
    play_GoSound(wave);
}

QCursor TQXMForm::get_ProgCursor(int32_t num) const
{
    return num == 3 ? QCursor(Qt::PointingHandCursor) : QCursor(Qt::ArrowCursor);
}
