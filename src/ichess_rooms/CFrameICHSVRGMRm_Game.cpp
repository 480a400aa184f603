// The relayed game: information, start, moves, clocks, result, record, authorisation, leaving.
#include "CDlgEditGmTime.h"
#include "CFrameICHSVRGMRm.h"
#include "CKZICQiPu.h"
#include "CKZICVRGmMng.h"
#include "CKZIChsTrsBean.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "IICBocRoomHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace frameicvrgmgame {
// The longest result text the server keeps.
constexpr int MAX_RESULTLEN = 100;
// The clock editor's labels: any style but Go's and red-black's shows white's clock first.
constexpr int32_t EDTM_STYLE_WTBK = 0;

bool readInt(const QLineEdit *e, int32_t &out)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    if (ok)
        out = v;
    return ok;
}

bool askOk(const char *title, const char *text)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.title = tenroText(title);
    a.text = tenroText(text);
    a.showTime = -1; // no refusal by itself
    return tenro_AskBox(a) == 1;
}

qint64 steady_Ms()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t.elapsed();
}

TKZIChsTrsBean *vr_Bean()
{
    return ichsTrsBean();
}
} // namespace frameicvrgmgame

using namespace frameicvrgmgame;

// ---------------------------------------------------------------- information and start

void TFrameICHSVRGMRm::dotrs_NSdGmInfo()
{
    int32_t lmtm = 0, lmstptm = 0, lmsec = 0, secct = 0;
    auto inputErr = [this](const char *key) {
        show_MsgText(tenroText("MSG_INPUT_ERROR") + QStringLiteral(" \" ") + tenroText(key) + QStringLiteral(" \" "));
    };
    if (!readInt(Edit_LmtTime, lmtm))
        return inputErr("VRGM_LMTTIME");
    if (!readInt(Edit_LmtStpTM, lmstptm))
        return inputErr("VRGM_STPLMT");
    if (!readInt(Edit_LmtSec, lmsec))
        return inputErr("VRGM_LMTSEC");
    if (!readInt(Edit_SecCt, secct))
        return inputErr("VRGM_LMTSECCT");
    // Negative values cannot come through the digit-only edits but would make no clock.
    if (lmtm < 0 || Edit_LmtTime->text().trimmed().isEmpty())
        return inputErr("VRGM_LMTTIME");
    if (lmstptm < 0)
        return inputErr("VRGM_STPLMT");
    if (lmsec < 0)
        return inputErr("VRGM_LMTSEC");
    if (secct < 0)
        return inputErr("VRGM_LMTSECCT");
    const QString gmname = Edit_GMName->text().trimmed(), wtname = Edit_WTName->text().trimmed(),
                  wtface = Edit_WTFace->text().trimmed(), wtlevel = Edit_WTLevel->text().trimmed(),
                  bkname = Edit_BkName->text().trimmed(), bkface = Edit_BKFace->text().trimmed(),
                  bklevel = Edit_BKLevel->text().trimmed();
    if (gmname.isEmpty() || bkname.isEmpty() || bklevel.isEmpty() || wtname.isEmpty() || wtlevel.isEmpty())
        return show_Msg("ERR_VRGMUPINFO");
    if (TKZIChsTrsBean *b = vr_Bean())
        b->dts_ICAppUPVRGmInfo(get_RoomNum(), wtname, wtface, wtlevel, bkname, bkface, bklevel, gmname, lmtm * 60,
                               lmstptm, lmsec, secct, get_MemoText());
    show_Msg("MSG_UPVRGMWTSRV");
    LmtTm_Rule = lmtm * 60;
    LmtStpTm_Rule = lmstptm;
    LmtSec_Rule = lmsec;
    LmtSct_Rule = secct;
    UserNm_BK = bkname;
    UserNm_WT = wtname;
}

void TFrameICHSVRGMRm::dotrs_NRvGmInfo(bool isok)
{
    if (!isok)
        return show_Msg("MSG_VRGMINFOUPFAIL");
    show_Msg("MSG_VRGMINFOUPOK");
    Is_SDGMInfo = true;
    Btn_SureGmInfo->setText(tenroText("VRGM_EDITGMINFO"));
    // A late answer never moves a running or ended game back to editing.
    if (GM_Mode != MD_PLAYING && GM_Mode != MD_OVER)
        GM_Mode = MD_INFO;
    upd_OpeBtnState();
    if (Host)
        Host->update_FormCaption();
}

