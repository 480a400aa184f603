#pragma once

#include <QString>

struct USER_SETTING;

// The main window's requests of the user, room-owner, manager and voice families: the
// main window calls these, so what goes on the wire is fixed here in one place.
class TKZGnrlMainSnd
{
public:
    TKZGnrlMainSnd() = delete;

    static void dotrs_AppCrtGameRoom(const QString &dsc, bool islock, const QString &rmpwd);
    // Search by user id (isusid) or by nickname.
    static void dotrs_ReqUserInfo(const QString &usid, int opemark, bool isusid);
    // List kind 2 is the blocked list; every other kind means the friends.
    static void dotrs_ReqAddUserToSAct(int usertype, const QString &usid);
    static void dotrs_ReqDelUserToSAct(int usertype, const QString &usid);
    static void dotrs_ReqUserSetInfo();
    static void dotrs_ReqUpdateUserSetInfo(const USER_SETTING &ustinfo);

    static void dotrs_UserReqSendShortMsg(const QString &usid, const QString &shdmsg);
    static void dotrs_UserReqTickOffRm(int rmid, const QString &usid);
    static void dotrs_UserReqForbidMsg(int rmid, const QString &usid);
    static void dotrs_UserReqPermitMsg(int rmid, const QString &usid);
    // Sent only when the own user is a manager.
    static void dotrs_UserReqTickOffRmByMng(int rmid, const QString &usid);
    // Sent only when the own user may manage contest rooms.
    static void dotrs_NTMngJdgGMLoss(int rmid, int resid);
    // A contest manager's judgement of an official contest game (1, 2 or 3), from the contest
    // rooms of every game.
    static void dts_QXCTGM_JdgResult(int rmid, int result);
    static void dotrs_USCallNTMNG(int rmid, int callrsint);
    // The own chat ban has run out.
    static void dts_SdSelfCanMsg();

    static void doNt_Snd_CgRecSoundTp(int rmid, bool isudptp);
};
