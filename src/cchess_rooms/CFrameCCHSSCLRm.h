#pragma once
#include "CFrameCCHSSclRoomBase.h"
#include "CKZCCLessonRec.h"
#include "CKeptRecdUnit.h"
#include "ICChsSclRooms.h"

#include <QImage>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class TKZCCSCLMng;

// The teacher's side of a Chinese-chess school room (type 1): the demonstration board with its
// tools, the users, the chat. The board's requests go out through the handler.
class TFrameCCHSSCLRm : public TFrameCCHSSclRoomBase, public ICChsSclRoom
{
public:
    static constexpr int SFRM_TYPE = 1;

    TFrameCCHSSCLRm(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameCCHSSCLRm() override;

    int get_RoomType() const override { return SFRM_TYPE; }
    TKZCCSclBoardBase *board() const override;
    TKZCCSCLMng *manager() const { return Mng_Scl.get(); }

    // ==== ICChsSclRoom
    void ini_AllRmInfo(const TCCSclRmState &st) override;
    void NtRc_SvSingQP(const QString &qpinfo) override;
    void rmAct_SetMdCBDAdd() override;
    void rmAct_AddOneStone(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype) override;
    void rmAct_AddMark(int32_t posx, int32_t posy, const QString &admk) override;
    void rmAct_SetMdCBDPlay() override;
    void rmAct_PlayStep(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty) override;
    void set_IsSound(bool issound) override;
    // Asks first (a running recording is lost); a "yes" leaves.
    void exit_Room() override;
    // Leaves without asking: the recording is dropped.
    void exit_Room_Frc();
    // The record is saved only while one is loaded (modes 6 and 7).
    // A running recording keeps the teacher's voice, also while a listener holds the microphone.
    bool wants_Capture() const override;
    void del_user(const QString &userid) override;

    // ---- microphone, hands and permissions
    // The user menu's "give the microphone".
    void dNet_SclRc_OwnDoSelMicPw(const QString &usid) override { give_Mic(usid); }
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override;
    void dNet_SclRc_PmFtDgm(bool ispms) override;
    void dNet_SclRc_PmFtHnd(bool ispms) override;
    // The teacher's choice; nothing is sent when it is already so.
    void dNet_Snd_PmFtDgm(bool ispms);
    void dNet_Snd_PmFtHnd(bool ispms);
    // Takes the microphone back from the listener who holds it.
    QPushButton *SBtn_SdSet_RcPw = nullptr;

    // ---- lesson recording (CFrameCCHSSCLRm_Rec.cpp)
    // Asks for a name (or takes the one given) and starts; false when it did not start.
    bool do_StartRec(const QString &name = QString());
    // Pauses (on) until the pause notice closes, or ends the pause.
    void do_PauseRec(bool on);
    // Stops; below 8 minutes the teacher is asked whether to throw it away (keep given: no
    // question; the answer comes later). True when a file was written. A recording whose file
    // could not be written is kept: the teacher is asked for another file, and the stop button
    // asks again until it is written.
    bool do_StopRec(int keep = -1);
    bool save_RecElsewhere(const QString &why);
    void Timer_RecTimer();
    // The initial-state action of a recording: the whole board as it is now.
    QByteArray ini_Action() const;
    // Where recordings go ("self" in the program folder); set by the main window.
    QString Rec_Folder;
    QString str_sv_fname;
    TKZCCLessonRec Rec;
    TKeptRecdUnit Rec_Kept;
    QPushButton *Btn_StartRec = nullptr, *Btn_PauseRec = nullptr, *Btn_StopRec = nullptr;
    QLabel *ShpLabel_RecTime = nullptr;
    QTimer *Timer_Rec = nullptr;

    void set_ButtonOpe();
    // The microphone to a listener, or back to the teacher (his own id); the server says who has
    // it (dNet_SclRc_WhoMicPw).
    void give_Mic(const QString &usid);
    // The tool actions, as the buttons run them.
    void do_Tool(const QString &name);
    void choose_Piece(int32_t stcol, int32_t sttype);
    void load_LocalFile(const QString &path);
    // A record just loaded: its information, the buttons, the recording, and its last position.
    void show_Loaded();

    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_Study = nullptr, *Btn_Restore = nullptr,
                *Btn_LoadSGF = nullptr, *Btn_ClearMark = nullptr, *Btn_ClearSGF = nullptr, *Btn_NewBoard = nullptr,
                *Btn_AddRedStone = nullptr, *Btn_AddBlackStone = nullptr, *Btn_AddCht = nullptr;
    QCheckBox *ChkBox_Add = nullptr;
    QLabel *Image_AddSt = nullptr;
    QMenu *PPMenu_AddRdSt = nullptr, *PPMenu_AddBkSt = nullptr, *PopMn_GetSGF = nullptr;
    QAction *Mnu_LocalSGF = nullptr, *Mnu_ServerSGF = nullptr;
    // A record file from the client's record folder, loaded onto the board.
    void Mnu_LocalSGFClick();

protected:
    void on_Coded(const QByteArray &coded) override;
    void on_OwnChat(const QString &text) override { Rec.add_Text(text); }
    void on_Dgm(const TKZHanvoSmcDgm &dgm) override { Rec.add_Dgm(dgm); }

private:
    std::unique_ptr<TKZCCSCLMng> Mng_Scl;
    void crt_RecControls();
    void rec_Add(const QByteArray &action) { Rec.add(action); }
    void set_RecButtons();
    // A notice with the folder's button and a 20-second count-down.
    void ask_OpenFolder(const QString &text, const QString &dir);
    QMenu *crt_PieceMenu(int32_t stcol);
    QImage piece_Pic(int32_t stcol, int32_t sttype) const;
    void show_ToolPic(const QImage &img);
    void show_QPInfo();
};
