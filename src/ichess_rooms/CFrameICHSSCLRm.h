#pragma once
#include "CFrameICHSSclBase.h"
#include "CICSclLessonRec.h"
#include "IIChsRecordDlgs.h"
#include "IIChsSclRooms.h"

#include <QImage>

class QCheckBox;
class QLabel;
class QTimer;
class QAction;
class QMenu;
class TKZICSCLMng;

// The teacher's tab of a chess school room (type 1): the demonstration board with its tools;
// every action goes to the pupils through the board manager.
class TFrameICHSSCLRm : public TFrameICHSSclBase, public IICSclRoom, public IICSclTeacherRoom
{
public:
    TFrameICHSSCLRm(QWidget *aowner, IICSclRoomHost *host, IICBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameICHSSCLRm() override;

    int get_RoomType() const override { return 1; }
    void exit_Room() override;
    // Leaves without asking (put out of the room, or after the yes): a running recording is dropped.
    void exit_Room_Frc();
    // Notices about the teacher himself concern the pupils' rooms only.
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    // ---- IICSclRoom
    void ini_NewRoom(int32_t roomid, bool issound) override;
    // The recording of lessons keeps these; a room that does not record ignores them.
    void rmAct_SetMdCBDAdd() override;
    void rmAct_SetMdCBDPlay() override;
    void rmAct_AddOneStone(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype) override;
    void rmAct_AddMark(int32_t posx, int32_t posy, const QString &admk) override;
    void rmAct_PlayStep(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg) override;
    void ini_AllRmInfo(int32_t roomid, bool issound, bool candgm, bool canhnd, int32_t rmmode, const QString &qpinfo,
                       int32_t nowstpidx, const QStringList &uslist, const QStringList &ushndlst,
                       const TICPieceList &addstlist, const TICMarkList &admklist, const TICMoveList &stplaymvlist,
                       const TICMoveList &ststdymvlist, const TICMarkList &stdymklist) override;

    // ---- IICSclTeacherRoom: a stored record chosen from the server's list
    void NtRc_SvSingQP(const QString &qpinfo) override;

    // ---- tool actions (the buttons call these; tests too)
    void ChkBox_AddClick(bool on);
    void choose_Piece(int32_t col, int32_t type);
    void choose_MarkTool();
    void load_LocalFile(const QString &path);
    void set_ButtonOpe();
    void set_IsSound(bool issound) override;

    // ---- lesson recording
    void start_LessonRec();
    // Starts recording under that name; false (nothing started) for an unusable or taken name.
    bool start_Recording(const QString &name);
    // The pause lasts as long as its self-closing notice.
    void pause_LessonRec(bool on);
    // A notice with the open-folder button and a 20-second count-down.
    void ask_OpenFolder(const QString &text, const QString &dir);
    // Stops: a recording shorter than 8 minutes asks first (and is discarded on yes); the
    // automatic stop writes without asking.
    void stop_LessonRec(bool automatic = false);
    void Timer_RecTimer();
    // Coded microphone sound for the recording.
    void rec_Sound(const QByteArray &bytes);
    void set_RecButtons();

protected:
    void rec_Coded(const QByteArray &coded) override { rec_Sound(coded); }
    void rec_Dgm(const TKZHanvoSmcDgm &d) override;
    void rec_OwnText(const QString &text) override;
    bool wants_Capture() const override;

public:
    TICSclLessonRec Rec;
    QPushButton *Btn_StartRec = nullptr, *Btn_PauseRec = nullptr, *Btn_StopRec = nullptr;
    QLabel *ShpLabel_RecTime = nullptr;
    QTimer *Timer_Rec = nullptr;

    TKZICSCLMng *manager() const { return Mng_Scl.get(); }

    std::unique_ptr<TKZICSCLMng> Mng_Scl;
    // The teacher's permissions for diagrams and hands: a change is told to the room; the same
    // value again sends nothing.
    void dNet_Snd_PmFtHnd(bool ispms);
    void dNet_Snd_PmFtDgm(bool ispms);
    // The microphone to that user (the own id takes it back); the user menu's item comes here.
    void dNet_Snd_MicUser(const QString &usid);
    void dNet_SclRc_OwnDoSelMicPw(const QString &usid) override;
    void upd_RoomButtons() override;
    void del_user(const QString &userid) override;
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override;
    QPushButton *SBtn_SdSet_RcPw = nullptr;
    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;
    QCheckBox *ChkBox_Add = nullptr;
    QLabel *Image_AddSt = nullptr;
    QPushButton *Btn_AddWhiteStone = nullptr, *Btn_AddBlackStone = nullptr, *Btn_AddCht = nullptr,
                *Btn_ClearSGF = nullptr, *Btn_ClearMark = nullptr, *Btn_Study = nullptr, *Btn_Restore = nullptr,
                *Btn_NewBoard = nullptr, *Btn_LoadSGF = nullptr;
    QMenu *PopMn_GetSGF = nullptr;
    QAction *Mnu_LocalSGF = nullptr, *Mnu_ServerSGF = nullptr, *Mnu_LocalSGFUN = nullptr, *Mnu_ServerSGFUN = nullptr;

private:
    void crt_Tools();
    void after_RecordLoaded(const QString &qpstr);
    void rec(const std::function<QByteArray(int32_t)> &build) { Rec.add_Action(build); }
    bool write_Recording();
    bool save_Elsewhere();
    void tell_Written();
    std::unique_ptr<QMenu> PPMenu_AddWtSt, PPMenu_AddBkSt;
    QImage piece_Pic(int32_t col, int32_t type) const;
};