void TFrameICHSVRGMRm::dts_NsdGmStart()
{
    if (TKZIChsTrsBean *b = vr_Bean())
        b->dts_ICAppVRGmStart(get_RoomNum());
    show_Msg("MSG_UPVRGMWTSRV");
}

void TFrameICHSVRGMRm::dts_NRvGmStart(bool isok)
{
    if (!isok)
        return show_Msg("MSG_VRGMINFOUPFAIL");
    Label_WTUserName->setText(UserNm_WT);
    Label_BKUserName->setText(UserNm_BK);
    GM_Mode = MD_PLAYING;
    upd_OpeBtnState();
    Mng_VirGm->set_GmStart();
    set_TimeFromRule();
    upd_GmTimeShow();
    OPTM_AutoGo = true;
    run_Clocks();
    show_Msg("MSG_VRGMINFOUPOK");
}

void TFrameICHSVRGMRm::set_TimeFromRule()
{
    LmtTm_WT = LmtTm_BK = LmtTm_Rule;
    LmtSec_WT = LmtSec_BK = LmtSec_Rule;
    LmtSct_WT = LmtSct_BK = LmtSct_Rule;
}

// ---------------------------------------------------------------- moves

void TFrameICHSVRGMRm::dts_NSdGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg)
{
    // The mover's clock is brought up to now, so that the values sent are those shown; the side
    // now to move counts from here.
    const bool running = Timer_Gm->isActive();
    if (running) {
        // the turn has passed already: the time gone was the mover's
        Mng_VirGm->STCol_Turn = Mng_VirGm->STCol_Turn == 1 ? 2 : 1;
        catch_Up();
        Mng_VirGm->STCol_Turn = Mng_VirGm->STCol_Turn == 1 ? 2 : 1;
    }
    stop_Clocks();
    if (TKZIChsTrsBean *b = vr_Bean())
        b->dts_ICAppVRGmGoSt(get_RoomNum(), srcx, srcy, dstx, dsty, bgchg, LmtTm_WT, LmtSct_WT, LmtTm_BK, LmtSct_BK);
    upd_GmTimeShow();
    if (OPTM_AutoGo)
        run_Clocks();
}

void TFrameICHSVRGMRm::Btn_RegretClick()
{
    if (!Mng_VirGm->goBack_OneStep())
        return;
    if (TKZIChsTrsBean *b = vr_Bean())
        b->dts_ICAppVRGmPst(get_RoomNum());
    upd_GmTimeShow();
}

// ---------------------------------------------------------------- clocks

void TFrameICHSVRGMRm::run_Clocks()
{
    Clock_From = now_Ms ? now_Ms() : steady_Ms();
    Timer_Gm->start();
}

void TFrameICHSVRGMRm::stop_Clocks()
{
    Timer_Gm->stop();
}

void TFrameICHSVRGMRm::catch_Up()
{
    const qint64 now = now_Ms ? now_Ms() : steady_Ms();
    // A clock that goes backwards counts nothing.
    if (now < Clock_From) {
        Clock_From = now;
        return;
    }
    const qint64 secs = (now - Clock_From) / 1000;
    Clock_From += secs * 1000;
    for (qint64 i = 0; i < secs; ++i)
        one_Tick();
}

void TFrameICHSVRGMRm::do_GmTimeTick()
{
    // A firing that was already queued when the clocks stopped counts nothing.
    if (GM_Mode != MD_PLAYING || !Timer_Gm->isActive())
        return;
    catch_Up();
}

void TFrameICHSVRGMRm::one_Tick()
{
    const bool white = Mng_VirGm->is_WhiteStTurn();
    int32_t &tm = white ? LmtTm_WT : LmtTm_BK;
    int32_t &sec = white ? LmtSec_WT : LmtSec_BK;
    int32_t &sct = white ? LmtSct_WT : LmtSct_BK;
    QLabel *mainbox = white ? SShp_WTMTTime : SShp_BKMTTime;
    QLabel *sctbox = white ? SShp_WTSecCT : SShp_BKSecCT;
    if (tm >= 0) {
        --tm;
        mainbox->setText(TTenroUtils::get_TimeStringShow(tm));
        return;
    }
    // The last period ran out: the clock stays at 0 (a relayed clock decides nothing).
    if (sct <= 0) {
        sctbox->setText(QStringLiteral("0"));
        return;
    }
    --sec;
    if (sec >= 0) {
        mainbox->setText(QString::number(sec));
        return;
    }
    --sct;
    if (sct >= 1) {
        sec = LmtSec_Rule;
        mainbox->setText(QString::number(sec));
        sctbox->setText(QString::number(sct));
    } else {
        sct = 0;
        sctbox->setText(QStringLiteral("0"));
    }
}

