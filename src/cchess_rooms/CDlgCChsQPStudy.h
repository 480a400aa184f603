#pragma once
#include "CKZCCLogicDef.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class ICChsStudyDlgHost;
class ICChsUsQPListDlg;
class TKZCCQPStudyMng;
class TKZCCQiPu;
class TKZHanvoSmcDgm;

// The Chinese-chess study window: one record to replay, study and mark, a set-up board, saving
// as .ccf and sending the study as a diagram. Opened by the main window (one at a time) on a
// room's game, a record text or a diagram; a play room appends the moves and take-backs of its
// running game to it.
class TDlgCChsQPStudy : public QDialog
{
public:
    explicit TDlgCChsQPStudy(ICChsStudyDlgHost *host);
    ~TDlgCChsQPStudy() override;

    // ---- filling
    void ini_QUInfo(const TKZCCQiPu *qpobj, bool jumptoend);
    void ini_QUInfo(const TKZHanvoSmcDgm *smcinfo);
    void ini_QUInfo(const QString &qpstr, bool jumptoend);
    void doGoJump_DxShow(int32_t toidx);
    void set_RoomNum(int32_t rmid) { Room_Num = rmid; }
    void set_CanSdDgm(bool cansd);
    void set_CanRefresh(bool) { }
    void toShow_QPStdStpNote(const QString &showstr);
    void add_GameInfo(const QStringList &infolist);
    // The list it was opened from, shown again when it closes (none: null).
    void set_OwnerDlg(ICChsUsQPListDlg *dlg);
    QWidget *get_OwnerDlg() const { return ownerdlg_w; }

    // ---- a followed game
    void doRfsh_GoStep(const QPoint &srcpst, const QPoint &dstpst);
    void doRfsh_RegRet();
    void doRfsh_BdWithRet();

    // ---- buttons (public: tests press them)
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_ClearSGFClick();
    void Btn_SaveSGFClick();
    void ChkBox_AddClick();
    // A piece of that kind and colour becomes the placing tool.
    void choose_AddStone(int32_t kind, int32_t col);
    void Btn_AddChtClick();
    // The diagram that would be sent: the study, the note lines joined by CR LF.
    std::unique_ptr<TKZHanvoSmcDgm> make_Dgm() const;
    // 0 the room, 1 the hall, 2 the club.
    void send_Dgm(int32_t where);
    void set_CtrlState();

    TKZCCQPStudyMng *manager() const { return Mng_QPStudy.get(); }

    int32_t admod = 0;
    bool is_CanDgmMsg = true;
    int32_t Room_Num = -1;
    bool Is_CanDgmToRm = true;
    int32_t Now_QPNumID = -1;
    bool Is_HsRgt = false;
    int32_t Cut_RgtIdx = -1;

    QWidget *Panel_TopBase = nullptr;
    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;
    QPushButton *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_SaveSGF = nullptr, *Btn_ClearSGF = nullptr,
                *Btn_ClearMark = nullptr, *Btn_AddRedStone = nullptr, *Btn_AddBlackStone = nullptr,
                *Btn_AddCht = nullptr, *Btn_TrsBoard = nullptr, *Btn_ShowCod = nullptr, *Btn_ClrInfo = nullptr,
                *Btn_SdScmDgm = nullptr;
    QCheckBox *ChkBox_Add = nullptr, *CkBox_StSound = nullptr;
    QLabel *Image_AddSt = nullptr;
    QPlainTextEdit *Memo_QPInfo = nullptr, *Memo_ScmDgm = nullptr;
    QMenu *PPMenu_AddRdSt = nullptr, *PPMenu_AddBkSt = nullptr, *PopMnu_SdDgm = nullptr;
    QAction *PMenu_ToRoom = nullptr, *PMenu_ToHall = nullptr, *PMenu_ToGroup = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    ICChsStudyDlgHost *Host;
    std::unique_ptr<TKZCCQPStudyMng> Mng_QPStudy;
    ICChsUsQPListDlg *ownerdlg = nullptr;
    QPointer<QWidget> ownerdlg_w;
    void crt_Controls();
    void set_Pictures(const class TTenroResourceMIX *res);
    // Image_AddSt: the piece of that kind (1-7) and colour, the mark tool (kind 0), none (-1).
    void show_ToolPic(int32_t kind, int32_t col);
    void add_InfoLines();
    // -2, -1 or 1 as the rules board answers; shows the box for a bad set-up.
    bool check_SetUp();
    void release_Owner();
};
