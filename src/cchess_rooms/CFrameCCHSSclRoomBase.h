#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"
#include "ICChsSclRooms.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QVBoxLayout;
class ICCBoardHost;
class ICChsPlayRoomHost;
class IVoiceCodec;
class TACMWaveIn;
class TKZCCSclBoardBase;
struct TCCSclRmState;
struct TCCSclBoardState;

// The voice services of the main window: the microphone's capture, the coder of voice frames and
// the voice message to the server. Unset, the room is silent.
struct TCCSclVoiceHooks
{
    std::function<std::unique_ptr<TACMWaveIn>(QObject *)> crt_WaveIn;
    std::function<std::unique_ptr<IVoiceCodec>()> crt_Codec;
    std::function<void(int32_t, const QByteArray &)> send_Voice;
};

// What the teacher's school room and the listener's look-on room share: the board panel, the
// record memo, the teacher pane, the user list (teacher first, own row next), the chat and the
// posted leaving. The school board itself is the derived room's.
class TFrameCCHSSclRoomBase : public TTenroFrameInterface, public ICChsSclDgmRoom
{
public:
    TFrameCCHSSclRoomBase(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameCCHSSclRoomBase() override;

    virtual TKZCCSclBoardBase *board() const = 0;

    int get_ChessType() const override { return 1; }
    void set_RoomNum(int32_t roomnum) override;
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override { }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void exit_Room() override;
    void set_CanChat(bool canchat) override;
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() override;
    void set_IsSound(bool issound) override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    // The microphone went to that user (empty: nobody).
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override;
    void dNet_SclRc_PmFtDgm(bool ispms) override { Is_SclPmDgm = ispms; }
    void dNet_SclRc_PmFtHnd(bool ispms) override { Is_SclPmHnd = ispms; }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void add_ChatMsg(const QString &msg) override;
    void send_ChatMsg(const QString &text);
    // The users of a room state, by id.
    void add_userList(const QStringList &uslist);
    QStringList user_Ids() const;
    // A line in the teacher pane (escaped here).
    void add_RmNote(const QString &text);

    // ---- diagrams (CFrameCCHSSclRoomBase_Dgm.cpp): the teacher's in his pane, others' in the chat;
    // a click on one opens it in the study window.
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgm) override;
    void Show_UsScmDgmDlg(const QString &dgmid);
    // The teacher always may send diagrams to his room; listeners under his permission.
    bool can_SendDgm() const;
    TKZmcDgmListMng List_ShowDgm;

    // The board part of a room state.
    static TCCSclBoardState board_State(const TCCSclRmState &st);

    // The teacher's id: his row stays on top.
    QString UsId_Owner;
    // Who holds the microphone; only he is heard.
    QString Usid_Mic;
    TCCSclVoiceHooks Voice;
    // Capture runs while this holds; the voice goes out only from the holder of the microphone
    // while someone else is in the room.
    virtual bool wants_Capture() const;
    void upd_Capture();
    // Voice captured: coded and handed to on_Coded, then sent when the own user may speak.
    void ACMWaveIn1Data(const QByteArray &data, int size);
    bool is_OtherUser() const;
    QString own_Id() const;
    bool Rm_IsSound = false;
    bool Is_SclPmDgm = true;
    bool Is_SclPmHnd = false;
    bool is_CanChatMsg = true;

    QWidget *Panel_LeftTopBase = nullptr;
    QWidget *Panel_Tools = nullptr;
    QVBoxLayout *Lay_Left = nullptr;
    QPlainTextEdit *Memo_QPInfo = nullptr;
    QTextBrowser *WB_RmOwnerMsg = nullptr;
    QTreeWidget *ListView_RoomUser = nullptr;
    QTextBrowser *WB_ChatInfo = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    QPushButton *Btn_RStudy = nullptr;
    QPushButton *Btn_RExtRoom = nullptr;

protected:
    // Coded voice of the own microphone (the teacher's recording keeps it).
    virtual void on_Coded(const QByteArray &) { }
    // The own chat text as sent, and a diagram taken into the room (the teacher's recording keeps them).
    virtual void on_OwnChat(const QString &) { }
    virtual void on_Dgm(const TKZHanvoSmcDgm &) { }
    void hook_DgmPanes();
    std::unique_ptr<TACMWaveIn> ACWave_In;
    std::unique_ptr<IVoiceCodec> Codec;
    ICChsPlayRoomHost *Host = nullptr;
    ICCBoardHost *BoardHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;
    // Opens the study window on the board as it is.
    void open_Study();
    void sort_Users();
};
