#pragma once
#include "CFrameSchoolRoom.h"
#include "CGoSclRoomBase.h"

#include <QString>
#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class IGoBoardHost;
class TTenroStudyRMLookOnMng;

// The listener's Go lecture room (frame type 4): the teacher's board followed from the relayed
// board messages, the room's users with teacher, microphone holder and raised hands, the lecture
// voice, the own voice while the teacher lets this listener speak, chat and diagrams.
class TFrameStudyLookOn : public TGoSclRoomBase, public IGoSclLkOnRoom
{
public:
    TFrameStudyLookOn(QWidget *aowner, IGoPlayRoomHost *host, ILectureRoomHost *lechost, IGoBoardHost *boardhost,
                      TTenroResourceMIX *resmix);
    ~TFrameStudyLookOn() override;

    // ---- room slots
    int get_RoomType() const override { return FRMTP_CLASS_LKON; }
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    // Chat may be closed for the room by the main window.
    void set_RoomNum(int32_t roomnum) override;
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void exit_Room() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override;
    void dNet_SclRc_PmFtDgm(bool ispms) override;
    void dNet_SclRc_PmFtHnd(bool ispms) override;
    void dNet_SclRc_OwDisnt(int wtsnd) override;
    void dNet_SclRc_OwDsOff() override;
    void set_IsSound(bool issound) override;

    // ---- IGoSchoolRoom
    void dotrs_LoadServerSGFString(const QString &) override { }

    // ---- the teacher's board (1002-1015)
    void net_AddStone(int32_t posx, int32_t posy, int32_t stcol) override;
    void net_AddMark(int32_t posx, int32_t posy, QChar mark) override;
    void net_ClrMarks() override;
    void net_GoPres() override;
    void net_GoPres5() override;
    void net_GoStart() override;
    void net_GoNext() override;
    void net_GoNext5() override;
    void net_GoJump(int32_t stidx) override;
    void net_ResetBDSize(int32_t bdsize) override;
    void net_LoadSGFString(const QString &sgf) override;
    void net_SetStudyPlay() override;
    void net_SetStudyOnly() override;
    void net_ClrSGF() override;
    void net_GoEnd();

    // ---- opening (1/1020-1/1025)
    void ini_SclRmState(const TGoSclRmState &st) override;
    void ini_AllRmInfo(const TGoSclRmState &st);
    void set_UserRoomOwner(const QString &usid);
    void add_userList(const QStringList &uslist, const QStringList &hndlist = {});
    void add_StoneList(const QList<TTenroStone> &stlist);
    void add_MarkList(const QList<Stone_Mark> &mklist);

    // ---- hands, microphone, voice
    void dNet_Snd_ACHnd(bool israise);
    void SBtn_SdSet_RenpClick();
    void ACMWaveIn1Data(const QByteArray &data, int size) override;
    // The voice transport menu: by UDP (true) or by TCP.
    void choose_RecvMode(bool udp);
    void Timer_OwDsNetTimer();
    // All hands down, the own hand button too.
    void upd_AllUsPwHnd();

    // ---- other controls
    // The user menu made ready for a user (items enabled and shown by who he and the own user are).
    void prep_UserMenu(const QString &usid);

    // ---- what tests and the main window read
    TTenroStudyRMLookOnMng *manager() const { return Mng_LookOn.get(); }
    int32_t count_Down() const;
    bool count_DownShown() const;
    QString owner_Line() const;

    QString UsId_Owner, UsNick_Owner;
    bool Is_SclWorking = false;
    // The hall's notice of the room was put into the teacher's pane.
    bool Notice_Shown = false;
    QString USIP_RMOWNER;
    int32_t USUDPPORT_RMOWNER = -1;

    QPushButton *SBtn_SdSet_PHand = nullptr, *SBtn_SdSet_Renp = nullptr;
    QAction *Menu_SdRc_UDP = nullptr, *Menu_SdRc_TCP = nullptr, *Menu_SdRcCap = nullptr;
    QMenu *UsOpeMenu = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr;
    // The moderator's submenu: platform mute, kick from the room, platform kick.
    QMenu *MenuUsMNG_FT = nullptr;
    QString USID_SHOW;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    QString pane_OwnerId() const override { return UsId_Owner; }
    bool lesson_Running() const override { return Is_SclWorking; }
    void chat_UserClick(const QString &usid) override;
    int32_t row_Icon(const QString &usid, const TTenroUserInfo *u) const override;
    bool dgm_ToRoomAllowed() const override { return Is_SclPmDgm; }

private:
    void crt_Controls();
    void set_ShowUsRmOwnerInfo();
    void set_OwnerLine(const QString &text);
    void doSc_ReSortUsLisVw();
    void open_Capture();
    void send_Hello();
    void play_Switch(bool on);
    void stop_CountDown();

    std::unique_ptr<TTenroStudyRMLookOnMng> Mng_LookOn;

    QWidget *Panel_LeftBase = nullptr;
    QLabel *Label_UsRmOwner = nullptr;
};
