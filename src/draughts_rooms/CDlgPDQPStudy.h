#pragma once
#include "IStudyLooks.h"
#include "CKZDlgRpSkinIntface.h"

#include <QPointer>
#include <cstdint>
#include <memory>

class IPDBoardHost;
class IPDStudyDlgHost;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTableWidget;
class QTextBrowser;
class TKZHanvoSmcDgm;
class TKZImgGdiBitBtn;
class TKZPDQPStudyMnger;
class TKZPDQiPu;
class TTenroResourceMIX;

// The free-standing draughts study window: a record replayed, studied, a position set up or the
// start position, saved as PDN, a local PDN opened, and the board sent as a diagram with a note
// to the room, the hall or the own club. The main window holds one at a time.
class TDlgPDQPStudy : public TKZDlgRpSkinIntface, public IStudyLooks
{
public:
    TDlgPDQPStudy(IPDStudyDlgHost *host, IPDBoardHost *bdhost, TTenroResourceMIX *resmix);
    ~TDlgPDQPStudy() override;

    std::unique_ptr<TKZPDQPStudyMnger> PdCtrl_Mnger;
    int32_t Room_Num = -1;
    bool Is_CanDgmToRm = true;
    bool is_CanDgmMsg = true;
    bool is_fstaddst = false;
    QPointer<QWidget> ownerdlg;
    int32_t Now_QPNumID = -1;

    QWidget *Pnl_BdBase = nullptr;
    QTextBrowser *REdt_QPInfo = nullptr;
    QTableWidget *StGrid_Stmv = nullptr;
    QLabel *Label_ScmDgm = nullptr, *Lbl_AddStn = nullptr, *Lbl_SetSound = nullptr;
    QPlainTextEdit *REdIf_Scl = nullptr;
    TKZImgGdiBitBtn *Btn_SdScmDgm = nullptr, *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_SaveSGF = nullptr,
                    *Btn_ClearSGF = nullptr, *Btn_ClearMark = nullptr;
    TKZImgGdiBitBtn *SBtn_goStart = nullptr, *SBtn_goPres = nullptr, *SBtn_goNext = nullptr, *SBtn_goEnd = nullptr;
    TKZImgGdiBitBtn *Btn_TrsBoard = nullptr, *Btn_ShowCodP = nullptr;
    // They carry their pictures beside the board and do nothing in this window.
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowTools = nullptr;
    QCheckBox *ChkBox_Add = nullptr, *CkBox_StSound = nullptr;
    QMenu *PopMnu_SdDgm = nullptr;
    QAction *PMenu_ToRoom = nullptr, *PMenu_ToHall = nullptr, *PMenu_ToGroup = nullptr;

    void set_RoomNum(int32_t rmid) { Room_Num = rmid; }
    void set_CanSdDgm(bool cansd);
    // Loading; the board is in mode 6 after a record that loads, -1 otherwise.
    void load_QPPdnInfo(const TKZHanvoSmcDgm &dgmobj);
    void load_QPPdnInfo(const TKZPDQiPu &qpifobj);
    void load_QPPdnInfo(const QString &pdstr);

    bool goQP_Start();
    bool goQP_Pres();
    bool goQP_Next();
    bool goQP_End();
    bool goQP_Jump(int32_t jmpto);
    bool goQP_Study_Begin();
    bool goQP_Study_Over();
    void save_QPToFile();
    void test_LoadLocalFile();
    void toSndScmDgm_ToRoom();
    void toSndScmDgm_ToHall();
    void toSndScmDgm_ToGroup();
    void do_CBST_StSet();
    void do_CBST_NewDftGm();
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void set_BtnState();
    // The send menu's items as they are before it pops up.
    void prepare_SendMenu();
    void StGrid_StmvCellPress(int32_t row, int32_t col);
    void to_PaintInnerBkImg(bool) override { }
    QString info_Text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *e) override;

private:
    IPDStudyDlgHost *m_Host = nullptr;
    IPDBoardHost *m_BdHost = nullptr;
    bool Is_PanelResize = false;

    void build_Ui();
    void after_Load();
    void select_Cell(int32_t stidx);
    std::unique_ptr<TKZHanvoSmcDgm> make_Dgm() const;
};
