#pragma once
#include "CFrameICHSSclBase.h"
#include "IIChsSclRooms.h"

class QAction;
class QMenu;
class QTimer;
class TSclClassCtrl;

// A pupil's tab of a chess school room (type 4): the board follows the teacher's every action;
// a late comer gets the whole lesson at once.
class TFrameICHSSclLkOnRm : public TFrameICHSSclBase, public IICSclLkOnRoom
{
public:
    TFrameICHSSclLkOnRm(QWidget *aowner, IICSclRoomHost *host, IICBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameICHSSclLkOnRm() override;

    int get_RoomType() const override { return 4; }
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void exit_Room() override;
    void dNet_SclRc_OwDisnt(int wtsnd) override;
    void dNet_SclRc_OwDsOff() override { del_user(UsId_Owner); }

    // ---- IICSclLkOnRoom
    void NtRec_CLBD() override;
    void NtRec_CBADMD() override;
    void NtRec_CBADST(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype) override;
    void NtRec_AdMark(int32_t posx, int32_t posy, const QString &admk) override;
    void NtRec_CBPYMD() override;
    void NtRec_NBPYMD() override;
    void NtRec_LDQP(const QString &qpstr) override;
    void NtRec_GONEXT(int32_t stpidx) override;
    void NtRec_GONEXT5(int32_t stpidx) override;
    void NtRec_GOEND(int32_t stpidx) override;
    void NtRec_GOPRES(int32_t stpidx) override;
    void NtRec_GOPRES5(int32_t stpidx) override;
    void NtRec_GOSTART(int32_t stpidx) override;
    void NtRec_GOSTEP(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg) override;
    void NtRec_CLMK() override;
    void NtRec_STDBG() override;
    void NtRec_STDED() override;
    void NtRec_IniRmInfo(int32_t rmid, bool issound, const QString &owner_id, const QString &owner_nick,
                         int32_t owner_level, const QString &micuserid, int32_t disnettm, bool candgm, bool canhnd,
                         int32_t rmmode, const QString &qpinfo, int32_t nowstpidx, const QStringList &uslist,
                         const QStringList &ushndlst, const TICPieceList &addstlist, const TICMarkList &admklist,
                         const TICMoveList &stplaymvlist, const TICMoveList &ststdymvlist,
                         const TICMarkList &stdymklist) override;

    void set_RmOwnerUser(const TTenroUserInfo *usinfo);
    void Timer_OwDsNetTimer();
    // Raises or lowers the own hand; only while the teacher allows hands in a running lesson.
    bool do_Hand(bool up);
    void dNet_SclRc_PmFtHnd(bool ispms) override;
    QPushButton *Btn_Hand = nullptr;
    // The server names the microphone holder: the pupil himself may speak and give it back.
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override;
    // Voice only in a running lesson: the window's player plays it, the server learns where.
    void set_IsSound(bool issound) override;
    // The room's notice from the hall heads the teacher's pane, once.
    void set_RoomNum(int32_t roomnum) override;
    // Gives the microphone back to the teacher.
    void SBtn_SdSet_RenpClick();
    QPushButton *SBtn_SdSet_Renp = nullptr;

    TKZICSclLkOnMng *manager() const { return Mng_Scl.get(); }

    std::unique_ptr<TKZICSclLkOnMng> Mng_Scl;
    QString UsNick_Owner;
    bool Is_SclWorking = false;
    // The count-down while the teacher is away (shared with the other games' school rooms).
    int32_t owDisNet_Secs() const;

protected:
    bool lesson_Runs() const override { return Is_SclWorking; }
    bool show_TeacherIcon() const override { return true; }
    bool dgm_ToRoomAllowed() const override { return Is_SclPmDgm; }

private:
    // The hall's notice of the room was put into the teacher's pane.
    bool Notice_Shown = false;
};