void TFrameICHSVRGMRm::show_SideTime(bool white)
{
    const int32_t tm = white ? LmtTm_WT : LmtTm_BK;
    const int32_t sct = white ? LmtSct_WT : LmtSct_BK;
    QLabel *mainbox = white ? SShp_WTMTTime : SShp_BKMTTime;
    QLabel *sctbox = white ? SShp_WTSecCT : SShp_BKSecCT;
    if (tm >= 0) {
        mainbox->setText(TTenroUtils::get_TimeStringShow(tm));
        sctbox->setText(QString::number(sct));
    } else if (sct <= 0) {
        mainbox->setText(QStringLiteral("0"));
        sctbox->setText(QStringLiteral("0"));
    } else {
        mainbox->setText(QString::number(LmtSec_Rule));
        sctbox->setText(QString::number(sct));
    }
}

void TFrameICHSVRGMRm::upd_GmTimeShow()
{
    show_SideTime(true);
    show_SideTime(false);
    const QString base = QStringLiteral("color:white;font-weight:bold;font-size:15px;background:rgb(%1);");
    const QString grey = base.arg(QStringLiteral("128,128,128")), red = base.arg(QStringLiteral("159,0,0")),
                  blue = base.arg(QStringLiteral("7,66,124"));
    const bool white = Mng_VirGm->is_WhiteStTurn();
    SShp_WTMTTime->setStyleSheet(white ? blue : grey);
    SShp_WTSecCT->setStyleSheet(white ? blue : grey);
    SShp_BKMTTime->setStyleSheet(white ? grey : red);
    SShp_BKSecCT->setStyleSheet(white ? grey : blue);
}

void TFrameICHSVRGMRm::Btn_EditTimeClick()
{
    PMU_EditTime->popup(Btn_EditTime->mapToGlobal(QPoint(0, -102)));
}

void TFrameICHSVRGMRm::Mnu_PauseTimeClick()
{
    if (Timer_Gm->isActive())
        catch_Up();
    stop_Clocks();
    OPTM_AutoGo = false;
}

void TFrameICHSVRGMRm::Mnu_AuToCntnClick()
{
    OPTM_AutoGo = true;
    if (!Timer_Gm->isActive())
        run_Clocks();
}

void TFrameICHSVRGMRm::Mnu_EditTimeClick()
{
    if (Timer_Gm->isActive())
        catch_Up();
    stop_Clocks();
    {
        TDlgEditGmTime dlg(this);
        dlg.ini_TmShowInfo(EDTM_STYLE_WTBK, LmtTm_WT, LmtSct_WT, LmtTm_BK, LmtSct_BK);
        const int ret = Host ? Host->show_ModalDlg(&dlg) : dlg.exec();
        if (ret == 1) {
            LmtTm_WT = dlg.Fst_Time;
            LmtSct_WT = dlg.Fst_SecCt;
            LmtTm_BK = dlg.Sct_Time;
            LmtSct_BK = dlg.Sct_SecCt;
        }
    }
    upd_GmTimeShow();
    if (OPTM_AutoGo)
        run_Clocks();
}

// ---------------------------------------------------------------- comments and result

void TFrameICHSVRGMRm::dts_UpGmMidInfo()
{
    const QString text = get_MemoText();
    if (text.isEmpty())
        return show_Msg("MSG_CANTUPVRGMINFOBYEMPTY");
    if (TKZIChsTrsBean *b = vr_Bean())
        b->dts_ICAppVRGmMidInfo(get_RoomNum(), Mng_VirGm->get_NowStoneIndex(), text);
    show_Msg("MSG_UPVRGMNTWTSRV");
}

void TFrameICHSVRGMRm::dts_NsdGmOver()
{
    const QString text = get_MemoText();
    if (text.isEmpty())
        return show_Msg("MSG_GMOVINFOEMPTY");
    if (text.size() > MAX_RESULTLEN)
        return show_MsgText(
            tenroText("MSG_GMOVINFOOVFSZ").replace(QStringLiteral("%1%"), QString::number(MAX_RESULTLEN)));
    if (!ChxBox_GmResult->isChecked())
        return show_Msg("VRGM_RESTCHEERR");
    if (TKZIChsTrsBean *b = vr_Bean())
        b->dts_ICAppVRGmOver(get_RoomNum(), text, QString(), CBox_GmResult->currentIndex() + 1);
    show_Msg("MSG_UPVRGMWTSRV");
}

