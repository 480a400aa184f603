#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;

// What a desk may use of the main window: the part every game kind shares (sockets and the
// session, room tabs, the dialog hub, settings, dictionaries, title, tool bar). The main window
// implements it and hands it to the desks it makes; a desk never sees the window itself.
// Each desk's needs stand in its own block; what several desks use moves to the first block.
class IQXMCore
{
public:
    virtual ~IQXMCore() = default;

    // ---- every desk

    // ---- Go desk

    // ---- Chinese-chess desk

    // ---- chess and draughts desks

    // ---- wallet and shop desk

    // ---- contest desk
    // The zone's records (they outlive the zone tab; the game desks read them too) and the zone
    // tab, null while there is none.
    virtual class TKZQXCntGmMng *cnt_Model() = 0;
    virtual class TFmQXArea *cnt_Zone() = 0;
    // The hall, whose room list shows the contest games' rooms; null while there is none.
    virtual class TFrameHall *cnt_Hall() = 0;
    virtual class TKZGnrlTrsBean *cnt_Gnrl() = 0;
    // The own club, null before the club data came.
    virtual class TKZUserGroup *cnt_OwnClub() = 0;
    virtual class KZUsGrp_GrpInfo *cnt_Club(int32_t grpid) const = 0;
    virtual int32_t cnt_ClubLogo(int32_t grpid) const = 0;
    virtual QImage cnt_Icon(int32_t idx) const = 0;
    virtual QString cnt_ErrText(int32_t code) const = 0;
    virtual void cnt_ShowMsg(const QString &text) = 0;
    // A box that closes itself after the seconds given.
    virtual void cnt_ShowMsg(const QString &text, int32_t seconds) = 0;
    // A yes/no box with that yes caption and a count-down; 1 is yes.
    virtual int32_t cnt_AskSure(const QString &text, const QString &okCaption, int32_t seconds) = 0;
    // Runs after the message at hand, while the window lives.
    virtual void cnt_Later(std::function<void()> fn) = 0;
    // The hall's wait box, locking the window, and its end.
    virtual void cnt_Wait(bool on, const QString &text) = 0;
    virtual bool cnt_CanOpenNewRoom() = 0;
    virtual void cnt_CloseRoom(int32_t rmid) = 0;
    // A Go contest room's game ended with that winner.
    virtual void cnt_GoRoomGameOver(int32_t rmid, int32_t winner) = 0;
    // Buying money of a kind, buying gold, the open wallet box (null when none).
    virtual void cnt_BuyMny(int32_t mnytp) = 0;
    virtual void cnt_BuyGold() = 0;
    virtual class TDlgSelfMnyBox *cnt_MnyBox() = 0;
    // A club contest's full record in the information view of its format.
    virtual void cnt_ShowCsmClrInfo(const class TKZQXCsmCntClrInfo &rec) = 0;
    virtual void cnt_ShowModal(class QDialog *dlg) = 0;
    // The maker of the dialog register's contest types; a desk chains its own in front.
    virtual std::function<QWidget *(int)> &cnt_DlgMaker() = 0;
    // A contest game changed: the open club-contest console shows it.
    virtual void cnt_CsmGmChanged(const QString &gmid) = 0;
    // The club side of team score contests (the club model and its pages).
    virtual void qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                          const QStringList &uslist, int32_t rgscount) = 0;
    virtual void qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt,
                                           const QString &nowfdct) = 0;
    virtual void qxcnt_Rec_GrpScrCntSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                          const QString &winmny, const QString &nowfd, int32_t rwddmd) = 0;
};
