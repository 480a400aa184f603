#pragma once
#include "CSgfUnList.h"
#include "CTenroFrameInterface.h"
#include "IGoRooms.h"

#include <functional>
#include <memory>

class IGoBoardHost;
class IGoVRGmRoomHost;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTreeWidget;
class TTenroResourceMIX;
class TTenroSGFMakerRMMng;

// Room number of the courseware maker.
constexpr int32_t SGFMAKER_ROOMID = -101;

// The courseware maker: positions composed with stones and labels, records loaded (from files or
// the server's record list), trimmed and tried, collected into courseware and saved as .sgf and
// .sgn files. It talks to no server but to fetch a record.
class TFrameSGFMaker : public TTenroFrameInterface, public IGoSgfMakerRoom
{
public:
    TFrameSGFMaker(QWidget *aowner, IGoVRGmRoomHost *host, IGoBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameSGFMaker() override;

    // ---- room frame
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override { }
    int get_RoomType() const override { return FRMTP_SGFMAKER; }
    void add_user(const TTenroUserInfo &, bool) override { }
    void del_user(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    int get_ChessType() const override { return 0; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &) override { }
    void exit_Room() override;
    void set_CanChat(bool) override { }
    void set_StoneSoundAffect(bool) override { }
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    // ---- IGoSgfMakerRoom: a record fetched from the server list, shown at its last move
    void load_SingleServerSGF(const QString &qpinfo) override;

    // ---- own operations
    void load_SingleSGFFile(const QString &filname);
    void set_ButtonOpe();
    void set_ClrBoard();
    void reset_GMBoardSize(int32_t size);
    void add_GameInfo(const QString &text);
    void show_sgfinfo();
    // False when the user stops at the empty-name question.
    bool chk_NameAndResult();
    bool save_SingleSGFToFile(const QString &path);
    void save_SingleSGFToSGFUN();
    void upd_SingleSGFToSGFUN();
    bool save_ToSGFUnFile(const QString &path);
    void open_Files(const QStringList &files);
    void load_SgfUnItem(int32_t num);
    void clear_SGFUN();
    void remove_Selected();
    void move_Selected(int32_t dir);
    void select_Row(int32_t num);
    void tool_Clicked(int32_t tool, bool down);
    // The rows again from the list (numbers, names, results).
    void fill_Rows();

    // ---- asked of the user; the program's own dialogs unless a test puts its own in place
    std::function<QStringList()> ask_OpenFiles;
    std::function<QString(bool sgn)> ask_SaveFile;
    std::function<bool(const QString &text)> ask_GoOn;
    // The server record list, set to this room and shown.
    std::function<void()> show_ServerList;
    // The folder of the player's Go records, where a single record is saved.
    std::function<QString()> go_RecordFolder;

    std::unique_ptr<TTenroSGFMakerRMMng> Mng_LookOn;
    TSgfUnList SgfUn;
    QWidget *Panel_LeftBase = nullptr, *Panel_Tools = nullptr, *Panel_RightBase = nullptr;
    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_goJump = nullptr;
    QLineEdit *Edit_GoJump = nullptr;
    QPushButton *Btn_AddBlack = nullptr, *Btn_AddWhite = nullptr, *Btn_AddCht = nullptr, *Btn_AddNum = nullptr,
                *Btn_ClearMark = nullptr;
    QRadioButton *Rbt_BKFirst = nullptr, *Rbt_WTFirst = nullptr;
    QPushButton *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_ClearSGF = nullptr, *Btn_ResetBoard = nullptr;
    QPushButton *Btn_OpenFile = nullptr, *Btn_AddToSgfUn = nullptr, *Btn_UpToSgfUn = nullptr;
    QPushButton *Btn_ShowNumSt = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr;
    QTextEdit *REdit_QPInfo = nullptr;
    QLineEdit *Edit_SgfName = nullptr, *Edit_SgfResult = nullptr;
    QTreeWidget *ListView_SgfUn = nullptr;
    QPushButton *Btn_SaveSgf = nullptr, *Btn_SaveSgfUn = nullptr, *Btn_RExtRoom = nullptr;
    QMenu *PMnu_List = nullptr, *PMnu_Size = nullptr, *PMnu_Open = nullptr;
    QAction *Mnu_RmvOneSgf = nullptr, *Mnu_ClrListSgfUn = nullptr, *Mnu_MoveUp = nullptr, *Mnu_MoveDown = nullptr;
    QAction *Mnu_SepMove = nullptr, *Mnu_SepMoves = nullptr; // before the move items; between them
    QAction *Mnu_LocalSGF = nullptr, *Mnu_ServerSGF = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void lay_Out();
    void prepare_ListMenu();
    QString row_Result(const TTenroSGFInfo &rec) const;

    IGoVRGmRoomHost *Host;
    TTenroResourceMIX *Res_Mix;
};
