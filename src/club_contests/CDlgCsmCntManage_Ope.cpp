// The organiser console's operations: stages, stage text, pairing, games, game time and funds.
#include "CDlgCsmCntManage.h"

#include "CDlgCsmCtGmTmOpe.h"
#include "CDlgMsgNtInput.h"
#include "CKZCsmCrtRules.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntFndMng.h"
#include "CKZQXCsmCntLvRows.h"
#include "CKZQXCsmCntPmt.h"
#include "CLstvwToXLSUtil.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroLangKey.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "ICsmCntMngHost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dlgcsmcntmanage_ope {

// The role of a row's id, as the lists were filled.
constexpr int kIdRole = Qt::UserRole + 1;

QString txt(const char *key)
{
    return tenroText(key);
}

// A missing row and a row without an id both give an empty string, so callers need only one
// isEmpty() test.
QString rowId(const QTreeWidgetItem *it)
{
    return it ? it->data(0, kIdRole).toString() : QString();
}

} // namespace dlgcsmcntmanage_ope

namespace mngope = dlgcsmcntmanage_ope;

// ---- stages

void TDlgCsmCntManage::dSnd_StgOpe(int32_t opemark)
{
    // Marks 1, 2 and 3 name their own button, and whatever is left falls to the last one. The
    // question further down is asked for mark 4 only, so the mark is expected to stay within 1 to
    // 4.
    TKZImgGdiBitBtn *b = opemark == 1   ? SBtn_BsMng_RgsCntn
                         : opemark == 2 ? SBtn_BsMng_RgsStop
                         : opemark == 3 ? SBtn_BsMng_CtStart
                                        : SBtn_BsMng_RvcCnt;
    // Off before the checks, so a second click cannot start the same operation while a box is
    // open. A refusal by the record or a declined question turns it on again.
    b->set_S_Enabled(false);
    TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!rec) {
        show_Msg(mngope::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    QString why;
    // The record decides whether its stage allows the mark, and fills why with the text to show
    // when it does not.
    if (!rec->can_StgOpe(opemark, why)) {
        show_Msg(why);
        b->set_S_Enabled(true);
        return;
    }
    // A copy, because the box below runs its own event loop and sel_id may change meanwhile.
    const QString id = sel_id;
    if (opemark == 4) {
        // The console itself may be destroyed while the box is open. The pointer then turns null,
        // and no member, not even the button, may be touched after that.
        QPointer<TDlgCsmCntManage> self(this);
        const int rc = Show_NPSelDlg(mngope::txt("CAP_SYSTIPSHEAD"), mngope::txt("QXCSMCT_MNG_SUREPRDL"),
                                     mngope::txt("GAME_AGREE"), mngope::txt("GAME_CANCEL"));
        if (!self)
            return;
        // Only 1 means agreed. The agreement also counts only for the contest it was asked about:
        // if the box opened for contest A and the selection has moved to B, id no longer equals
        // sel_id and nothing is sent.
        if (rc != 1 || id != sel_id || !sel_Rec()) {
            b->set_S_Enabled(true);
            return;
        }
    }
    set_Wait();
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_CmC_Ope(id, opemark);
}

void TDlgCsmCntManage::dNtRec_CmC_Ope(const QString &cntid)
{
    // A contest is known while it has a row in the contest list, so a reply for one that has been
    // dropped from the list changes nothing here.
    if (!known(cntid))
        return;
    ope_Ok(true);
    doRefresh_SelCnt();
    addLstVw_CntInfo(cntid);
}

void TDlgCsmCntManage::dNtRec_CmC_OpeErr(const QString &cntid, int32_t code)
{
    if (known(cntid))
        ope_Err(code);
}

void TDlgCsmCntManage::dSnd_GdpNmOver()
{
    // Cleared first and set again only once the request has gone out, so an attempt that is
    // refused or declined leaves no mark behind. dRec_GdpNmOverOk uses it to tell the answer to
    // this console's request from an ending it did not ask for.
    is_doNmCtOver = false;
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!rec) {
        show_Msg(mngope::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    QString why;
    // The record's own check comes before the question, so the organiser is not asked to confirm
    // something that would be refused anyway.
    if (!rec->can_GdbNmOver(why)) {
        show_Msg(why);
        return;
    }
    // Ending is final: ask first, with the question the views put.
    const QString id = sel_id;
    QPointer<TDlgCsmCntManage> self(this);
    const int rc = Show_NPSelDlg(mngope::txt("CAP_SYSTIPSHEAD"),
                                 mngope::txt("QXCSMCT_NMOVCNT") + QStringLiteral(" ! ")
                                     + mngope::txt("QXCNT_OPE_SUREOPE") + QStringLiteral(" ? "),
                                 mngope::txt("GAME_AGREE"), mngope::txt("GAME_CANCEL"));
    // The console must still exist, the answer must be yes, and the same contest must still be
    // selected with its record present. Testing self first matters, since the other tests read
    // members.
    if (!self || rc != 1 || id != sel_id || !sel_Rec())
        return;
    set_Wait();
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_CmC_GdbNmOver(id);
    is_doNmCtOver = true;
}

void TDlgCsmCntManage::dRec_GdpNmOverOk(const QString &cntid)
{
    if (!known(cntid))
        return;
    // With the mark set this answers our own request and is confirmed with a box. Otherwise the
    // controls are merely released, and only if no other request is pending, so an unasked ending
    // does not cut short a wait that belongs to something else.
    if (is_doNmCtOver)
        ope_Ok(true);
    else if (!Pnl_Content->isEnabled() && !m_Waiting)
        setCtrlSk_Enb(true, QString());
    is_doNmCtOver = false;
    addLstVw_CntInfo(cntid);
    doRefresh_SelCnt();
}

void TDlgCsmCntManage::dRec_GdpNmOverErr(const QString &cntid, int32_t code)
{
    if (!known(cntid))
        return;
    is_doNmCtOver = false;
    ope_Err(code);
}

void TDlgCsmCntManage::dSnd_CmC_StgIfUpd()
{
    // Only the summary is needed here, since nothing from the full record goes into the request.
    if (!sel_Base()) {
        show_Msg(mngope::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    bool has = false;
    // The memo is split at line feeds and joined again by the helper. The request carries at most
    // the first 100 characters of the result: a text of 130 loses its last 30.
    const QString text =
        TTenroUtils::get_MemoLinesString(Memo_GmMng_VtbLst->toPlainText().split(QLatin1Char('\n')), has);
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_CmC_StgIfUpd(sel_id, text.left(100));
    set_Wait();
}

void TDlgCsmCntManage::dRec_CmC_StgIfUpd(const QString &cntid, const QString &text)
{
    if (!known(cntid))
        return;
    // The memo belongs to the selected contest, so a reply for another one must not overwrite it.
    // Line ends are reduced to a single line feed, so "a\r\nb" is shown as "a\nb".
    if (cntid == sel_id)
        Memo_GmMng_VtbLst->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The wait is ended by hand rather than through ope_Ok, so that the status and the box carry
    // this operation's own text. The guard timer has to stop as well, or it could still run out
    // after the answer has come.
    m_Waiting = false;
    m_WaitGuard->stop();
    setCtrlSk_Enb(true, mngope::txt("MSG_VRGMINFOUPOK"));
    show_Msg(mngope::txt("MSG_VRGMINFOUPOK"));
}

void TDlgCsmCntManage::dRec_CmC_StgIfUpd_Err(int32_t code)
{
    // This refusal names no contest, so a pending wait is the only sign that it concerns this
    // console. Without one it is ignored.
    if (m_Waiting)
        ope_Err(code);
}

// ---- pairing and games

void TDlgCsmCntManage::dSnd_CmC_CsVtbLst()
{
    const TKZQXContestInfo *sum = sel_Base();
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!sum || !rec) {
        show_Msg(mngope::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    const QString id = sel_id;
    // An opener that is not set counts as -1, the same as no table being there. A wait starts only
    // when an editable table closes with 1; a table opened for reading never starts one. The id is
    // captured by value, so the table is opened for the contest checked above.
    auto openTable = [this, id](bool editable) {
        QPointer<TDlgCsmCntManage> self(this);
        const int rc = vtb_DlgOpener ? vtb_DlgOpener(this, id, editable) : -1;
        if (!self)
            return;
        if (rc < 0)
            show_Msg(mngope::txt("QXCSMCT_MSG_LMTPKNOT"));
        else if (rc == 1 && editable)
            set_Wait();
    };
    bool sysDraw = false;
    if (rec->qxcsmct_cttype == CSMCT_GDB) {
        // Once the record reports this as set, the manual choice is closed. The click only moves
        // the choice to the system draw, locks both buttons and explains why; the next click then
        // goes on to the draw.
        if (rec->mngvd_IsBeSet() && !Rbtn_VtbOpe_SysRnd->isChecked()) {
            Rbtn_VtbOpe_SysRnd->setChecked(true);
            Rbtn_VtbOpe_SysRnd->setEnabled(false);
            Rbtn_VtbOpe_SelfOpe->setEnabled(false);
            show_Msg(mngope::txt("QXCSMCT_MSG_VTRDSVD"));
            return;
        }
        if (!Rbtn_VtbOpe_SysRnd->isChecked()) {
            // The manual way always opens the table, but the record's answer decides whether it
            // can be edited or only read.
            openTable(rec->is_Gdb_SpsUsNotGm(sum->qxcnt_csm_maxct));
            return;
        }
        // With nobody left to pair, a draw would have nothing to do, so the existing table is
        // shown for reading instead.
        if (!rec->is_Gdb_SpsUsNotVtb(sum->qxcnt_csm_maxct)) {
            show_Msg(mngope::txt("QXGM_VT_USALLBEVTD"));
            openTable(false);
            return;
        }
        sysDraw = true;
    } else if (rec->can_OpeVtbInfo()) {
        if (!Rbtn_VtbOpe_SysRnd->isChecked()) {
            openTable(true);
            return;
        }
        // For the other contest types a system draw needs an empty pairing list. The manual branch
        // above has no such condition and opens the table for editing even when pairings exist.
        if (!rec->qxcsmct_nowvtlist.empty()) {
            show_Msg(mngope::txt("QXGM_VT_SRMDBED"));
            return;
        }
        sysDraw = true;
    } else {
        openTable(false);
        return;
    }
    if (sysDraw) {
        // The draw is not made here: mode 2 goes out with an empty pairing list.
        if (TKZGnrlTrsBean *bean = gnrlTrsBean())
            bean->dSnd_CmC_CsVtbLst(id, 2, {});
        set_Wait();
    }
}

void TDlgCsmCntManage::dRec_CmC_CsVtbLstOk(const QString &cntid, int32_t mode)
{
    if (!known(cntid))
        return;
    if (cntid == sel_id)
        doRefresh_SelCnt();
    // Mode 3 is finished without a box, and only if a wait is running; the other modes are
    // confirmed with one.
    if (mode != 3)
        ope_Ok(true);
    else if (m_Waiting)
        ope_Ok(false);
}

void TDlgCsmCntManage::dRec_CmC_CsVtbLstErr(const QString &cntid, int32_t code)
{
    if (known(cntid))
        ope_Err(code);
}

QStringList TDlgCsmCntManage::get_NowSelGmIds() const
{
    QStringList ids;
    for (int i = 0; i < LstVw_GmMng_VtbLst->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = LstVw_GmMng_VtbLst->topLevelItem(i);
        // Rows without an id are skipped even when checked, since there is no game to send for
        // them.
        if (it->checkState(0) == Qt::Checked && !mngope::rowId(it).isEmpty())
            ids << mngope::rowId(it);
    }
    return ids;
}

void TDlgCsmCntManage::do_SelAllNorNowGmVtb()
{
    const bool on = ChkBx_GmVtSelAll->isChecked();
    // Without the blocker each setCheckState would emit the list's change signal, once per altered
    // row.
    QSignalBlocker b(LstVw_GmMng_VtbLst);
    for (int i = 0; i < LstVw_GmMng_VtbLst->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = LstVw_GmMng_VtbLst->topLevelItem(i);
        // The role after the id holds the game's status. Rows whose status cannot be checked are
        // left unchecked when selecting all, and clearing the box unchecks every row.
        const bool can = TKZCsmMngRules::is_Checkable(it->data(0, mngope::kIdRole + 1).toInt());
        it->setCheckState(0, on && can && !mngope::rowId(it).isEmpty() ? Qt::Checked : Qt::Unchecked);
    }
}

void TDlgCsmCntManage::doOpeVtb(int32_t opmark)
{
    const TKZQXContestInfo *sum = sel_Base();
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!sum || !rec) {
        show_Msg(mngope::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    // Together with the next test this limits game operations to the time after registration and
    // before the end, each side with its own message.
    if (sum->get_CsmCtSStr_IsOver()) {
        show_Msg(mngope::txt("QXCSMCT_MSG_SLCTOV"));
        return;
    }
    if (sum->get_CsmCtSStr_IsInRgs()) {
        show_Msg(mngope::txt("QXCSMCT_MSG_CTNOTINGM"));
        return;
    }
    // Statuses are read from the record again, not from the rows.
    std::vector<std::pair<int32_t, QString>> checked;
    // An id the record no longer holds drops out here, so the list can end up empty although rows
    // are checked.
    for (const QString &gm : get_NowSelGmIds())
        if (const TKZQXCntUsVsTableInfo *v = rec->get_OneVtbInfo_NowVtb(gm))
            checked.emplace_back(v->usvt_gmstus, gm);
    if (checked.empty()) {
        show_Msg(mngope::txt("QXCSMCT_MSG_VTNOTSEL"));
        return;
    }
    // Keeps the games whose status suits the operation. With three checked and two suitable, the
    // request carries two ids and the third is left out without a message.
    const QStringList ids = TKZCsmMngRules::pick_GmIds(opmark, checked);
    if (ids.isEmpty()) {
        show_Msg(mngope::txt("QXCNT_VTBOPE_SENOTACQ"));
        return;
    }
    // From here on boxes may open and the record may be replaced or removed. After a box only this
    // id is used for the request, and sum and rec are not read again.
    const QString id = sel_id;
    bool isauto = false;
    QString note;
    QPointer<TDlgCsmCntManage> self(this);
    // Only this mark takes a note and the automatic option from the dialog; the others send an
    // empty note and false.
    if (opmark == 4) {
        TDlgMsgNtInput dlg;
        dlg.setNoteMsg(30, mngope::txt("QXCSMCT_MSG_CRTRMNT"));
        const int rc = run_Modal(&dlg);
        if (!self || rc != 1)
            return;
        note = dlg.msg_note;
        isauto = dlg.ChkBox_SysAutoGm->isChecked();
    } else if (opmark == 6) {
        // Collects the nicknames of players who are offline in the chosen games. The question is
        // asked only if there is at least one; with everybody online the request goes straight
        // out.
        QStringList off;
        for (const QString &gm : ids)
            if (const TKZQXCntUsVsTableInfo *v = rec->get_OneVtbInfo_NowVtb(gm)) {
                if (m_Host && !m_Host->is_UserOnline(v->usvt_usid_1))
                    off << v->usvt_usnick_1;
                if (m_Host && !m_Host->is_UserOnline(v->usvt_usid_2))
                    off << v->usvt_usnick_2;
            }
        if (!off.isEmpty()) {
            // The names go into the first placeholder as one bracketed list: A and B offline give
            // 【A , B】.
            QString q = mngope::txt("QXCNT_VTBOPE_USNOT");
            q = TTenroUtils::fill_Pmt(q, 1,
                                      QStringLiteral("【") + off.join(QStringLiteral(" , ")) + QStringLiteral("】"));
            q = TTenroUtils::fill_Pmt(q, 2, QStringLiteral("【5】"));
            const int rc = Show_NPSelDlg(q);
            if (!self || rc != 1)
                return;
        }
    }
    // The contest may have gone while a box was open.
    if (id != sel_id || !sel_Rec()) {
        show_Msg(mngope::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_CmC_VtbOpe(id, opmark, note, ids, isauto);
    set_Wait();
}

void TDlgCsmCntManage::dRec_CmC_VtbOpe(const QString &cntid, int32_t, bool isauto)
{
    if (!known(cntid))
        return;
    if (const TKZQXCsmCntClrInfo *rec = sel_Rec())
        fill_Pairings(*rec);
    if (cntid == sel_id)
        doRefresh_SelCnt();
    // An automatic operation is not confirmed with a box, and it ends a wait only if one is
    // running.
    if (!isauto)
        ope_Ok(true);
    else if (m_Waiting)
        ope_Ok(false);
}

void TDlgCsmCntManage::dRec_CmC_VtbOpeErr(int32_t code)
{
    if (m_Waiting)
        ope_Err(code);
}

void TDlgCsmCntManage::dSnd_CmC_GmTmUpd()
{
    const TKZQXContestInfo *sum = sel_Base();
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!sum || !rec || !rec->qxcsmct_tmrule) {
        show_Msg(mngope::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    const QString id = sel_id;
    // Copied by value, because the record that owns the rule may be replaced while the dialog is
    // open.
    const TKZHanvoGmTmMng ori(*rec->qxcsmct_tmrule);
    TDlgCsmCtGmTmOpe dlg;
    dlg.ini_GmTmRule(sum->qxcnt_chstype, ori.tm_all, ori.tm_scount, ori.tm_scnd, ori.tm_stp);
    QPointer<TDlgCsmCntManage> self(this);
    const int rc = run_Modal(&dlg);
    if (!self || rc != 1)
        return;
    // Looked up by the remembered id rather than the selection, so the change goes to the contest
    // the dialog was opened for even if another row has been selected since.
    const TKZQXCsmCntClrInfo *again = m_Host ? m_Host->get_CntRecord(id) : nullptr;
    if (!again || !again->qxcsmct_tmrule) {
        show_Msg(mngope::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    const TKZHanvoGmTmMng &now = *again->qxcsmct_tmrule;
    // Compared with the rule as it stands now, not with the copy taken before the dialog. If
    // tm_all was 20 at opening and has become 30 meanwhile, choosing 30 with the rest equal counts
    // as no change, while leaving 20 is sent.
    if (dlg.gm_oritmall == now.tm_all && dlg.gm_oritmstp == now.tm_stp && dlg.gm_oritmsnd == now.tm_scnd
        && dlg.gm_oritmsct == now.tm_scount) {
        show_Msg(mngope::txt("QXCSMCT_MSG_TMEQORI"));
        return;
    }
    // The values go out as all, stp, snd, sct, whereas ini_GmTmRule takes all, scount, scnd, stp.
    // Keep the two orders apart when editing either call.
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_CmC_GmTmUpd(id, dlg.gm_oritmall, dlg.gm_oritmstp, dlg.gm_oritmsnd, dlg.gm_oritmsct);
    set_Wait();
}

void TDlgCsmCntManage::dRec_CmC_GmTmUpd(const QString &cntid)
{
    if (known(cntid))
        ope_Ok(true);
}

void TDlgCsmCntManage::dRec_CmC_GmTmUpd_Err(int32_t code)
{
    if (m_Waiting)
        ope_Err(code);
}

// ---- funds

void TDlgCsmCntManage::dSnd_CmC_AddIvt()
{
    // Off from the first check until the reply, so one click cannot add the same amount twice.
    // Both reply handlers turn it on again.
    SBtn_BsMng_Addivt->set_S_Enabled(false);
    const TKZQXContestInfo *sum = sel_Base();
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!sum || !rec) {
        show_Msg(mngope::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    if (sum->get_CsmCtSStr_IsOver()) {
        show_Msg(mngope::txt("QXCSMCT_MSG_SLCTOV"));
        return;
    }
    if (!sum->get_CsmCtSStr_IsInRgs()) {
        show_Msg(mngope::txt("QXCSMCT_MSG_IVTINRGS"));
        return;
    }
    int64_t amount = 0;
    QString msg;
    bool buy = false;
    // An empty key means the amount passed and has been filled in. Otherwise msg holds the reason,
    // and buy selects the purchase suggestion instead of a plain message.
    const QString key = TKZCsmMngRules::chk_AddIvt(Edt_BsMng_Addivt->text(), amount, msg, buy);
    if (!key.isEmpty()) {
        if (buy) {
            Show_SugBuyMnyDlg(msg);
        } else {
            show_Msg(msg);
            SBtn_BsMng_Addivt->set_S_Enabled(true);
        }
        return;
    }
    // The amount is sent as text. The assigned winner goes along exactly as the record holds it,
    // not as the edit or box on the page may show it.
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_CmC_AddIvt(sel_id, 1, QString::number(amount), rec->qxcsmct_owasgwin);
    set_Wait();
}

void TDlgCsmCntManage::dRec_CmC_AddIvt(const QString &cntid)
{
    if (!known(cntid))
        return;
    if (const TKZQXCsmCntClrInfo *rec = sel_Rec())
        Edt_BsMng_SfIjt->setText(TTenroUtils::to_splitMoneyStr(rec->qxcsmct_owusfund));
    // Back to zero, so that another click does not repeat the amount just added.
    Edt_BsMng_Addivt->setText(QStringLiteral("0"));
    m_Waiting = false;
    m_WaitGuard->stop();
    setCtrlSk_Enb(true, mngope::txt("USGP_MNY_OPEOK"));
    SBtn_BsMng_Addivt->set_S_Enabled(true);
}

void TDlgCsmCntManage::dRec_CmC_AddIvtErr(const QString &cntid, int32_t code)
{
    if (!known(cntid))
        return;
    ope_Err(code);
    SBtn_BsMng_Addivt->set_S_Enabled(true);
}

void TDlgCsmCntManage::dSnd_CmC_UpdIvt()
{
    SBtn_BsMng_Addivt->set_S_Enabled(false);
    const TKZQXContestInfo *sum = sel_Base();
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!sum || !rec) {
        show_Msg(mngope::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    if (sum->get_CsmCtSStr_IsOver()) {
        show_Msg(mngope::txt("QXCSMCT_MSG_SLCTOV"));
        return;
    }
    if (!sum->get_CsmCtSStr_IsInRgs()) {
        show_Msg(mngope::txt("QXCSMCT_MSG_IVTINRGS"));
        return;
    }
    // The result of the reading is not tested here; the check below judges whatever value min
    // holds, which is 0 to begin with.
    int64_t min = 0;
    TKZCsmCrtRules::read_Amount(Edt_BsMng_IJtMnyMin->text(), min);
    QString msg;
    if (!TKZQXCsmCntFndMng::chk_IjtReq_IsOk(min, msg)) {
        show_Msg(msg);
        return;
    }
    QString asg;
    // An empty answer means asg is ready to send. Any other answer leads to the same message
    // asking for the nickname, whichever reason was returned.
    if (!TKZCsmMngRules::get_UpdIvtAsg(rec->qxcsmct_cttype, Chk_OwnSigWin->isChecked(), Edt_BsMng_AsgWin->text(),
                                       Cbx_BsMng_AsgWin->currentIndex(), Cbx_BsMng_AsgWin->count(), asg)
             .isEmpty()) {
        show_Msg(TTenroUtils::fill_Pmt(mngope::txt("QXCSMCT_MSG_ASWEMPT"), 1, mngope::txt("CAP_USNICK")));
        return;
    }
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_CmC_UpdIvt(sel_id, asg, int32_t(min));
    set_Wait();
}

void TDlgCsmCntManage::dRec_CmC_UpdIvt(const QString &cntid)
{
    if (!known(cntid))
        return;
    // Read by the id in the reply, since the selected contest may be another one by now.
    const TKZQXCsmCntClrInfo *rec = m_Host ? m_Host->get_CntRecord(cntid) : nullptr;
    if (!rec) {
        m_Waiting = false;
        setCtrlSk_Enb(true, mngope::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    // This type ends its wait silently, with an empty status and no box; the others are confirmed
    // through ope_Ok. Both ways go on to the redraw below.
    if (rec->qxcsmct_cttype == CSMCT_FQ) {
        m_Waiting = false;
        m_WaitGuard->stop();
        setCtrlSk_Enb(true, QString());
    } else {
        ope_Ok(true);
    }
    doRefresh_SelCnt();
}

void TDlgCsmCntManage::dRec_CmC_UpdIvtErr(int32_t code)
{
    if (m_Waiting)
        ope_Err(code);
}
