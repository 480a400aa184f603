#pragma once
#include "IStudyLooks.h"
#include "CKZHanvoSmcDgm.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class IGoStudyDlgHost;
class TTenroLookOnStudyMng;
class TTenroSGFInfo;
class TTenroStone;

// The numbers a counting block is written from.
struct TGoCalcCounts
{
    int32_t bk_stones = 0, bk_area = 0, bk_dead = 0, bk_capt = 0;
    int32_t wt_stones = 0, wt_area = 0, wt_dead = 0, wt_capt = 0;
    int32_t shared = 0;
};

// The Go study window: one record stepped through, trials, counting under both countings, the
// territory judgement, saving, and the current trial sent as a diagram with a note. One at a
// time, held by the main window; it can follow a watched game's moves and take-backs.
class TDialogGameLookOn : public QDialog, public IStudyLooks
{
public:
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    explicit TDialogGameLookOn(IGoStudyDlgHost *host);
    ~TDialogGameLookOn() override;

    void ini_StonesInfo(const QString &sgfstring, bool jumptoend);
    void ini_StonesInfo(const TTenroSGFInfo &sgfobj, bool jumptoend);
    void ini_StonesInfo(const TKZHanvoSmcDgm &smcinfo);
    void ini_StonesInfo(int32_t gmroad, int32_t ydsize, const QList<TTenroStone> &stids);

    void set_DlgRoomNum(int32_t rmid) { room_num = rmid; }
    void set_CanSdDgm(bool cansd);
    void set_CanSaveSGF(bool cansave);
    void doGoJump_DxShow(int32_t toidx);
    void toShow_AllNum();
    void set_OwnerDlg(QWidget *owner) { ownerdlg = owner; }

    // ---- following a watched game
    void doRfsh_GoStep(int32_t posx, int32_t posy, int32_t stcol);
    void doRfsh_GoPass(int32_t stcol);
    void doRfsh_RegRet();
    void doRfsh_BdWithRet();

    // ---- counting
    void set_ToBeginCalc();
    void set_ToCancelCalc();
    // The main window's answer to a counting click: the result written again.
    void go_MarkDead(int32_t posx, int32_t posy);
    void add_CalcResultInfo();
    // The counting block's lines (after its separator) for the six numbers and the counts.
    static QStringList get_CalcResultLines(const QList<float> &res, const TGoCalcCounts &c, int32_t sgfyd,
                                           const QString &applv);
    // A value in stones in whole and quarter stones; empty for 0.
    static QString get_QuarterCaption(float x);

    void add_GameInfo(const QString &info);
    void add_GameInfo(const QStringList &infolist);

    // ---- diagrams
    QString get_DgmNote() const;
    bool can_DgmToRoom() const;
    bool can_DgmToGroup() const;
    void toSndScmDgm_ToRoom();
    void toSndScmDgm_ToHall();
    void toSndScmDgm_ToGroup();

    void Btn_SaveSGFClick();
    void Btn_OrbitClick();
    void set_BtnState();

    TTenroLookOnStudyMng *manager() const { return Mng_LookOn.get(); }
    int32_t room_num = -1;
    bool is_CanDgmMsg = true;
    bool Is_CanDgmToRm = true;
    int32_t Now_QPNumID = -1;
    bool Is_HsRgt = false;
    int32_t Cut_RgtIdx = -1;
    int32_t sgfyd = 0;
    QPointer<QWidget> ownerdlg;

    QLabel *Label_InfoCap = nullptr, *Label_ScmDgm = nullptr;
    QPlainTextEdit *Memo_Orbit = nullptr, *Memo_ScmDgm = nullptr;
    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_goJump = nullptr, *Btn_Study = nullptr,
                *Btn_Restore = nullptr, *Btn_Orbit = nullptr, *Btn_ShowNum = nullptr, *Btn_CalcStart = nullptr,
                *Btn_CalcOver = nullptr, *Btn_SaveSGF = nullptr, *Btn_ClearMark = nullptr, *Btn_ClrInfo = nullptr,
                *Btn_SdScmDgm = nullptr, *Btn_ShowCod = nullptr;
    QToolButton *Btn_BKWTTrs = nullptr, *Btn_AddBlack = nullptr, *Btn_AddWhite = nullptr, *Btn_AddCht = nullptr;
    QLineEdit *Edit_GoJump = nullptr;
    QCheckBox *CkBox_StSound = nullptr;
    QMenu *PopMnu_SdDgm = nullptr;
    QAction *PMenu_ToRoom = nullptr, *PMenu_ToHall = nullptr, *PMenu_ToGroup = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void crt_Controls();
    void set_Pictures();
    void lay_Board();
    void after_Load();
    void choose_Tool(QToolButton *btn, int32_t tool);
    void add_Lines(const QStringList &lines, const QString &sep);

    IGoStudyDlgHost *Host = nullptr;
    QWidget *Panel_TopBase = nullptr, *Panel_BotBase = nullptr;
    std::unique_ptr<TTenroLookOnStudyMng> Mng_LookOn;
    bool Is_PanelResize = false;
};
