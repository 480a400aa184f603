#pragma once

#include "CTenroUserOBJ.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class TTENROGameRuleInfo;
class TKZHanvoSmcDgm;

// The user's own switches: accept game invitations, room invitations, mail dialog, bet
// messages and club contests.
struct USER_SETTING
{
    bool IS_RCGMINVAT = false;
    bool IS_RCCCHSGMINVAT = false;
    bool IS_RCICHSGMINVAT = false;
    bool IS_RCGMINVAT_PD = false;
    bool IS_RCGMINVAT_WZQ = false;
    bool IS_RCRMINVAT = false;
    bool IS_RCRMINVAT_CCHS = false;
    bool IS_RCRMINVAT_ICHS = false;
    bool IS_RCRMINVAT_PD = false;
    bool IS_RCRMINVAT_WZQ = false;
    bool IS_NMAILADLG = false;
    bool IS_RCBETMSG = false;
    bool IS_ACGRPCT = false;

    bool operator==(const USER_SETTING &) const = default;
};

// One game kind's part of the user card.
struct TKZUserClrGmInfo
{
    int level = 0;
    int maxct = 0;
    QString nowsc, nowlvsc, ctsc, fdsc, scrctscr, jsctscr, csmctscr;
    // Championships: personal score, club-team score, personal knockout, club-team knockout, club-organised.
    int qxctchp_psscr = 0, qxctchp_gpscr = 0, qxctchp_psjs = 0, qxctchp_gpjs = 0, qxctchp_csm = 0;
};

// The user card: everything the user-information reply carries.
struct TKZUserClrInfo
{
    QString usid, usnick;
    int cuntyid = 0, grpid = 0;
    bool scrini = false;
    std::array<int, 5> qxscr{}; // contest scores by game kind 0-4
    QString faceid, lastlgdt, virmoney;
    std::array<TKZUserClrGmInfo, 5> gm; // Go, Chinese chess, international chess, draughts, gomoku
    int qxgv_points = 0;
    QString usposid;
    QList<UserPos_Info> posinfo;
    int usopemark = 0;
};

// Main-window receivers of the user and room requests.
class IUserRelay
{
public:
    virtual ~IUserRelay() = default;
    virtual void dotrs_CrtGameRoom(int roomid) = 0;
    virtual void dotrs_SetGmRmChallanger(int roomid, int isok) = 0;
    virtual void dotrs_UDPOK() = 0;
    // usertype 2 blocked, 3 friends; the record is copied.
    virtual void dotrs_RspAddUserToSAct(int usertype, const TTenroUserInfo &usinfo) = 0;
    virtual void dotrs_RspDelUserToSAct(int usertype, const QString &usid) = 0;
    // The switches as they are now; the settings reply changes only those it carries.
    virtual USER_SETTING get_UserSetInfo() const = 0;
    virtual void dotrs_RspUserSetInfo(const USER_SETTING &ust_info) = 0;
};

// Main-window receivers of short messages, room-owner and manager notices.
class IModerationRelay
{
public:
    virtual ~IModerationRelay() = default;
    virtual void dotrs_UserRecSendShortMsg(const QString &usid, const QString &shdmsg) = 0;
    virtual void dotrs_UserRecTickOffRm(int rmid, bool isrmowner) = 0;
    virtual void dotrs_UserRecForbidMsg(int rmid, bool isrmowner) = 0;
    virtual void dotrs_UserRecPermitMsg(int rmid) = 0;
    virtual void dts_RecIsTickOffPtFm(int pmttm, bool istick) = 0;
    virtual void dts_RecIsFbtMsgAll(int pmttm, bool isfbt, bool ismngope) = 0;
    virtual void net_GMRMNtMngResult(int rmid, int resid) = 0;
    virtual void dotrs_NtMngBeCalled(int rmid, const QString &usid, int callrst) = 0;
};

// One move of a returning game: x, y and colour (1 black, 2 white).
struct TKZRtnStone
{
    int pos_x = 0, pos_y = 0, st_color = -1;
};

// The Go handler's side of a player's return to an interrupted game. The callee copies.
class IGoReturnRelay
{
public:
    virtual ~IGoReturnRelay() = default;
    virtual void dotrs_GoUsCmBackToGmSelf(int rmid, int bkltm, int bklsct, int wtltm, int wtlsct,
                                          const QString &turnuser, bool isowner, const QString &tgtuser, int stfcut,
                                          const TTENROGameRuleInfo &gmrule, const QList<TKZRtnStone> &strec,
                                          const QStringList &uslist) = 0;
    virtual void dotrs_GoUsCmBackToGmOther(int rmid, int bkltm, int bklsct, int wtltm, int wtlsct,
                                           const QString &rmowner, const QString &uslogin, const QString &turnuser) = 0;
};

// Voice data relayed over the game connection.
class ISchoolRelay
{
public:
    virtual ~ISchoolRelay() = default;
    virtual void doNt_Rec_SoundData(int rmid, const QByteArray &sddata) = 0;
};
