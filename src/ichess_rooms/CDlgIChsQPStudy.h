#pragma once
#include "IStudyLooks.h"
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <memory>

class IICBoardHost;
class IICRecordHost;
class IICStudyHost;
class QCheckBox;
class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class TKZHanvoSmcDgm;
class TKZICQiPu;
class TKZICQPStudyMng;
class TTenroResourceMIX;

// What the chess study window needs of the main window: its message box, the own club, where
// diagrams go and the hosts of the board and of saving.
class IICStudyDlgHost
{
public:
    virtual ~IICStudyDlgHost() = default;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    virtual int32_t get_OwnClubId() const = 0;
    virtual void snd_DgmToRoom(int32_t rmid, const TKZHanvoSmcDgm &dgm) = 0;
    // -1 the hall, else a club id.
    virtual void snd_DgmToHallOrClub(int32_t todest, const TKZHanvoSmcDgm &dgm) = 0;
    virtual IICRecordHost *record_Host() = 0;
    virtual IICBoardHost *board_Host() = 0;
    virtual IICStudyHost *study_Host() = 0;
};

// The free-floating chess study window: steps through a record, studies variations with letter
// marks, builds positions, saves the record and sends the studied position as a diagram. The
// main window holds one at a time; a play room keeps it in step with its live game.
class TDlgIChsQPStudy : public QDialog, public IStudyLooks
{
public:
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    TDlgIChsQPStudy(IICStudyDlgHost *host, TTenroResourceMIX *resmix, QWidget *parent = nullptr);
    ~TDlgIChsQPStudy() override;

    // ---- loading; false when nothing loaded (the dialog is then as it was)
    bool ini_QUInfo(const TKZICQiPu &rec, bool jumpToEnd);
    bool ini_QUInfo(const TKZHanvoSmcDgm &dgm);
    bool ini_QUInfo(const QString &text, bool jumpToEnd);
    void add_GameInfo(const QString &text);
    void add_GameInfo(const QStringList &lines);

    // ---- the live game
    void doGoJump_DxShow(int32_t index);
    void doRfsh_GoStep(QPoint src, QPoint dst, int32_t pwchg);
    void doRfsh_RegRet();
    void doRfsh_BdWithRet();
    void toShow_QPStdStpNote(const QString &text);

    void set_RoomNum(int32_t rmid) { Room_Num = rmid; }
    void set_CanSdDgm(bool on);

    // ---- diagram senders; each checks its own condition again
    void toSndScmDgm_ToRoom();
    void toSndScmDgm_ToHall();
    void toSndScmDgm_ToGroup();

    // ---- handlers (also driven by tests)
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_SaveSGFClick();
    void Btn_ClearSGFClick();
    void ChkBox_AddClick();
    void Btn_AddWhiteStoneClick();
    void Btn_AddBlackStoneClick();
    void Btn_AddChtClick();
    // A piece menu item: colour 1 white, 2 black; type 1 king ... 6 pawn.
    void MenuPiece_Click(int32_t col, int32_t type);
    // The menu picture of a piece (colour 1 white, 2 black; type 1-6), null without one.
    QImage piece_Pic(int32_t col, int32_t type) const;
    void clear_ToolPic();
    // Prepares the send menu's items (as before popping it up).
    void prepare_SendMenu();
    void upd_CtrlByMode();

    TKZICQPStudyMng *manager() const { return Mng_QPStudy.get(); }

    QLabel *Label_InfoCap = nullptr, *Label_ScmDgm = nullptr, *Image_AddSt = nullptr;
    QPushButton *Btn_ClrInfo = nullptr, *Btn_SdScmDgm = nullptr;
    QPlainTextEdit *Memo_QPInfo = nullptr, *Memo_ScmDgm = nullptr;
    QWidget *Panel_TopBase = nullptr;
    QPushButton *Btn_ShowCod = nullptr, *Btn_TrsBoard = nullptr;
    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;
    QCheckBox *CkBox_StSound = nullptr, *ChkBox_Add = nullptr;
    QPushButton *Btn_AddWhiteStone = nullptr, *Btn_AddBlackStone = nullptr, *Btn_AddCht = nullptr;
    QPushButton *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_SaveSGF = nullptr, *Btn_ClearSGF = nullptr,
                *Btn_ClearMark = nullptr;
    QMenu *PPMenu_AddWtSt = nullptr, *PPMenu_AddBkSt = nullptr, *PopMnu_SdDgm = nullptr;
    QAction *PMenu_ToRoom = nullptr, *PMenu_ToHall = nullptr, *PMenu_ToGroup = nullptr;

    int32_t admod = 0;
    bool is_CanDgmMsg = true;
    int32_t Room_Num = -1;
    bool Is_CanDgmToRm = true;
    QPointer<QWidget> ownerdlg;
    int32_t Now_QPNumID = -1;
    bool Is_HsRgt = false;
    int32_t Cut_RgtIdx = -1;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void changeEvent(QEvent *ev) override;
    void showEvent(QShowEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void set_ToolPictures();
    void build_Ui();
    void after_Load();
    bool king_Missing() const;
    std::unique_ptr<TKZHanvoSmcDgm> make_Dgm() const;

    IICStudyDlgHost *Host = nullptr;
    TTenroResourceMIX *Res = nullptr;
    std::unique_ptr<TKZICQPStudyMng> Mng_QPStudy;
};
