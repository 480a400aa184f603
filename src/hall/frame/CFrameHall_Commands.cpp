// Hall commands: room creation routed by room type and game kind, the search by nickname that
// locks its button until the answer, and the tool buttons by role.
#include "CFrameHall.h"

#include "CKZImgGdiBitBtn.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTenroContext.h"

#include <QLineEdit>

TFrameHall::TCrtRoomReq TFrameHall::route_CrtRoom(int chstype, const TCrtRoomResult &r)
{
    auto flag = [](bool b) { return TTENRONETUtils::crt_SERBooleanStrPmt(b); };
    auto num = [](int v) { return QString::number(v); };
    TCrtRoomReq q;
    switch (r.c_rmtp) {
    case 9:
        q.handler = chstype == 0
                        ? QStringLiteral("dts_GOAppCrtVRGmRm")
                        : (chstype == 1 ? QStringLiteral("dts_CCAppCrtVRGmRm") : QStringLiteral("dts_ICAppCrtVRGmRm"));
        q.pmts = {r.c_rmmsg, flag(r.c_isbcogs)};
        q.trsid = chstype == 0 ? 2001 : 0;
        if (chstype == 1)
            q.trsid = 20111; // the Chinese-chess virtual-game room
        if (chstype == 2)
            q.trsid = 30111; // the chess virtual-game room
        break;
    case 24:
        q.handler = QStringLiteral("doSnd_CrtNetBocRm");
        q.pmts = {num(chstype), r.c_rmnturl, r.c_rmmsg};
        q.trsid = 2060;
        break;
    case 2:
        q.handler = chstype == 0 ? QStringLiteral("dts_GoAppCrtVRBocRoom")
                                 : (chstype == 1 ? QStringLiteral("dts_CCAppCrtVRBocRoom")
                                                 : QStringLiteral("dts_ICAppCrtVRBocRoom"));
        q.pmts = {num(r.c_alrmnum), r.c_rmmsg, flag(r.c_islock), r.c_pwd};
        q.trsid = chstype == 0 ? 2020 : 0;
        if (chstype == 1)
            q.trsid = 20130; // the Chinese-chess broadcast room
        if (chstype == 2)
            q.trsid = 30130; // the chess broadcast room
        break;
    case 3:
        q.handler = chstype == 0 ? QStringLiteral("dotrs_AppCrtGameRoom")
                                 : (chstype == 1 ? QStringLiteral("dotrs_CChsAppCrtGmRm")
                                                 : QStringLiteral("dotrs_IChsAppCrtGmRm"));
        q.pmts = {r.c_rmmsg, flag(r.c_islock), r.c_pwd};
        q.trsid = chstype == 0 ? 1411 : (chstype == 1 ? 20040 : 30040);
        break;
    case 1:
        q.handler = chstype == 0 ? QStringLiteral("dotrs_AppCrtSCLRM")
                                 : (chstype == 1 ? QStringLiteral("dotrs_CChsAppCrtSCLRM")
                                                 : QStringLiteral("dotrs_IChsAppCrtSCLRM"));
        q.pmts = {r.c_rmmsg, flag(r.c_issound), r.c_pwd, r.c_grpid, num(r.c_mnytp), num(r.c_mnyct)};
        q.trsid = chstype == 0 ? 1501 : (chstype == 1 ? 20041 : 30041);
        break;
    default: break;
    }
    return q;
}

// Draughts and gomoku have no room creation.
bool TFrameHall::can_CreateRooms(int chstype)
{
    return chstype != 3 && chstype != 4;
}

void TFrameHall::open_DlgCrtRoom(int chstype)
{
    if (!can_CreateRooms(chstype)) {
        Btn_CreateRoom->set_S_Enabled(false);
        return;
    }
    if (!m_Host->can_OpenNewRoom() || !run_CrtRoomDlg)
        return;
    TCrtRoomResult r;
    if (run_CrtRoomDlg(chstype, r) != 1)
        return;
    // The window refuses a Go school room while a recorded lesson is being watched.
    if (chstype == 0 && r.c_rmtp == 1) {
        m_Host->dotrs_AppCrtSCLRM(r.c_rmmsg, r.c_issound, r.c_pwd, r.c_grpid.toInt(), r.c_mnytp, r.c_mnyct);
        return;
    }
    const TCrtRoomReq q = route_CrtRoom(chstype, r);
    if (q.trsid > 0)
        TTENRONETTransActionRoot::do_SendTrs(q.trsid, q.pmts);
}

