#pragma once

#include "CTenroFrameInterface.h"
#include "IPDRooms.h"

#include <memory>

class IPDBoardHost;
class IPDQPPcHost;
class QCheckBox;
class QLabel;
class QMenu;
class QAction;
class QTableWidget;
class QTextBrowser;
class TKZImgGdiBitBtn;
class TKZPDQPStudyMnger;
class TTenroResourceMIX;

// The draughts record room (number -402, type 10, one at most): a local PDN file or a server
// record replayed, studied, a position set up or a new game from the start. The board does the
// work; the room wires the controls, the move grid and the record information, and sends nothing.
class TFMPDQPPc : public TTenroFrameInterface, public IPDQPPcRoom
{
public:
    TFMPDQPPc(QWidget *aowner, IPDQPPcHost *host, IPDBoardHost *bdhost, TTenroResourceMIX *resmix);
    ~TFMPDQPPc() override;

    std::unique_ptr<TKZPDQPStudyMnger> PdCtrl_Mnger;
    bool is_fstaddst = false;

    QWidget *Pnl_BdBase = nullptr, *Pnl_BtmTools = nullptr;
    QTableWidget *StGrid_Stmv = nullptr;
    QTextBrowser *REdIf_Scl = nullptr;
    TKZImgGdiBitBtn *SpBtn_GoStart = nullptr, *SpBtn_GoPres = nullptr, *SpBtn_GoNext = nullptr, *SpBtn_GoEnd = nullptr;
    TKZImgGdiBitBtn *SBtn_Study = nullptr, *SBtn_Restore = nullptr, *SBtn_LoadSGF = nullptr, *SBtn_NewGm = nullptr;
    TKZImgGdiBitBtn *Btn_RExtRoom = nullptr, *Btn_FullScreenP = nullptr, *Btn_ShowCodP = nullptr,
                    *Btn_ShowTools = nullptr, *Btn_TrsBoard = nullptr;
    QCheckBox *ChkBox_Add = nullptr;
    QLabel *Lbl_AddStn = nullptr;
    QMenu *PopMn_GetSGF = nullptr;
    QAction *Mnu_LocalSGF = nullptr, *Mnu_ServerSGF = nullptr;

    // ---- room slots
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override { }
    int get_RoomType() const override { return PDRm::RMTP_QPPC; }
    void add_user(const TTenroUserInfo &, bool) override { }
    void del_user(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    int get_ChessType() const override { return PDRm::PD_CHSTYPE; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &) override { }
    void exit_Room() override;
    void set_CanChat(bool) override { }
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }
    bool can_CallManager() override { return false; }

    // ---- records
    void load_SrvQPStr(const QString &pdnstr) override;
    void load_LocalQPFile();
    // A local file already chosen.
    void load_LocalQPFile(const QString &path);
    void load_SrvQPList();

    // ---- controls (also driven by tests)
    bool goQP_Start();
    bool goQP_Pres();
    bool goQP_Next();
    bool goQP_End();
    bool goQP_Jump(int32_t jmpto);
    bool goQP_Study_Begin();
    bool goQP_Study_Over();
    void do_CBST_NewDftGm();
    // Set-up on or off as the box says.
    void do_CBST_StSet();
    void set_BtnState();
    void StGrid_StmvCellPress(int32_t row, int32_t col);
    QString info_Text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IPDQPPcHost *m_Host = nullptr;
    IPDBoardHost *m_BdHost = nullptr;
    TTenroResourceMIX *m_Res = nullptr;
    bool Is_PanelResize = false;

    void build_Controls();
    void after_Load(int32_t oldcode);
    void select_Cell(int32_t stidx);
};