void TFrameICHSVRGMRm::dts_NRvGmOver(bool isok)
{
    if (!isok)
        return show_Msg("MSG_VRGMINFOUPFAIL");
    show_Msg("MSG_VRGMINFOUPOK");
    stop_Clocks();
    Mng_VirGm->set_GmOver();
    GM_Mode = MD_OVER;
    upd_OpeBtnState();
}

void TFrameICHSVRGMRm::Btn_UpQPClick()
{
    if (TKZIChsTrsBean *b = vr_Bean())
        b->dts_ICAppVRGmSvQP(get_RoomNum());
    show_Msg("MSG_UPVRGMWTSRV");
}

void TFrameICHSVRGMRm::dts_NRvSvSaveQP(bool isok)
{
    if (!isok)
        return show_Msg("MSG_VRGMINFOUPFAIL");
    show_Msg("MSG_VRGMINFOUPOK");
    Is_QPSaved = true;
    Btn_UpQP->setEnabled(false);
}

// ---------------------------------------------------------------- broadcast user

void TFrameICHSVRGMRm::dts_NsdAuthBocUser()
{
    const QString usid = Edit_BCUserID->text().trimmed();
    if (usid.isEmpty())
        return show_Msg("MSG_CANTUPVRGMINFOBYEMPTY");
    Btn_AuZtn->setEnabled(false);
    Edit_BCUserID->setEnabled(false);
    if (TKZIChsTrsBean *b = vr_Bean())
        b->dts_ICAppVRGmAuzhBocUsid(get_RoomNum(), usid);
}

void TFrameICHSVRGMRm::dts_NRvAuthBocUser(const QString &bcusid, int32_t retid)
{
    // Enabled again only while the game runs: an answer after the end keeps the button rule.
    const bool playing = Is_SDGMInfo && GM_Mode == MD_PLAYING;
    Btn_AuZtn->setEnabled(playing);
    Edit_BCUserID->setEnabled(playing);
    if (retid != 0)
        return show_MsgText(tenroText("ERR_USNKNOEXT").replace(QStringLiteral("%1%"), bcusid));
    AuthBoc_UserID = bcusid;
    show_Msg("MSG_VRGMINFOUPOK");
}

// ---------------------------------------------------------------- leaving

void TFrameICHSVRGMRm::set_ExtMenuState()
{
    Mnu_ExtMtnRm->setEnabled(GM_Mode != MD_OVER);
    Mnu_ExtDelRm->setEnabled(GM_Mode != MD_PLAYING);
}

void TFrameICHSVRGMRm::Btn_ExitRoomClick()
{
    set_ExtMenuState();
    PMU_ExtRm->popup(Btn_ExitRoom->mapToGlobal(QPoint(0, -68)));
}

void TFrameICHSVRGMRm::dts_NsdExtRmMTSVRM()
{
    if (TKZIChsTrsBean *b = vr_Bean())
        b->dts_ICAppVRGmExtRmMtRm(get_RoomNum());
    exit_Room2();
}

void TFrameICHSVRGMRm::dts_NsdExtRmDelSVRM()
{
    if (GM_Mode == MD_PLAYING && !askOk("CAP_EXITROOM", "MSG_GMNOTOVERSRUDELRM"))
        return;
    if (!Is_QPSaved && !askOk("CAP_EXITROOM", "MSG_VRGM_NOTSVQP"))
        return;
    if (TKZIChsTrsBean *b = vr_Bean())
        b->dts_ICAppVRGmExtRmDelRm(get_RoomNum());
    exit_Room2();
}

void TFrameICHSVRGMRm::exit_Room2()
{
    stop_Clocks();
    if (!Host)
        return;
    if (Host->is_FullScreen())
        Host->opt_FullScreen();
    // Closed later from the event loop: this call may come from the room's own menu.
    Host->post_CloseBocRoom(get_RoomNum());
}

// ---------------------------------------------------------------- study

void TFrameICHSVRGMRm::Btn_StudyClick()
{
    if (!Host)
        return;
    TKZICQiPu rec;
    rec.initial_sgf();
    rec.game_white = UserNm_WT;
    rec.game_black = UserNm_BK;
    rec.game_whitelevel = Edit_WTLevel->text();
    rec.game_blacklevel = Edit_BKLevel->text();
    rec.game_name = Edit_GMName->text();
    rec.set_StepList(&Mng_VirGm->the_board->play_history.stone_movs);
    Host->toShowStudyDlg_IC(rec, get_RoomNum(), false, int32_t(rec.stone_id.size()));
}