void TFrameHall::SBtn_ToSrUserClick()
{
    if (!SBtn_ToSrUser->S_Enabled())
        return;
    const TTenroUserInfo *me = ownUser();
    if (me && me->ustype_IsQXCntMng()) {
        m_Host->show_SearchUserDlg();
        return;
    }
    const QString nick = Edt_SrchUser->text().trimmed();
    if (nick.isEmpty()) {
        m_Host->show_Msg(tenroText(QStringLiteral("CAP_SUSRNOTE")), 15);
        return;
    }
    // Locked until the answer or an error arrives.
    SBtn_ToSrUser->set_S_Enabled(false);
    m_Host->dotrs_ReqUserInfo(nick, 0, false);
}

void TFrameHall::doSetBtnEnb_SrchUser(bool isenb)
{
    SBtn_ToSrUser->set_S_Enabled(isenb);
}

void TFrameHall::toSet_TopToolBtns(bool ismng)
{
    SBtn_GmRdy_All->set_S_Enabled(!ismng);
    SBtn_AppPSCt->set_S_Enabled(!ismng);
    SBtn_MngTools->setVisible(ismng);
    SBtn_ExtUsGrp->setVisible(!ismng);
    // A kind without room creation shows the button disabled from the start, not only after a
    // click on it.
    if (!can_CreateRooms(gmType()))
        Btn_CreateRoom->set_S_Enabled(false);
    if (ismng)
        Btn_AutoReq->set_S_Enabled(false);
    else
        doSetBtnEnb_SfBox(false); // until the props list enables it
}

void TFrameHall::SBtn_SelfMnyClick()
{
    const TTenroUserInfo *me = ownUser();
    if (me && me->ustype_CanMnyQXCntRm())
        doShow_MngFncDlg();
    else
        m_Host->toShowDlg_SelfMny();
}

void TFrameHall::doSetBtnEnb_SfBox(bool value)
{
    SBtn_SelfMny->set_S_Enabled(value);
    m_Host->set_ShopBtnEnabled(value);
}

bool TFrameHall::is_CntLocked()
{
    const TTenroUserInfo *me = ownUser();
    if (!me || !me->ustype_CanMnyQXCntRm())
        return false;
    // Managers run contests; they do not play in them.
    SBtn_GmRdy_All->set_S_Enabled(false);
    SBtn_AppPSCt->set_S_Enabled(false);
    return true;
}

void TFrameHall::SBtn_AppPSCtClick()
{
    if (!is_CntLocked())
        Q_EMIT sig_ScrCntClick(gmType());
}

void TFrameHall::SBtn_DbScrClick(int chstype)
{
    if (!is_CntLocked())
        Q_EMIT sig_DBScrCntClick(chstype);
}

void TFrameHall::reSet_PsCntBtn(int chstp, bool isincnt, const QString &capstr, bool enbd)
{
    // One button: the zone only calls it for the client's own kind.
    Q_UNUSED(chstp);
    Q_UNUSED(isincnt);
    SBtn_AppPSCt->set_Caption(capstr);
    // Managers run contests and play in none: the button stays off for them.
    const TTenroUserInfo *me = ownUser();
    SBtn_AppPSCt->set_S_Enabled(enbd && !(me && me->ustype_CanMnyQXCntRm()));
    SBtn_AppPSCt->update();
}

void TFrameHall::SBtn_ExtUsGrpClick()
{
    SBtn_ExtUsGrp->set_S_Enabled(false);
    const TTenroUserInfo *me = ownUser();
    const QString club = m_Host->own_ClubName();
    // A creator cannot leave his club; the button stays off then, as without a club.
    if (!me || !me->ustype_IsInQXGroup() || me->ustype_IsQXGroupCrt() || club.isEmpty())
        return;
    const QString ask = tenroText(QStringLiteral("USGP_MSG_SUREEXTGRP")).replace(QStringLiteral("%1%"), club);
    if (m_Host->ask_Sure(ask, 20) == 1)
        m_Host->dSnd_GnGrp_UserLeave();
    else
        SBtn_ExtUsGrp->set_S_Enabled(true);
}
